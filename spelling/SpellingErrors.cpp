#include "spelling/SpellingErrors.h"

#include "toolkit/SysUtils.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace {

// The letters are compared in CP1250, one byte a letter, lower-cased by the same table as
// the check, so what the check calls one letter is one letter here.
using Letters = std::string;

constexpr char kBlank = ' ';

/// Lower-case CP1250 letters of UTF-8 text; a character CP1250 cannot hold is one '?'.
Letters LowerLetters(std::string_view text)
{
    return LowerCase(Utf8ToCp1250(text));
}

/// A Polish letter's CP1250 byte.
char Cp(const char* utf8)
{
    return Utf8ToCp1250(utf8).at(0);
}

/// The base letter of a Polish letter with a diacritic (ż and ź both give z), else the letter.
char Base(char c)
{
    static const std::array<std::pair<char, char>, 9> bases { {
        { Cp("ą"), 'a' },
        { Cp("ę"), 'e' },
        { Cp("ó"), 'o' },
        { Cp("ś"), 's' },
        { Cp("ć"), 'c' },
        { Cp("ń"), 'n' },
        { Cp("ż"), 'z' },
        { Cp("ź"), 'z' },
        { Cp("ł"), 'l' },
    } };
    for (auto [marked, base] : bases) {
        if (c == marked)
            return base;
    }
    return c;
}

/// The kind of one letter standing for another (they differ), or none for a plain substitution.
std::optional<ErrorKind> ConfusionOf(char due, char typed)
{
    static const char oAcute = Cp("ó");
    if ((due == oAcute && typed == 'u') || (due == 'u' && typed == oAcute))
        return ErrorKind::OU;
    if (Base(due) == Base(typed))
        return ErrorKind::Diacritic;
    return std::nullopt;
}

/// One step of the alignment, going backwards from the end of both texts.
struct Step {
    int Cost { std::numeric_limits<int>::max() / 2 };
    int DueLetters { 0 };          ///< letters of the word the step takes
    int TypedLetters { 0 };        ///< letters typed the step takes
    std::optional<ErrorKind> Kind; ///< none for a match
};

// A Polish confusion costs half a plain edit, so it wins over the plain edits that would
// also explain the row.
constexpr int kConfusion = 1;
constexpr int kEdit = 2;

bool EndsWith(const Letters& text, std::size_t end, std::string_view pair)
{
    return end >= pair.size() && text.compare(end - pair.size(), pair.size(), pair) == 0;
}

/// The few steps that can end at one place: kept in place, since the alignment asks for
/// them at every pair of letters.
class Steps {
public:
    void push_back(const Step& step) { m_steps[m_count++] = step; }
    const Step* begin() const { return m_steps.data(); }
    const Step* end() const { return m_steps.data() + m_count; }

private:
    std::array<Step, 10> m_steps {};
    std::size_t m_count { 0 };
};

/// The steps that end at due[0..i) and typed[0..j), in the order that wins a tie.
Steps StepsInto(const Letters& due, const Letters& typed, std::size_t i, std::size_t j)
{
    static const char zDot = Cp("ż");
    Steps steps;
    if (i > 0 && j > 0) {
        char d = due[i - 1];
        char t = typed[j - 1];
        if (d == t)
            steps.push_back({ 0, 1, 1, std::nullopt });
        else if (t == kBlank)
            steps.push_back({ kEdit, 1, 1, ErrorKind::Omission });
        else if (auto kind = ConfusionOf(d, t))
            steps.push_back({ kConfusion, 1, 1, kind });
    }
    if (i >= 2 && j >= 1 && EndsWith(due, i, "rz") && typed[j - 1] == zDot)
        steps.push_back({ kConfusion, 2, 1, ErrorKind::RzZh });
    if (i >= 1 && j >= 2 && due[i - 1] == zDot && EndsWith(typed, j, "rz"))
        steps.push_back({ kConfusion, 1, 2, ErrorKind::RzZh });
    if (i >= 2 && j >= 1 && EndsWith(due, i, "ch") && typed[j - 1] == 'h')
        steps.push_back({ kConfusion, 2, 1, ErrorKind::ChH });
    if (i >= 1 && j >= 2 && due[i - 1] == 'h' && EndsWith(typed, j, "ch"))
        steps.push_back({ kConfusion, 1, 2, ErrorKind::ChH });
    if (i >= 2 && j >= 2 && due[i - 1] != due[i - 2] && due[i - 1] == typed[j - 2]
        && due[i - 2] == typed[j - 1])
        steps.push_back({ kEdit, 2, 2, ErrorKind::Transposition });
    if (i > 0 && j > 0 && due[i - 1] != typed[j - 1] && typed[j - 1] != kBlank)
        steps.push_back({ kEdit, 1, 1, ErrorKind::Substitution });
    if (i > 0)
        steps.push_back({ kEdit, 1, 0, ErrorKind::Omission });
    // An empty cell between or after the letters is nothing typed, not a letter too many.
    if (j > 0 && typed[j - 1] == kBlank)
        steps.push_back({ 0, 0, 1, std::nullopt });
    else if (j > 0)
        steps.push_back({ kEdit, 0, 1, ErrorKind::Insertion });
    return steps;
}

} // namespace

