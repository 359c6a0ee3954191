/*
 * Checks when a TextStore hands out its own bytes and when it has to add new ones. The tests tell
 * the two apart by comparing addresses and by AddedBytes, since the contents are equal either way.
 * Join runs over a table of word positions within a short text. The last tests cover what callers
 * rely on later: views that survive growth, and arrays that are aligned and cleared.
 */
#include "model/TextStore.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The result has no terminating zero, so the store's text ends at its last character.
std::vector<char> Bytes(std::string_view text)
{
    return { text.begin(), text.end() };
}

// Whether view lies inside text (it was read in place, not copied); an empty view holds
// nothing that could have been copied.
bool Inside(std::string_view view, std::string_view text)
{
    return view.empty()
        || (view.data() >= text.data() && view.data() + view.size() <= text.data() + text.size());
}

TEST(TextStore, KeepReadsItsOwnBytesInPlaceAndCopiesOthers)
{
    TextStore store(Bytes("Na stole stoi wazon"));
    std::string_view text = store.Text();

    // Begins at byte 3 and ends before byte 8 of 19, wholly inside the text, so Keep returns the
    // same bytes.
    TextView inside = store.Keep(text.substr(3, 5));
    EXPECT_EQ(inside, "stole");
    EXPECT_EQ(inside.data(), text.data() + 3);
    EXPECT_EQ(store.AddedBytes(), 0u);

    // The same word ends the store's text, but Keep goes by address and not by content, so these 5
    // bytes are copied.
    std::string outside = "wazon";
    TextView copied = store.Keep(outside);
    EXPECT_EQ(copied, "wazon");
    EXPECT_FALSE(Inside(copied, outside));
    EXPECT_EQ(store.AddedBytes(), 5u);

    // A text added before is in the store too, and is read in place again.
    EXPECT_EQ(store.Keep(copied).data(), copied.data());
    EXPECT_EQ(store.AddedBytes(), 5u);
    EXPECT_TRUE(store.Keep({}).empty());
}

struct JoinCase {
    const char* name;
    const char* text;
    // Runs parallel to lengths: entry k of both describes word k, so they need equal counts.
    std::vector<std::size_t> at; ///< where each word begins in the text
    std::vector<std::size_t> lengths;
    TextStore::Spaces spaces;
    const char* joined;
    // Also decides the expected AddedBytes: none when read in place, else the whole joined length
    // with its spaces.
    bool inPlace;
};

class TextStoreJoin : public testing::TestWithParam<JoinCase> { };

TEST_P(TextStoreJoin, ReadsWordsOneSpaceApartInPlace)
{
    const JoinCase& c = GetParam();
    TextStore store(Bytes(c.text));
    std::string_view text = store.Text();
    std::vector<std::string_view> words;
    for (std::size_t k = 0; k < c.at.size(); ++k)
        words.push_back(text.substr(c.at[k], c.lengths[k]));

    TextView joined = store.Join(words, c.spaces);
    EXPECT_EQ(joined, c.joined);
    EXPECT_EQ(Inside(joined, text), c.inPlace);
    EXPECT_EQ(store.AddedBytes(), c.inPlace ? 0u : joined.size());
}

using S = TextStore::Spaces;
// In TwoSpacesBetween the first word and one space end at byte 3 but the second word begins at 4,
// so the text is built. SpaceBefore steps back from byte 3 to the space at 2 and reads on from
// there. NoWords counts as in place because Inside accepts an empty view.
INSTANTIATE_TEST_SUITE_P(Words, TextStoreJoin,
    testing::Values(JoinCase { "OneWord", "ab cd", { 0 }, { 2 }, S::None, "ab", true },
        JoinCase { "SpaceAfter", "ab cd ef", { 0, 3 }, { 2, 2 }, S::After, "ab cd ", true },
        JoinCase { "SpaceBefore", "ab cd ef", { 3, 6 }, { 2, 2 }, S::Before, " cd ef", true },
        JoinCase { "TwoSpacesBetween", "ab  cd ", { 0, 4 }, { 2, 2 }, S::After, "ab cd ", false },
        JoinCase { "TabBetween", "ab\tcd", { 0, 3 }, { 2, 2 }, S::None, "ab cd", false },
        JoinCase { "NoSpaceAfterTheLast", "ab cd", { 0, 3 }, { 2, 2 }, S::After, "ab cd ", false },
        JoinCase { "NoSpaceBeforeTheFirst", "ab", { 0 }, { 2 }, S::Before, " ab", false },
        JoinCase { "WordsOutOfOrder", "ab cd", { 3, 0 }, { 2, 2 }, S::None, "cd ab", false },
        JoinCase { "WordSkipped", "ab cd ef", { 0, 6 }, { 2, 2 }, S::None, "ab ef", false },
        JoinCase { "NoWords", "ab", {}, {}, S::After, "", true }),
    [](const testing::TestParamInfo<JoinCase>& info) { return info.param.name; });

TEST(TextStore, ViewsStayValidWhileTheStoreGrows)
{
    TextStore store;
    std::vector<TextView> views;
    std::vector<std::string> texts;
    // Lengths vary up to about 300 bytes and add up to far more than one block holds, so many
    // blocks are made and the list of blocks itself is moved.
    for (int i = 0; i < 20000; ++i) {
        texts.push_back("tekst " + std::to_string(i) + std::string(i % 300, 'x'));
        views.push_back(store.Keep(texts.back()));
    }
    // Compared only after the last text is added, so an early view would show if its bytes had
    // moved.
    for (std::size_t i = 0; i < views.size(); ++i)
        ASSERT_EQ(views[i], texts[i]) << i;
}

TEST(TextStore, ArraysAreAlignedAndStartEmpty)
{
    TextStore store;
    store.Keep("x"); // leaves the next free byte unaligned
    // One byte is filled by now; for an alignment of 8, Allocate skips 7 more and the array begins
    // at byte 8.
    TextView* views = store.AllocateArray<TextView>(3);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(views) % alignof(TextView), 0u);
    // Fresh blocks are not cleared, so the elements are empty only because AllocateArray
    // constructs them.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(views[i].empty());
}

} // namespace
