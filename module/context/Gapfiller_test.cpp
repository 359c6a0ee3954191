/*
 * Exercises the training context from loading material to the finished results record. Tests fill
 * TaskResults by hand instead of running exercises. CloseBlock or EvaluateBlock turns those tasks
 * into one entry of BlockResults, and FinishResults merges the entries into Results. Levels are
 * zero-based in tasks and settings but one-based in the result records, and durations are
 * fractions of a day. A clock that moves only when told makes elapsed times exact.
 */
#include "module/context/Gapfiller.h"

#include "module/log/Log.h"
#include "testsupport/FixedClock.h"
#include "testsupport/TempAppData.h"
#include "testsupport/TestArchive.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>

#include <array>

namespace fs = std::filesystem;

namespace {

// A host folder, an application-data folder and a clock of the test's own, so that the
// context finds its archive and writes its log where the test can read it.
class GapfillerTest : public testing::Test {
protected:
    fs::path Host() const { return m_folders.Host(); }

    /// Everything logged today, or "" when nothing is.
    std::string TodaysLog() const { return m_folders.LogText(); }

    // Takes seconds and stores days, the unit of the context's times: 10 seconds become 10 /
    // 86400. The level is zero-based.
    static CWyniki Task(bool correct, double seconds, int level = 0, int timedOut = 0, int corrections = 0,
        int pauses = 0, double excludedSeconds = 0)
    {
        CWyniki w;
        w.Poprawna = correct;
        w.CzasZadania = seconds / 86400;
        w.Poziom = level;
        w.KoniecCzasu = timedOut;
        w.Poprawki = corrections;
        w.LiczbaPauz = pauses;
        w.CzasDodatkowy = excludedSeconds / 86400;
        return w;
    }

    /// A block of n tasks, the first `correct` of them answered right.
    static std::vector<CWyniki> Block(int n, int correct)
    {
        // Each task takes 10 seconds at level index 0 with no time-out, so only the share of right
        // answers varies.
        std::vector<CWyniki> block;
        for (int i = 0; i < n; ++i)
            block.push_back(Task(i < correct, 10));
        return block;
    }

    // Time stands still at ten o'clock until a test advances it, so comparisons with Now() can be
    // exact.
    FixedClock m_clock { EncodeDate(2026, 12, 22) + EncodeTime(10, 0, 0, 0) };

private:
    TempAppData m_folders { "gapfiller_test" };
};

} // namespace

TEST_F(GapfillerTest, ConstructionOpensTheArchiveBesideTheHostAndPreparesTheLog)
{
    {
        // The archive is opened during construction, so this context has to be built before the
        // file is written and the next one after it. The inner scope ends this one before the file
        // appears.
        CGapfiller missing;
        EXPECT_EQ(missing.Archive.Error(), -1);
        EXPECT_TRUE(fs::is_directory(LogFolder(GapfillLogName)));
        EXPECT_EQ(missing.LevelMark, 0);
        EXPECT_EQ(missing.Results.Total, 0);
    }
    TestArchive().Add("kol_Gapfill.txt", "POZIOM 1\n").Write((Host() / "kol_Gapfill.dat").string());
    CGapfiller context;
    EXPECT_EQ(context.Archive.Error(), 0);
    // The entry was added in mixed case, so finding it in capitals shows that the lookup ignores
    // case.
    EXPECT_GE(context.Archive.FindEntry("KOL_GAPFILL.TXT"), 0);
}

TEST_F(GapfillerTest, LoadsTheMaterialAndListsMissingPicturesInTheLog)
{
    // Two tasks name the pictures kot and dom, but only kot has a file in the archive, so the
    // missing list must hold the second task alone. The picture's bytes need not be an image,
    // because the check only asks whether the entry exists.
    TestArchive()
        .Add("kol_Gapfill.txt",
            Utf8ToCp1250("POZIOM 1\nPOJEDYNCZE 1 kot / czarny kot\nNa ... śpi kot. kanapie\n"
                         "POJEDYNCZE 1 dom\nTu stoi ... dom\n"))
        .Add("fot\\kot.jpg", "not decoded here")
        .Write((Host() / "kol_Gapfill.dat").string());
    CGapfiller context;
    ASSERT_EQ(context.LoadMaterial(), 1);
    context.CheckResources();

    ASSERT_EQ(context.Categories.Kategorie.size(), 1u);
    // Index 1 is the second task, which the log below numbers 2.
    EXPECT_EQ(context.Categories.GetCwiczenie(1, 0).NazwaObrazka, "dom");
    const std::string log = TodaysLog();
    EXPECT_NE(log.find(" > Rozpoczęcie ładowania zasobów.\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" > Ładowanie zasobów zakończone pomyślnie.\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" > Lista brakujących zasobów:\nPoziom: 1\t2:\tfot\\dom.jpg\n"), std::string::npos)
        << log;
}

