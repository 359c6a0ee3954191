#include "material/MaterialLoader.h"

#include "material/Memistream.h"
#include "material/Resdatfile.h"
#include "model/Cvektorkategorii.h"
#include "module/log/Log.h"
#include "platform/MaterialLevels.h"
#include "toolkit/EConvertError.h"
#include "toolkit/SysUtils.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kMaterialMember = "kol_Gapfill.txt";
// A material text of more than this is no material of ours; reading it would only cost time.
constexpr std::int64_t kMaxMaterialBytes = 16 * 1024 * 1024;
// Words that open a header; a sentence line that starts with one hints at a header missing
// or one too many before it.
constexpr std::string_view kKeywords[] = { "CWICZENIE", "POJEDYNCZE", "POZIOM", "KATEGORIA" };

// Without the control characters and spaces at either end, as Trim takes them off; a
// narrower view of the same bytes.
std::string_view Trimmed(std::string_view text)
{
    auto trimmable = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && trimmable(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && trimmable(text.back()))
        text.remove_suffix(1);
    return text;
}

// Bits first..end - 1 of a token mask (end at most 16).
constexpr std::uint32_t Bits(std::size_t first, std::size_t end)
{
    return first < end ? ((1u << end) - 1) & ~((1u << first) - 1) : 0;
}

// The thematic sets as the settings panel lists them, in its order; they follow the levels.
constexpr std::string_view kSetNames[] = { "LUDZIE", "OWOCE_I_WARZYWA", "JEDZENIE", "DOM", "KLIMAT",
    "UBRANIA", "TRANSPORT", "PRZEDMIOTY_ROZNE", "OKRESLENIA" };
// The header count from which on the levels' exercises give their sentence count.
constexpr int kCountedFrom = 19;
constexpr int kSets = static_cast<int>(std::size(kSetNames));
// Unrecognised lines are named one by one up to this many; the rest are only counted.
constexpr int kNamedUnrecognised = 100;
// Characters of an unrecognised line its log line cites.
constexpr std::size_t kCitedLine = 60;

bool IsKeyword(std::string_view token)
{
    return std::find(std::begin(kKeywords), std::end(kKeywords), token) != std::end(kKeywords);
}

// A letter of the code page has a lower and an upper case that differ; marks do not. Asked
// once per byte value, as every answer of the material is checked.
bool HasLetter(std::string_view answer)
{
    static const std::array<bool, 256> letters = [] {
        std::array<bool, 256> table {};
        for (int b = 0; b < 256; ++b)
            table[b] = LowerChar(static_cast<char>(b)) != UpperChar(static_cast<char>(b));
        return table;
    }();
    return std::any_of(
        answer.begin(), answer.end(), [](char c) { return letters[static_cast<unsigned char>(c)]; });
}

// Letters the answer puts into cells: a "!" or "?" ends the word on the screen.
std::size_t CellCount(std::string_view answer)
{
    std::size_t count = 0;
    while (count < answer.size() && answer[count] != '!' && answer[count] != '?')
        ++count;
    return count;
}

// The place (from 0) among the levels and sets that a header of the material's own layout
// names: "POZIOM 5" level 5, "KATEGORIA DOM" the fourth set; -1 for any other header.
int NamedPlace(std::string_view keyword, std::string_view name)
{
    if (keyword == "KATEGORIA") {
        const auto* found = std::find(std::begin(kSetNames), std::end(kSetNames), name);
        return found == std::end(kSetNames)
            ? -1
            : kMaterialLevels + static_cast<int>(found - std::begin(kSetNames));
    }
    if (name.empty() || name.size() > 2
        || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    int level = std::stoi(std::string(name));
    return level >= 1 && level <= kMaterialLevels ? level - 1 : -1;
}

// "poziom 5", "poziomy 5–7", "zestaw DOM", "zestawy DOM, KLIMAT" for places first..last.
std::string PlacesText(int first, int last)
{
    std::vector<std::string> parts;
    int levelEnd = std::min(last, kMaterialLevels - 1);
    if (first <= levelEnd) {
        parts.push_back(first == levelEnd
                ? "poziom " + std::to_string(first + 1)
                : "poziomy " + std::to_string(first + 1) + "–" + std::to_string(levelEnd + 1));
    }
    std::string sets;
    int setCount = 0;
    for (int place = std::max(first, kMaterialLevels); place <= last; ++place, ++setCount)
        sets += (sets.empty() ? "" : ", ")
            + (place - kMaterialLevels < kSets ? std::string(kSetNames[place - kMaterialLevels])
                                               : std::to_string(place + 1));
    if (setCount > 0)
        parts.push_back((setCount == 1 ? "zestaw " : "zestawy ") + sets);
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : " i ") + part;
    return text;
}