std::vector<SpellingError> ClassifyAttempt(std::string_view target, std::string_view typed)
{
    const Letters due = LowerLetters(target);
    const Letters got = LowerLetters(typed);
    if (due == got)
        return {};
    const std::size_t n = due.size();
    const std::size_t m = got.size();
    // best[i * (m + 1) + j]: the cheapest alignment of due[0..i) with got[0..j), and its last step.
    std::vector<Step> best((n + 1) * (m + 1));
    auto at = [m](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
    best[0].Cost = 0;
    for (std::size_t i = 0; i <= n; ++i) {
        for (std::size_t j = 0; j <= m; ++j) {
            Step& cell = best[at(i, j)];
            for (const Step& step : StepsInto(due, got, i, j)) {
                int cost = best[at(i - step.DueLetters, j - step.TypedLetters)].Cost + step.Cost;
                if (cost < cell.Cost) {
                    cell = step;
                    cell.Cost = cost;
                }
            }
        }
    }
    std::vector<SpellingError> errors;
    for (std::size_t i = n, j = m; i > 0 || j > 0;) {
        const Step& step = best[at(i, j)];
        i -= step.DueLetters;
        j -= step.TypedLetters;
        if (!step.Kind)
            continue;
        Letters typedPart = got.substr(j, step.TypedLetters);
        if (*step.Kind == ErrorKind::Omission)
            typedPart.clear();
        errors.push_back({ *step.Kind, static_cast<int>(i), Cp1250ToUtf8(due.substr(i, step.DueLetters)),
            Cp1250ToUtf8(typedPart) });
    }
    std::reverse(errors.begin(), errors.end());
    return errors;
}

std::string AttemptKind(const std::vector<SpellingError>& errors)
{
    if (errors.empty())
        return "correct";
    bool oneKind = std::all_of(
        errors.begin(), errors.end(), [&](const SpellingError& e) { return e.Kind == errors.front().Kind; });
    return oneKind ? ErrorKindName(errors.front().Kind) : "mixed";
}

namespace {

struct KindNames {
    ErrorKind Kind;
    const char* Name;
    const char* Caption;
};

constexpr KindNames kNames[] = {
    { ErrorKind::Omission, "omission", "pominięcie" },
    { ErrorKind::Insertion, "insertion", "wstawienie" },
    { ErrorKind::Substitution, "substitution", "zamiana" },
    { ErrorKind::Transposition, "transposition", "przestawienie" },
    { ErrorKind::Diacritic, "diacritic", "znak diakrytyczny" },
    { ErrorKind::OU, "o_u", "ó/u" },
    { ErrorKind::RzZh, "rz_z", "rz/ż" },
    { ErrorKind::ChH, "ch_h", "ch/h" },
};
static_assert(std::size(kNames) == std::size(kErrorKinds));

const KindNames& NamesOf(ErrorKind kind)
{
    return kNames[static_cast<std::size_t>(kind)];
}

} // namespace

const char* ErrorKindName(ErrorKind kind)
{
    return NamesOf(kind).Name;
}

const char* ErrorKindCaption(ErrorKind kind)
{
    return NamesOf(kind).Caption;
}

std::optional<ErrorKind> ErrorKindFromName(std::string_view name)
{
    for (const KindNames& names : kNames) {
        if (name == names.Name)
            return names.Kind;
    }
    return std::nullopt;
}
