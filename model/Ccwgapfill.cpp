#include "model/Ccwgapfill.h"

#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kGap = CCwGapfill::GapMarker;

// Compared byte by byte: the words are short and this runs for every word of the material.
bool IsGap(std::string_view word)
{
    return word.size() == kGap.size() && word[0] == kGap[0] && word[1] == kGap[1] && word[2] == kGap[2];
}

} // namespace

void CCwGapfill::Clear()
{
    NazwaObrazka.clear();
    Podpis.clear();
    Przed.clear();
    Po.clear();
    Wyrazy.clear();
}

template <class Word>
void CCwGapfill::AddSentence(const Word* words, std::size_t count)
{
    // Sized first, then written in place, so each text is allocated once and filled by
    // plain copies.
    std::size_t lengths[2] = { 0, 0 };
    bool gapSeen = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (IsGap(words[i]))
            gapSeen = true;
        else
            lengths[gapSeen] += words[i].size() + 1;
    }
    AnsiString& before = Przed.emplace_back(lengths[0], ' ');
    AnsiString& after = Po.emplace_back(lengths[1], ' ');
    // Before the gap each word is followed by a space, after it each is preceded by one.
    char* out[2] = { before.data(), after.data() + 1 };
    gapSeen = false;
    for (std::size_t i = 0; i < count; ++i) {
        std::string_view word = words[i];
        if (IsGap(word)) {
            gapSeen = true;
            continue;
        }
        std::memcpy(out[gapSeen], word.data(), word.size());
        out[gapSeen] += word.size() + 1;
    }
}

void CCwGapfill::AddZdanie(const std::vector<AnsiString>& words)
{
    AddSentence(words.data(), words.size());
}

void CCwGapfill::AddZdanie(const std::string_view* words, std::size_t count)
{
    AddSentence(words, count);
}

void CCwGapfill::AddWyraz(std::vector<char> letters)
{
    Wyrazy.push_back(CWyraz { std::move(letters) });
}

AnsiString CCwGapfill::GetPrzed(unsigned i) const
{
    return i < Przed.size() ? Przed[i] : AnsiString();
}

AnsiString CCwGapfill::GetPo(unsigned i) const
{
    return i < Po.size() ? Po[i] : AnsiString();
}

CWyraz CCwGapfill::GetWyraz(unsigned i) const
{
    return i < Wyrazy.size() ? Wyrazy[i] : CWyraz();
}