TEST_F(GapfillerTest, WithoutAnArchiveTheMaterialFailsToLoad)
{
    CGapfiller context;
    EXPECT_EQ(context.LoadMaterial(), 0);
    EXPECT_TRUE(context.Categories.Kategorie.empty());
    EXPECT_NE(TodaysLog().find(" > Wystąpił błąd przy ładowaniu zasobów.\n"), std::string::npos)
        << TodaysLog();
}

TEST_F(GapfillerTest, CloseBlockSumsTheTasksIntoABlockRecordAndLogsIt)
{
    CGapfiller context;
    // Level indexes 2 and 3 become LevelStart 3 and LevelStop 4. The corrections add up to 0 + 1 +
    // 2 = 3, and one task ran out of time.
    context.TaskResults = {
        Task(true, 12.4, 2, 0, 0, 1, 3), Task(true, 30.7, 2, 0, 1), Task(true, 8, 2, 0, 2),
        Task(false, 60, 3, 1), // time ran out: not among the answer times
    };

    context.CloseBlock();

    ASSERT_EQ(context.BlockResults.size(), 1u);
    EXPECT_TRUE(context.TaskResults.empty());
    const TRN_RESULTS& r = context.BlockResults[0];
    EXPECT_EQ(r.LevelStart, 3);
    EXPECT_EQ(r.LevelStop, 4);
    EXPECT_EQ(r.Correct, 3);
    EXPECT_EQ(r.Incorrect, 1);
    EXPECT_EQ(r.Total, 4);
    EXPECT_EQ(r.TimeExp, 1);
    EXPECT_EQ(r.Pauses, 1);
    EXPECT_EQ(r.Corrections, 3);
    // Answer times are cut to whole seconds: 12.4, 30.7 and 8 count as 12, 30 and 8. The 60
    // seconds of the timed-out task would otherwise be the maximum.
    EXPECT_EQ(r.MinTime, 8.0f);
    EXPECT_EQ(r.MaxTime, 30.0f);
    // The sum is 12 + 30 + 8 = 50, divided by 4 tasks less 1 time-out.
    EXPECT_FLOAT_EQ(r.AvgTime, 50.0f / 3); // whole seconds of the timed correct answers over t - e
    // c = 0.75, k = 0.15, e = 0.2
    EXPECT_FLOAT_EQ(r.Score, 0.25f / 1.35f * 200);
    // Working time keeps the fractions and includes the timed-out task: 12.4 + 30.7 + 8 + 60 =
    // 111.1 seconds.
    EXPECT_NEAR(r.CzasPracy, 111.1 / 86400, 1e-9);
    EXPECT_NEAR(r.CzasPrzerw, 3.0 / 86400, 1e-9);
    // A block's record carries no settings text; FinishResults puts one in the training's record.
    EXPECT_TRUE(r.Props.IsNull());
    EXPECT_NE(TodaysLog().find(
                  " > Ustawienia: LevelStart=3;LevelStop=4;Correct=3;Incorrect=1;Total=4;TimeExp=1;\n"),
        std::string::npos)
        << TodaysLog();
}

