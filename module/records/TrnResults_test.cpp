/*
 * Checks how a training's record starts and how block records fold into it. Block builds the
 * record of one block, and MergeResults adds it to a record prepared by InitResults. InitResults
 * also releases both text handles, so a record must be zeroed or given valid handles before it
 * gets there.
 */
#include "module/records/TrnResults.h"

#include "testsupport/FixedClock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

TRN_RESULTS Block(int levelStart, int levelStop, int correct, int incorrect, int timeExp, float score,
    float minTime, float maxTime, float avgTime)
{
    // Zeroed first because InitResults releases Script and Props, and leftover bytes in a handle
    // would be followed as an address.
    TRN_RESULTS r {};
    InitResults(r);
    r.LevelStart = levelStart;
    r.LevelStop = levelStop;
    r.Correct = correct;
    r.Incorrect = incorrect;
    r.Total = correct + incorrect;
    r.TimeExp = timeExp;
    r.Pauses = 1;
    r.Corrections = 2;
    r.CzasPracy = 0.25;
    r.CzasPrzerw = 0.125;
    r.Score = score;
    r.MinTime = minTime;
    r.MaxTime = maxTime;
    r.AvgTime = avgTime;
    return r;
}

} // namespace

TEST(TrnResults, InitResultsSetsTheStartValuesAndLeavesTheHostsOwn)
{
    FixedClock clock(46000.5);
    TRN_RESULTS r;
    // The filler makes untouched bytes visible afterwards. It also puts 0x5A5A5A5A into both
    // handles, so Script and Props must be replaced before InitResults releases them.
    std::memset(static_cast<void*>(&r), 0x5A, sizeof r);
    r.Script = TextHandle();
    r.Props = TextHandle::Make("A=1; ");
    r.HostParam1 = 11;
    r.HostParam2 = -4;
    r.Percent = 99.0;
    r.UsrBreak = 1;

    InitResults(r);

    EXPECT_EQ(r.StartTime, 46000.5);
    EXPECT_EQ(r.CzasPracy, 0.0);
    EXPECT_EQ(r.CzasPrzerw, 0.0);
    EXPECT_EQ(r.LevelStart, 100);
    for (int v :
        { r.LevelStop, r.Correct, r.Incorrect, r.Total, r.TimeExp, r.Pauses, r.Extra, r.Corrections })
        EXPECT_EQ(v, 0);
    EXPECT_EQ(r.Score, 0.0f);
    EXPECT_EQ(r.MinTime, 60.0f);
    EXPECT_EQ(r.MaxTime, 0.0f);
    EXPECT_EQ(r.AvgTime, 0.0f);
    EXPECT_TRUE(r.Script.IsNull());
    EXPECT_TRUE(r.Props.IsNull());
    EXPECT_EQ(r.HostParam1, 11);
    EXPECT_EQ(r.HostParam2, -4);
    EXPECT_EQ(r.Percent, 99.0);
    EXPECT_EQ(r.UsrBreak, 1);
    EXPECT_EQ(r.Reserved1[0], 0x5A);
    EXPECT_EQ(r.Reserved2[6], 0x5A);
}

TEST(TrnResults, MergeAddsCountsKeepsExtremesAndTakesTheLastLevel)
{
    TRN_RESULTS into {};
    InitResults(into);
    into.HostParam1 = 3;
    into.Props = TextHandle::Make("x=1; ");
    const std::uint32_t props = into.Props.Address();

    MergeResults(into, Block(5, 6, 4, 1, 0, 40.0f, 3.0f, 9.0f, 5.0f));
    MergeResults(into, Block(3, 2, 1, 4, 1, -20.0f, 7.0f, 12.0f, 8.0f));

    // The start level goes from 100 to min(100, 5) = 5 and then to min(5, 3) = 3; the stop level
    // is the last block's.
    EXPECT_EQ(into.LevelStart, 3);
    EXPECT_EQ(into.LevelStop, 2);
    EXPECT_EQ(into.Correct, 5);
    EXPECT_EQ(into.Incorrect, 5);
    EXPECT_EQ(into.Total, 10);
    EXPECT_EQ(into.TimeExp, 1);
    EXPECT_EQ(into.Pauses, 2);
    EXPECT_EQ(into.Corrections, 4);
    EXPECT_DOUBLE_EQ(into.CzasPracy, 0.5);
    EXPECT_DOUBLE_EQ(into.CzasPrzerw, 0.25);
    // Score and AvgTime are still sums here, 40 - 20 = 20 and 5 + 8 = 13; merging does not divide
    // by the number of blocks.
    EXPECT_FLOAT_EQ(into.Score, 20.0f);
    EXPECT_FLOAT_EQ(into.AvgTime, 13.0f);
    EXPECT_EQ(into.MinTime, 3.0f);
    EXPECT_EQ(into.MaxTime, 12.0f);
    EXPECT_EQ(into.HostParam1, 3);
    EXPECT_EQ(into.Props.Address(), props);
    // Gives back the reference that Props has held since Make.
    InitResults(into);
}

TEST(TrnResults, MergeTakesAnswerTimesOnlyFromRecordsThatHaveThem)
{
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> blocks; // (MinTime, MaxTime) of each block
        float minTime;
        float maxTime;
    } cases[] = {
        { "two timed blocks", { { 3, 9 }, { 7, 12 } }, 3, 12 },
        { "every task timed out", { { 60, 0 } }, 1, 0 },
        { "every task of two blocks timed out", { { 60, 0 }, { 60, 0 } }, 1, 0 },
        { "timed answers after a block without", { { 60, 0 }, { 3, 9 } }, 3, 9 },
        { "a block without after timed answers", { { 3, 9 }, { 60, 0 } }, 3, 9 },
        { "answers over a minute", { { 95, 120 } }, 95, 120 },
        { "answers under a second", { { 0, 0 } }, 0, 0 },
    };
    // A fresh record's 60 is no answer time, so 95 replaces it where min(60, 95) would keep 60.
    // The pair 0 and 0 counts as timed, because the check is MinTime <= MaxTime.
    for (const Case& c : cases) {
        TRN_RESULTS into {};
        InitResults(into);
        for (auto [minTime, maxTime] : c.blocks)
            MergeResults(into, Block(1, 1, 1, 0, 0, 0, minTime, maxTime, 0));
        EXPECT_EQ(into.MinTime, c.minTime) << c.what;
        EXPECT_EQ(into.MaxTime, c.maxTime) << c.what;
    }
}
