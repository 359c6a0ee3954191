#pragma once
// The patient's own words handed to the module as an own material: a material text in the
// module's format and a JPEG file per own picture, in a folder of the app data.

#include "host/OwnWord.h"

#include <filesystem>
#include <string>
#include <vector>

class ModuleLibrary;
class PatientSession;

/// Writes a patient's active own words as the module's own material and hands it over.
class OwnMaterial {
public:
    /// The version of the own material's format that is written.
    static constexpr int Version { 1 };
    /// The set every own word is trained in (one token, as the material's headers take).
    static constexpr const char* SetHeader = "KATEGORIA WLASNE_SLOWA";

    /// The picture name of the active word at index (from 0): "wlasne_<index + 1>", the
    /// JPEG file "<name>.jpg" beside the text. A word without a picture of its own names its
    /// shipped picture.
    static std::string PictureName(const OwnWord& word, std::size_t index);

    /// The material text (UTF-8) of the active words: each word in the own set, and a word
    /// with a level in that level too. Every exercise gives its sentence count.
    static std::string Text(const std::vector<OwnWord>& words);

    /// Empties folder and writes the text (in the module's encoding) and the pictures of the
    /// active words into it. False with problem set when the folder or a file could not be
    /// written or a text has a letter the encoding lacks.
    static bool Write(
        const std::vector<OwnWord>& words, const std::filesystem::path& folder, std::string& problem);

    /// The folder of the app data the own material is written to; empty without app data.
    static std::filesystem::path DefaultFolder();

    /// Hands the selected patient's active own words to the module when it has the
    /// extension: written into DefaultFolder() when there are any, else none handed over
    /// (the shipped material alone). Nothing without the extension. The problem (English)
    /// when the words could not be written or the module refused them, else empty.
    static std::string HandOver(ModuleLibrary& module, PatientSession& patient);
};
