/*
 * Checks how exercises built by hand split their sentences, answer reads past the end, and hold on
 * to their texts after a copy, a Clear or a move. The split cases run as a table through
 * AddZdanieSplit. The ownership tests compare data pointers and store handles as well as contents,
 * because equal text alone would not show whether bytes were shared or copied.
 */
#include "model/Ccwgapfill.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// One row of the split table. The name becomes part of the test's name, so it must be unique among
// the rows and contain no spaces.
struct SplitCase {
    const char* name;
    std::vector<AnsiString> words;
    const char* before;
    const char* after;
};

class AddZdanieSplit : public testing::TestWithParam<SplitCase> { };

TEST_P(AddZdanieSplit, PutsWordsAroundTheGap)
{
    const SplitCase& c = GetParam();
    CCwGapfill exercise;
    exercise.AddZdanie(c.words);
    ASSERT_EQ(exercise.LiczbaZdan(), 1);
    EXPECT_EQ(exercise.GetPrzed(0), c.before);
    EXPECT_EQ(exercise.GetPo(0), c.after);
}

INSTANTIATE_TEST_SUITE_P(Words, AddZdanieSplit,
    testing::Values(SplitCase { "MarkerInside", { "w1", "w2", "...", "w3", "w4" }, "w1 w2 ", " w3 w4" },
        SplitCase { "MarkerFirst", { "...", "w1", "w2" }, "", " w1 w2" },
        SplitCase { "MarkerLast", { "w1", "w2", "..." }, "w1 w2 ", "" },
        SplitCase { "NoMarker", { "w1", "w2" }, "w1 w2 ", "" }, SplitCase { "NoWords", {}, "", "" },
        SplitCase { "SecondMarkerSkipped", { "a", "...", "b", "...", "c" }, "a ", " b c" },
        SplitCase { "DotsInsideAWordAreNoMarker", { "a...", "b" }, "a... b ", "" }),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

TEST(CCwGapfill, OutOfRangeReadsGiveEmptyValues)
{
    CCwGapfill exercise;
    exercise.AddZdanie({ "Na", "...", "stoi" });
    exercise.AddWyraz({ 's', 't', 'o', 'l', 'e' });

    EXPECT_EQ(exercise.GetWyraz(0).Litery, (std::vector<char> { 's', 't', 'o', 'l', 'e' }));
    EXPECT_EQ(exercise.GetPrzed(1), "");
    EXPECT_EQ(exercise.GetPo(1), "");
    EXPECT_TRUE(exercise.GetWyraz(1).Litery.empty());
    // -1 arrives as the largest unsigned index.
    EXPECT_EQ(exercise.GetPrzed(static_cast<unsigned>(-1)), "");
    EXPECT_EQ(exercise.GetPo(static_cast<unsigned>(-1)), "");
    EXPECT_TRUE(exercise.GetWyraz(static_cast<unsigned>(-1)).Litery.empty());
}

TEST(CCwGapfill, ClearEmptiesEverythingAndCopiesAreDeep)
{
    CCwGapfill exercise;
    exercise.SetNazwaObrazka("dom");
    exercise.SetPodpis("maly dom");
    exercise.AddZdanie({ "w", "..." });
    exercise.AddWyraz({ 'x' });

    CCwGapfill copy = exercise;
    // The copy shares the store through its shared_ptr, so Clear drops only the original's hold on
    // it and the copy's views stay valid.
    exercise.Clear();

    EXPECT_EQ(exercise.NazwaObrazka, "");
    EXPECT_EQ(exercise.Podpis, "");
    EXPECT_EQ(exercise.LiczbaZdan(), 0);
    EXPECT_TRUE(exercise.Po.empty());
    EXPECT_TRUE(exercise.Wyrazy.empty());
    EXPECT_EQ(copy.NazwaObrazka, "dom");
    EXPECT_EQ(copy.LiczbaZdan(), 1);
    EXPECT_EQ(copy.GetWyraz(0).Litery, std::vector<char> { 'x' });
}

} // namespace

