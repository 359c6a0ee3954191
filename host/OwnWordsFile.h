#pragma once
// The patient's own words as a text file a line a word, for scripted set-up and for taking
// them to another installation:
//
//     answer<TAB>caption<TAB>level or -<TAB>picture[<TAB>tak|nie]<TAB>sentence[<TAB>sentence]...
//
// UTF-8; "..." marks the gap in each sentence; empty lines and lines starting with "#" are
// passed over. The picture is a JPEG, PNG or BMP file (by its extension) in the pictures
// folder, or, without an extension, the name of a shipped picture; "-" or nothing is none.
// "tak" or "nie" after it says whether trainings use the word; without it (files written
// before the column) the word is used.

#include "host/OwnPicture.h"
#include "host/OwnWord.h"

#include <filesystem>
#include <string>
#include <vector>

class ExerciseWordCheck;

/// What reading the file gave: the good words, and a line for each refused one.
struct OwnWordsImport {
    std::vector<OwnWord> Words;
    /// "linia N: reason" (Polish, UTF-8), in the file's order.
    std::vector<std::string> Refused;
    /// Why the file itself could not be read; empty when it was.
    std::string Problem;
};

/// The most bytes an own-words file or one of its pictures may have.
constexpr std::uint64_t kOwnWordsMaxFileBytes { 64ull * 1024 * 1024 };

/// Reads the file; each line is checked by OwnWordFault (with the exercise's check when it
/// is given), its picture decoded (a picture
/// that is none, or larger than 16 megapixels, refuses its line) and kept as a JPEG scaled
/// into kOwnPictureBox. A line of an answer met before refuses the later one.
OwnWordsImport ReadOwnWordsFile(const std::filesystem::path& file, const std::filesystem::path& pictures,
    const ExerciseWordCheck* exercise = nullptr);

/// Writes the words as such a file, whole or not at all, every line with its "tak" or "nie";
/// each own picture goes beside it as "<answer>.jpg" and is named so in its line. False with
/// the reason when a file cannot be written.
bool WriteOwnWordsFile(
    const std::filesystem::path& file, const std::vector<OwnWord>& words, std::string& reason);