// What the header at a place is taken for: "poziomem 5", "zestawem 2".
std::string PlaceTaken(int place)
{
    return place < kMaterialLevels ? "poziomem " + std::to_string(place + 1)
                                   : "zestawem " + std::to_string(place - kMaterialLevels + 1);
}

// "1 nagłówek", "2 nagłówki", "5 nagłówków".
std::string Headers(int count)
{
    int tens = count % 100 / 10, ones = count % 10;
    const char* form = count == 1             ? "nagłówek"
        : tens != 1 && ones >= 2 && ones <= 4 ? "nagłówki"
                                              : "nagłówków";
    return std::to_string(count) + " " + form;
}

} // namespace

MaterialLoader::MaterialLoader(RESDATFILE& archive, CVektorKategorii& material)
    : m_archive(archive)
    , m_material(material)
{
}

int MaterialLoader::Load()
{
    int member = m_archive.FindEntry(kMaterialMember);
    if (member < 0) {
        // An archive that did not open has said why already.
        if (m_archive.Error() == 0)
            LogWrite(GapfillLogName,
                Utf8ToCp1250("Archiwum ") + LogQuoted(Utf8ToCp1250(m_archive.Path()))
                    + Utf8ToCp1250(" nie zawiera materiału ") + LogQuoted(kMaterialMember) + ".");
        LogWrite(GapfillLogName, Utf8ToCp1250("Wystąpił błąd przy ładowaniu zasobów."));
        return 0;
    }
    LogWrite(GapfillLogName, Utf8ToCp1250("Rozpoczęcie ładowania zasobów."));
    // The directory gives the size: a member too big is refused before a byte of it is read.
    if (std::size_t size = m_archive.MemberSize(member); size > kMaxMaterialBytes) {
        LogWrite(GapfillLogName,
            Utf8ToCp1250("Materiał ma ") + std::to_string(size)
                + Utf8ToCp1250(" bajtów, więcej niż 16 MiB: nie został wczytany."));
        return 0;
    }
    memistream stream(m_archive, kMaterialMember, false);
    Read(stream.Release());
    return 1;
}

int MaterialLoader::LoadFile(const AnsiString& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(std::filesystem::path(path.c_str()), error);
    if (error) {
        LogWrite(GapfillLogName,
            Utf8ToCp1250("Brak materiału ") + LogQuoted(Utf8ToCp1250(path))
                + Utf8ToCp1250(" – nie został wczytany."));
        return 0;
    }
    LogWrite(
        GapfillLogName, Utf8ToCp1250("Rozpoczęcie ładowania zasobów ") + LogQuoted(Utf8ToCp1250(path)) + ".");
    if (size > static_cast<std::uintmax_t>(kMaxMaterialBytes)) {
        LogWrite(GapfillLogName,
            Utf8ToCp1250("Materiał ma ") + std::to_string(size)
                + Utf8ToCp1250(" bajtów, więcej niż 16 MiB: nie został wczytany."));
        return 0;
    }
    memistream stream(m_archive, path, true);
    m_ownMaterial = true;
    Read(stream.Release());
    return 1;
}

void MaterialLoader::Read(std::vector<char> bytes)
{
    // The exercises read the texts in place: the store holds the bytes for as long as any
    // exercise read from them lives.
    m_store = std::make_shared<TextStore>(std::move(bytes));
    m_lines = LineReader(m_store->Text());
    // The material may hold categories already: exercises of a header of the same name join them.
    m_categoryIndex.Clear();
    for (std::size_t i = 0; i < m_material.Kategorie.size(); ++i)
        m_categoryIndex.TryEmplace(m_material.Kategorie[i].Nazwa, i);

    Line line;
    while (!m_lines.AtEnd()) {
        m_lines.Read(line);
        if (line.tokenCount == 0)
            continue;
        std::string_view keyword = line.tokens[0];
        if (IsKeyword(keyword))
            m_passingOver = false;
        if (keyword == "POZIOM" || keyword == "KATEGORIA")
            ReadCategoryHeader(line);
        else if (keyword == "CWICZENIE" || keyword == "POJEDYNCZE")
            ReadExercise(line);
        else if (keyword.front() != '#' && !m_passingOver)
            Unrecognised(line);
    }
    m_lines = LineReader({});
    m_store.reset();

    if (m_unrecognised > kNamedUnrecognised)
        LogWrite(GapfillLogName,
            Utf8ToCp1250("Materiał: pominięto jeszcze ") + IntToStr(m_unrecognised - kNamedUnrecognised)
                + Utf8ToCp1250(" nierozpoznanych wierszy."));
    // A material with nothing to train with is refused by the module; it has not loaded well.
    bool anyExercise = std::any_of(m_material.Kategorie.begin(), m_material.Kategorie.end(),
        [](const CKategoria& kategoria) { return !kategoria.Cwiczenia.empty(); });
    LogWrite(GapfillLogName,
        Utf8ToCp1250(anyExercise ? "Ładowanie zasobów zakończone pomyślnie."
                                 : "Materiał nie zawiera żadnego ćwiczenia."));
}

