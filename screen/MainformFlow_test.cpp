// The training flow inside the module, on the headless clock: what only an in-process
// training can show (a start just before midnight, ticks after the form has closed).
#include "screen/Mainform.h"
#include "settings/Panelcont.h"
#include "testsupport/MainformAccess.h"
#include "testsupport/ModuleForms.h"
#include "testsupport/ShellFixture.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TScreen.h"

namespace {

class TrainingFlow : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        WriteArchive(Utf8ToCp1250("POZIOM 1\nPOJEDYNCZE 1 kot\n1. Na dachu siedzi ... teraz. kot\n"));
        m_forms.emplace();
        ASSERT_FALSE(GapfillFormMain->MaterialFailed);
        GapfillFormMain->HostCallback = &Receive;
    }
    void TearDown() override
    {
        m_forms.reset();
        ShellFixture::TearDown();
    }

    std::optional<ModuleForms> m_forms;

    /// The training's clock reads `at` when the next training starts.
    void StartClockAt(TDateTime at) const { m_backend->SetStartTime(at - m_backend->TickMs() / 86400000.0); }

    /// A reaction time of one minute.
    static void OneMinuteToAnswer()
    {
        dynamic_cast<TCheckBox*>(GapfillPanelForm->FindComponent("GapfillCkCzasReakcji"))->SetChecked(true);
        dynamic_cast<TEdit*>(GapfillPanelForm->FindComponent("GapfillECzasReakcji"))->SetText("1");
    }
};

TEST_F(TrainingFlow, TheTaskClockRunsOnAcrossMidnight)
{
    // The task shows at second 6, its minute runs out at the tick of 67, and the training
    // ends 17 ticks later (see the whole-training runs): the same in the morning and when
    // the minute spans midnight. Esc at 150 s only ends a training that never timed out.
    const TDateTime day = EncodeDate(2026, 1, 5);
    for (TDateTime start : { day + EncodeTime(9, 0, 0, 0), day + EncodeTime(23, 59, 30, 0) }) {
        SCOPED_TRACE(DateTimeToStr(start));
        s_received.clear();
        StartClockAt(start);
        OneMinuteToAnswer();
        PressEscAt({ 150 });
        ModuleForms::ShowTraining();
        ASSERT_EQ(s_received.size(), 1u);
        const TRN_RESULTS& r = s_received[0].Record;
        EXPECT_EQ(r.TimeExp, 1);
        EXPECT_EQ(r.UsrBreak, 0);
        EXPECT_NEAR(r.CzasPracy * 86400, 84, 0.01);
        m_backend->Advance(200 * 1000); // the Esc that was not needed
    }
}

TEST_F(TrainingFlow, TicksAfterTheFormHasClosedChangeNothing)
{
    OneMinuteToAnswer();
    PressEscAt({ 8.5 });
    ModuleForms::ShowTraining();
    ASSERT_EQ(s_received.size(), 1u);
    TGapfillFormMain& form = *GapfillFormMain;
    const CAktualneCw before = form.Context.Task;
    // Late ticks of both timers, as a timer event still queued at the close would be.
    MainformAccess::TimerSecTimer(form);
    MainformAccess::TimerOpoznienieTimer(form);
    EXPECT_EQ(form.Context.Task.Stan, before.Stan);
    EXPECT_EQ(form.Context.Task.Odliczanie, before.Odliczanie);
    EXPECT_EQ(form.Context.Task.CzasDodatkowy, before.CzasDodatkowy);
    EXPECT_EQ(form.Context.TaskResults.size(), 0u);
    EXPECT_EQ(s_received.size(), 1u) << "nothing is handed over twice";
    EXPECT_FALSE(form.Visible());
}

} // namespace
