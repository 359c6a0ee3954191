/*
 * Turns a file into a decoded picture or a message saying why there is none. ReadPictureFile
 * checks the file's kind and size before reading it, lets PictureReaderFor choose a decoder from
 * the leading bytes, then decodes from memory. Failures go through one local helper, so a result
 * carries either a picture or a problem, not both.
 */
#include "toolkit/PictureFile.h"

#include "toolkit/EInvalidGraphic.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TBitmap.h"
#include "toolkit/TJPEGImage.h"
#include "toolkit/TPNGImage.h"

#include <fstream>
#include <new>
#include <string>
#include <system_error>

namespace {

// The whole file, or false when it cannot be read.
bool ReadWhole(const std::filesystem::path& file, std::uintmax_t size, std::string& bytes)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    bytes.resize(std::size_t(size));
    in.read(bytes.data(), std::streamsize(size));
    // The file may have shrunk since its size was taken, so the buffer is cut to what arrived; a
    // short read sets eof and fail but not bad, and still counts as read.
    bytes.resize(std::size_t(in.gcount()));
    return !in.bad();
}

} // namespace

std::unique_ptr<TGraphic> PictureReaderFor(std::string_view bytes)
{
    // substr stops at the end of the data, so input shorter than the signature simply does not
    // match.
    auto starts = [bytes](std::string_view magic) { return bytes.substr(0, magic.size()) == magic; };
    if (starts("\xFF\xD8\xFF"))
        return std::make_unique<TJPEGImage>();
    if (starts("\x89PNG\r\n\x1A\n"))
        return std::make_unique<TPNGImage>();
    if (starts("BM"))
        return std::make_unique<TBitmap>();
    return nullptr;
}

PictureRead ReadPictureFile(const std::filesystem::path& file, int scaleBox)
{
    PictureRead read;
    // Drops a picture that was created but failed to load. The move is needed because the result
    // holds a unique_ptr and cannot be copied.
    auto fail = [&read](const char* problem) {
        read.picture.reset();
        read.problem = Utf8ToCp1250(problem);
        return std::move(read);
    };
    std::error_code error;
    bool const regular = std::filesystem::is_regular_file(file, error);
    std::uintmax_t const size = regular ? std::filesystem::file_size(file, error) : 0;
    if (!regular || error)
        return fail("Nie można odczytać pliku");
    if (size > kMaxPictureFileBytes)
        return fail("Plik jest za duży, by go pokazać (ponad 64 MB)");
    std::string bytes;
    if (!ReadWhole(file, size, bytes))
        return fail("Nie można odczytać pliku");
    read.picture = PictureReaderFor(bytes);
    if (!read.picture)
        return fail("To nie jest obraz");
    auto* jpeg = dynamic_cast<TJPEGImage*>(read.picture.get());
    // The scale box has to be set before loading, as it affects the decoding.
    if (jpeg)
        jpeg->SetScaleBox(scaleBox);
    try {
        read.picture->LoadFromMemory(bytes.data(), bytes.size());
    } catch (const EInvalidGraphic& e) {
        return fail(e.TooLarge() ? "Obraz jest za duży (ponad 16 megapikseli)" : "To nie jest obraz");
    } catch (const std::bad_alloc&) {
        return fail("Za mało pamięci, by pokazać ten obraz");
    }
    if (read.picture->Empty())
        return fail("To nie jest obraz");
    // A JPEG decoded at a reduced scale has a smaller Width and Height than the file's picture, so
    // its full size is asked for separately.
    read.fullSize = jpeg ? TSize(jpeg->FullWidth(), jpeg->FullHeight())
                         : TSize(read.picture->Width(), read.picture->Height());
    return read;
}
