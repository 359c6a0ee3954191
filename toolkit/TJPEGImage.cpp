#include "toolkit/TJPEGImage.h"

#include "toolkit/EInvalidGraphic.h"
#include "toolkit/SysUtils.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace {

constexpr std::int64_t kMaxPixels = 64LL * 1024 * 1024;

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
    int width { 0 };
    int height { 0 };
    std::vector<std::uint32_t> pixels;
};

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
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (std::int64_t(cinfo.image_width) * cinfo.image_height > kMaxPixels) {
        std::strcpy(message, "image too large");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // Straight into the paint format: B, G, R, X bytes = 0x00RRGGBB words on this machine.
    cinfo.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&cinfo);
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
    return copy;
}

void TJPEGImage::Decode(const std::uint8_t* data, std::size_t size)
{
    if (!data || size < 4)
        throw EInvalidGraphic(Utf8ToCp1250("Nieprawidłowy obraz JPEG: za mało danych"));
    Decoded decoded;
    char message[JMSG_LENGTH_MAX] = {};
    if (!DecodeInto(data, size, decoded, message))
        throw EInvalidGraphic(Utf8ToCp1250("Nieprawidłowy obraz JPEG: ") + message);
    for (std::uint32_t& p : decoded.pixels)
        p &= 0xFFFFFF;
    SetPixels(decoded.width, decoded.height, std::move(decoded.pixels));
}
