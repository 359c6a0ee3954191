/*
 * Judges whether an own sentence and its answer can be trained. Check turns both texts from UTF-8
 * into code page 1250, joins them into one material line and splits it with LineReader, so the
 * format's own limits decide first. A line that passes becomes a one-sentence exercise, which the
 * exercise's layout fits to the small screen, and the font size it ends with is the measure. The
 * rivals are asked last, so a refused sentence carries no warning.
 */
#include "screen/OwnExerciseCheck.h"

#include "material/FormRivals.h"
#include "material/LineReader.h"
#include "model/Caktualnecw.h"
#include "model/Ccwgapfill.h"
#include "model/Cdisplaypositions.h"
#include "model/Cproperties.h"
#include "model/TaskControls.h"
#include "toolkit/SysUtils.h"

#include <utility>

namespace {

// The line holds the sentence's number first and the answer last.
constexpr std::size_t kSentenceWords { LineReader::MaxTokens - 2 };

// A sentence line and its tokens, as the material's reader splits it (views of Text).
struct SentenceLine {
    explicit SentenceLine(AnsiString text)
        : Text(std::move(text))
    {
        LineReader reader(Text);
        reader.Read(Read);
    }
    // The tokens in Read point into this object's Text; a copy would hold tokens pointing into the
    // Text of the original.
    SentenceLine(const SentenceLine&) = delete;
    SentenceLine& operator=(const SentenceLine&) = delete;

    AnsiString Text;
    LineReader::Line Read;
};

std::string LineFault(const LineReader::Line& line)
{
    if (line.tooLong)
        return "jest dłuższe, niż wiersz materiału mieści (" + std::to_string(LineReader::MaxLine)
            + " znaków)";
    // This test comes before the loop below, which indexes tokens up to tokenCount. The message
    // gives kSentenceWords, as the number and the answer take two of the places.
    if (line.tokenCount > LineReader::MaxTokens)
        return "ma za dużo wyrazów (najwyżej " + std::to_string(kSentenceWords) + " razem z luką „...”)";
    for (std::size_t t = 0; t < line.tokenCount; ++t)
        if (line.tokens[t].size() > LineReader::MaxToken)
            return "ma wyraz dłuższy niż " + std::to_string(LineReader::MaxToken) + " znaków: „"
                + Cp1250ToUtf8(AnsiString(line.tokens[t])) + "”";
    return {};
}

// The exercise of the one sentence the line holds, read as the material's loader reads it:
// the number dropped, the answer last.
CCwGapfill ExerciseOf(const LineReader::Line& line)
{
    CCwGapfill exercise;
    exercise.SetNazwaObrazka("own");
    // Without both a number and an answer, tokenCount - 2 below would have no valid value.
    if (line.tokenCount < 2)
        return exercise;
    // For "1. Ala ma ... kota" the count is 5: three tokens from index 1 make the sentence, and
    // "kota" is the answer.
    exercise.AddZdanie(line.tokens.data() + 1, line.tokenCount - 2);
    exercise.AddWyraz(line.tokens[line.tokenCount - 1]);
    return exercise;
}

} // namespace

AnsiString OwnSentenceLine(const AnsiString& answer, const AnsiString& sentence)
{
    AnsiString apart = sentence;
    const std::size_t gap = apart.find(CCwGapfill::GapMarker);
    if (gap != AnsiString::npos) {
        // The space after the gap goes in first, so gap still points at the marker for the second
        // test. "(...)" becomes "(... )" and then "( ... )".
        const std::size_t after = gap + 3;
        if (after < apart.size() && apart[after] != ' ')
            apart.insert(after, " ");
        if (gap > 0 && apart[gap - 1] != ' ')
            apart.insert(gap, " ");
    }
    return "1. " + apart + " " + answer;
}

OwnExerciseCheck::OwnExerciseCheck(const TFont& formFont, const FormRivals* rivals)
    : m_font(formFont)
    , m_rivals(rivals)
{
}

int OwnExerciseCheck::FontSize(std::string_view answer, std::string_view sentence) const
{
    AnsiString answerText;
    AnsiString sentenceText;
    // The result 0 lies below SmallestFontSize, so a caller comparing with that floor refuses the
    // text.
    if (!TryUtf8ToCp1250(std::string(answer), answerText)
        || !TryUtf8ToCp1250(std::string(sentence), sentenceText))
        return 0;
    const SentenceLine line(OwnSentenceLine(answerText, sentenceText));
    CAktualneCw task;
    task.Ustaw(ExerciseOf(line.Read));
    const CProperties settings {};
    TaskControls controls;
    controls.Width = ScreenWidth;
    controls.Height = ScreenHeight;
    controls.Font = m_font;
    CDisplayPositions positions(task, settings, controls, [] { return 0; });
    positions.Dopasuj();
    return positions.RozmiarCzcionki;
}

std::vector<OwnSentenceVerdict> OwnExerciseCheck::Check(
    std::string_view answer, const std::vector<std::string>& sentences) const
{
    std::vector<OwnSentenceVerdict> verdicts(sentences.size());
    AnsiString answerText;
    const bool answerWritable = TryUtf8ToCp1250(std::string(answer), answerText);
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        OwnSentenceVerdict& verdict = verdicts[i];
        AnsiString sentenceText;
        // An answer that cannot be converted refuses every sentence.
        if (!answerWritable || !TryUtf8ToCp1250(sentences[i], sentenceText)) {
            verdict.Refusal = "ma znak spoza polskiego alfabetu";
            continue;
        }
        const SentenceLine line(OwnSentenceLine(answerText, sentenceText));
        verdict.Refusal = LineFault(line.Read);
        if (!verdict.Refusal.empty())
            continue;
        if (FontSize(answer, sentences[i]) < SmallestFontSize) {
            verdict.Refusal = "jest za długie na ekran " + std::to_string(ScreenWidth) + " × "
                + std::to_string(ScreenHeight) + " (krótsze zdanie albo krótszy wyraz)";
            continue;
        }
        if (m_rivals != nullptr)
            verdict.Warning = m_rivals->Warning(answerText, sentenceText);
    }
    return verdicts;
}