namespace {

TEST(CCwGapfill, ACopyKeepsItsTextsAfterTheOriginalAndItsStoreAreGone)
{
    CCwGapfill copy;
    {
        CCwGapfill exercise;
        std::string picture = "dom";
        exercise.SetNazwaObrazka(picture);
        picture = "xxx"; // the exercise holds a copy of its own
        // The argument is already a view into the exercise's store, so it is kept as it stands;
        // the pointer comparison at the end of the test depends on that.
        exercise.SetPodpis(exercise.NazwaObrazka);
        exercise.AddZdanie({ "Na", "...", "stoi" });
        exercise.AddWyraz({ 's', 't', 'o', 'l', 'e' });
        copy = exercise;
    }
    EXPECT_EQ(copy.NazwaObrazka, "dom");
    EXPECT_EQ(copy.Podpis, "dom");
    EXPECT_EQ(copy.GetPrzed(0), "Na ");
    EXPECT_EQ(copy.GetPo(0), " stoi");
    EXPECT_EQ(copy.Wyrazy[0].Litery, std::string_view("stole"));
    // The caption is the picture's own bytes, not a second copy of them.
    EXPECT_EQ(copy.Podpis.data(), copy.NazwaObrazka.data());
}

TEST(CCwGapfill, SentencesAddedToACopyStayItsOwn)
{
    CCwGapfill original;
    original.AddTexts("a ", "");
    CCwGapfill copy = original;
    // Both exercises start from the same single entry and the same store. Appending to each in
    // turn would show b replaced by c, or c by d, if the two lists still wrote to common slots.
    original.AddTexts("b ", "");
    copy.AddTexts("c ", "");
    original.AddTexts("d ", "");

    EXPECT_THAT(original.Przed, testing::ElementsAre("a ", "b ", "d "));
    EXPECT_THAT(copy.Przed, testing::ElementsAre("a ", "c "));
}

TEST(CCwGapfill, TextsOfItsStoreAreReadInPlace)
{
    auto store = std::make_shared<TextStore>(std::vector<char> { 'k', 'o', 't', ' ', 'x' });
    std::string_view text = store->Text();
    CCwGapfill exercise(store);
    exercise.SetNazwaObrazka(text.substr(0, 3));
    // The temporary vectors last until the end of this statement, so the pointers into them hold
    // for both Split and AddSentences.
    exercise.AddSentences(std::vector<CCwGapfill::Sentence> {
        { CCwGapfill::Split(*store, std::vector<std::string_view> { text.substr(0, 3) }.data(), 1),
            text.substr(4) } });

    EXPECT_EQ(exercise.NazwaObrazka.data(), text.data());
    EXPECT_EQ(exercise.Przed.at(0), "kot ");
    // Split needs a space after "kot", and one already stands at index 3 of the store, so the view
    // simply covers four bytes and nothing is added.
    EXPECT_EQ(exercise.Przed.at(0).data(), text.data());
    EXPECT_EQ(exercise.Wyrazy.at(0).Litery, std::string_view("x"));
    EXPECT_EQ(store->AddedBytes(), 0u);

    exercise.Clear();
    EXPECT_EQ(exercise.Store(), nullptr);
}

} // namespace

namespace {

// The lists are set only by their exercise, with the store they read; and a vector of
// exercises moves them without copying their stores' ownership.
static_assert(!std::is_copy_assignable_v<TextList>);
static_assert(!std::is_copy_assignable_v<WordList>);
// When std::vector grows, it copies copyable elements whose move may throw, so losing noexcept
// would quietly bring back the shared_ptr copies.
static_assert(std::is_nothrow_move_constructible_v<CCwGapfill>);

TEST(CCwGapfill, AMoveLeavesTheSourceEmpty)
{
    CCwGapfill source;
    source.SetNazwaObrazka("dom");
    source.AddZdanie({ "Na", "...", "stoi" });
    source.AddWyraz({ 'x' });

    CCwGapfill moved = std::move(source);
    EXPECT_EQ(moved.NazwaObrazka, "dom");
    EXPECT_EQ(moved.GetPo(0), " stoi");
    // Reading source after the move is deliberate: the move constructor ends by clearing it, so
    // its state is defined and it can be assigned to again below.
    EXPECT_EQ(source.LiczbaZdan(), 0);
    EXPECT_TRUE(source.NazwaObrazka.empty());
    EXPECT_TRUE(source.Wyrazy.empty());
    EXPECT_EQ(source.Store(), nullptr);

    source = std::move(moved);
    EXPECT_EQ(source.GetPrzed(0), "Na ");
    EXPECT_EQ(moved.LiczbaZdan(), 0);
}

} // namespace
