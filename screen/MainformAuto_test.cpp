// The automatic run mode on the real exercise form: headless, on the virtual clock, with a
// small material of two levels of one-sentence exercises.

#include "controlbar/ControlButton.h"
#include "controlbar/Untcontrolpanel.h"
#include "screen/Kbdpanel.h"
#include "testsupport/MainformAccess.h"
#include "testsupport/TempAppData.h"
#include "testsupport/TestArchive.h"
#include "toolkit/Backend.h"
#include "toolkit/Keys.h"
#include "toolkit/Simulation.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TShape.h"
#include "toolkit/TTimer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using A = MainformAccess;

/// Two levels of two tasks each, every answer three letters long, so a training that the
/// mode runs from level 2 down to level 1 and to the end types a known number of letters.
std::string Material()
{
    return Utf8ToCp1250("POZIOM 1\n"
                        "POJEDYNCZE 1 kot / kot\n"
                        "1. Na oknie śpi ... kot\n"
                        "POJEDYNCZE 1 ryż / ryż\n"
                        "1. Na obiad jest ... ryż\n"
                        "POZIOM 2\n"
                        "POJEDYNCZE 1 sól / sól\n"
                        "1. Podaj mi ... sól\n"
                        "POJEDYNCZE 1 mąż / mąż\n"
                        "1. Przyszedł jej ... mąż\n");
}

std::vector<TRN_RESULTS> g_received;

void Receive(TRN_RESULTS& results)
{
    g_received.push_back(results);
    g_received.back().Props = TextHandle();
    g_received.back().Script = TextHandle();
}

class AutoModeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestArchive archive;
        archive.Add("kol_Gapfill.txt", MaterialText());
        archive.Write((m_folders.Host() / "kol_Gapfill.dat").string());
        auto backend = CreateSimulatedBackend(1024, 768);
        m_backend = backend->GetSimulation();
        Application->SetBackend(std::move(backend));
        g_received.clear();
        m_form = std::make_unique<TGapfillFormMain>(Application);
        GapfillFormMain = m_form.get();
        m_form->HostCallback = Receive;
        CProperties& s = m_form->Context.Settings;
        s.Poziom = 1;
        s.CzasTreningu = CProperties::NoLimit;
        s.CzasReakcji = CProperties::NoLimit;
        s.PierwszaLit = false;
        s.Obrazek = false;
        s.Pojedyncze = true;
        s.InfoNaPasku = 2;
    }

    void TearDown() override
    {
        if (m_form->Visible())
            m_form->Close();
        GapfillFormMain = nullptr;
        m_form.reset();
    }

    /// The material of the test's archive.
    virtual std::string MaterialText() const { return Material(); }

    TGapfillFormMain& Form() { return *m_form; }
    CAktualneCw& Task() { return m_form->Context.Task; }

    /// Shows the form and waits for the first task to be answered.
    void StartTraining()
    {
        m_form->Show();
        ASSERT_TRUE(m_backend->RunUntil(
            [&] { return Task().Stan == StateAnswering && A::Bar(Form()) != nullptr; }, 20000));
    }

    void PressCtrlF11() { m_backend->Press(VK_F11, ssCtrl); }

    /// The value shown in info row 1..7 of the bar.
    AnsiString InfoRow(int row)
    {
        return A::Bar(Form())
            ->InfoLabel(row == 7 ? ControlPanel::kInfoLabelCount - 1 : 2 * row - 1)
            ->Caption();
    }

    /// The finished task is shown: the mode waits two seconds before it records it.
    bool ShowsDoneTask() { return Form().TimerTics->Enabled() && Form().TimerTics->Interval() == 2000; }

    /// The letters in the cells of row 0.
    AnsiString RowText(int cells)
    {
        AnsiString text;
        for (int c = 0; c < cells; ++c)
            text += A::Letter(Form(), 0, c)->Caption();
        return text;
    }

    /// The expected answer of row 0.
    AnsiString Answer()
    {
        AnsiString text;
        for (const AnsiString& letter : Task().ZnakiWyrazow.at(0).Znaki)
            text += letter;
        return text;
    }

    TempAppData m_folders { "screen_auto_test" };
    Simulation* m_backend = nullptr;
    std::unique_ptr<TGapfillFormMain> m_form;
};

struct AidCase {
    const char* name;
    bool letters;
    bool vowels;
    bool scramble;
    int keystrokesPerTask; ///< letters the mode types in one three-letter answer
};

class AutoModeRunTest : public AutoModeTest, public ::testing::WithParamInterface<AidCase> { };