TEST_F(GapfillerTest, CloseBlockEdgeCases)
{
    CGapfiller context;
    // Construction may already have written to the log, so the test compares it before and after
    // instead of expecting it empty.
    const std::string logBefore = TodaysLog();
    context.CloseBlock();
    EXPECT_TRUE(context.BlockResults.empty()) << "an empty block makes no record";
    EXPECT_EQ(TodaysLog(), logBefore) << "and no block line";

    // Both tasks ran out of time, even the one marked correct, so the average's divisor is 2 - 2 =
    // 0. The average must then be 0, and the minimum and maximum keep their starting values of 60
    // and 0.
    context.TaskResults = { Task(false, 60, 0, 1), Task(true, 60, 0, 1) };
    context.CloseBlock();
    ASSERT_EQ(context.BlockResults.size(), 1u);
    const TRN_RESULTS& r = context.BlockResults[0];
    EXPECT_EQ(r.AvgTime, 0.0f);
    EXPECT_EQ(r.MinTime, 60.0f);
    EXPECT_EQ(r.MaxTime, 0.0f);
    EXPECT_EQ(r.TimeExp, 2);
    // With half the answers right the numerator is zero, whatever the divisor.
    EXPECT_FLOAT_EQ(r.Score, 0.0f / 1.8f); // c = 0.5, e = 0.8

    // Every time here is above the starting minimum of 60, so a minimum that could only fall from
    // there would wrongly report 60. The maximum of 120 comes from a wrong answer, which counts as
    // long as it was in time.
    context.TaskResults = { Task(true, 95), Task(false, 120), Task(true, 100) };
    context.CloseBlock();
    EXPECT_EQ(context.BlockResults[1].MinTime, 95.0f) << "answers over a minute keep their shortest";
    EXPECT_EQ(context.BlockResults[1].MaxTime, 120.0f);
}

TEST_F(GapfillerTest, EvaluateBlockDecidesByTheThresholds)
{
    // In each row, level and levelAfter are zero-based and count is the number of levels, so index
    // 22 is the last of 23. The mark is N for up, C for stay and P for down. A false result means
    // the move was due but impossible; the level then stays and the mark is still set.
    struct Case {
        int tasks;
        int correct;
        int level;
        int count;
        char mark;
        bool result;
        int levelAfter;
    } cases[] = {
        { 5, 4, 1, 23, 'N', true, 2 },     // 80 %
        { 5, 3, 1, 23, 'C', true, 1 },     // 60 %
        { 5, 2, 1, 23, 'P', true, 0 },     // 40 %
        { 200, 159, 1, 23, 'N', true, 2 }, // 79.5 % is above 80 - 1
        { 200, 158, 1, 23, 'C', true, 1 }, // 79 % is not
        { 10, 8, 1, 23, 'N', true, 2 },
        { 10, 6, 1, 23, 'C', true, 1 },
        { 10, 5, 1, 23, 'P', true, 0 },
        { 10, 5, 0, 23, 'P', false, 0 },    // cannot go below level 1: the training ends
        { 10, 10, 22, 23, 'N', false, 22 }, // nor above the last
        { 3, 3, 0, 1, 'N', false, 0 },      // one level only: never moves up
        { 0, 0, 1, 23, 'P', true, 0 },      // no results: 0 %
        { 0, 0, 0, 23, 'P', false, 0 },
    };
    for (const Case& c : cases) {
        // A context of its own for each row, so no mark, level or block record carries over from
        // the row before.
        CGapfiller context;
        context.Settings.Poziom = c.level;
        context.TaskResults = Block(c.tasks, c.correct);
        EXPECT_EQ(context.EvaluateBlock(c.count), c.result) << c.correct << "/" << c.tasks;
        EXPECT_EQ(context.LevelMark, c.mark) << c.correct << "/" << c.tasks;
        EXPECT_EQ(context.Settings.Poziom, c.levelAfter) << c.correct << "/" << c.tasks;
        // EvaluateBlock closes the block itself. With no tasks it leaves no record, yet still
        // decides as if 0 percent had been right.
        EXPECT_EQ(context.BlockResults.size(), c.tasks > 0 ? 1u : 0u);
        EXPECT_TRUE(context.TaskResults.empty());
    }
}

// With Zestaw on, a good block advances Kategoria instead of the level, and count is then the
// number of sets. From index 1 of 3 the first full block moves to 2. The second finds no further
// set, returns false and leaves the index alone.
TEST_F(GapfillerTest, EvaluateBlockInSetModeMovesTheSet)
{
    CGapfiller context;
    context.Settings.Zestaw = true;
    context.Settings.Kategoria = 1;
    context.TaskResults = Block(4, 4);
    EXPECT_TRUE(context.EvaluateBlock(3));
    EXPECT_EQ(context.Settings.Kategoria, 2);
    EXPECT_EQ(context.Settings.Poziom, 1);
    context.TaskResults = Block(4, 4);
    EXPECT_FALSE(context.EvaluateBlock(3));
    EXPECT_EQ(context.Settings.Kategoria, 2);
}

