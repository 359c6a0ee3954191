/*
 * Checks where the summary panel sits on a 1024 by 768 form, which texts its labels show, and that
 * its font does not follow the form's. Each test builds its own HeadlessForm and passes it as the
 * panel's owner; the last two tests also make it the parent. The records come from results(),
 * where times and levels are fixed and the answer counts vary.
 */
#include "controlbar/Infopanel.h"

#include "module/records/TrnResults.h"
#include "testsupport/BarTestSupport.h"
#include "toolkit/DateTime.h"
#include "toolkit/TLabel.h"
#include "toolkit/TScreen.h"

#include <gtest/gtest.h>

using namespace bartest;

namespace {

TRN_RESULTS results(int correct, int wrong, int late)
{
    TRN_RESULTS r {};
    r.StartTime = EncodeDate(2026, 12, 22) + EncodeTime(10, 15, 30, 0);
    r.CzasPracy = EncodeTime(0, 12, 5, 0);
    r.LevelStart = 3;
    r.LevelStop = 5;
    r.Correct = correct;
    r.Incorrect = wrong;
    r.TimeExp = late;
    r.Corrections = 4;
    return r;
}

} // namespace

TEST(InfoPanel, SitsLowInTheMiddleOfTheScreen)
{
    HeadlessForm host(1024, 768);
    auto* panel = new InfoPanel(host.form.get());
    EXPECT_EQ(panel->Width(), 457);
    EXPECT_EQ(panel->Height(), 230);
    EXPECT_EQ(panel->Left(), (1024 - 457) / 2);
    EXPECT_EQ(panel->Top(), int((768 - 230) - 0.13 * 768));
    EXPECT_EQ(panel->PauseTime()->Caption(), "Data");
}

TEST(InfoPanel, SummaryShowsCountsTimesAndPercentages)
{
    HeadlessForm host(1024, 768);
    auto* panel = new InfoPanel(host.form.get());
    panel->SetParent(host.form.get());
    // Hidden first, so that Visible() below proves ShowSummary itself brings the panel up.
    panel->Hide();
    panel->ShowSummary(results(2, 1, 0), EncodeTime(0, 30, 0, 0));
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(panel->PauseTime()->Caption(), "2026-12-22 10:15:30");
    EXPECT_EQ(panel->TrainingTime()->Caption(), "00:12:05");
    EXPECT_EQ(panel->TimeLeft()->Caption(), "00:17:55");
    EXPECT_EQ(panel->FirstLevel()->Caption(), "3");
    EXPECT_EQ(panel->CurrentLevel()->Caption(), "5");
    EXPECT_EQ(panel->Corrections()->Caption(), "4");
    EXPECT_EQ(panel->SoundCount()->Caption(), "0");
    // 2 of 3 answers are 66.67 percent; the expected text drops the fraction and does not round to
    // 67.
    EXPECT_EQ(panel->CorrectPercent()->Caption(), "66,00");
    EXPECT_EQ(panel->WrongPercent()->Caption(), "33,00");
    EXPECT_EQ(panel->LatePercent()->Caption(), "0,00");

    // With no answers the total is 0, and the shares must still read as zeros. The limit of 5:00
    // less 12:05 worked gives the negative time left.
    panel->ShowSummary(results(0, 0, 0), EncodeTime(0, 5, 0, 0));
    EXPECT_EQ(panel->CorrectPercent()->Caption(), "0,00");
    EXPECT_EQ(panel->WrongPercent()->Caption(), "0,00");
    EXPECT_EQ(panel->LatePercent()->Caption(), "0,00");
    EXPECT_EQ(panel->TimeLeft()->Caption(), "-00:07:05") << "an overrun is shown as such";

    host.form->Show();
    ASSERT_TRUE(host.backend->SaveFormPng(*host.form, OutputPath("controlbar_pause_summary.png")));
}

TEST(InfoPanel, KeepsItsSmallFontOnAFormWithALargeOne)
{
    // The exercise form writes in Arial of 37 pixels; the summary stays at 8 points.
    HeadlessForm host(1024, 768);
    host.form->Font().SetName("Arial");
    host.form->Font().SetHeight(-37);
    auto* panel = new InfoPanel(host.form.get());
    panel->SetParent(host.form.get());
    // A second change after parenting: the controls must ignore the form's font when they join it
    // and when it changes later.
    host.form->Font().SetHeight(-40);
    for (int i = 0; i < panel->ControlCount(); ++i) {
        const TFont& font = panel->Controls(i)->Font();
        EXPECT_EQ(font.Name(), "MS Sans Serif") << i;
        // 8 points at 96 dots per inch: 8 x 96 / 72 = 10.67, rounded to 11.
        EXPECT_EQ(font.Height(), -11) << i;
    }
}