// The mode types every answer right on each keyboard, shows it done, records it as not
// correct, goes down a level after a block of "wrong" answers and stops at the end of the
// material; its counters go on into the next training.
TEST_P(AutoModeRunTest, RunsTheTrainingToItsEnd)
{
    const AidCase& aid = GetParam();
    CProperties& s = Form().Context.Settings;
    s.Litery = aid.letters;
    s.Samogloski = aid.vowels;
    s.Rozsypanka = aid.scramble;
    StartTraining();
    const AnsiString first = Answer();
    PressCtrlF11();
    EXPECT_TRUE(Form().TimerTics->Enabled());
    EXPECT_FALSE(Form().TimerSec->Enabled());

    std::vector<AnsiString> typed;
    while (Form().Visible() && Task().Stan != StateEnd) {
        ASSERT_TRUE(m_backend->RunUntil([&] { return ShowsDoneTask() || Task().Stan == StateEnd; }, 60000));
        if (Task().Stan == StateEnd)
            break;
        EXPECT_EQ(RowText(3), Answer());
        typed.push_back(Answer());
        EXPECT_EQ(A::GapShape(Form(), 0)->Pen().Width(), 8);
        EXPECT_EQ(A::GapShape(Form(), 0)->Pen().Color(), TColor(1295895));
        if (typed.size() == 1)
            m_backend->SaveFormPng(
                Form(), std::string(ZAP_TEST_OUTPUT_DIR) + "/auto_mode_done_" + aid.name + ".png");
        ASSERT_TRUE(m_backend->RunUntil([&] { return !ShowsDoneTask(); }, 2100));
    }
    // The task on the screen at the start and three typed ones: two of level 2, two of level 1.
    ASSERT_EQ(typed.size(), 3u);
    EXPECT_NE(first, typed[0]);
    EXPECT_FALSE(Form().TimerTics->Enabled());
    EXPECT_TRUE(Form().TimerSec->Enabled());
    EXPECT_EQ(InfoRow(3), IntToStr(3 * aid.keystrokesPerTask));
    EXPECT_EQ(InfoRow(4), "1");
    EXPECT_EQ(InfoRow(5), "4");
    EXPECT_EQ(InfoRow(6), "3"); // level 1 since the second task
    EXPECT_EQ(InfoRow(7), "1");

    ASSERT_TRUE(m_backend->RunUntil([&] { return !Form().Visible(); }, 20000));
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0].Total, 4);
    EXPECT_EQ(g_received[0].Correct, 0);
    EXPECT_EQ(g_received[0].Incorrect, 4);

    // The next training: the counters run on.
    Form().Context.Settings.Poziom = 1;
    StartTraining();
    PressCtrlF11();
    ASSERT_TRUE(m_backend->RunUntil([&] { return ShowsDoneTask(); }, 60000));
    EXPECT_EQ(InfoRow(5), "5");
    EXPECT_EQ(InfoRow(6), "1");
    EXPECT_EQ(InfoRow(3), IntToStr(4 * aid.keystrokesPerTask));
}

INSTANTIATE_TEST_SUITE_P(Keyboards, AutoModeRunTest,
    ::testing::Values(AidCase { "full", true, false, false, 3 }, AidCase { "vowels", false, true, false, 1 },
        AidCase { "scramble", false, false, true, 3 }),
    [](const auto& info) { return std::string(info.param.name); });

// With no keyboard aid the mode turns the full keyboard on, empties the screen and 20 ms
// later records the abandoned task and shows the next one.
TEST_F(AutoModeTest, WithoutAnAidTheFullKeyboardComesAndTheTaskIsAbandoned)
{
    CProperties& s = Form().Context.Settings;
    s.Litery = false;
    StartTraining();
    ASSERT_EQ(A::Keyboard(Form()), nullptr);
    PressCtrlF11();
    EXPECT_TRUE(s.Litery);
    ASSERT_NE(A::Keyboard(Form()), nullptr);
    EXPECT_EQ(A::Keyboard(Form())->VisibleKeys(), 32);
    EXPECT_FALSE(A::Letter(Form(), 0, 0)->Visible());
    EXPECT_TRUE(Form().Context.TaskResults.empty());

    m_backend->Advance(20);
    ASSERT_EQ(Form().Context.TaskResults.size(), 1u);
    EXPECT_FALSE(Form().Context.TaskResults[0].Poprawna);
    EXPECT_TRUE(A::Letter(Form(), 0, 0)->Visible());
    EXPECT_EQ(Task().Stan, StateAnswering);
}

