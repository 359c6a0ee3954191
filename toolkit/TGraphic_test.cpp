/*
 * Builds small BMP and JPEG files in memory, loads them through TBitmap, TJPEGImage and TPicture,
 * and checks the decoded pixels, the refusals and the change notices. The BMP writer fills in
 * header fields by byte offset, and the JPEG writer drives libjpeg, so no picture files are needed
 * on disk. Damaged inputs are made by patching or cutting a good file, which keeps the rest of it
 * valid and ties the refusal to the changed part. The size tests share RefusalOf, which turns a
 * load into its error text, empty on success.
 */
#include "toolkit/EInvalidGraphic.h"
#include "toolkit/TBitmap.h"
#include "toolkit/TJPEGImage.h"
#include "toolkit/TMemoryStream.h"
#include "toolkit/TPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <jpeglib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Stores the low byte first, as BMP fields need. The buffer is not grown, so it must already reach
// at + 1.
void Put16(Bytes& b, std::size_t at, std::uint16_t v)
{
    b[at] = v & 0xFF;
    b[at + 1] = v >> 8;
}
// Low byte first again: 40 becomes 28 00 00 00 in hex. Negative sizes arrive cast to unsigned and
// keep their two's complement bits.
void Put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = (v >> (8 * i)) & 0xFF;
}

// A bitmap file of the given depth whose pixel (x, y) has colour f(x, y) (0x00RRGGBB);
// 8-bit files get a palette of the distinct colours used.
Bytes MakeBmp(int width, int height, int bits, bool topDown, std::uint32_t (*f)(int, int))
{
    std::vector<std::uint32_t> palette;
    // Colours are kept in the order first met, and a pixel's index is one byte, so f may use at
    // most 256 colours here.
    if (bits == 8) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (std::find(palette.begin(), palette.end(), f(x, y)) == palette.end())
                    palette.push_back(f(x, y));
    }
    // Rows are padded to a multiple of 4 bytes. Five pixels take 15 bytes at 24 bits, giving (120
    // + 31) / 32 * 4 = 16; at 8 bits the same row takes 8.
    std::size_t stride = ((std::size_t(width) * bits + 31) / 32) * 4;
    // The 14-byte file header and 40-byte info header come first, then 4 bytes per palette entry:
    // three colours put the pixels at byte 66.
    std::size_t offset = 14 + 40 + palette.size() * 4;
    Bytes b(offset + stride * height, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, std::uint32_t(b.size()));
    Put32(b, 10, std::uint32_t(offset));
    Put32(b, 14, 40);
    Put32(b, 18, std::uint32_t(width));
    // A negative height is how a BMP says that its rows run from the top down.
    Put32(b, 22, std::uint32_t(topDown ? -height : height));
    Put16(b, 26, 1);
    Put16(b, 28, std::uint16_t(bits));
    Put32(b, 46, std::uint32_t(palette.size()));
    // Written low byte first, 0x00RRGGBB lands as blue, green, red, zero, which is the order of a
    // BMP palette entry.
    for (std::size_t i = 0; i < palette.size(); ++i)
        Put32(b, 54 + i * 4, palette[i]);
    for (int y = 0; y < height; ++y) {
        // In a bottom-up file the top row is stored last: with height 3, y = 0 goes to stored row
        // 2.
        std::size_t row = offset + stride * std::size_t(topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            std::uint32_t c = f(x, y);
            if (bits == 24) {
                b[row + x * 3] = c & 0xFF;
                b[row + x * 3 + 1] = (c >> 8) & 0xFF;
                b[row + x * 3 + 2] = (c >> 16) & 0xFF;
            } else {
                // The search succeeds because the palette was filled from the same f, which must
                // therefore give the same colour on each call.
                b[row + x] = std::uint8_t(std::find(palette.begin(), palette.end(), c) - palette.begin());
            }
        }
    }
    return b;
}

// Left and right, top and bottom, and red and blue all differ, so a mirrored, flipped or
// channel-swapped decode gives wrong pixels.
std::uint32_t Pattern(int x, int y)
{
    return x < 2 ? 0xFF0000 : (y == 0 ? 0x00FF00 : 0x0000FF);
}

struct JpegKind {
    bool progressive { false };
    bool fullColour { false }; ///< colour at full resolution (4:4:4) instead of 4:2:0
};

