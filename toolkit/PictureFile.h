#pragma once
// Reading a picture file whatever its name says: the kind is told by the file's first bytes.

#include "toolkit/TSize.h"
#include "toolkit/Types.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

class TGraphic;

/// A file larger than this is not read as a picture.
inline constexpr std::uintmax_t kMaxPictureFileBytes = 64u * 1024 * 1024;

/// What reading a picture file gave.
struct PictureRead {
    /// The picture, or null when it could not be read.
    std::unique_ptr<TGraphic> picture;
    /// The size of the picture the file holds (it may have been decoded smaller).
    TSize fullSize;
    /// Without a picture, why, as a Polish line for the user (CP1250).
    AnsiString problem;
};

/// An empty reader for the picture kind `bytes` begin with (JPEG, PNG or BMP), or null.
std::unique_ptr<TGraphic> PictureReaderFor(std::string_view bytes);

/// Decodes the JPEG, PNG or BMP picture in `file` (told by its content, not its name); with
/// `scaleBox` > 0 a JPEG may decode at a reduced scale that still covers scaleBox x scaleBox
/// (TJPEGImage::SetScaleBox), for a picture that is only shown small. The problem is "To nie
/// jest obraz" for anything that does not decode, its own line for a picture over the
/// readers' 16 megapixels (refused from its header), a file too large to read, or one that
/// cannot be read. Only regular files are read, so a FIFO never blocks.
PictureRead ReadPictureFile(const std::filesystem::path& file, int scaleBox = 0);