TEST_F(GapfillerTest, BlockSummaryAddsUpTheOpenBlockWithoutClosingIt)
{
    CGapfiller context;
    // 100 is the starting value of LevelStart, which shows that no task has been counted.
    EXPECT_EQ(context.BlockSummary().LevelStart, 100);
    EXPECT_EQ(context.BlockSummary().Total, 0);

    // Level indexes 4 and 5 give 5 and 6, and the times add up to 20 + 60 = 80 seconds.
    context.TaskResults = { Task(true, 20, 4, 0, 1, 2, 5), Task(false, 60, 5, 1, 2) };
    TRN_RESULTS s = context.BlockSummary();
    EXPECT_EQ(s.LevelStart, 5);
    EXPECT_EQ(s.LevelStop, 6);
    EXPECT_EQ(s.Correct, 1);
    EXPECT_EQ(s.Incorrect, 1);
    EXPECT_EQ(s.Total, 2);
    EXPECT_EQ(s.TimeExp, 1);
    EXPECT_EQ(s.Pauses, 2);
    EXPECT_EQ(s.Corrections, 3);
    EXPECT_NEAR(s.CzasPracy, 80.0 / 86400, 1e-9);
    EXPECT_NEAR(s.CzasPrzerw, 5.0 / 86400, 1e-9);
    // The summary does not work out answer times or the score: these fields keep their starting
    // values although one task was answered in 20 seconds.
    EXPECT_EQ(s.MinTime, 60.0f);
    EXPECT_EQ(s.MaxTime, 0.0f);
    EXPECT_EQ(s.AvgTime, 0.0f);
    EXPECT_EQ(s.Score, 0.0f);
    // The tasks stay open, so a later CloseBlock can still record them.
    EXPECT_EQ(context.TaskResults.size(), 2u);
    EXPECT_TRUE(context.BlockResults.empty());

    // Starting at -1 tells a count that was written from one that was left alone.
    std::int32_t correct = -1, wrong = -1;
    context.CountAnswers(correct, wrong);
    EXPECT_EQ(correct, 1);
    EXPECT_EQ(wrong, 1);
}

TEST_F(GapfillerTest, FinishResultsMergesTheBlocksIntoTheTrainingsRecord)
{
    CGapfiller context;
    InitResults(context.Results);
    context.Results.HostParam1 = 7;
    context.StartTraining();
    // The block's average is (10 + 20) / 3 = 10: the wrong answer adds no time but still counts in
    // the divisor. Its 5 seconds do become the training's shortest time.
    context.TaskResults = { Task(true, 10, 0), Task(true, 20, 0), Task(false, 5, 0, 0, 1) };
    ASSERT_TRUE(context.EvaluateBlock(23)); // 66.7 %: stays
    // The second block has one time-out, so its average is 40 / (2 - 1) = 40.
    context.TaskResults = { Task(false, 60, 0, 1), Task(true, 40, 1, 0, 0, 1) };
    context.CloseBlock();
    // The training's working time is the time since StartTraining, 600 seconds here, and not the
    // 135 seconds the five tasks add up to.
    m_clock.AdvanceSeconds(600);
    // Break time likewise comes from PauseTotal and not from the tasks.
    context.PauseTotal = 30.0 / 86400;
    // Copied now because FinishResults empties BlockResults.
    const float score1 = context.BlockResults[0].Score;
    const float score2 = context.BlockResults[1].Score;

    context.FinishResults();

    const TRN_RESULTS& r = context.Results;
    EXPECT_TRUE(context.BlockResults.empty());
    EXPECT_EQ(r.LevelStart, 1);
    EXPECT_EQ(r.LevelStop, 2);
    EXPECT_EQ(r.Correct, 3);
    EXPECT_EQ(r.Incorrect, 2);
    EXPECT_EQ(r.Total, 5);
    EXPECT_EQ(r.TimeExp, 1);
    EXPECT_EQ(r.Pauses, 1);
    EXPECT_EQ(r.Corrections, 1);
    EXPECT_EQ(r.MinTime, 5.0f);
    EXPECT_EQ(r.MaxTime, 40.0f);
    // Blocks weigh the same however many tasks they hold.
    EXPECT_FLOAT_EQ(r.AvgTime, (10.0f + 40.0f) / 2); // block means 10 and 40
    EXPECT_FLOAT_EQ(r.Score, (score1 + score2) / 2);
    EXPECT_NEAR(r.CzasPracy, 600.0 / 86400, 1e-9);
    EXPECT_NEAR(r.CzasPrzerw, 30.0 / 86400, 1e-9);
    EXPECT_EQ(r.HostParam1, 7);
    // Compared with the method's own answer, so the check holds with or without a published panel.
    EXPECT_EQ(r.Props.Text(), context.PanelParameterText());

    // The host's results step runs it once more: nothing left to merge.
    context.FinishResults();
    // A second merge would have doubled the total to 10. The emptied block list is what makes
    // repeating the call harmless.
    EXPECT_EQ(r.Total, 5);
    EXPECT_FLOAT_EQ(r.AvgTime, 25.0f);
}

