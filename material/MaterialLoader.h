#pragma once

#include "material/LineReader.h"
#include "material/NameIndex.h"
#include "model/Ccwgapfill.h"
#include "model/TextStore.h"
#include "toolkit/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class CKategoria;
class CVektorKategorii;
class RESDATFILE;

/// Reads the material text "kol_Gapfill.txt" of the archive into the category vector.
///
/// The screen has four sentence rows of 15 letter cells, and the text format binds lines to
/// 998 characters, 16 tokens and 19 characters per token. An exercise that breaks any of
/// these (in its header or any of its sentence lines), whose sentence count is outside 1..4,
/// whose sentence line has no answer, whose answer has more than 15 letters before a "!"
/// or "?" that ends it on the screen, or whose sentence lines are cut off by the end of the
/// text is refused: it is not added, and one log line gives the line number and the
/// reason. Its sentence lines are passed over as the exercise's own, except after a count
/// that is no number or outside 1..4, which cannot say how many lines belong to it: the
/// lines up to the next header are then passed over. A category header always takes effect
/// (so the levels keep their numbers), read from its first 998 characters. Nothing is ever
/// read outside a line.
class MaterialLoader {
public:
    static constexpr std::size_t MaxLine = LineReader::MaxLine;     ///< characters of a line that are read
    static constexpr std::size_t MaxTokens = LineReader::MaxTokens; ///< tokens of a line that are read
    static constexpr std::size_t MaxToken = LineReader::MaxToken;   ///< characters of one token
    static constexpr int MaxSentences = 4;                          ///< sentence rows of the screen
    static constexpr std::size_t MaxLetters = 15;                   ///< letter cells of one row

    /// The loader fills material (not emptied first) from archive; both outlive it.
    MaterialLoader(RESDATFILE& archive, CVektorKategorii& material);

    /// 1 when the text was read, 0 when the archive has no material text or one of more than
    /// 16 MiB by its directory (logged, and nothing of it read). Every fault is logged with
    /// its line: an exercise refused (also one whose count token must be read and is no
    /// decimal integer, and one before any header), a line of no known kind (up to 100 of
    /// them, then their count), and a header of the levels or sets ("POZIOM 5", "KATEGORIA
    /// DOM") that the header count puts in another place than its own, so that the levels
    /// or sets from it on are moved. The last line says the loading went well only when the
    /// material holds an exercise; else it says the material has none.
    int Load();

    /// Load for a loose material text at path (a file-system path, UTF-8) in the archive's
    /// format and encoding, read after the archive's: headers of categories the material holds
    /// already add to them, so a level header adds to that level and a new set comes after
    /// the others. Every exercise of it gives its sentence count, as those of the last four
    /// levels do, since an own word has one to four sentences wherever it stands. 0 when the
    /// file cannot be had or is over 16 MiB (logged, nothing read).
    int LoadFile(const AnsiString& path);

private:
    /// Reads the material text of bytes into the material, logging as Load says.
    void Read(std::vector<char> bytes);
    using Line = LineReader::Line;

    void ReadCategoryHeader(const Line& line);
    void ReadExercise(const Line& header);
    /// The header's picture name, a view of the material's store.
    std::string_view PictureName(const Line& header);
    /// The header's caption (the picture's name without a "/"), a view of the store.
    std::string_view Caption(const Line& header, std::string_view picture);
    /// Tokens first..end of the line (as far as it has them) joined by single spaces: the
    /// line's own bytes when they stand so, else a text built in the store.
    std::string_view Words(const Line& line, std::size_t first, std::size_t end);
    /// The texts around the gap of the sentence of tokens first..end, as CCwGapfill::Split
    /// gives them; the line's own bytes when they stand so.
    CCwGapfill::Texts SentenceTexts(const Line& line, std::size_t first, std::size_t end);
    /// Sentence lines the exercise of this header has; raises EConvertError for a count
    /// token that must be read and is no number.
    int SentenceCount(const Line& header) const;
    /// SentenceCount; nothing for a count token that is no number, after a log line
    /// refusing the exercise.
    std::optional<int> ReadCount(const Line& header);
    /// Logs a header of the levels' or sets' layout standing elsewhere than its own place.
    void CheckPlace(const Line& line);
    /// Logs a level header whose header count reads the sentence count where its place does
    /// not, or the other way round.
    void CheckCounted(const Line& line, int place);
    /// Logs a line of no known kind (a comment is one that starts with "#").
    void Unrecognised(const Line& line);
    /// The limit of the format the line breaks (UTF-8 text), or null.
    static const char* LineFault(const Line& line);
    /// The reason (UTF-8) the sentence line cannot be taken, or null; fills sentence
    /// otherwise.
    const char* ReadSentence(const Line& line, CCwGapfill::Sentence& sentence);
    void Refuse(int lineNumber, const std::string& reasonUtf8);
    void LogFault(int lineNumber, const AnsiString& message);

    RESDATFILE& m_archive;
    CVektorKategorii& m_material;
    /// The bytes of the material text, which every exercise read from them shares.
    std::shared_ptr<TextStore> m_store;
    /// The lines of the material text, read from the store's bytes.
    LineReader m_lines { {} };
    int m_headerIndex = -1;
    /// The current category's exercises give their sentence count (t1).
    bool m_countGiven = false;
    /// An own material is read (LoadFile): every category gives the sentence count.
    bool m_ownMaterial { false };
    /// The lines up to the next header belong to an exercise refused for its count.
    bool m_passingOver = false;
    /// Lines of no known kind seen so far.
    int m_unrecognised = 0;
    /// The category of the first level header, which the places count from; -1 before it.
    int m_levelsFrom = -1;
    /// By how many places the headers stand moved, as last logged, and the line of the last
    /// header whose place was checked.
    int m_shift = 0;
    int m_placedLine = 0;
    static constexpr std::size_t kNoCategory = static_cast<std::size_t>(-1);
    AnsiString m_currentName;
    /// Where the current category stands in the material; kNoCategory for a header without a name.
    std::size_t m_currentIndex = kNoCategory;
    NameIndex m_categoryIndex;
    /// The sentence lines of an exercise, read into one place so its slots are reused.
    Line m_sentenceLine;
    /// The sentences of the exercise being read, kept in one place so they are not cleared
    /// for every exercise.
    std::array<CCwGapfill::Sentence, MaxSentences> m_sentences;
};

/// MaterialLoader(archive, material).Load().
int LoadMaterial(RESDATFILE& archive, CVektorKategorii& material);
