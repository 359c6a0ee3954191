/*
 * Builds and reads gap-fill exercises whose texts are views into a shared TextStore. A text is
 * first kept in the store obtained through OwnStore, and only then is the resulting view put in a
 * member or list. Each sentence adds to three parallel lists, Przed, Po and Wyrazy, which are
 * matched by index alone, so answers have to be added in the order of their sentences. Moving or
 * clearing an exercise drops its views together with its hold on the store.
 */
#include "model/Ccwgapfill.h"

#include "model/SmallVector.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace {

constexpr std::string_view kGap = CCwGapfill::GapMarker;

// Compared byte by byte: the words are short and this runs for every word of the material.
bool IsGap(std::string_view word)
{
    // The size test comes first so that the three indexed reads stay inside the word; "a..." has
    // four bytes and fails it.
    return word.size() == kGap.size() && word[0] == kGap[0] && word[1] == kGap[1] && word[2] == kGap[2];
}

} // namespace

CCwGapfill::CCwGapfill(std::shared_ptr<TextStore> store)
    : m_store(std::move(store))
{
}

CCwGapfill::CCwGapfill(CCwGapfill&& other) noexcept
    : CCwGapfill(std::move(other.m_store))
{
    NazwaObrazka = other.NazwaObrazka;
    Podpis = other.Podpis;
    Przed = other.Przed;
    Po = other.Po;
    Wyrazy = other.Wyrazy;
    // The views above were copied, so without this call other would keep views but no store to
    // hold their bytes.
    other.Clear();
}

CCwGapfill& CCwGapfill::operator=(CCwGapfill&& other) noexcept
{
    // Without this test a self-move would end in Clear and lose the exercise.
    if (this == &other)
        return *this;
    NazwaObrazka = other.NazwaObrazka;
    Podpis = other.Podpis;
    Przed = other.Przed;
    Po = other.Po;
    Wyrazy = other.Wyrazy;
    // The old store is let go only here, after every view into it has been replaced.
    m_store = std::move(other.m_store);
    other.Clear();
    return *this;
}

void CCwGapfill::Clear() noexcept
{
    NazwaObrazka = {};
    Podpis = {};
    Przed.Reset();
    Po.Reset();
    Wyrazy.m_letters.Reset();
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

CCwGapfill::Texts CCwGapfill::Split(TextStore& store, const std::string_view* words, std::size_t count)
{
    const std::string_view* end = words + count;
    const std::string_view* gap = std::find_if(words, end, IsGap);
    // Without a marker gap equals end, and gap + 1 would step past the array.
    const std::string_view* after = gap == end ? end : gap + 1;
    // Before the gap each word is followed by a space, after it each is preceded by one.
    Texts texts { store.Join({ words, gap }, TextStore::Spaces::After), {} };
    if (std::none_of(after, end, IsGap)) {
        texts.afterGap = store.Join({ after, end }, TextStore::Spaces::Before);
        return texts;
    }
    // A later marker is dropped as well; the words around it cannot be read in place.
    SmallVector<std::string_view, 16> kept;
    // For the words a, ..., b, ..., c the range starts at b, kept receives b and c, and the joined
    // text is " b c".
    std::copy_if(after, end, std::back_inserter(kept), [](std::string_view word) { return !IsGap(word); });
    texts.afterGap = store.Join(kept, TextStore::Spaces::Before);
    return texts;
}

void CCwGapfill::AddZdanie(const std::vector<AnsiString>& words)
{
    std::vector<std::string_view> views(words.begin(), words.end());
    AddZdanie(views.data(), views.size());
}

void CCwGapfill::AddZdanie(const std::string_view* words, std::size_t count)
{
    TextStore& store = OwnStore();
    Texts texts = Split(store, words, count);
    Przed.Append(store, texts.beforeGap);
    Po.Append(store, texts.afterGap);
}

void CCwGapfill::AddTexts(std::string_view beforeGap, std::string_view afterGap)
{
    TextStore& store = OwnStore();
    Przed.Append(store, store.Keep(beforeGap));
    Po.Append(store, store.Keep(afterGap));
}

void CCwGapfill::AddSentences(std::span<const Sentence> sentences)
{
    // One piece of the store for the three lists grown by these sentences: the loader adds
    // every exercise's sentences this way, at once.
    TextStore& store = OwnStore();
    TextList* lists[] = { &Przed, &Po, &Wyrazy.m_letters };
    // With 2 entries in each list and 3 new sentences, room is 3 * 5 = 15 and each list is moved
    // to its own 5 slots, so the appends below stay within the capacity given here.
    std::size_t room = 0;
    for (TextList* list : lists)
        room += list->size() + sentences.size();
    TextView* free = store.AllocateArray<TextView>(room);
    for (TextList* list : lists) {
        std::size_t capacity = list->size() + sentences.size();
        list->MoveTo(free, capacity);
        free += capacity;
    }
    for (const Sentence& sentence : sentences) {
        Przed.Append(store, store.Keep(sentence.texts.beforeGap));
        Po.Append(store, store.Keep(sentence.texts.afterGap));
        Wyrazy.m_letters.Append(store, store.Keep(sentence.word));
    }
}

void CCwGapfill::AddWyraz(const std::vector<char>& letters)
{
    AddWyraz(std::string_view(letters.data(), letters.size()));
}

void CCwGapfill::AddWyraz(std::string_view letters)
{
    TextStore& store = OwnStore();
    Wyrazy.m_letters.Append(store, store.Keep(letters));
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
