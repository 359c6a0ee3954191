#pragma once
// An own word's picture from a file the therapist chose: decoded with the toolkit's readers
// and kept as a JPEG small enough for the store.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TGraphic;

/// The square own pictures are scaled into.
constexpr int kOwnPictureBox { 512 };

/// Reads file as a JPEG, PNG or BMP picture (its name must say one of them, its bytes tell
/// which; a phone photo turned upright; at most kMaxPictureFileBytes) into jpeg, scaled into kOwnPictureBox x kOwnPictureBox with its proportions kept. Empty
/// when it was read, else why not (Polish, UTF-8, naming the picture as shown), jpeg then
/// untouched: not a picture kind that can be read, a file that cannot be read, one that does
/// not decode or has more than 16 megapixels.
std::string ReadOwnPicture(const std::filesystem::path& file, const std::string& shown, std::string& jpeg);

/// The JPEG file's bytes decoded to be shown (a kept picture, a shipped one); null when they
/// do not decode, so a damaged picture shows as none.
std::unique_ptr<TGraphic> DecodeJpeg(std::string_view bytes);
