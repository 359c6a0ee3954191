#include "host/ResultsTable.h"

#include "toolkit/DateTime.h"
#include "toolkit/Keys.h"
#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ResultsTable, ShowsEveryListedValueOfATraining)
{
    TRN_RESULTS r {};
    InitResults(r);
    r.StartTime = EncodeDate(2026, 12, 22) + EncodeTime(9, 30, 5, 0);
    r.CzasPracy = EncodeTime(0, 12, 34, 0);
    r.CzasPrzerw = EncodeTime(0, 1, 2, 0);
    r.LevelStart = 3;
    r.LevelStop = 4;
    r.Correct = 5;
    r.Incorrect = 2;
    r.Total = 7;
    r.TimeExp = 1;
    r.Corrections = 3;
    r.Score = 12.4f;
    r.MinTime = 4;
    r.AvgTime = 7.5f;
    r.MaxTime = 19;
    r.Percent = 99;
    r.UsrBreak = 1;

    std::vector<AnsiString> cells = TResultsTable::Cells(r);
    // Stops here if the counts differ, since the loop below indexes the cells and the headings
    // alike.
    ASSERT_EQ(cells.size(), TResultsTable::Headings().size());
    // Decimals use a comma. The score keeps one decimal even when it is zero, while a whole time
    // such as 4 drops it.
    std::vector<std::string> expected = { "2026-12-22 09:30:05", "00:12:34", "00:01:02", "3", "4", "5", "2",
        "7", "1", "3", "12,4", "4", "7,5", "19", "tak", "tak" };
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Cp1250ToUtf8(cells[i]), expected[i]) << Cp1250ToUtf8(TResultsTable::Headings()[i]);
}

TEST(ResultsTable, ShowsADashWhereATrainingHadNoTaskOrNoTimedAnswer)
{
    TRN_RESULTS none {};
    InitResults(none); // 100, 0, 60 and 0: no task
    none.CzasPracy = EncodeTime(1, 2, 3, 0);
    TRN_RESULTS late {};
    InitResults(late); // tasks done, every one ran out of time
    // As many timeouts as tasks means no answer came in time, so the levels show but the times
    // stay dashes, although MinTime holds 1.
    late.Total = late.TimeExp = 4;
    late.LevelStart = late.LevelStop = 2;
    late.MinTime = 1;

    struct Case {
        const TRN_RESULTS& Record;
        std::vector<std::string> Expected; // from "Czas pracy" to "Ukończony"
    };
    const Case cases[] = {
        { none, { "01:02:03", "00:00:00", "—", "—", "0", "0", "0", "0", "0", "0,0", "—", "—", "—", "nie" } },
        { late, { "00:00:00", "00:00:00", "2", "2", "0", "0", "4", "4", "0", "0,0", "—", "—", "—", "nie" } },
    };
    for (const Case& c : cases) {
        std::vector<AnsiString> cells = TResultsTable::Cells(c.Record);
        // Offset by one, as the start time in column 0 is not compared; the 14 expected texts end
        // one column before the last of 16.
        for (std::size_t i = 0; i < c.Expected.size(); ++i)
            EXPECT_EQ(Cp1250ToUtf8(cells[i + 1]), c.Expected[i])
                << Cp1250ToUtf8(TResultsTable::Headings()[i + 1]);
    }
}

TEST(ResultsTable, ADamagedStartShowsADash)
{
    TRN_RESULTS r {};
    InitResults(r);
    for (double start : { std::numeric_limits<double>::quiet_NaN(), 1e300, -1e9 }) {
        r.StartTime = start;
        EXPECT_EQ(Cp1250ToUtf8(TResultsTable::Cell(0, r)), "—") << start;
    }
}

TEST(ResultsTable, ANumberThatIsNotFiniteShowsADash)
{
    struct Case {
        std::size_t Column;
        void (*Spoil)(TRN_RESULTS&, double);
    };
    const Case cases[] = {
        { 1, [](TRN_RESULTS& r, double v) { r.CzasPracy = v; } },
        { 2, [](TRN_RESULTS& r, double v) { r.CzasPrzerw = v; } },
        { 10, [](TRN_RESULTS& r, double v) { r.Score = static_cast<float>(v); } },
        { 11, [](TRN_RESULTS& r, double v) { r.MinTime = static_cast<float>(v); } },
        { 12, [](TRN_RESULTS& r, double v) { r.AvgTime = static_cast<float>(v); } },
        { 13, [](TRN_RESULTS& r, double v) { r.MaxTime = static_cast<float>(v); } },
    };
    for (const Case& c : cases) {
        for (double value : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() }) {
            TRN_RESULTS r {};
            InitResults(r);
            r.Total = r.Correct = 2;
            r.LevelStart = r.LevelStop = 1;
            r.MinTime = 1;
            r.MaxTime = 5;
            c.Spoil(r, value);
            if (c.Column == 11 && value > 0)
                r.MaxTime = r.MinTime; // still a timed answer
            EXPECT_EQ(Cp1250ToUtf8(TResultsTable::Cell(c.Column, r)), "—") << c.Column << " " << value;
        }
    }
}

TEST(ResultsTable, ALongHistoryOpensOnTheNewestAndScrollsByKeys)
{
    TResultsTable table(nullptr);
    table.SetBounds(0, 0, 600, 240); // a heading, ten lines and the line saying which show
    std::vector<TRN_RESULTS> history(25);
    for (std::size_t i = 0; i < history.size(); ++i) {
        InitResults(history[i]);
        history[i].StartTime = EncodeDate(2026, 1, 31) - double(i);
    }
    table.SetHistory(history);
    ASSERT_EQ(table.VisibleRows(), 10);
    EXPECT_EQ(table.TopRow(), 0);
    const std::pair<WORD, int> steps[] = { { VK_DOWN, 1 }, { VK_NEXT, 10 }, { VK_NEXT, 15 }, { VK_DOWN, 15 },
        { VK_UP, 14 }, { VK_HOME, 0 }, { VK_UP, 0 }, { VK_END, 15 } };
    for (auto [key, top] : steps) {
        WORD pressed = key;
        table.KeyDown(pressed, {});
        EXPECT_EQ(table.TopRow(), top) << key;
    }
    EXPECT_EQ(Cp1250ToUtf8(table.Row(24)[0]).substr(0, 10), "2026-01-07");
    table.SetHistory(history); // a new history opens on the newest again
    EXPECT_EQ(table.TopRow(), 0);
}

TEST(ResultsTable, EachColumnIsAsWideAsItsWidestTextInTheWholeHistory)
{
    TResultsTable table(nullptr);
    table.SetBounds(0, 0, 2000, 100); // two lines show
    std::vector<TRN_RESULTS> history(300);
    for (TRN_RESULTS& r : history) {
        InitResults(r);
        r.StartTime = EncodeDate(2026, 1, 31);
        r.Total = 10;
    }
    // Far below the lines in view: the longest work and the lowest score.
    history[250].CzasPracy = EncodeTime(23, 0, 0, 0) * 5; // 115 hours
    history[299].Score = -100;
    table.SetHistory(history);

    TCanvas& canvas = table.Canvas();
    canvas.Font() = table.Font();
    EXPECT_GE(table.ColumnWidth(1), canvas.TextWidth("115:00:00"));
    EXPECT_GE(table.ColumnWidth(10), canvas.TextWidth("-100,0"));
}

} // namespace
