#pragma once
// An own word's picture from a file the therapist chose: decoded with the toolkit's readers
// and kept as a JPEG small enough for the store.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TGraphic;

/// The square own pictures are scaled into.
constexpr int kOwnPictureBox { 512 };
/// The most bytes a picture file may have.
constexpr std::uint64_t kOwnPictureMaxFileBytes { 64ull * 1024 * 1024 };

/// Whether file's extension names a picture kind that can be read (JPEG, PNG or BMP, any
/// letter case).
bool IsOwnPictureFile(const std::filesystem::path& file);

/// Reads file as a JPEG, PNG or BMP picture (by its extension; a phone photo turned upright)
/// into jpeg, scaled into kOwnPictureBox x kOwnPictureBox with its proportions kept. Empty
/// when it was read, else why not (Polish, UTF-8, naming the picture as shown), jpeg then
/// untouched: not a picture kind that can be read, a file that cannot be read, one that does
/// not decode or has more than 16 megapixels.
std::string ReadOwnPicture(const std::filesystem::path& file, const std::string& shown, std::string& jpeg);

/// The JPEG file's bytes decoded to be shown (a kept picture, a shipped one); null when they
/// do not decode, so a damaged picture shows as none.
std::unique_ptr<TGraphic> DecodeJpeg(std::string_view bytes);
