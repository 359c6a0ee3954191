#include "host/OwnWordCheck.h"

#include "toolkit/SysUtils.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int kMaxSentences { 4 };

const AnsiString& PolishLetters()
{
    static const AnsiString letters = Utf8ToCp1250("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    return letters;
}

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
        at = sentence.find_first_not_of('.', at);
        if (at == std::string::npos)
            break;
    }
    return gaps;
}

// The sentence's word (letters only, lower case) that is the answer, or empty.
std::string AnswerGivenAway(const AnsiString& sentence, const AnsiString& answer)
{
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
    std::string given = AnswerGivenAway(text, answer);
    if (!given.empty())
        return which + " zdradza odpowiedź słowem „" + given + "”";
    return {};
}

} // namespace

std::string OwnWordFault(const OwnWord& word)
{
    AnsiString answer;
    if (word.Answer.empty())
        return "brak wyrazu do wpisania";
    if (!TryUtf8ToCp1250(word.Answer, answer) || !std::all_of(answer.begin(), answer.end(), IsLetter))
        return "wyraz do wpisania może mieć tylko litery";
    if (answer.size() > std::size_t(kOwnWordMaxLetters))
        return "wyraz do wpisania dłuższy niż " + std::to_string(kOwnWordMaxLetters) + " liter";
    AnsiString caption;
    if (!TryUtf8ToCp1250(word.Caption, caption))
        return "podpis ma znak spoza polskiego alfabetu";
    if (word.Level < 0 || word.Level > kOwnWordMaxLevel)
        return "poziom " + std::to_string(word.Level) + " poza zakresem 1..23";
    const int count = int(word.Sentences.size());
    if (count < 1 || count > kMaxSentences)
        return "liczba zdań " + std::to_string(count) + " poza zakresem 1..4";
    for (std::size_t i = 0; i < word.Sentences.size(); ++i) {
        std::string fault = SentenceFault(word, i, answer);
        if (!fault.empty())
            return fault;
    }
    return {};
}
