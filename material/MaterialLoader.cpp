#include "material/MaterialLoader.h"

#include "material/Memistream.h"
#include "material/Resdatfile.h"
#include "model/Cvektorkategorii.h"
#include "module/log/Log.h"
#include "toolkit/SysUtils.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* MaterialMember = "kol_Gapfill.txt";

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

AnsiString Text(std::string_view token)
{
    return AnsiString(token);
}

// Letters the answer puts into cells: a "!" or "?" ends the word on the screen.
std::size_t CellCount(std::string_view answer)
{
    std::size_t end = answer.find_first_of("!?");
    return end == std::string_view::npos ? answer.size() : end;
}

} // namespace

MaterialLoader::MaterialLoader(RESDATFILE& archive, CVektorKategorii& material)
    : m_archive(archive)
    , m_material(material)
{
}

MaterialLoader::~MaterialLoader() = default;

int MaterialLoader::Load()
{
    if (m_archive.FindEntry(MaterialMember) < 0) {
        LogWrite(GapfillLogName, Utf8ToCp1250("Wystąpił błąd przy ładowaniu zasobów."));
        return 0;
    }
    LogWrite(GapfillLogName, Utf8ToCp1250("Rozpoczęcie ładowania zasobów."));
    memistream stream(m_archive, MaterialMember, false);
    m_text = std::string_view(stream.Data(), static_cast<std::size_t>(stream.Size()));
    m_position = 0;
    m_lineNumber = 0;

    Line line;
    while (m_position < m_text.size()) {
        ReadLine(line);
        if (line.tokenCount == 0)
            continue;
        std::string_view keyword = line.tokens[0];
        if (keyword == "POZIOM" || keyword == "KATEGORIA")
            ReadCategoryHeader(line);
        else if (keyword == "CWICZENIE" || keyword == "POJEDYNCZE")
            ReadExercise(line);
    }
    m_text = {};

    LogWrite(GapfillLogName, Utf8ToCp1250("Ładowanie zasobów zakończone pomyślnie."));
    return 1;
}

void MaterialLoader::ReadLine(Line& line)
{
    line = Line();
    line.number = ++m_lineNumber;
    if (m_position >= m_text.size())
        return;
    line.present = true;

    std::size_t end = m_text.find('\n', m_position);
    if (end == std::string_view::npos)
        end = m_text.size();
    std::string_view whole = m_text.substr(m_position, end - m_position);
    m_position = end + 1;

    // The text is read as C text: a NUL ends what the line says.
    whole = whole.substr(0, whole.find('\0'));
    if (!whole.empty() && whole.back() == '\r')
        whole.remove_suffix(1);
    if (whole.size() > MaxLine) {
        line.tooLong = true;
        whole = whole.substr(0, MaxLine);
    }

    std::size_t i = 0;
    while (i < whole.size() && line.tokenCount <= MaxTokens) {
        while (i < whole.size() && IsSpace(whole[i]))
            ++i;
        if (i == whole.size())
            break;
        std::size_t start = i;
        while (i < whole.size() && !IsSpace(whole[i]))
            ++i;
        if (line.tokenCount < MaxTokens) {
            line.tokens[line.tokenCount] = whole.substr(start, i - start);
            line.tokenTooLong = line.tokenTooLong || i - start > MaxToken;
        }
        ++line.tokenCount;
    }
}

void MaterialLoader::ReadCategoryHeader(const Line& line)
{
    ++m_headerIndex;
    if (line.tooLong)
        LogFault(line.number, Utf8ToCp1250("nagłówek dłuższy niż 998 znaków, przeczytano jego początek."));

    AnsiString name = Text(line.tokens[1]);
    m_currentName = name;
    bool known = std::any_of(m_material.Kategorie.begin(), m_material.Kategorie.end(),
        [&](const CKategoria& kategoria) { return kategoria.Nazwa == name; });
    if (!known)
        m_material.AddKategoria(CKategoria(name, static_cast<int>(m_material.Kategorie.size())));
}

AnsiString MaterialLoader::PictureName(const Line& header)
{
    const auto& t = header.tokens;
    AnsiString picture = Text(t[2]);
    for (std::size_t i = 3; i <= 14 && t[i] != "/"; ++i) {
        if (!t[i].empty()) {
            picture += ' ';
            picture += t[i];
        }
    }
    return Trim(picture);
}

AnsiString MaterialLoader::Caption(const Line& header, const AnsiString& picture)
{
    // Everything after the last "/" among t2..t14 (up to t15) is the caption.
    const auto& t = header.tokens;
    AnsiString caption = picture;
    bool collecting = false;
    for (std::size_t k = 2; k <= 14; ++k) {
        if (t[k] == "/") {
            caption.clear();
            collecting = true;
        }
        if (collecting) {
            caption += t[k + 1];
            caption += ' ';
        }
    }
    return Trim(caption);
}

int MaterialLoader::SentenceCount(const Line& header) const
{
    int count = MaxSentences;
    // Only these categories say how many sentences an exercise has.
    if (m_currentName == "OKRESLENIA" || (m_headerIndex >= 19 && m_headerIndex <= 22))
        count = StrToInt(Text(header.tokens[1]));
    if (header.tokens[0] == "POJEDYNCZE")
        count = 1;
    return count;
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
    CCwGapfill exercise;
    exercise.SetNazwaObrazka(PictureName(header));
    exercise.SetPodpis(Caption(header, exercise.NazwaObrazka));

    int count = SentenceCount(header);
    if (count < 1 || count > MaxSentences) {
        // The count cannot be trusted to say how many lines belong to the exercise: the
        // lines after the header are read as ordinary lines, so reading picks up again at
        // the next header.
        Refuse(header.number, "liczba zdań " + std::to_string(count) + " poza zakresem 1..4");
        return;
    }

    // Otherwise the exercise owns its count of lines whatever they hold, even when it is
    // refused, so the text after it is read from the right place.
    int faultLine = header.number;
    const char* fault = LineFault(header);
    Line line;
    for (int i = 0; i < count; ++i) {
        ReadLine(line);
        if (!line.present) {
            if (!fault)
                fault = "tekst kończy się przed ostatnim zdaniem ćwiczenia";
            break;
        }
        if (!fault && (fault = ReadSentence(line, exercise)))
            faultLine = line.number;
    }
    if (fault)
        return Refuse(faultLine, fault);
    m_material.AddCwiczenie(m_currentName, std::move(exercise));
}

const char* MaterialLoader::ReadSentence(const Line& line, CCwGapfill& exercise)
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
    if (CellCount(answer) > MaxLetters)
        return "wyraz do wpisania dłuższy niż 15 liter";

    std::vector<AnsiString> words;
    words.reserve(count - 1 - first);
    for (std::size_t i = first; i + 1 < count; ++i)
        words.emplace_back(line.tokens[i]);
    exercise.AddZdanie(words);
    exercise.AddWyraz(std::vector<char>(answer.begin(), answer.end()));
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
