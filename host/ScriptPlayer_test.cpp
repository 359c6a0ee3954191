/*
 * Tests KeyChar by a table, then plays whole scripts on the headless backend. The fixture shows a
 * small form whose handlers write down what reaches them, with the milliseconds since Play. Play
 * parses and schedules a script, but its actions wait until the test moves the virtual clock with
 * Advance; the events, message box answers or files are checked after that.
 */
#include "host/ScriptPlayer.h"

#include "host/ScriptParser.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/Simulation.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ScriptPlayer, KeysDeliverTheCharacterAPolishKeyboardGives)
{
    struct Case {
        WORD Key;
        bool Shift, Alt, Ctrl;
        const char* Utf8; // "" for no character
    };
    const Case cases[] = {
        { 'A', false, false, false, "a" },
        { 'A', true, false, false, "A" },
        { 'A', false, true, true, "ą" },
        { 'Z', true, true, true, "Ż" },
        { 'X', false, true, true, "ź" },
        { 'B', false, true, true, "" },
        { 'A', false, true, false, "" },
        { 'A', false, false, true, "" },
        { VK_RETURN, false, false, false, "\r" },
        { VK_OEM_COMMA, false, false, false, "," },
        { VK_ADD, false, false, false, "+" },
        { VK_LEFT, false, false, false, "" },
        { VK_F11, false, false, false, "" },
    };
    for (const Case& c : cases) {
        // KeyChar returns one CP1250 byte, so the expected UTF-8 text is converted and its first
        // byte taken; an empty text stands for 0.
        char expected = *c.Utf8 != 0 ? Utf8ToCp1250(c.Utf8)[0] : 0;
        EXPECT_EQ(ScriptPlayer::KeyChar(c.Key, c.Shift, c.Alt, c.Ctrl), expected)
            << c.Key << " shift " << c.Shift << " alt " << c.Alt << " ctrl " << c.Ctrl;
    }
}

class ScriptPlayerRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_backend = &Application->UseHeadless();
        m_backend->ClearMessageBoxes();
        m_form = new TForm(nullptr);
        m_form->SetKeyPreview(true);
        m_form->OnKeyDown = [this](TObject*, WORD& key, TShiftState shift) {
            m_events.push_back(
                At() + " down " + std::to_string(key) + (shift.Contains(ssShift) ? "+shift" : ""));
        };
        m_form->OnKeyPress = [this](TObject*, char& key) {
            m_events.push_back(At() + " char " + Cp1250ToUtf8(std::string(1, key)));
        };
        m_form->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int x, int y) {
            m_events.push_back(At() + " mouse " + std::to_string(button) + " " + std::to_string(x) + ","
                + std::to_string(y));
        };
        m_form->SetBorderStyle(bsNone);
        m_form->SetBounds(0, 0, 200, 100);
        m_form->Show();
    }

    void TearDown() override
    {
        // The backend comes from Application, not from the fixture, so a hook left set could reach
        // the next test.
        m_backend->AnswerMessageBox = nullptr;
        delete m_form;
    }

    std::string At() const { return std::to_string(m_backend->TickMs() - m_start); }

    void Play(const char* script, std::filesystem::path snapshots = ".")
    {
        // emplace destroys an earlier player first, which switches off whatever it still had
        // queued.
        m_player.emplace(*m_backend, m_form, snapshots);
        // Read just before Schedule takes its own start, so At() and the script count from the
        // same tick.
        m_start = m_backend->TickMs();
        m_player->Schedule(ScriptParser::Parse(script));
    }

    Simulation* m_backend = nullptr;
    TForm* m_form = nullptr;
    std::int64_t m_start = 0;
    std::vector<std::string> m_events;
    // Destroyed after TearDown has deleted the form; the player's destructor body touches only its
    // own flag.
    std::optional<ScriptPlayer> m_player;
};

TEST_F(ScriptPlayerRun, PlaysEachActionAtItsSecond)
{
    // The lines are not in order of time; the clock decides what comes first.
    Play("2 text ż\n"
         "1 key A+shift\n"
         "1.5 click 20 30 right\n");
    m_backend->Advance(3000);
    std::vector<std::string> expected = {
        "1000 down 65+shift",
        "1000 char A",
        "1500 mouse 1 20,30",
    };
    // Typing 'ż' may add events of its own before its character, so only the first three and the
    // last are fixed.
    ASSERT_GE(m_events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(m_events[i], expected[i]);
    EXPECT_EQ(m_events.back(), "2000 char ż");
}

TEST_F(ScriptPlayerRun, DialogAnswersTheNextBoxOrTheOneShowing)
{
    std::vector<int> answers;
    // The hook gives no answer of its own, so both must come from the script: 'nie' at 1000 waits
    // for the box at 2000, and 'tak' at 6000 ends the one opened at 4000.
    m_backend->AnswerMessageBox = [](const MessageBoxCall&) { return 0; };
    m_backend->Schedule(2000, [&] { answers.push_back(Application->MessageBox("first", "t", MB_YESNO)); });
    m_backend->Schedule(4000, [&] { answers.push_back(Application->MessageBox("second", "t", MB_YESNO)); });
    // The first box is answered before it comes; the second shows until the script answers it.
    Play("1 dialog nie\n"
         "6 dialog tak\n");
    m_backend->Advance(7000);
    EXPECT_EQ(answers, (std::vector<int> { IDNO, IDYES }));
}

TEST_F(ScriptPlayerRun, ActionsLeftWhenThePlayerGoesDoNothing)
{
    Play("1 key A\n");
    m_player.reset();
    m_backend->Advance(2000);
    EXPECT_TRUE(m_events.empty());
}

TEST_F(ScriptPlayerRun, SnapshotsLandInTheFolderAndFailuresAreReported)
{
    std::filesystem::path folder = std::filesystem::path(ZAP_TEST_OUTPUT_DIR) / "script_player";
    std::filesystem::create_directories(folder);
    // A picture left by an earlier run would make the check below pass without a write.
    std::filesystem::remove(folder / "screen.png");
    Play("1 snapshot screen\n", folder);
    m_backend->Advance(1000);
    EXPECT_TRUE(std::filesystem::exists(folder / "screen.png"));
    EXPECT_TRUE(m_player->Problems().empty());

    // The test does not create these folders, and the write is expected to fail for want of them.
    // The new player starts with an empty list of problems.
    Play("1 snapshot lost\n", folder / "missing" / "deeper");
    m_backend->Advance(1000);
    ASSERT_EQ(m_player->Problems().size(), 1u);
    EXPECT_NE(m_player->Problems()[0].find("script line 1"), std::string::npos);
}

} // namespace
