/*
 * Judges an own word field by field and gathers Polish reasons, each tied to its field and marked
 * as refusal or warning. The answer is judged first, because the sentence checks need it in the
 * single-byte code page; an answer at fault leaves that copy empty and the checks that depend on
 * it are skipped. When an exercise check is passed, its verdicts are merged in among the sentence
 * reasons. OwnWordFault reduces the resulting list to its first refusal.
 */
#include "host/OwnWordCheck.h"

#include "host/ExerciseWordCheck.h"
#include "toolkit/SysUtils.h"

#include <algorithm>
#include <cctype>

namespace {

// Converted on the first call and kept. Each of these letters takes two bytes in UTF-8 but one in
// the code page, so IsLetter can look for a single char.
const AnsiString& PolishLetters()
{
    static const AnsiString letters = Utf8ToCp1250("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    return letters;
}

// In the default C locale isalpha knows only the unaccented letters, hence the second lookup. The
// cast matters where char is signed: a byte from 128 up would reach isalpha as a negative number,
// which is undefined behaviour.
bool IsLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || PolishLetters().find(c) != AnsiString::npos;
}

// The gaps of a sentence: runs of three or more dots (a fourth is the full stop after it).
int GapCount(const std::string& sentence)
{
    int gaps { 0 };
    std::size_t at { 0 };
    while ((at = sentence.find("...", at)) != std::string::npos) {
        ++gaps;
        // Skips the whole run of dots, so "...." counts once while "W ... kupuję ...." gives 2.
        // The single character "…" is no gap.
        at = sentence.find_first_not_of('.', at);
        if (at == std::string::npos)
            break;
    }
    return gaps;
}

// The sentence's word (letters only, lower case) that is the answer, or empty.
std::string AnswerGivenAway(const AnsiString& sentence, const AnsiString& answer)
{
    // Whole words are compared without regard to case: for the answer "apteka" the word "Apteka"
    // is caught, "apteki" is not.
    const AnsiString lowerAnswer = LowerCase(answer);
    std::size_t at { 0 };
    while (at < sentence.size()) {
        while (at < sentence.size() && !IsLetter(sentence[at]))
            ++at;
        std::size_t end = at;
        while (end < sentence.size() && IsLetter(sentence[end]))
            ++end;
        AnsiString word = sentence.substr(at, end - at);
        if (!word.empty() && LowerCase(word) == lowerAnswer)
            return Cp1250ToUtf8(word);
        at = end;
    }
    return {};
}

// The answer's reason, or empty; answer gets the answer in the material's code page when it
// is one (else it stays empty, and no sentence is checked against it).
std::string AnswerFault(const std::string& utf8, AnsiString& answer)
{
    if (utf8.empty())
        return "brak wyrazu do wpisania";
    AnsiString text;
    if (!TryUtf8ToCp1250(utf8, text) || !std::all_of(text.begin(), text.end(), IsLetter))
        return "wyraz do wpisania może mieć tylko litery";
    // One byte is one letter here, so "żółw" counts 4 although its UTF-8 form has 7 bytes.
    if (text.size() > std::size_t(kOwnWordMaxLetters))
        return "wyraz do wpisania dłuższy niż " + std::to_string(kOwnWordMaxLetters) + " liter";
    answer = text;
    return {};
}

// Gives one reason at most, the first that applies. A sentence that has no gap and also repeats an
// earlier one is therefore refused for the gap, and of two equal sentences only the later is
// called a repeat.
std::string SentenceFault(const OwnWord& word, std::size_t index, const AnsiString& answer)
{
    const std::string& sentence = word.Sentences[index];
    const std::string which = "zdanie " + std::to_string(index + 1);
    AnsiString text;
    if (!TryUtf8ToCp1250(sentence, text))
        return which + " ma znak spoza polskiego alfabetu";
    const int gaps = GapCount(sentence);
    if (gaps == 0)
        return which + " nie ma luki „...”";
    if (gaps > 1)
        return which + " ma więcej niż jedną lukę „...”";
    for (std::size_t earlier = 0; earlier < index; ++earlier)
        if (word.Sentences[earlier] == sentence)
            return which + " powtarza zdanie " + std::to_string(earlier + 1);
    if (answer.empty())
        return {};
    std::string given = AnswerGivenAway(text, answer);
    if (!given.empty())
        return which + " zdradza odpowiedź słowem „" + given + "”";
    return {};
}

// An empty text adds nothing, so the result of a fault function can be handed over untested.
void Add(std::vector<OwnWordIssue>& issues, OwnWordField field, std::string text, bool warning = false,
    int sentence = 0)
{
    if (!text.empty())
        issues.push_back({ field, sentence, std::move(text), warning });
}

// The exercise's verdicts on the sentences kolaris's own rules let pass, each kept beside
// that sentence's place among the issues.
void AddExercisesVerdicts(std::vector<OwnWordIssue>& issues, const ExerciseWordCheck& exercise,
    const OwnWord& word, const std::vector<bool>& passed)
{
    const std::vector<ExerciseWordCheck::Verdict> verdicts = exercise.Sentences(word.Answer, word.Sentences);
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        // passed holds one entry for each sentence of the word, so the exercise must not return
        // more verdicts than it was given sentences.
        if (!passed[i])
            continue;
        const std::string which = "zdanie " + std::to_string(i + 1) + " ";
        const int number = int(i + 1);
        // Searched anew for each verdict, since an insert can invalidate iterators. A verdict on
        // sentence 2 goes before the first reason of sentence 3 or later, or to the end when there
        // is none.
        auto at = std::find_if(issues.begin(), issues.end(), [number](const OwnWordIssue& issue) {
            return issue.Field == OwnWordField::Sentence && issue.Sentence > number;
        });
        if (!verdicts[i].Refusal.empty())
            issues.insert(at, { OwnWordField::Sentence, number, which + verdicts[i].Refusal, false });
        else if (!verdicts[i].Warning.empty())
            issues.insert(at, { OwnWordField::Sentence, number, which + verdicts[i].Warning, true });
    }
}

} // namespace