// The picture is a single colour, so lossy compression shifts it by a few units at most and tests
// can compare with a small tolerance. Errors go to libjpeg's default handler, which ends the
// process, so the arguments must be valid.
Bytes MakeJpeg(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, JpegKind kind = {})
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    // A null buffer with size 0 makes jpeg_mem_dest allocate the output itself; releasing it is
    // then up to this function.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Needs in_color_space set beforehand, and has to come before the quality, sampling and
    // progression settings, which it would otherwise overwrite.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    // The default gives brightness 2x2 samples against 1x1 for the two colour channels. Lowering
    // brightness to 1x1 makes the three equal, hence 4:4:4.
    if (kind.fullColour)
        cinfo.comp_info[0].h_samp_factor = cinfo.comp_info[0].v_samp_factor = 1;
    if (kind.progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<std::uint8_t> row(std::size_t(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[x * 3] = r;
        row[x * 3 + 1] = g;
        row[x * 3 + 2] = b;
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&cinfo, &p, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Copied before the free; destroying the compressor does not release the output buffer.
    Bytes result(out, out + size);
    free(out);
    return result;
}

TEST(BitmapTest, DecodesTwentyFourAndEightBitFilesBothRowOrders)
{
    for (int bits : { 24, 8 }) {
        for (bool topDown : { false, true }) {
            SCOPED_TRACE(testing::Message() << bits << " bits, top-down " << topDown);
            Bytes file = MakeBmp(5, 3, bits, topDown, Pattern);
            TMemoryStream stream;
            stream.Write(file.data(), file.size());
            // Loading starts at the stream's current position, so it is moved back to the first
            // byte after writing.
            stream.SetPosition(0);
            TBitmap bitmap;
            bitmap.LoadFromStream(stream);
            ASSERT_EQ(bitmap.Width(), 5);
            ASSERT_EQ(bitmap.Height(), 3);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 5; ++x)
                    EXPECT_EQ(bitmap.PixelAt(x, y), Pattern(x, y)) << x << "," << y;
        }
    }
}

TEST(BitmapTest, DamagedOrUnsupportedFilesRaiseTheToolkitErrorAndLeaveItEmpty)
{
    Bytes good = MakeBmp(4, 4, 24, false, Pattern);
    struct Case {
        const char* name;
        Bytes data;
    };
    std::vector<Case> cases;
    cases.push_back({ "empty", {} });
    cases.push_back({ "not a bitmap", Bytes(100, 'x') });
    // The good file has 54 header bytes and 4 rows of 12, 102 in all; the cut leaves 38 of the 48
    // pixel bytes.
    Bytes truncated(good.begin(), good.end() - 10);
    cases.push_back({ "truncated pixels", truncated });
    Bytes rle = good;
    // Offset 30 holds the compression kind, where 1 means 8-bit run-length coding.
    Put32(rle, 30, 1);
    cases.push_back({ "compressed", rle });
    Bytes depth = good;
    Put16(depth, 28, 16);
    cases.push_back({ "16-bit", depth });
    Bytes huge = good;
    Put32(huge, 18, 0x7FFFFFFF);
    cases.push_back({ "absurd width", huge });
    Bytes offset = good;
    // Close to 2^32, so a bounds check done in 32 bits would wrap: 0xFFFFFFF0 + 48 gives 32, which
    // looks inside the file.
    Put32(offset, 10, 0xFFFFFFF0);
    cases.push_back({ "pixel offset past the end", offset });
    Bytes palette = MakeBmp(4, 4, 8, false, Pattern);
    Put32(palette, 46, 100000);
    cases.push_back({ "palette too large", palette });

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap bitmap;
        // A good picture is loaded first, so the emptiness check below shows that the failed load
        // dropped it.
        bitmap.LoadFromMemory(good.data(), good.size());
        EXPECT_THROW(bitmap.LoadFromMemory(c.data.data(), c.data.size()), EInvalidGraphic);
        EXPECT_TRUE(bitmap.Empty());
    }
}

