#include "model/Ccwgapfill.h"

#include <string_view>

namespace {

constexpr std::string_view kGap = CCwGapfill::GapMarker;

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
    // Sized first, so each text is allocated once.
    std::size_t lengths[2] = { 0, 0 };
    bool gapSeen = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (std::string_view(words[i]) == kGap)
            gapSeen = true;
        else
            lengths[gapSeen] += words[i].size() + 1;
    }
    AnsiString before;
    AnsiString after;
    before.reserve(lengths[0]);
    after.reserve(lengths[1]);
    gapSeen = false;
    for (std::size_t i = 0; i < count; ++i) {
        std::string_view word = words[i];
        if (word == kGap) {
            gapSeen = true;
            continue;
        }
        if (gapSeen) {
            after += ' ';
            after += word;
        } else {
            before += word;
            before += ' ';
        }
    }
    Przed.push_back(std::move(before));
    Po.push_back(std::move(after));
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
