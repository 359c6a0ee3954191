#include "host/OwnPicture.h"

#include "platform/RegularFile.h"
#include "toolkit/EInvalidGraphic.h"
#include "toolkit/JpegWriter.h"
#include "toolkit/PictureFile.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TBitmap.h"
#include "toolkit/TJPEGImage.h"
#include "toolkit/TPNGImage.h"

#include <memory>

namespace {

std::unique_ptr<TGraphic> DecoderFor(const std::filesystem::path& file)
{
    std::string lower = Cp1250ToUtf8(LowerCase(file.extension().string()));
    if (lower == ".jpg" || lower == ".jpeg")
        return std::make_unique<TJPEGImage>();
    if (lower == ".png")
        return std::make_unique<TPNGImage>();
    if (lower == ".bmp")
        return std::make_unique<TBitmap>();
    return nullptr;
}

} // namespace

std::string ReadOwnPicture(const std::filesystem::path& file, const std::string& shown, std::string& jpeg)
{
    std::unique_ptr<TGraphic> decoder = DecoderFor(file);
    if (!decoder)
        return "obrazek „" + shown + "” nie jest plikiem JPEG, PNG ani BMP";
    std::string bytes, reason;
    if (!ReadRegularFile(file, kMaxPictureFileBytes, bytes, reason))
        return "obrazka „" + shown + "” nie można przeczytać: " + reason;
    // The kind is told by the bytes, as the picture chooser tells it: a phone's JPEG saved
    // under .png reads. Bytes of no kind go to the reader the name asks for, to say why not.
    if (std::unique_ptr<TGraphic> byContent = PictureReaderFor(bytes))
        decoder = std::move(byContent);
    try {
        decoder->LoadFromMemory(bytes.data(), bytes.size());
    } catch (const EInvalidGraphic& error) {
        return "obrazek „" + shown + "”: " + Cp1250ToUtf8(error.Message());
    }
    jpeg = JpegFitting(*decoder, kOwnPictureBox);
    return {};
}

std::unique_ptr<TGraphic> DecodeJpeg(std::string_view bytes)
{
    if (bytes.empty())
        return nullptr;
    auto picture = std::make_unique<TJPEGImage>();
    try {
        picture->LoadFromMemory(bytes.data(), bytes.size());
    } catch (const EInvalidGraphic&) {
        return nullptr;
    }
    return picture;
}
