/*
 * Puts questions about own words to the exercise module and turns its plain-text answers into
 * verdicts and picture names. Sentences go out in one newline-separated text, and the answer's
 * lines are matched to them by position. The picture list is fetched on first need and kept in the
 * object, where ListsPictures and KnowsPicture read it. A null extension or a null answer gives an
 * empty result, not a refusal.
 */
#include "host/ExerciseWordCheck.h"

#include "host/ModuleLibrary.h"
#include "toolkit/SysUtils.h"

#include <algorithm>
#include <string_view>

namespace {

// The lines of a text whose every line ends with '\n'.
std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    // Text after the last '\n' is dropped: "a\nb" gives only "a".
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
        lines.emplace_back(text.substr(0, end));
    return lines;
}

std::string Joined(const std::vector<std::string>& sentences)
{
    std::string text;
    for (const std::string& sentence : sentences)
        text += (text.empty() ? "" : "\n") + sentence;
    return text;
}

} // namespace

ExerciseWordCheck::ExerciseWordCheck(const ModuleLibrary& module)
    : m_module(module)
{
}

std::vector<ExerciseWordCheck::Verdict> ExerciseWordCheck::Sentences(
    const std::string& answer, const std::vector<std::string>& sentences) const
{
    // A sentence of several lines would be read as several sentences.
    const bool oneLineEach = std::none_of(sentences.begin(), sentences.end(),
        [](const std::string& s) { return s.find('\n') != std::string::npos; });
    if (m_module.CheckOwnExercise == nullptr || sentences.empty() || !oneLineEach)
        return {};
    // Both temporary strings live until this call's statement ends; Lines then copies the answer
    // into strings of its own.
    const char* text = m_module.CheckOwnExercise(Version, answer.c_str(), Joined(sentences).c_str());
    if (text == nullptr)
        return {};
    std::vector<Verdict> verdicts;
    for (const std::string& line : Lines(text)) {
        Verdict& verdict = verdicts.emplace_back();
        if (line.starts_with("!"))
            verdict.Refusal = line.substr(1);
        else if (line.starts_with("?"))
            verdict.Warning = line.substr(1);
    }
    // Verdicts are matched by position, so with a line too few or too many none can be assigned
    // and all are dropped.
    if (verdicts.size() != sentences.size())
        return {};
    return verdicts;
}

bool ExerciseWordCheck::ListsPictures() const
{
    return !ShippedPictures().empty();
}

const std::vector<std::string>& ExerciseWordCheck::ShippedPictures() const
{
    if (m_picturesAsked)
        return m_pictures;
    // Set before asking, so a null extension or answer is remembered as an empty list too.
    m_picturesAsked = true;
    if (m_module.GetShippedPictures == nullptr)
        return m_pictures;
    if (const char* names = m_module.GetShippedPictures(Version))
        m_pictures = Lines(names);
    return m_pictures;
}

bool ExerciseWordCheck::KnowsPicture(const std::string& name) const
{
    const std::vector<std::string>& names = ShippedPictures();
    if (names.empty())
        return true;
    // The archive finds its members whatever their letters' case; it lists them in small ones.
    AnsiString text;
    // A name that CP-1250 cannot hold matches no listed picture.
    if (!TryUtf8ToCp1250(name, text))
        return false;
    return std::find(names.begin(), names.end(), Cp1250ToUtf8(LowerCase(text))) != names.end();
}
