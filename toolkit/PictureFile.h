#pragma once
// Reading a picture file whatever its name says: the kind is told by the file's first bytes.

#include "toolkit/Types.h"

#include <cstdint>
#include <filesystem>
#include <memory>

class TGraphic;

/// A file larger than this is not read as a picture.
inline constexpr std::uintmax_t kMaxPictureFileBytes = 64u * 1024 * 1024;

/// Decodes the JPEG, PNG or BMP picture in `file` (told by its content, not its name). On
/// failure gives null and sets `problem` to a Polish line for the user (CP1250): "To nie jest
/// obraz" for anything that does not decode, its own line for a picture over the readers'
/// 16 megapixels (refused from its header), a file too large to read, or one that cannot be
/// read. Only regular files are read, so a FIFO never blocks.
std::unique_ptr<TGraphic> LoadPictureFile(const std::filesystem::path& file, AnsiString& problem);