// The file with the size in its frame header changed; the scans stay those of the small
// picture, so a decoder that accepts the size runs out of data.
Bytes DeclaringSize(Bytes jpeg, std::uint16_t width, std::uint16_t height)
{
    // FF C0 starts a baseline frame header and FF C2 a progressive one. After the marker come two
    // length bytes and one precision byte, then height and width, high byte first, hence offsets 5
    // to 8. The loop bound keeps i + 8 inside the data.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = std::uint8_t(height >> 8);
            jpeg[i + 6] = std::uint8_t(height);
            jpeg[i + 7] = std::uint8_t(width >> 8);
            jpeg[i + 8] = std::uint8_t(width);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

// Loads data into a fresh graphic of type G and gives the message it was refused with ("" when
// it loaded).
template <class G>
std::string RefusalOf(const Bytes& data)
{
    G graphic;
    try {
        graphic.LoadFromMemory(data.data(), data.size());
    } catch (const EInvalidGraphic& e) {
        EXPECT_TRUE(graphic.Empty());
        // The size refusal is told apart by its kind, not only by its words.
        EXPECT_EQ(e.TooLarge(), e.Message().find("16 megapikseli") != std::string::npos) << e.Message();
        return e.Message();
    }
    return "";
}

// Plain ASCII, so the words survive the conversion of the message to code page 1250. RefusalOf
// repeats them as its own literal; a change to the wording must reach both.
constexpr const char* kTooLarge = "16 megapikseli";

TEST(BitmapTest, HeadersDeclaringMoreThanSixteenMegapixelsAreRefusedBeforeReadingPixels)
{
    Bytes small = MakeBmp(2, 2, 24, false, Pattern);
    struct Case {
        std::int32_t width;
        std::int32_t height;
        bool tooLarge;
    };
    // The limit is inclusive: 4096 x 4096 and 16777216 x 1 are exactly 16777216 pixels and pass,
    // while 16777217 x 1 is one too many. The negative height must count by its magnitude.
    for (Case c : { Case { 4097, 4097, true }, Case { 4096, 4097, true }, Case { 16777217, 1, true },
             Case { 1, -16777217, true }, Case { 4096, 4096, false }, Case { 16777216, 1, false } }) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Bytes header = small;
        Put32(header, 18, std::uint32_t(c.width));
        Put32(header, 22, std::uint32_t(c.height));
        std::string why = RefusalOf<TBitmap>(header);
        // A size within the limit is refused only for its missing pixels.
        EXPECT_EQ(why.find(kTooLarge) != std::string::npos, c.tooLarge) << why;
        EXPECT_FALSE(why.empty());
    }
}

TEST(JpegTest, HeadersDeclaringMoreThanSixteenMegapixelsAreRefusedBeforeDecoding)
{
    Bytes small = MakeJpeg(8, 8, 90, 90, 90);
    struct Case {
        std::uint16_t width;
        std::uint16_t height;
        bool tooLarge;
    };
    // These straddle the limit of 16777216 with a very wide picture: 65500 x 257 is 16833500
    // pixels, 65500 x 256 is 16768000.
    for (Case c : { Case { 4097, 4097, true }, Case { 65500, 257, true }, Case { 4096, 4096, false },
             Case { 65500, 256, false } }) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        std::string why = RefusalOf<TJPEGImage>(DeclaringSize(small, c.width, c.height));
        EXPECT_EQ(why.find(kTooLarge) != std::string::npos, c.tooLarge) << why;
        EXPECT_FALSE(why.empty());
    }
}

TEST(JpegTest, TheDecoderWorksUnderAMemoryLimit)
{
    // A progressive picture keeps all its coefficients until the last scan: 16 megapixels in
    // 4:2:0 take 48 MiB and are allowed; at full colour resolution they would take 96 MiB,
    // and the decoder refuses before allocating them (and before our pixel buffer is made).
    Bytes usual = MakeJpeg(16, 16, 10, 200, 30, { .progressive = true });
    Bytes full = MakeJpeg(16, 16, 10, 200, 30, { .progressive = true, .fullColour = true });
    // Both kinds must load at their real size, so the refusals below come from the declared size
    // and not from the kind of file.
    ASSERT_EQ(RefusalOf<TJPEGImage>(usual), "");
    ASSERT_EQ(RefusalOf<TJPEGImage>(full), "");

    // Both loads are refused, for different reasons: the usual one fits the decoder's 64 MiB and
    // then runs out of scan data, while the other fails on memory, which libjpeg reports with the
    // words "Backing store".
    std::string usualWhy = RefusalOf<TJPEGImage>(DeclaringSize(usual, 4096, 4096));
    std::string fullWhy = RefusalOf<TJPEGImage>(DeclaringSize(full, 4096, 4096));
    EXPECT_EQ(usualWhy.find("Backing store"), std::string::npos) << usualWhy;
    EXPECT_NE(fullWhy.find("Backing store"), std::string::npos) << fullWhy;
}