void MaterialLoader::Unrecognised(const Line& line)
{
    if (++m_unrecognised > kNamedUnrecognised)
        return;
    // The line as far as its kept tokens go, a view of the text: enough to find it again.
    const std::string_view last = line.tokens[std::min(line.tokenCount, MaxTokens) - 1];
    std::string_view text(
        line.tokens[0].data(), static_cast<std::size_t>(last.data() + last.size() - line.tokens[0].data()));
    AnsiString cited(text.substr(0, kCitedLine));
    if (text.size() > kCitedLine)
        cited += Utf8ToCp1250("…");
    AnsiString hint;
    if (AnsiString upper = UpperCase(AnsiString(line.tokens[0])); IsKeyword(upper))
        hint = Utf8ToCp1250(" (słowo ") + LogQuoted(upper) + Utf8ToCp1250(" pisze się wielkimi literami)");
    LogFault(line.number,
        Utf8ToCp1250("nierozpoznany wiersz ") + LogQuoted(cited) + hint + Utf8ToCp1250(" – pominięty."));
}

void MaterialLoader::ReadCategoryHeader(const Line& line)
{
    ++m_headerIndex;
    if (line.tooLong)
        LogFault(line.number, Utf8ToCp1250("nagłówek dłuższy niż 998 znaków, przeczytano jego początek."));

    m_currentName = AnsiString(line.tokens[1]);
    m_currentIndex = kNoCategory;
    // Only these categories say how many sentences an exercise has.
    m_countGiven = m_ownMaterial || m_currentName == "OKRESLENIA"
        || (m_headerIndex >= kCountedFrom && m_headerIndex < kMaterialLevels);
    if (m_currentName.empty())
        return;
    // Looked up by name in a flat index, so a material of many categories loads in linear time.
    auto [index, added] = m_categoryIndex.TryEmplace(m_currentName, m_material.Kategorie.size());
    if (added)
        m_material.AddKategoria(CKategoria(m_currentName, static_cast<int>(m_material.Kategorie.size())));
    m_currentIndex = index;
    // A header repeated joins its category again; it is the new ones that take the places.
    if (added)
        CheckPlace(line);
}

void MaterialLoader::CheckPlace(const Line& line)
{
    std::string_view keyword = line.tokens[0];
    if (keyword == "POZIOM" && m_levelsFrom < 0)
        m_levelsFrom = static_cast<int>(m_currentIndex);
    int named = NamedPlace(keyword, line.tokens[1]);
    if (m_levelsFrom < 0 || named < 0)
        return;
    // The levels and sets are found by their places: a header missing or one too many
    // moves every later one.
    int place = static_cast<int>(m_currentIndex) - m_levelsFrom;
    CheckCounted(line, place);
    int shift = place - named;
    int change = shift - m_shift;
    int previousLine = m_placedLine;
    m_placedLine = line.number;
    if (change == 0)
        return;
    m_shift = shift;

    std::string fault = change < 0
        ? PlacesText(named + change, named - 1) + (change == -1 ? " nie ma nagłówka" : " nie mają nagłówków")
        : "o " + Headers(change) + " za dużo "
            + (previousLine > 0 ? "między liniami " + std::to_string(previousLine) + " i " : "przed linią ")
            + std::to_string(line.number);
    std::string moved = " – " + std::string(named < kMaterialLevels ? "poziomy" : "zestawy") + " od linii "
        + std::to_string(line.number);
    if (shift == 0) {
        LogWrite(GapfillLogName, Utf8ToCp1250("Materiał: " + fault + moved + " znów na swoich miejscach."));
        return;
    }
    LogWrite(GapfillLogName,
        Utf8ToCp1250("Materiał: " + fault + moved + " przesunięte (")
            + LogQuoted(AnsiString(keyword) + " " + AnsiString(line.tokens[1]))
            + Utf8ToCp1250(" jest " + PlaceTaken(place) + ")."));
}

