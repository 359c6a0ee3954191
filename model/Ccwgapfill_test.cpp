#include "model/Ccwgapfill.h"

#include <gtest/gtest.h>

namespace {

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