// A key stops the mode at its next tick without being typed; the task stays as far as it
// was typed and the patient goes on answering it.
TEST_F(AutoModeTest, AKeyStopsTheModeAtTheNextTick)
{
    StartTraining();
    PressCtrlF11();
    ASSERT_TRUE(m_backend->RunUntil([&] { return !A::Letter(Form(), 0, 0)->Caption().empty(); }, 20000));
    const AnsiString typed = RowText(3);
    EXPECT_EQ(InfoRow(3), "1");
    EXPECT_EQ(InfoRow(5), "1");
    m_backend->Advance(40); // the next letter is taken and shown
    EXPECT_EQ(InfoRow(2), Task().ZnakiWyrazow.at(0).Znaki.at(1));
    m_backend->SaveFormPng(Form(), std::string(ZAP_TEST_OUTPUT_DIR) + "/auto_mode_typing.png");
    m_backend->Press('X');
    EXPECT_TRUE(Form().TimerTics->Enabled());
    m_backend->Advance(200);
    EXPECT_FALSE(Form().TimerTics->Enabled());
    EXPECT_TRUE(Form().TimerSec->Enabled());
    EXPECT_EQ(Task().Stan, StateAnswering);
    EXPECT_EQ(RowText(3), typed);
    EXPECT_EQ(Form().Context.TaskResults.size(), 1u);

    // Typing works again: the letter lands in the next empty cell.
    m_backend->Press('X');
    EXPECT_EQ(RowText(3), typed + "x");
}

// A click on a cell stops the mode at once.
TEST_F(AutoModeTest, AClickOnACellStopsTheModeAtOnce)
{
    StartTraining();
    PressCtrlF11();
    m_backend->Advance(100);
    ASSERT_TRUE(Form().TimerTics->Enabled());
    m_backend->ClickControl(*A::Letter(Form(), 0, 0));
    EXPECT_FALSE(Form().TimerTics->Enabled());
    EXPECT_TRUE(Form().TimerSec->Enabled());
    EXPECT_EQ(Task().Stan, StateAnswering);
}

// A letter the keyboard has no key for is never found: the mode gives up on it, says so in
// the log and leaves the task to the patient, instead of running along the keys for ever.
class AutoModeNoKeyTest : public AutoModeTest {
protected:
    std::string MaterialText() const override
    {
        return Utf8ToCp1250("POZIOM 1\nPOJEDYNCZE 1 fax / fax\n1. Wyślij ... fax\n"
                            "POZIOM 2\nPOJEDYNCZE 1 fax / fax\n1. Wyślij ... fax\n");
    }
};

TEST_F(AutoModeNoKeyTest, ALetterWithoutAKeyStopsTheMode)
{
    StartTraining();
    PressCtrlF11();
    ASSERT_TRUE(m_backend->RunUntil([&] { return !Form().TimerTics->Enabled(); }, 60000));
    EXPECT_EQ(RowText(3), "fa");
    EXPECT_EQ(Task().Stan, StateAnswering);
    EXPECT_TRUE(Form().TimerSec->Enabled());
    EXPECT_NE(m_folders.LogText().find("brak klawisza dla litery \"x\""), std::string::npos);
}

} // namespace

// Stopped while the finished task is on show, the mode gives the task back as the patient
// answers it: the bar's status goes, TAK and NIE come back, and Enter hands the answer in.
TEST_F(AutoModeTest, StoppedOnAFinishedTaskTheTaskCanBeHandedIn)
{
    for (const bool status : { true, false }) {
        SCOPED_TRACE(status ? "with the status" : "without the status");
        Form().Context.Settings.InformacjaWzrokowa = status;
        StartTraining();
        PressCtrlF11();
        ASSERT_TRUE(m_backend->RunUntil([&] { return ShowsDoneTask(); }, 60000));
        const std::size_t recorded = Form().Context.TaskResults.size();
        m_backend->SaveFormPng(Form(),
            std::string(ZAP_TEST_OUTPUT_DIR) + "/auto_mode_done_" + std::string(status ? "status" : "plain")
                + ".png");
        m_backend->ClickControl(*A::Letter(Form(), 0, 0));
        EXPECT_FALSE(Form().TimerTics->Enabled());
        ControlPanel* bar = A::Bar(Form());
        EXPECT_TRUE(bar->PTak()->Visible());
        EXPECT_TRUE(bar->PNie()->Visible());
        EXPECT_TRUE(bar->StatusLabel() == nullptr || !bar->StatusLabel()->Visible());
        EXPECT_TRUE(A::CurFrame(Form())->Visible());
        m_backend->SaveFormPng(Form(),
            std::string(ZAP_TEST_OUTPUT_DIR) + "/auto_mode_stopped_on_done_"
                + std::string(status ? "status" : "plain") + ".png");

        m_backend->Press(VK_RETURN);
        ASSERT_TRUE(m_backend->RunUntil([&] { return Task().Stan == StateBetweenTasks; }, 20000));
        EXPECT_TRUE(Task().Poprawna);
        EXPECT_EQ(Form().Context.TaskResults.size(), recorded);
        Form().Close();
    }
}
