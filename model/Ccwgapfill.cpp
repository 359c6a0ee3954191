#include "model/Ccwgapfill.h"

void CCwGapfill::Clear()
{
    NazwaObrazka.clear();
    Podpis.clear();
    Przed.clear();
    Po.clear();
    Wyrazy.clear();
}

void CCwGapfill::AddZdanie(const std::vector<AnsiString>& words)
{
    AnsiString before;
    AnsiString after;
    bool gapSeen = false;
    for (const AnsiString& word : words) {
        if (word == GapMarker) {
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

void CCwGapfill::AddWyraz(const std::vector<char>& letters)
{
    Wyrazy.push_back(CWyraz { letters });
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
