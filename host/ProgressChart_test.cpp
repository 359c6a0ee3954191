// The progress chart drawn to a PNG as --chart draws it, checked by a few pixels.

#include "host/ProgressChart.h"

#include "host/HostReports.h"
#include "testsupport/LongHistory.h"
#include "testsupport/PngPicture.h"
#include "toolkit/Colors.h"
#include "toolkit/DateTime.h"
#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

/// A chart laid out as --chart draws it, to know where its points lie.
struct ChartOnForm {
    ChartOnForm(const std::vector<TRN_RESULTS>& history, int width, int height)
    {
        chart->SetParent(&form);
        chart->SetBounds(0, 0, width, height);
        chart->SetHistory(history);
    }
    TForm form { nullptr };
    TProgressChart* chart { new TProgressChart(&form) };
};

TRN_RESULTS Training(int day, int correct, int total, float score)
{
    TRN_RESULTS training {};
    InitResults(training);
    training.StartTime = EncodeDate(2026, 6, 1) + day + EncodeTime(11, 0, 0, 0);
    training.Total = total;
    training.Correct = correct;
    training.Score = score;
    return training;
}

TEST(ProgressChart, DrawsOnePointPerTrainingForTheScoreAndTheShareOfCorrectAnswers)
{
    Application->UseHeadless();
    // Newest first, as the store gives them; day 2 had no task.
    std::vector<TRN_RESULTS> history = { Training(5, 9, 10, 72), Training(4, 7, 10, 38),
        Training(3, 6, 10, 15), Training(2, 0, 0, 0), Training(1, 4, 10, -18), Training(0, 3, 10, -35) };
    const int width = 960;
    const int height = 420;
    std::string path = std::string(ZAP_TEST_OUTPUT_DIR) + "/progress_chart.png";
    std::string reason;
    ASSERT_TRUE(HostReports::WriteChartPng(history, path, width, height, reason)) << reason;

    ChartOnForm laidOut(history, width, height);
    TProgressChart* chart = laidOut.chart;
    EXPECT_EQ(chart->PointCount(), 6);
    EXPECT_EQ(chart->AxisLow(), -40); // the lowest score, down to a grid line

    PngPicture png(path);
    ASSERT_TRUE(png.Ok());
    ASSERT_EQ(png.Width(), width);
    struct Expected {
        int Index;
        double Value;
        TColor Color;
    };
    const Expected points[] = {
        { 0, -35, TProgressChart::ScoreColor },
        { 0, 30, TProgressChart::CorrectColor },
        { 4, 38, TProgressChart::ScoreColor },
        { 5, 90, TProgressChart::CorrectColor },
    };
    for (const Expected& p : points) {
        TPoint at = chart->PointAt(p.Index, p.Value);
        EXPECT_EQ(png.At(at.x, at.y), p.Color) << p.Index << " at " << p.Value;
    }
    // Day 2 (index 2) had no task: no point of its own, white above the lines that pass it, off the grid
    // lines.
    TPoint gap = chart->PointAt(2, 90);
    EXPECT_EQ(png.At(gap.x, gap.y), clWindow);
    TRect area = chart->PlotArea();
    EXPECT_NE(png.At(area.Left, (area.Top + area.Bottom) / 2), clWindow); // the vertical axis
}

TEST(ProgressChart, ADamagedRecordIsLeftOutAndTheRestDrawn)
{
    Application->UseHeadless();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<TRN_RESULTS> history = { Training(3, 5, 10, 20), Training(2, 5, 10, 10),
        Training(1, 5, 10, 0), Training(0, 5, 10, 0), Training(0, 5, 10, 0) };
    history[1].Score = static_cast<float>(nan); // drawn as a training without values
    history[2].StartTime = nan;                 // no place on the date axis
    history[3].StartTime = 1e300;
    history[4].StartTime = -1e9;
    const std::string path = std::string(ZAP_TEST_OUTPUT_DIR) + "/progress_chart_damaged.png";
    std::string reason;
    ASSERT_TRUE(HostReports::WriteChartPng(history, path, 960, 420, reason)) << reason;
    EXPECT_EQ(ChartOnForm(history, 960, 420).chart->PointCount(), 2);
}

TEST(ProgressChart, AnyLengthOfHistoryShowsEverySeriesOverTheWholeWidth)
{
    Application->UseHeadless();
    const int width = 960;
    const int height = 420;
    for (int count : { 10, 200, 10000 }) {
        std::vector<TRN_RESULTS> history = LongHistory(count);
        std::string path
            = std::string(ZAP_TEST_OUTPUT_DIR) + "/progress_chart_" + std::to_string(count) + ".png";
        std::string reason;
        ASSERT_TRUE(HostReports::WriteChartPng(history, path, width, height, reason)) << reason;
        ChartOnForm laidOut(history, width, height);
        TProgressChart* chart = laidOut.chart;
        EXPECT_EQ(chart->Marked(), count == 10) << count;

        // Every series shows; at years of trainings, in each tenth of the plot (the summer
        // breaks are narrower than a tenth there).
        PngPicture png(path);
        ASSERT_TRUE(png.Ok());
        TRect area = chart->PlotArea();
        const int parts = count == 10000 ? 10 : 1;
        for (TColor color :
            { TProgressChart::ScoreColor, TProgressChart::CorrectColor, TProgressChart::LevelColor }) {
            for (int part = 0; part < parts; ++part) {
                int pixels = 0;
                for (int x = area.Left + part * area.Width() / parts;
                     x < area.Left + (part + 1) * area.Width() / parts; ++x) {
                    for (int y = area.Top; y < area.Bottom; ++y)
                        pixels += png.At(x, y) == color;
                }
                EXPECT_GE(pixels, 40) << count << " trainings, colour " << std::hex << color << std::dec
                                      << ", part " << part << " of " << parts;
            }
        }
    }
}

} // namespace