void MaterialLoader::CheckCounted(const Line& line, int place)
{
    // The sentence count is read by the header count, so a header repeated (or one before
    // the levels) moves it to other levels than the last four.
    if (line.tokens[0] != "POZIOM" || place >= kMaterialLevels)
        return;
    bool counted = m_headerIndex >= kCountedFrom && m_headerIndex < kMaterialLevels;
    bool meant = place >= kCountedFrom;
    if (counted == meant)
        return;
    LogFault(line.number,
        Utf8ToCp1250("poziom " + std::to_string(place + 1) + (counted ? " czyta" : " nie czyta")
            + " liczby zdań z nagłówków ćwiczeń, jak poziomy 20–23 ją czytają, bo jest "
            + std::to_string(m_headerIndex + 1) + ". nagłówkiem materiału."));
}

std::string_view MaterialLoader::PictureName(const Line& header)
{
    // The words from t2 up to the first "/" (at most t14), one space between them.
    std::uint32_t slashes = header.slashes & Bits(3, 15);
    std::size_t end = slashes != 0 ? static_cast<std::size_t>(std::countr_zero(slashes)) : 15;
    return Trimmed(Words(header, 2, end));
}

std::string_view MaterialLoader::Caption(const Line& header, std::string_view picture)
{
    // Everything after the last "/" among t2..t14, up to t15; without one, the picture name.
    std::uint32_t slashes = header.slashes & Bits(2, 15);
    if (slashes == 0)
        return picture;
    std::size_t slash = 31 - static_cast<std::size_t>(std::countl_zero(slashes));
    return Trimmed(Words(header, slash + 1, MaxTokens));
}

std::string_view MaterialLoader::Words(const Line& line, std::size_t first, std::size_t end)
{
    end = std::min({ end, line.tokenCount, MaxTokens });
    if (first >= end)
        return {};
    const auto& t = line.tokens;
    std::uint32_t spaced = Bits(first + 1, end);
    if ((line.spaced & spaced) == spaced)
        return { t[first].data(),
            static_cast<std::size_t>(t[end - 1].data() + t[end - 1].size() - t[first].data()) };
    return m_store->Join(std::span(t.data() + first, end - first), TextStore::Spaces::None);
}

CCwGapfill::Texts MaterialLoader::SentenceTexts(const Line& line, std::size_t first, std::size_t end)
{
    // The usual sentence has its words one space apart and one marker: its texts are then
    // the line's own bytes, found from the token bits alone, as Split would find them.
    // The answer, token end, stands after the words.
    const auto& t = line.tokens;
    std::uint32_t gaps = line.gaps & Bits(first, end);
    std::size_t gap = gaps != 0 ? static_cast<std::size_t>(std::countr_zero(gaps)) : end;
    // Before the gap: the words and the one space after the last; after it: the one space
    // before the first word and the words.
    std::uint32_t spaced
        = (gap > first ? Bits(first + 1, gap + 1) : 0) | (gap + 1 < end ? Bits(gap + 1, end) : 0);
    bool oneGap = (gaps & (gaps - 1)) == 0;
    if (!oneGap || (line.spaced & spaced) != spaced)
        return CCwGapfill::Split(*m_store, t.data() + first, end - first);

    CCwGapfill::Texts texts;
    if (gap > first)
        texts.beforeGap
            = m_store->Keep({ t[first].data(), static_cast<std::size_t>(t[gap].data() - t[first].data()) });
    if (gap + 1 < end) {
        const char* from = t[gap + 1].data() - 1;
        texts.afterGap
            = m_store->Keep({ from, static_cast<std::size_t>(t[end - 1].data() + t[end - 1].size() - from) });
    }
    return texts;
}

int MaterialLoader::SentenceCount(const Line& header) const
{
    int count = MaxSentences;
    if (m_countGiven)
        count = StrToInt(AnsiString(header.tokens[1]));
    if (header.tokens[0] == "POJEDYNCZE")
        count = 1;
    return count;
}