TEST(JpegTest, DecodesIntoTheToolkitPixelFormat)
{
    Bytes file = MakeJpeg(16, 8, 200, 40, 10);
    TJPEGImage jpeg;
    jpeg.LoadFromMemory(file.data(), file.size());
    ASSERT_EQ(jpeg.Width(), 16);
    ASSERT_EQ(jpeg.Height(), 8);
    std::uint32_t p = jpeg.PixelAt(7, 3);
    EXPECT_NEAR(int((p >> 16) & 0xFF), 200, 3);
    EXPECT_NEAR(int((p >> 8) & 0xFF), 40, 3);
    EXPECT_NEAR(int(p & 0xFF), 10, 3);
    // The decoder's fourth byte is padding, which Decode masks off to keep the 0x00RRGGBB form.
    EXPECT_EQ(p >> 24, 0u);
}

TEST(JpegTest, AScaleBoxDecodesAtTheSmallestScaleThatStillCoversIt)
{
    struct Case {
        int width, height, box;
        int decodedWidth, decodedHeight;
    };
    // For box 100, an eighth of 800x600 is 100x75, too low, so a quarter is used. For box 50,
    // 801x601 at an eighth rounds up to 101x76.
    Case const cases[] = {
        { 800, 600, 0, 800, 600 },   // no box: full size
        { 800, 600, 100, 200, 150 }, // an eighth would leave 75 rows, fewer than the box
        { 800, 600, 75, 100, 75 }, { 801, 601, 50, 101, 76 }, // the decoder rounds up
        { 800, 600, 700, 800, 600 },                          // no reduced scale covers it
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " in " << c.box);
        Bytes file = MakeJpeg(c.width, c.height, 200, 40, 10);
        TJPEGImage jpeg;
        // Has to be set before loading, because Decode reads the box when it picks the scale.
        jpeg.SetScaleBox(c.box);
        jpeg.LoadFromMemory(file.data(), file.size());
        EXPECT_EQ(jpeg.Width(), c.decodedWidth);
        EXPECT_EQ(jpeg.Height(), c.decodedHeight);
        EXPECT_EQ(jpeg.FullWidth(), c.width);
        EXPECT_EQ(jpeg.FullHeight(), c.height);
        EXPECT_NEAR(int(jpeg.PixelAt(c.decodedWidth / 2, c.decodedHeight / 2) >> 16), 200, 3)
            << "the colour stays";
    }
}

TEST(JpegTest, CorruptDataRaisesTheToolkitErrorInsteadOfEndingTheProcess)
{
    Bytes good = MakeJpeg(32, 32, 10, 200, 30);
    Bytes truncated(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2));
    Bytes garbage(good.size(), 0x5A);
    // Twenty bytes hold just the start marker and the JFIF segment, so the data ends before any
    // frame header.
    Bytes header(good.begin(), good.begin() + 20);
    Bytes scrambled = good;
    // Starts after those 20 bytes, so the file still opens like a JPEG and the damage lies further
    // in.
    for (std::size_t i = 20; i < scrambled.size(); i += 7)
        scrambled[i] ^= 0xFF;
    for (const Bytes* data : { &truncated, &garbage, &header, &scrambled }) {
        TJPEGImage jpeg;
        EXPECT_THROW(jpeg.LoadFromMemory(data->data(), data->size()), EInvalidGraphic);
        EXPECT_TRUE(jpeg.Empty());
    }
}

TEST(PictureTest, OwnsACopyAndHandsOutABitmapOnRequest)
{
    Bytes file = MakeBmp(3, 2, 24, false, Pattern);
    TBitmap bitmap;
    bitmap.LoadFromMemory(file.data(), file.size());
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    picture.SetGraphic(&bitmap);
    ASSERT_NE(picture.Graphic(), &bitmap);
    EXPECT_EQ(picture.Width(), 3);
    EXPECT_EQ(picture.Graphic()->PixelAt(2, 1), Pattern(2, 1));
    picture.Assign(std::make_unique<TJPEGImage>());
    TBitmap& replaced = picture.Bitmap();
    EXPECT_TRUE(replaced.Empty());
    // One notice each for SetGraphic, Assign and Bitmap(), the last because the held JPEG had to
    // be replaced by an empty bitmap.
    EXPECT_EQ(changes, 3);
    // Loading into the held graphic tells the picture, also when the data is bad.
    replaced.LoadFromMemory(file.data(), file.size());
    EXPECT_EQ(changes, 4);
    // Ten bytes cannot hold even the file header. The failed load empties the graphic and still
    // notifies once, so the picture's width drops to 0.
    EXPECT_THROW(replaced.LoadFromMemory(file.data(), 10), EInvalidGraphic);
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(picture.Width(), 0);
}

} // namespace