TEST_F(GapfillerTest, FinishResultsWithoutTasksOrWithoutTimedAnswers)
{
    CGapfiller context;
    InitResults(context.Results);
    context.StartTraining();
    // Closing an empty block adds no record, so FinishResults has nothing to merge and the
    // starting values stay, including the minimum of 60.
    context.CloseBlock();
    context.FinishResults();
    EXPECT_EQ(context.Results.Total, 0);
    EXPECT_EQ(context.Results.LevelStart, 100);
    EXPECT_EQ(context.Results.LevelStop, 0);
    EXPECT_EQ(context.Results.MinTime, 60.0f);
    EXPECT_EQ(context.Results.MaxTime, 0.0f);
    EXPECT_EQ(context.Results.Score, 0.0f);
    EXPECT_EQ(context.Results.AvgTime, 0.0f);

    InitResults(context.Results);
    context.TaskResults = { Task(false, 60, 0, 1), Task(false, 60, 0, 1) };
    context.CloseBlock();
    EXPECT_EQ(context.BlockResults[0].MinTime, 60.0f);
    context.FinishResults();
    // A block minimum still at 60 after nothing but time-outs is turned into 1 when the training
    // is finished. A training without tasks, as above, keeps 60.
    EXPECT_EQ(context.Results.MinTime, 1.0f);
    EXPECT_EQ(context.Results.MaxTime, 0.0f);
}

TEST_F(GapfillerTest, StartTrainingKeepsMaterialSettingsAndTheLastDecision)
{
    CGapfiller context;
    context.Categories.AddKategoria(CKategoria("1", 0));
    // Every field gets a value that differs from its cleared state, so the checks can tell what
    // StartTraining clears from what it keeps.
    context.Settings.Poziom = 5;
    context.LevelMark = 'N';
    context.DrawnIndex = 9;
    context.PauseTotal = 1;
    context.TaskResults = Block(2, 1);
    context.BlockResults.resize(1);
    // Moves the clock away from the moment of construction, so a start time that was not renewed
    // would fail the comparison.
    m_clock.AdvanceSeconds(3600);

    context.StartTraining();

    EXPECT_EQ(context.Categories.Kategorie.size(), 1u);
    EXPECT_EQ(context.Settings.Poziom, 5);
    EXPECT_EQ(context.LevelMark, 'N');
    EXPECT_EQ(context.DrawnIndex, 0);
    EXPECT_EQ(context.PauseTotal, 0.0);
    EXPECT_EQ(context.TrainingStart, Now());
    EXPECT_TRUE(context.TaskResults.empty());
    EXPECT_TRUE(context.BlockResults.empty());

    // Unlike StartTraining, this also drops the loaded material and the last decision.
    context.ResetContext();
    EXPECT_TRUE(context.Categories.Kategorie.empty());
    EXPECT_EQ(context.LevelMark, 0);
    EXPECT_EQ(context.TrainingStart, Time()) << "the reset takes the time of day";
}

TEST_F(GapfillerTest, DrawnMapShowsTheFirstHundredFlagsWithoutTrailingDots)
{
    CGapfiller context;
    auto map = [&](std::initializer_list<int> drawn) {
        // Longer than the part of the map that is shown, so flags beyond it can be set too.
        std::array<BYTE, 300> flags {};
        for (int i : drawn)
            flags[i] = 1;
        return context.DrawnMap(flags);
    };
    EXPECT_EQ(map({ 0, 2, 5 }), "x.x..x");
    EXPECT_EQ(map({}), "");
    EXPECT_EQ(map({ 150 }), "") << "only the first 100 slots are shown";
    // Slot 99 is the last one shown: 99 dots and an x make 100 characters, and slot 100 adds
    // nothing.
    EXPECT_EQ(map({ 99, 100 }), std::string(99, '.') + "x");
}
