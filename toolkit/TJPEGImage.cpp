#include "toolkit/TJPEGImage.h"

#include "toolkit/EInvalidGraphic.h"
#include "toolkit/ExifOrientation.h"
#include "toolkit/SysUtils.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>

#include <jpeglib.h>

namespace {

// What the decoder may take for its own work beside our pixel buffer. A baseline picture
// needs a few rows of blocks; a progressive one keeps every coefficient until the last scan,
// about 2 bytes per pixel and colour channel, so 16 megapixels in the usual 4:2:0 take 48 MiB.
// A header asking for more (full-resolution colour, extra channels) is refused with the
// decoder's own out-of-memory error before it allocates anything.
constexpr long kDecoderMemory = 64L * 1024 * 1024;

// Says whether a picture of this size may be decoded; fills `message` when not.
bool SizeAllowed(JDIMENSION width, JDIMENSION height, char* message)
{
    if (std::int64_t(width) * height <= TGraphic::kMaxPixels)
        return true;
    std::snprintf(message, JMSG_LENGTH_MAX, "obraz %ux%u większy niż 16 megapikseli", width, height);
    return false;
}

// Says whether the rows the decoder will hand out fit the pixel buffer we are about to make.
bool OutputFits(const jpeg_decompress_struct& cinfo, char* message)
{
    if (!SizeAllowed(cinfo.output_width, cinfo.output_height, message))
        return false;
    if (cinfo.output_components == 4)
        return true;
    std::snprintf(message, JMSG_LENGTH_MAX, "nieoczekiwany format wyjścia");
    return false;
}

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// The library's default error exit ends the process; ours jumps back into DecodeInto, which
// cleans up and reports, so a damaged picture becomes an ordinary error.
void ErrorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Corrupt-data warnings (a truncated file, a bad marker) mean the picture is damaged:
// treat the first one as an error rather than showing grey garbage.
void EmitMessage(j_common_ptr cinfo, int level)
{
    if (level < 0)
        ErrorExit(cinfo);
}

struct Decoded {
    int scaleBox { 0 };
    bool tooLarge { false };
    int fullWidth { 0 };
    int fullHeight { 0 };
    int width { 0 };
    int height { 0 };
    int orientation { 1 };
    std::vector<std::uint32_t> pixels;
};

// The orientation a phone noted in the picture's Exif block (1 when there is none).
int OrientationOf(const jpeg_decompress_struct& cinfo)
{
    for (jpeg_saved_marker_ptr marker = cinfo.marker_list; marker; marker = marker->next) {
        if (marker->marker != JPEG_APP0 + 1)
            continue;
        int orientation = ExifOrientation(marker->data, marker->data_length);
        if (orientation != 1)
            return orientation;
    }
    return 1;
}

// The largest divisor of 8, 4 and 2 that leaves the picture covering box x box, else 1.
unsigned ScaleDenominator(JDIMENSION width, JDIMENSION height, int box)
{
    if (box <= 0)
        return 1;
    for (unsigned denominator : { 8u, 4u, 2u }) {
        // The decoder rounds a reduced size up.
        if ((width + denominator - 1) / denominator >= JDIMENSION(box)
            && (height + denominator - 1) / denominator >= JDIMENSION(box))
            return denominator;
    }
    return 1;
}

// Holds the jump target; only plain C objects live in this frame, and the result goes into
// the caller's object, so nothing with a destructor is skipped by the jump.
bool DecodeInto(const std::uint8_t* data, std::size_t size, Decoded& out, char* message)
{
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = ErrorExit;
    err.base.emit_message = EmitMessage;
    err.message[0] = 0;
    if (setjmp(err.jump)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kDecoderMemory;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    out.orientation = OrientationOf(cinfo);
    if (!SizeAllowed(cinfo.image_width, cinfo.image_height, message)) {
        out.tooLarge = true;
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    out.fullWidth = int(cinfo.image_width);
    out.fullHeight = int(cinfo.image_height);
    cinfo.scale_num = 1;
    cinfo.scale_denom = ScaleDenominator(cinfo.image_width, cinfo.image_height, out.scaleBox);
    // Straight into the paint format: B, G, R, X bytes = 0x00RRGGBB words on this machine.
    cinfo.out_color_space = JCS_EXT_BGRX;
    // The decoder sets up its own buffers here, under the limit above, so a picture it cannot
    // afford fails before we allocate the pixels.
    jpeg_start_decompress(&cinfo);
    if (!OutputFits(cinfo, message)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    out.width = int(cinfo.output_width);
    out.height = int(cinfo.output_height);
    out.pixels.assign(std::size_t(out.width) * std::size_t(out.height), 0);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(
            out.pixels.data() + std::size_t(cinfo.output_scanline) * std::size_t(out.width));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

std::unique_ptr<TGraphic> TJPEGImage::Clone() const
{
    auto copy = std::make_unique<TJPEGImage>();
    copy->CopyFrom(*this);
    copy->m_scaleBox = m_scaleBox;
    copy->m_fullWidth = m_fullWidth;
    copy->m_fullHeight = m_fullHeight;
    return copy;
}

void TJPEGImage::Decode(const std::uint8_t* data, std::size_t size)
{
    m_fullWidth = 0;
    m_fullHeight = 0;
    if (!data || size < 4)
        throw EInvalidGraphic(Utf8ToCp1250("Nieprawidłowy obraz JPEG: za mało danych"));
    Decoded decoded;
    decoded.scaleBox = m_scaleBox;
    char message[JMSG_LENGTH_MAX] = {};
    if (!DecodeInto(data, size, decoded, message))
        throw EInvalidGraphic(
            Utf8ToCp1250(std::string("Nieprawidłowy obraz JPEG: ") + message), decoded.tooLarge);
    for (std::uint32_t& p : decoded.pixels)
        p &= 0xFFFFFF;
    ApplyOrientation(decoded.orientation, decoded.width, decoded.height, decoded.pixels);
    // Orientations 5 to 8 turn the picture a quarter.
    bool const turned = decoded.orientation >= 5 && decoded.orientation <= 8;
    m_fullWidth = turned ? decoded.fullHeight : decoded.fullWidth;
    m_fullHeight = turned ? decoded.fullWidth : decoded.fullHeight;
    SetPixels(decoded.width, decoded.height, std::move(decoded.pixels));
}