std::vector<OwnWordIssue> OwnWordIssues(const OwnWord& word, const ExerciseWordCheck* exercise)
{
    std::vector<OwnWordIssue> issues;
    AnsiString answer;
    Add(issues, OwnWordField::Answer, AnswerFault(word.Answer, answer));
    AnsiString caption;
    if (!TryUtf8ToCp1250(word.Caption, caption))
        Add(issues, OwnWordField::Caption, "podpis ma znak spoza polskiego alfabetu");
    else if (word.Caption.empty())
        Add(issues, OwnWordField::Caption, "bez podpisu pomoc „podpis obrazka” nic nie pokaże", true);
    if (word.Level < 0 || word.Level > kOwnWordMaxLevel)
        Add(issues, OwnWordField::Level, "poziom " + std::to_string(word.Level) + " poza zakresem 1..23");
    const int count = int(word.Sentences.size());
    // The reason still needs a sentence number: no sentences give 1, five or more give 5.
    if (count < 1 || count > kOwnWordMaxSentences)
        Add(issues, OwnWordField::Sentence, "liczba zdań " + std::to_string(count) + " poza zakresem 1..4",
            false, std::clamp(count, 1, kOwnWordMaxSentences + 1));
    std::vector<bool> passed;
    for (std::size_t i = 0; i < word.Sentences.size(); ++i) {
        std::string fault = SentenceFault(word, i, answer);
        passed.push_back(fault.empty());
        Add(issues, OwnWordField::Sentence, std::move(fault), false, int(i + 1));
    }
    // Has to run before the picture's reasons are added: a verdict with no later sentence reason
    // goes to the end of the list and would otherwise land behind them.
    if (exercise != nullptr && !answer.empty())
        AddExercisesVerdicts(issues, *exercise, word, passed);
    if (word.Picture.empty() && word.ShippedPicture.empty())
        Add(issues, OwnWordField::Picture, "bez obrazka pomoc „obrazek” nic nie pokaże", true);
    // An own picture takes precedence over a shipped one, so the shipped name is looked up only
    // when there is no own picture.
    if (exercise != nullptr && word.Picture.empty() && !word.ShippedPicture.empty()
        && !exercise->KnowsPicture(word.ShippedPicture))
        Add(issues, OwnWordField::Picture,
            "obrazka „" + word.ShippedPicture + "” nie ma wśród obrazków ćwiczenia");
    return issues;
}

std::string FirstRefusal(const std::vector<OwnWordIssue>& issues)
{
    for (const OwnWordIssue& issue : issues)
        if (!issue.Warning)
            return issue.Text;
    return {};
}

std::string OwnWordFault(const OwnWord& word, const ExerciseWordCheck* exercise)
{
    return FirstRefusal(OwnWordIssues(word, exercise));
}