std::optional<int> MaterialLoader::ReadCount(const Line& header)
{
    try {
        return SentenceCount(header);
    } catch (const EConvertError&) {
        LogFault(header.number,
            Utf8ToCp1250("liczba zdań ") + LogQuoted(AnsiString(header.tokens[1]))
                + Utf8ToCp1250(" nie jest liczbą - ćwiczenie pominięte."));
        return std::nullopt;
    }
}

const char* MaterialLoader::LineFault(const Line& line)
{
    if (line.tooLong)
        return "wiersz dłuższy niż 998 znaków";
    if (line.tokenCount > MaxTokens)
        return "więcej niż 16 wyrazów w wierszu";
    if (line.tokenTooLong)
        return "wyraz dłuższy niż 19 znaków";
    return nullptr;
}

void MaterialLoader::ReadExercise(const Line& header)
{
    std::optional<int> read = ReadCount(header);
    int count = read.value_or(0);
    if (read && (count < 1 || count > MaxSentences))
        Refuse(header.number, "liczba zdań " + std::to_string(count) + " poza zakresem 1..4");
    if (count < 1 || count > MaxSentences) {
        // The count cannot say how many lines belong to the exercise: reading picks up again
        // at the next header, and the lines before it, the refused exercise's sentences, are
        // passed over without a word of their own.
        m_passingOver = true;
        return;
    }

    // The exercise owns its count of lines whatever they hold, even when it is refused, so
    // the text after it is read from the right place.
    int faultLine = header.number;
    const char* fault = LineFault(header);
    // The sentences are read in full before the exercise is made, so a refused one leaves
    // nothing behind in the material or its store.
    auto& sentences = m_sentences;
    Line& line = m_sentenceLine;
    for (int i = 0; i < count; ++i) {
        m_lines.Read(line);
        if (!line.present) {
            if (!fault)
                fault = "tekst kończy się przed ostatnim zdaniem ćwiczenia";
            break;
        }
        if (line.tokenCount > 0 && IsKeyword(line.tokens[0]))
            LogFault(line.number,
                Utf8ToCp1250("zdanie zaczyna się słowem ") + AnsiString(line.tokens[0])
                    + Utf8ToCp1250(" – czy nie brakuje nagłówka albo nie ma o jeden za dużo?"));
        if (!fault && (fault = ReadSentence(line, sentences[i])))
            faultLine = line.number;
    }
    if (fault) {
        Refuse(faultLine, fault);
        return;
    }
    // An exercise under a header without a category is read and checked, but kept nowhere.
    if (m_currentIndex == kNoCategory) {
        Refuse(header.number,
            m_headerIndex < 0 ? "ćwiczenie przed pierwszym nagłówkiem POZIOM lub KATEGORIA"
                              : "nagłówek nad ćwiczeniem nie ma nazwy");
        return;
    }

    CCwGapfill& exercise = m_material.Kategorie[m_currentIndex].Cwiczenia.emplace_back(m_store);
    std::string_view picture = PictureName(header);
    exercise.SetNazwaObrazka(picture);
    exercise.SetPodpis(Caption(header, picture));
    exercise.AddSentences(std::span(sentences.data(), static_cast<std::size_t>(count)));
}

const char* MaterialLoader::ReadSentence(const Line& line, CCwGapfill::Sentence& sentence)
{
    if (const char* fault = LineFault(line))
        return fault;

    std::size_t first = 0;
    std::size_t count = line.tokenCount;
    if (count > 0 && (line.tokens[0].back() == '.' || line.tokens[0].back() == ','))
        first = 1;
    if (count <= first)
        return "brak wyrazu do wpisania";
    std::string_view answer = line.tokens[count - 1];
    if (answer.size() > MaxLetters && CellCount(answer) > MaxLetters)
        return "wyraz do wpisania dłuższy niż 15 liter";
    if (!HasLetter(answer))
        return "wyraz do wpisania nie zawiera żadnej litery";

    sentence.texts = SentenceTexts(line, first, count - 1);
    sentence.word = answer;
    return nullptr;
}

void MaterialLoader::Refuse(int lineNumber, const std::string& reasonUtf8)
{
    LogFault(lineNumber, Utf8ToCp1250(reasonUtf8 + " - ćwiczenie pominięte."));
}

void MaterialLoader::LogFault(int lineNumber, const AnsiString& message)
{
    LogWrite(GapfillLogName, Utf8ToCp1250("Materiał, linia ") + IntToStr(lineNumber) + ": " + message);
}

int LoadMaterial(RESDATFILE& archive, CVektorKategorii& material)
{
    return MaterialLoader(archive, material).Load();
}
