/*
 * Turns a patient's active own words into a folder with a CP1250 material text and JPEG files, and
 * tells the module where it is. HandOver drives it: it picks the active words, has Write fill the
 * folder and then passes the path on, or a null path when there is nothing usable to pass. Text
 * and Write each filter the words again and number pictures by position in the filtered list, so
 * the names in the text match the files only while both use the same list and order.
 */
#include "host/OwnMaterial.h"

#include "host/ModuleLibrary.h"
#include "host/PatientSession.h"
#include "toolkit/SysUtils.h"

#include <fstream>
#include <map>
#include <system_error>

namespace {

constexpr const char* kTextName = "kol_Gapfill.txt";

// Keeps the order. Filtering a list that is already filtered changes nothing, so HandOver may pass
// its active words on to Write.
std::vector<OwnWord> Active(const std::vector<OwnWord>& words)
{
    std::vector<OwnWord> active;
    for (const OwnWord& word : words)
        if (word.Active)
            active.push_back(word);
    return active;
}

/// The sentence with its gap as a word of its own, as the material marks it: "w ...." is
/// "w ... ." (the gap, then the full stop).
std::string GapApart(std::string sentence)
{
    const std::size_t gap = sentence.find("...");
    if (gap == std::string::npos)
        return sentence;
    const std::size_t after = gap + 3;
    // The space after the gap goes in first: one inserted before it would shift the text and make
    // after wrong. "Na ...!" has its gap at 3 and after at 6, and becomes "Na ... !".
    if (after < sentence.size() && sentence[after] != ' ')
        sentence.insert(after, " ");
    if (gap > 0 && sentence[gap - 1] != ' ')
        sentence.insert(gap, " ");
    return sentence;
}

/// The exercise of the word: its header and one numbered line per sentence, the answer last.
std::string Exercise(const OwnWord& word, std::size_t index)
{
    std::string text = "CWICZENIE " + std::to_string(word.Sentences.size()) + " "
        + OwnMaterial::PictureName(word, index) + " / " + word.Caption + "\n";
    for (std::size_t s = 0; s < word.Sentences.size(); ++s)
        text += std::to_string(s + 1) + ". " + GapApart(word.Sentences[s]) + " " + word.Answer + "\n";
    return text;
}

bool WriteFile(const std::filesystem::path& file, const std::string& bytes, std::string& problem)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk may show only here; hence the check
    // comes after it. A failed open is caught by the same check.
    out.close();
    if (out)
        return true;
    problem = "cannot write " + file.string();
    return false;
}

} // namespace

std::string OwnMaterial::PictureName(const OwnWord& word, std::size_t index)
{
    // A word with neither kind of picture also gets a numbered name, though Write makes no file
    // for it.
    if (word.Picture.empty() && !word.ShippedPicture.empty())
        return word.ShippedPicture;
    return "wlasne_" + std::to_string(index + 1);
}

std::string OwnMaterial::Text(const std::vector<OwnWord>& words)
{
    const std::vector<OwnWord> active = Active(words);
    std::string text = "# Własne słowa pacjenta.\n";
    // Levels in their order, each header once: a header of a level adds to that level.
    std::map<int, std::string> levels;
    // i is the position among all active words, not within the level, so a word has the same
    // picture name here and in the own set below.
    for (std::size_t i = 0; i < active.size(); ++i)
        if (active[i].Level > 0)
            levels[active[i].Level] += Exercise(active[i], i);
    for (const auto& [level, exercises] : levels)
        text += "POZIOM " + std::to_string(level) + "\n" + exercises;
    text += std::string(SetHeader) + "\n";
    for (std::size_t i = 0; i < active.size(); ++i)
        text += Exercise(active[i], i);
    return text;
}

bool OwnMaterial::Write(
    const std::vector<OwnWord>& words, const std::filesystem::path& folder, std::string& problem)
{
    AnsiString text;
    // Converted before the folder is touched: a letter CP1250 lacks leaves the earlier material in
    // place.
    if (!TryUtf8ToCp1250(Text(words), text)) {
        problem = "an own word has a letter the material cannot hold";
        return false;
    }
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    if (error) {
        problem = "cannot make the folder " + folder.string() + ": " + error.message();
        return false;
    }
    if (!WriteFile(folder / kTextName, text, problem))
        return false;
    const std::vector<OwnWord> active = Active(words);
    for (std::size_t i = 0; i < active.size(); ++i) {
        if (active[i].Picture.empty())
            continue;
        if (!WriteFile(folder / (PictureName(active[i], i) + ".jpg"), active[i].Picture, problem))
            return false;
    }
    return true;
}

std::filesystem::path OwnMaterial::DefaultFolder()
{
    std::filesystem::path store = PatientSession::DefaultFile();
    // An empty path is returned as it is. Joined with "own-words" it would become a relative
    // folder, and Write empties the folder it is given.
    return store.empty() ? store : store.parent_path() / "own-words";
}

std::string OwnMaterial::HandOver(ModuleLibrary& module, PatientSession& patient)
{
    if (module.SetOwnMaterial == nullptr)
        return {};
    const std::vector<OwnWord> words = Active(patient.OwnWords());
    if (words.empty()) {
        // Null means no own material. The same call is made below when there is no folder or
        // writing failed, so the module is never pointed at a half-written one.
        module.SetOwnMaterial(Version, nullptr);
        return {};
    }
    const std::filesystem::path folder = DefaultFolder();
    if (folder.empty()) {
        module.SetOwnMaterial(Version, nullptr);
        return "no app-data folder for the own words";
    }
    std::string problem;
    if (!Write(words, folder, problem)) {
        module.SetOwnMaterial(Version, nullptr);
        return problem;
    }
    // The string is a temporary, so the pointer is valid only until the call returns.
    if (module.SetOwnMaterial(Version, folder.string().c_str()) != 0)
        return "the module refused the own words (its log says why)";
    return {};
}
