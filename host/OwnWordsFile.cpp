/*
 * Turns tab-separated lines into the patient's own words and writes words back in the same
 * columns. Reading loads the whole text first, then sends each line that is neither empty nor a
 * remark through splitting, checking and picture loading. The steps report by a string: empty
 * means good, anything else is the reason that refuses this one line while the reading goes on.
 * The writer puts out the columns in the order the reader takes them, so the two must change
 * together.
 */
#include "host/OwnWordsFile.h"

#include "host/OwnPicture.h"
#include "host/OwnWordCheck.h"
#include "platform/OutputFile.h"
#include "platform/RegularFile.h"
#include "toolkit/SysUtils.h"

#include <set>
#include <sstream>

namespace {

// A line must have more fields than this, so index 4, the flag or the first sentence, exists once
// the count is checked.
constexpr std::size_t kFixedFields { 4 };
// The optional column after the picture: whether trainings use the word. No sentence is
// either, since a sentence holds its gap; a file without the column has every word active.
constexpr const char* kActive { "tak" };
constexpr const char* kInactive { "nie" };

// Splits at tabs and keeps empty fields, so later columns do not shift: two tabs in a row give an
// empty field between them, and a line without a tab gives one field.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start { 0 };
    for (;;) {
        std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// Fills the word's picture from the field; gives why it cannot, or empty.
std::string ReadPicture(const std::string& field, const std::filesystem::path& pictures, OwnWord& word)
{
    if (field.empty() || field == "-")
        return {};
    const std::filesystem::path name(field);
    // The extension alone decides: "pies" is a shipped picture's name, "dom.jpg" a file in the
    // pictures folder.
    if (!name.has_extension()) {
        word.ShippedPicture = field;
        return {};
    }
    return ReadOwnPicture(pictures / name, field, word.Picture);
}

// The word of one line, or why the line is refused.
std::string ReadLine(const std::string& line, const std::filesystem::path& pictures,
    const ExerciseWordCheck* exercise, OwnWord& word)
{
    std::vector<std::string> fields = Fields(line);
    if (fields.size() <= kFixedFields)
        return "za mało pól (wyraz, podpis, poziom, obrazek, zdania – oddzielone tabulatorem)";
    word.Answer = fields[0];
    word.Caption = fields[1];
    const std::string& level = fields[2];
    if (level != "-") {
        int read { 0 };
        // The tests before std::stoi let through one or two digits only, so it cannot throw; "0"
        // and "00" fall to the last test. With "-" the word keeps the level it was made with.
        if (level.empty() || level.size() > 2 || level.find_first_not_of("0123456789") != std::string::npos
            || (read = std::stoi(level)) < 1)
            return "poziom „" + level + "” nie jest liczbą 1..23 ani „-”";
        word.Level = read;
    }
    std::size_t firstSentence { kFixedFields };
    if (fields[kFixedFields] == kActive || fields[kFixedFields] == kInactive) {
        word.Active = fields[kFixedFields] == kActive;
        ++firstSentence;
    }
    word.Sentences.assign(fields.begin() + firstSentence, fields.end());
    // A shipped picture's name is judged with the word; a file only once the word is sound.
    if (const std::string& picture = fields[3];
        !picture.empty() && picture != "-" && !std::filesystem::path(picture).has_extension())
        word.ShippedPicture = picture;
    // Checked before the picture file is opened, so a line with a bad word costs no decoding and
    // reports the word's fault rather than the picture's.
    std::string fault = OwnWordFault(word, exercise);
    if (!fault.empty())
        return fault;
    return ReadPicture(fields[3], pictures, word);
}

} // namespace

OwnWordsImport ReadOwnWordsFile(const std::filesystem::path& file, const std::filesystem::path& pictures,
    const ExerciseWordCheck* exercise)
{
    OwnWordsImport result;
    std::string text;
    if (!ReadRegularFile(file, kOwnWordsMaxFileBytes, text, result.Problem))
        return result;
    std::istringstream lines(text);
    std::string line;
    // Holds answers of good lines only: the insertion runs after the fault test, so a refused line
    // does not block a later good one with the same answer.
    std::set<std::string> answers;
    // Counts skipped lines too, so the number in a refusal is the line's place in the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Files with CRLF ends leave a carriage return here. It goes before the empty test, or a
        // blank line would count as a word and the last sentence would end in it.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        // A new word for each line, since a refused line may leave it half filled.
        OwnWord word;
        std::string fault = ReadLine(line, pictures, exercise, word);
        if (fault.empty() && !answers.insert(word.Answer).second)
            fault = "wyraz „" + word.Answer + "” był już w pliku";
        if (!fault.empty()) {
            result.Refused.push_back("linia " + std::to_string(number) + ": " + fault);
            continue;
        }
        result.Words.push_back(std::move(word));
    }
    return result;
}

bool WriteOwnWordsFile(
    const std::filesystem::path& file, const std::vector<OwnWord>& words, std::string& reason)
{
    std::string text;
    for (const OwnWord& word : words) {
        std::string picture = word.ShippedPicture.empty() ? "-" : word.ShippedPicture;
        // An own picture wins over a shipped name. Its name gets an extension, which makes the
        // reader look for a file.
        if (!word.Picture.empty()) {
            picture = word.Answer + ".jpg";
            if (!WriteOutputFile(file.parent_path() / picture, word.Picture, reason))
                return false;
        }
        text += word.Answer + "\t" + word.Caption + "\t" + (word.Level ? std::to_string(word.Level) : "-")
            + "\t" + picture + "\t" + (word.Active ? kActive : kInactive);
        for (const std::string& sentence : word.Sentences)
            text += "\t" + sentence;
        text += "\n";
    }
    // The text goes out last, so the pictures its lines name are already written when it appears.
    return WriteOutputFile(file, text, reason);
}
