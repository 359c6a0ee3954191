#include "model/Ccwgapfill.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace {

constexpr std::string_view kGap = CCwGapfill::GapMarker;

// Compared byte by byte: the words are short and this runs for every word of the material.
bool IsGap(std::string_view word)
{
    return word.size() == kGap.size() && word[0] == kGap[0] && word[1] == kGap[1] && word[2] == kGap[2];
}

} // namespace

CCwGapfill::CCwGapfill(std::shared_ptr<TextStore> store)
    : m_store(std::move(store))
{
}

void CCwGapfill::Clear()
{
    NazwaObrazka = {};
    Podpis = {};
    Przed.clear();
    Po.clear();
    Wyrazy.clear();
    m_store.reset();
}

TextStore& CCwGapfill::OwnStore()
{
    if (!m_store)
        m_store = std::make_shared<TextStore>();
    return *m_store;
}

void CCwGapfill::SetNazwaObrazka(std::string_view text)
{
    NazwaObrazka = OwnStore().Keep(text);
}

void CCwGapfill::SetPodpis(std::string_view text)
{
    Podpis = OwnStore().Keep(text);
}

void CCwGapfill::AddZdanie(const std::vector<AnsiString>& words)
{
    std::vector<std::string_view> views(words.begin(), words.end());
    AddZdanie(views.data(), views.size());
}

void CCwGapfill::AddZdanie(const std::string_view* words, std::size_t count)
{
    std::span<const std::string_view> all(words, count);
    auto gap = std::find_if(all.begin(), all.end(), IsGap);
    std::span<const std::string_view> before(all.begin(), gap);
    std::span<const std::string_view> after(gap == all.end() ? gap : gap + 1, all.end());
    // Before the gap each word is followed by a space, after it each is preceded by one.
    TextStore& store = OwnStore();
    Przed.push_back(store.Join(before, TextStore::Spaces::After));
    if (std::none_of(after.begin(), after.end(), IsGap)) {
        Po.push_back(store.Join(after, TextStore::Spaces::Before));
        return;
    }
    // A later marker is dropped as well; the words around it cannot be read in place.
    SmallVector<std::string_view, 16> kept;
    for (std::string_view word : after) {
        if (!IsGap(word))
            kept.push_back(word);
    }
    Po.push_back(store.Join(kept, TextStore::Spaces::Before));
}

void CCwGapfill::AddTexts(std::string_view before, std::string_view after)
{
    TextStore& store = OwnStore();
    Przed.push_back(store.Keep(before));
    Po.push_back(store.Keep(after));
}

void CCwGapfill::AddWyraz(const std::vector<char>& letters)
{
    AddWyraz(std::string_view(letters.data(), letters.size()));
}

void CCwGapfill::AddWyraz(std::string_view letters)
{
    CWyraz word;
    word.Litery = SmallVector<char, CWyraz::InlineLetters>(letters.begin(), letters.end());
    Wyrazy.push_back(std::move(word));
}

AnsiString CCwGapfill::GetPrzed(unsigned i) const
{
    return i < Przed.size() ? AnsiString(Przed[i]) : AnsiString();
}

AnsiString CCwGapfill::GetPo(unsigned i) const
{
    return i < Po.size() ? AnsiString(Po[i]) : AnsiString();
}

CWyraz CCwGapfill::GetWyraz(unsigned i) const
{
    return i < Wyrazy.size() ? Wyrazy[i] : CWyraz();
}
