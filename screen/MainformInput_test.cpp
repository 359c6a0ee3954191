/*
 * Drives the exercise form in-process with simulated keys, bare characters, clicks and touches,
 * and checks what lands in the cells, where the cursor stands, which state the task enters and
 * what is painted, played or logged. InputTest writes a small archive and builds the forms from
 * it; a test then sets options on the settings panel and hands a body to OnFirstTask. That
 * schedules the body on the simulated clock and starts the training, so the body runs in the
 * middle of the training. Inside the body settings are changed through Context.Settings instead of
 * the panel, and several tests call the form's check methods directly rather than wait for its
 * ticks.
 */
#include "screen/Mainform.h"

#include "controlbar/ControlButton.h"
#include "controlbar/Untcontrolpanel.h"
#include "platform/RecordingSoundPlayer.h"
#include "platform/WaveSound.h"
#include "screen/Kbdpanel.h"
#include "settings/Panelcont.h"
#include "speech/SpeechSynth.h"
#include "testsupport/ArchiveMember.h"
#include "testsupport/MainformAccess.h"
#include "testsupport/ModuleForms.h"
#include "testsupport/ShellFixture.h"
#include "testsupport/SourceFile.h"
#include "toolkit/FormPicture.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TScreen.h"
#include "toolkit/TShape.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using A = MainformAccess;

/// The first task appears on the sixth tick of the start state.
constexpr std::int64_t kTaskShownMs = 6500;

// These colours are the test's own copies, so a change of the form's colours has to be repeated
// here. TColor keeps red in the lowest byte: 50886 is 198 + 198 * 256, thus red 198, green 198,
// blue 0, and 255 is pure red.
constexpr TColor kFrameIdle = 3205375;
constexpr TColor kFrameKeyboard = 50886;
constexpr TColor kMarkRight = 1295895;
constexpr TColor kMarkWrong = 255;

// AltGr reaches a form as Ctrl and Alt together. FormKeyDown drops Ctrl before it looks for a
// letter, so kAltGr and kAlt have to give the same Polish letter.
constexpr TShiftState kShift = ssShift;
constexpr TShiftState kAlt = ssAlt;
constexpr TShiftState kAltGr = ssCtrl | ssAlt;

/// One group of four sentences (kot, ul, osa, las) and one single sentence (dom).
std::string InputMaterial()
{
    // The answers have 3, 2, 3 and 3 letters, which gives the layout "___|__|___|___" and the
    // cursor positions used throughout the tests. Changing a word here shifts nearly all of those
    // expected strings.
    return Utf8ToCp1250("POZIOM 1\n"
                        "CWICZENIE 4 kot / kot\n"
                        "1. Na płocie siedzi ... kot\n"
                        "2. Pszczoły mieszkają w ... ul\n"
                        "3. Nad kwiatem lata ... osa\n"
                        "4. Za rzeką szumi ... las\n"
                        "POJEDYNCZE 1 dom / dom\n"
                        "1. Na wzgórzu stoi ... dom\n");
}

/// The letters of the cells in use, rows joined by '|', '_' for an empty cell (UTF-8).
std::string Cells(TGapfillFormMain& f)
{
    std::string text;
    const CAktualneCw& task = f.Context.Task;
    // A single sentence uses row 0 alone, so the other rows are left out of the text.
    const int rows = f.Context.Settings.Pojedyncze ? 1 : task.LiczbaZdan();
    for (int r = 0; r < rows; ++r) {
        if (r > 0)
            text += '|';
        // The row's length comes from the task's word, not from the grid, so cells beyond the word
        // do not appear as '_'.
        for (std::size_t c = 0; c < task.ZnakiWyrazow[r].Znaki.size(); ++c) {
            const AnsiString letter = A::Letter(f, r, static_cast<int>(c))->Caption();
            text += letter.empty() ? "_" : Cp1250ToUtf8(letter);
        }
    }
    return text;
}

// Gives the cursor as "row,column", both counted from 0: "1,0" is the first letter of "ul".
std::string Cursor(TGapfillFormMain& f)
{
    return std::to_string(f.Context.Steering.Wiersz) + "," + std::to_string(f.Context.Steering.Kolumna);
}

// The name becomes part of the file name, so it has to stay valid there, and two pictures with the
// same name overwrite each other.
std::string OutputPng(const std::string& name)
{
    return std::string(ZAP_TEST_OUTPUT_DIR) + "/input_" + name + ".png";
}

// The cast is to a reference, so a player of another type throws std::bad_cast here instead of
// giving a null pointer to a test.
RecordingSoundPlayer& Sounds()
{
    return dynamic_cast<RecordingSoundPlayer&>(SoundPlayer::Current());
}

// Each test gets a new archive and new forms. The helpers below keep the order a training needs:
// options on the panel, the body scheduled, the training shown, Esc to end it.
class InputTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // The archive has to be complete before MakeForms() runs, because the forms take their
        // material from it; MaterialFailed tells whether that worked.
        TestArchive archive;
        archive.Add("kol_Gapfill.txt", InputMaterial());
        archive.Add("fot\\kot.jpg", ReadSourceFile("assets/pictures/kot.jpg"));
        for (const char* sound : { "_ping_dobrze.wav", "_ping_zle.wav", "prawidłowe wykonanie.wav" })
            archive.Add(Utf8ToCp1250(sound), ReadSourceFile(std::string("assets/sounds/") + sound));
        // The speaker picture as the build draws it.
        RESDATFILE built(std::string(ZAP_BIN_DIR) + "/kol_Gapfill.dat");
        // Names inside the archive are in CP1250, while this source is UTF-8. Names with Polish
        // letters are therefore converted both when looking up a member and when adding one.
        const AnsiString speakerName = Utf8ToCp1250("std\\_głośnik.bmp");
        const std::vector<std::uint8_t> speaker = ArchiveMember(built, speakerName);
        archive.Add(speakerName, std::string(speaker.begin(), speaker.end()));
        archive.Write((m_root / "kol_Gapfill.dat").string());
        MakeForms();
        // Forgets whatever was requested while the forms were being made, so a test that counts
        // sounds starts from zero.
        Sounds().Clear();
    }

    /// Makes the forms; the settings panel starts in group mode with every aid and letter
    /// hint off.
    void MakeForms()
    {
        m_forms.emplace();
        // A failed ASSERT returns from this helper only; a test that calls MakeForms() itself
        // still goes on to its next line.
        ASSERT_FALSE(GapfillFormMain->MaterialFailed);
        TGapfillPanelForm& panel = *GapfillPanelForm;
        // With all letter hints off, the first task starts with every cell open and empty, as the
        // expected strings of most tests assume.
        for (TCheckBox* ck : { panel.CkLitera, panel.CkPierwszaSylaba, panel.CkBrakujaceLitery,
                 panel.CkLiteryNaEkranie, panel.CkBrakujaceSamogloski, panel.CkRozsypankaLiterowa })
            ck->SetChecked(false);
        panel.RBGrupy->SetChecked(true);
    }

    void TearDown() override
    {
        // The forms are destroyed before the base fixture is taken down, in the reverse of the
        // order in which SetUp made them.
        m_forms.reset();
        ShellFixture::TearDown();
    }

    // Looks the panel up anew on each call. A reference kept across m_forms.reset() and
    // MakeForms() would point to a destroyed form.
    TGapfillPanelForm& Panel() { return *GapfillPanelForm; }

    // Owns the forms. It is optional so that a test can destroy them and build new ones between
    // its cases.
    std::optional<ModuleForms> m_forms;

    /// Shows the exercise form and runs body while the first task waits for its answer;
    /// then ends the training with Esc twice.
    void OnFirstTask(const std::function<void(TGapfillFormMain&)>& body)
    {
        // The body runs from the clock's callback, so a failure to reach it would otherwise go
        // unnoticed: no check would run and the test would pass. The flag turns that into a
        // failure.
        bool ran = false;
        // The call is scheduled first because ShowTraining() returns only when the training is
        // over. The callback may capture locals by reference for the same reason: they outlive the
        // training.
        m_backend->Schedule(kTaskShownMs, [&] {
            TGapfillFormMain& f = *GapfillFormMain;
            ran = true;
            EXPECT_EQ(f.Context.Task.Stan, StateAnswering);
            // An ASSERT that fails inside the body returns from the body alone, so the Esc presses
            // below still follow and the training ends instead of holding up the test.
            body(f);
            m_backend->Press(VK_ESCAPE);
            m_backend->Press(VK_ESCAPE);
        });
        ModuleForms::ShowTraining();
        EXPECT_TRUE(ran);
    }

    /// Empties every cell and puts the cursor back on the first one.
    static void Restart(TGapfillFormMain& f)
    {
        // Goes over the whole grid, not just the cells in use, and writes the captions directly,
        // so no erase or cursor rule of the form takes part.
        for (int r = 0; r < TGapfillFormMain::GridRows; ++r) {
            for (int c = 0; c < TGapfillFormMain::GridCells; ++c)
                A::Letter(f, r, c)->SetCaption("");
        }
        f.Context.Steering = CSterowanie {};
        // Setting Steering alone would leave the form's current letter on the old cell, and the
        // next letter typed would land there. ShowCursor brings the two together again.
        A::ShowCursor(f);
        // Any key other than Backspace and Delete starts their sequences afresh.
        A::NotBackspace(f) = true;
        A::NotDelete(f) = true;
    }

    void Type(const char* utf8) { m_backend->TypeText(utf8); }
    // Presses and releases the key. The release matters: FormKeyUp arms the form for the next
    // letter, so consecutive calls type one letter each, while a mere key-down repeated would type
    // only once.
    void Press(WORD key, TShiftState shift = {}) { m_backend->Press(key, shift); }
};

} // namespace

// Nine presses give eight letters, since Alt+Q has none: a, A and ś fill row 0, Ś and ś row 1, and
// ą, ż and Ł row 2. Row 3 stays empty, which shows that no press was taken twice.
TEST_F(InputTest, LettersWithAltAltGrAndShiftAndFromTheLayoutTypeOncePerPress)
{
    OnFirstTask([&](TGapfillFormMain& f) {
        ASSERT_EQ(Cells(f), "___|__|___|___");
        Press('A');
        Press('A', kShift);
        Press('S', kAlt);
        Press('S', kShift | kAlt);
        Press('S', kAltGr);
        Press('Q', kAlt); // no Polish letter on Q: nothing is typed, the cursor stays
        // A layout with ą on a key of its own delivers it as a character of that key.
        m_backend->Press(VK_OEM_7, {}, Utf8ToCp1250("ą")[0]);
        // kAltGr+Z of a Polish layout comes with its character too: typed once, not twice.
        Type("ż");
        Press('L', kShift | kAltGr);
        EXPECT_EQ(Cells(f), "aAś|Śś|ążŁ|___");
    });
}

TEST_F(InputTest, AHeldKeyTypesOnceAndASecondKeyWaitsForTheRelease)
{
    OnFirstTask([&](TGapfillFormMain& f) {
        // Only the first key-down finds the form armed and types k; the two repeats are swallowed
        // until the key is released.
        for (int repeat = 0; repeat < 3; ++repeat)
            m_backend->KeyDown('K');
        m_backend->KeyUp('K');
        m_backend->KeyDown('O');
        m_backend->KeyDown('T'); // pressed before O is released: ignored
        m_backend->KeyUp('T');
        m_backend->KeyUp('O');
        // In CP1250 each Polish letter is a single byte, so the first char of the converted string
        // is the whole letter.
        const char ogonek = Utf8ToCp1250("ą")[0];
        // A key that is no letter key types through its character, by another path than K above.
        // The once-per-press rule has to hold there as well: the first character types ą and
        // disarms the form, the second is dropped.
        for (int repeat = 0; repeat < 2; ++repeat) {
            m_backend->KeyDown(VK_OEM_7);
            m_backend->Char(ogonek);
        }
        m_backend->KeyUp(VK_OEM_7);
        EXPECT_EQ(Cells(f), "koą|__|___|___");
    });
}

// On-screen keyboards and switch software send a letter the layout lacks as text alone: no
// key goes down or up around it (xdotool type "ł" under a US layout).
TEST_F(InputTest, ALetterThatComesWithoutAKeyIsTypedOnce)
{
    // Each case starts from empty cells and gets the simulation itself, so it can send key-downs,
    // characters and key-ups separately and in any order.
    struct Case {
        const char* name;
        std::function<void(Simulation&)> input;
        const char* cells;
    };
    // Sends characters with no key event around them. Each byte is one letter because the text is
    // converted to CP1250 first; raw UTF-8 would arrive as two bytes for a Polish letter.
    auto text = [](Simulation& s, const char* utf8) {
        for (char c : Utf8ToCp1250(utf8))
            s.Char(c);
    };
    const Case cases[] = {
        { "text alone", [&](Simulation& s) { text(s, "łódź"); }, "łód|ź_|___|___" },
        { "after a letter key and its own character",
            [&](Simulation& s) {
                // The key-down types d, and its own character 'd' is swallowed. That character
                // also ends the key's claim on what follows, so ł counts as text without a key and
                // is typed.
                s.Press('D', {}, 'd');
                text(s, "ł");
            },
            "dł_|__|___|___" },
        { "while a letter key is held",
            [&](Simulation& s) {
                // K is still down here, so the form is not armed for another key. Text without a
                // key ignores that rule, which is why ó is typed although K has not been released.
                s.KeyDown('K');
                s.Char('k');
                text(s, "ó");
                s.KeyUp('K');
            },
            "kó_|__|___|___" },
        { "after Backspace",
            [&](Simulation& s) {
                // Backspace types no letter, so it must not claim the character after it. If it
                // did, the ż would be lost as the character of a key.
                s.Press(VK_BACK);
                text(s, "ż");
            },
            "ż__|__|___|___" },
        { "AltGr's letter with its character",
            [&](Simulation& s) { s.Press('L', kAltGr, Utf8ToCp1250("ł")[0]); }, "ł__|__|___|___" },
        { "no letter", [&](Simulation& s) { text(s, "1 ,?"); }, "___|__|___|___" },
    };
    OnFirstTask([&](TGapfillFormMain& f) {
        for (const Case& c : cases) {
            Restart(f);
            c.input(*m_backend);
            EXPECT_EQ(Cells(f), c.cells) << c.name;
        }
        // The on-screen keyboard steered by keys takes no text.
        Restart(f);
        // The flag alone makes the form refuse typed text. It is cleared again before the body
        // ends, so the state is as the other cases had it.
        f.Context.Task.NawigacjaPanelu = true;
        text(*m_backend, "ł");
        f.Context.Task.NawigacjaPanelu = false;
        EXPECT_EQ(Cells(f), "___|__|___|___");
    });
}

// The first Backspace or Delete of a run clears the cursor's cell and stays; each further one
// moves first and clears the cell it reaches. With "ko" typed the cursor is on the empty cell 0,2:
// one Backspace changes nothing visible, the second moves to 0,1 and removes o. Any other key
// starts the run afresh, and Backspace and Delete do so for each other, so Delete, Backspace,
// Delete on cell 1,0 clears that same cell three times. Comma and full stop move like the left and
// right arrows.
TEST_F(InputTest, BackspaceAndDeleteClearTheCursorCellFirstThenWalk)
{
    struct Case {
        const char* typed;
        std::vector<WORD> keys;
        const char* cells;
        const char* cursor;
    } cases[] = {
        { "ko", { VK_BACK }, "ko_|__|___|___", "0,2" }, // the empty cell after the typed letters
        { "ko", { VK_BACK, VK_BACK }, "k__|__|___|___", "0,1" },
        { "ko", { VK_BACK, VK_BACK, VK_BACK }, "___|__|___|___", "0,0" },
        { "kotu", { VK_LEFT, VK_BACK }, "kot|__|___|___", "1,0" }, // a move starts the sequence afresh
        { "", { VK_BACK, VK_BACK }, "___|__|___|___", "3,2" },     // back from the first cell to the last
        { "kotul", { VK_LEFT, VK_LEFT, VK_DELETE }, "kot|_l|___|___", "1,0" },
        { "kotul", { VK_LEFT, VK_LEFT, VK_DELETE, VK_DELETE }, "kot|__|___|___", "1,1" },
        { "kotul", { VK_LEFT, VK_LEFT, VK_DELETE, VK_BACK, VK_DELETE }, "kot|_l|___|___", "1,0" },
        { "ko", { VK_OEM_COMMA, VK_OEM_COMMA, VK_OEM_PERIOD, VK_BACK }, "k__|__|___|___", "0,1" },
    };
    OnFirstTask([&](TGapfillFormMain& f) {
        for (const Case& c : cases) {
            Restart(f);
            Type(c.typed);
            for (WORD key : c.keys)
                Press(key);
            EXPECT_EQ(Cells(f), c.cells) << c.typed << " + " << c.keys.size() << " keys";
            EXPECT_EQ(Cursor(f), c.cursor) << c.typed << " + " << c.keys.size() << " keys";
            // The highlighted frame has to be the one of the cursor's cell after each sequence, or
            // the patient would see the cursor in the wrong place.
            EXPECT_EQ(A::CurFrame(f), A::Frame(f, f.Context.Steering.Wiersz, f.Context.Steering.Kolumna));
        }
    });
}

TEST_F(InputTest, SingleSentenceModeKeepsTheCursorInItsRow)
{
    // The mode is chosen before the training starts, so the first task is the single sentence
    // "dom" with one row of three cells.
    Panel().RBPojedyncze->SetChecked(true);
    OnFirstTask([&](TGapfillFormMain& f) {
        Type("dom");
        EXPECT_EQ(Cursor(f), "0,2") << "the cursor stays on the last cell";
        Press(VK_RIGHT);
        EXPECT_EQ(Cursor(f), "0,2") << "no wrap in single-sentence mode";
        // Typing m left the cursor on its own cell, as there is none to the right. The first
        // Backspace therefore removes m at once, unlike in the middle of a row, where the cursor
        // has already moved on to an empty cell.
        Press(VK_BACK);
        EXPECT_EQ(Cells(f), "do_");
        Press(VK_BACK);
        EXPECT_EQ(Cells(f), "d__");
        EXPECT_EQ(Cursor(f), "0,1");
        Type("xyz"); // the cursor cannot move on from the last cell: z replaces y
        EXPECT_EQ(Cells(f), "dxz");
    });
}

TEST_F(InputTest, ClicksOnCellsMoveTheCursorAndTheRightButtonClears)
{
    Panel().CkLitera->SetChecked(true); // the first letter of every word is given
    OnFirstTask([&](TGapfillFormMain& f) {
        ASSERT_EQ(Cells(f), "k__|u_|o__|l__");
        // The cursor starts on the first open cell, 0,1. After t it skips the given u of row 1 and
        // stops at 1,1.
        Type("ot");
        ASSERT_EQ(Cursor(f), "1,1");
        m_backend->ClickControl(*A::Letter(f, 0, 1));
        EXPECT_EQ(Cursor(f), "0,1") << "a left click on another cell moves the cursor";
        EXPECT_EQ(Cells(f), "kot|u_|o__|l__");
        // A click acts on a cell's content only if the cursor is already there. The cursor is on
        // 0,1, so this right click just moves it to 0,2, and the same click repeated below clears
        // the t.
        m_backend->ClickControl(*A::Letter(f, 0, 2), mbRight);
        EXPECT_EQ(Cells(f), "kot|u_|o__|l__") << "a right click on another cell only moves the cursor";
        m_backend->ClickControl(*A::Letter(f, 0, 2), mbRight);
        EXPECT_EQ(Cells(f), "ko_|u_|o__|l__") << "a right click on the cursor cell clears it";
        m_backend->ClickControl(*A::Letter(f, 1, 0));
        EXPECT_EQ(Cursor(f), "0,2") << "a given cell takes no click";

        // The cells accept a click if either the mouse or the touch-screen setting is on, so both
        // have to be off for the click to be ignored.
        f.Context.Settings.Mysz = false;
        m_backend->ClickControl(*A::Letter(f, 2, 1));
        EXPECT_EQ(Cursor(f), "0,2") << "without mouse or touch the cells take no click";
        f.Context.Settings.Ekran = true;
        m_backend->ClickControl(*A::Letter(f, 2, 1));
        EXPECT_EQ(Cursor(f), "2,1") << "a touch screen takes the click";
    });
}

TEST_F(InputTest, DetectionMarksRowsAndReturnsToTheFirstWrongRowWithoutErasing)
{
    // gaps holds the expected mark of each row, and back the cell to which a correction returns:
    // the first open cell of the first wrong row, or -1,-1 if no row is wrong. "kotxlosxlas"
    // splits into kot, xl, osx and las, so rows 1 and 2 are wrong and the cursor goes back to 1,0.
    // With first letters given, "otlsxas" makes kot, ul, osx and las; cell 2,0 is given, so the
    // way back is 2,1. Capitals count as right.
    struct Case {
        bool firstLetterGiven;
        const char* typed;
        bool correct;
        std::vector<TColor> gaps;
        const char* back;
    } cases[] = {
        { false, "kotxlosxlas", false, { kMarkRight, kMarkWrong, kMarkWrong, kMarkRight }, "1,0" },
        { false, "KOTulOsaLAS", true, { kMarkRight, kMarkRight, kMarkRight, kMarkRight }, "-1,-1" },
        { false, "", false, { kMarkWrong, kMarkWrong, kMarkWrong, kMarkWrong },
            "0,0" }, // empty cells are wrong
        { true, "otlsxas", false, { kMarkRight, kMarkRight, kMarkWrong, kMarkRight }, "2,1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Panel().CkLitera->SetChecked(c.firstLetterGiven);
        OnFirstTask([&](TGapfillFormMain& f) {
            Type(c.typed);
            const std::string typed = Cells(f);
            // Enter only puts the task in the state that awaits the check. The check is called
            // directly on the next line, so the test does not depend on the timing of the ticks.
            Press(VK_RETURN);
            EXPECT_EQ(A::CheckDetection(f), c.correct);
            EXPECT_TRUE(m_backend->SaveScreenPng(OutputPng(std::string("detection_marks_") + c.typed)));
            EXPECT_EQ(f.Context.Task.Stan, StateRowsMarked);
            EXPECT_EQ(f.Context.Task.Odliczanie, f.Context.Task.OpoznienieDetekcji);
            for (int r = 0; r < 4; ++r) {
                EXPECT_TRUE(A::GapShape(f, r)->Visible()) << r;
                EXPECT_EQ(A::GapShape(f, r)->Pen().Color(), c.gaps[r]) << r;
                EXPECT_EQ(A::GapShape(f, r)->Pen().Width(), 8) << r;
            }
            if (!c.correct) {
                // Called only after a wrong answer, as it sets up the return to the wrong row.
                // After a right one the return position has to remain -1,-1.
                A::PrepareDetectionCorrection(f);
                EXPECT_EQ(Cells(f), typed) << "detection erases nothing";
            }
            EXPECT_EQ(std::to_string(f.Context.Task.WierszPowrotu) + ","
                    + std::to_string(f.Context.Task.KolumnaPowrotu),
                c.back);
            A::HideMarks(f);
            for (int r = 0; r < 4; ++r)
                EXPECT_FALSE(A::GapShape(f, r)->Visible()) << r;
        });
        // The old forms are destroyed before new ones are made, so neither the panel's options nor
        // the finished training carry over into the next case.
        m_forms.reset();
        MakeForms();
    }
}

TEST_F(InputTest, AnalysisLocksTheRightLettersAndEmptiesTheWrongOnes)
{
    OnFirstTask([&](TGapfillFormMain& f) {
        // Analysis judges single letters and detection whole rows; this test needs the former
        // alone.
        f.Context.Settings.Analiza = true;
        f.Context.Settings.Detekcja = false;
        // Only the second letter is wrong: x stands where "kot" has o, and the other three rows
        // are right.
        Type("kxtulosalas");
        // The frame's place is noted before the hand-in, because marking a wrong letter resizes
        // the frame and the test compares both the shrunken and the restored size with it.
        const TRect box = A::Box(f, 0, 1)->BoundsRect();
        const TRect idle = A::Frame(f, 0, 1)->BoundsRect();
        Press(VK_RETURN);
        EXPECT_FALSE(A::CheckAnalysis(f));
        EXPECT_TRUE(m_backend->SaveScreenPng(OutputPng("analysis_marks")));
        EXPECT_EQ(f.Context.Task.Stan, StateLettersMarked);
        TShape* wrong = A::Frame(f, 0, 1);
        EXPECT_TRUE(wrong->Visible());
        EXPECT_EQ(wrong->Pen().Color(), kMarkWrong);
        EXPECT_EQ(wrong->BoundsRect(), idle.Inflate(-4, -4)) << "the red frame moves in by 4 on every side";
        EXPECT_GT(wrong->BoundsRect().Width(), box.Width()) << "the red frame still surrounds the box";
        EXPECT_FALSE(A::Frame(f, 0, 0)->Visible()) << "a right letter is not marked";
        EXPECT_FALSE(A::GapShape(f, 0)->Visible()) << "the rows are framed only when all is right";

        // After the marks are hidden and the correction is prepared, the frame has to be back in
        // its idle size and colour; a frame left as it was would shrink further at the next wrong
        // answer.
        A::HideMarks(f);
        A::PrepareAnalysisCorrection(f);
        EXPECT_EQ(Cells(f), "k_t|ul|osa|las");
        EXPECT_EQ(A::Frame(f, 0, 1)->BoundsRect(), idle);
        EXPECT_EQ(A::Frame(f, 0, 1)->Pen().Color(), kFrameIdle);
        // The flow puts the cursor on the first wrong letter and waits for the answer again;
        // only that cell is open now.
        f.Context.Task.Stan = StateAnswering;
        // These lines stand in for the ticks that would lead from the marks back to answering:
        // state, cursor position, then ShowCursor so that the form's current letter follows.
        f.Context.Steering = CSterowanie { f.Context.Task.WierszPowrotu, f.Context.Task.KolumnaPowrotu };
        A::ShowCursor(f);
        EXPECT_EQ(Cursor(f), "0,1");
        // The other letters are locked, so the search for a neighbouring open cell finds none and
        // the cursor stays.
        for (WORD key : { VK_LEFT, VK_RIGHT, VK_DOWN }) {
            Press(key);
            EXPECT_EQ(Cursor(f), "0,1") << key;
        }
        m_backend->ClickControl(*A::Letter(f, 2, 0), mbRight);
        EXPECT_EQ(Cells(f), "k_t|ul|osa|las") << "a locked letter takes no click";
        // The first Delete clears the cursor's own empty cell; the second tries to walk right,
        // finds no open cell and must leave the t alone.
        Press(VK_DELETE);
        Press(VK_DELETE);
        EXPECT_EQ(Cells(f), "k_t|ul|osa|las") << "Delete cannot reach a locked letter";
        Type("o");
        // With o typed the answer reads kot, ul, osa, las. The check returns true and now frames
        // the rows, which it did not do while a letter was wrong.
        EXPECT_TRUE(A::CheckAnalysis(f));
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(A::GapShape(f, r)->Pen().Color(), kMarkRight) << r;
    });
}

TEST_F(InputTest, TheCorrectAnswerFillsEveryCellAndIsSaid)
{
    OnFirstTask([&](TGapfillFormMain& f) {
        f.Context.Settings.InformacjaSluchowa = true;
        Type("k");
        // The simulated clock moves only if the form waits, so a later reading after the call
        // proves that the sound was played to its end and not just started.
        const std::int64_t before = m_backend->TickMs();
        // Only k was typed, so the call has to fill in the remaining ten cells itself. The 6
        // passed in becomes a countdown of 12, because the task is a group.
        A::ShowCorrectAnswer(f, 6);
        EXPECT_EQ(f.Context.Task.Stan, StateCorrectAnswer);
        EXPECT_EQ(f.Context.Task.Odliczanie, 12) << "twice as long in group mode";
        EXPECT_EQ(Cells(f), "kot|ul|osa|las");
        EXPECT_EQ(Cp1250ToUtf8(A::Bar(f)->StatusLabel()->Caption()), "PRAWIDŁOWE WYKONANIE");
        ASSERT_EQ(Sounds().Requests().size(), 1u);
        EXPECT_FALSE(Sounds().Requests()[0].async);
        EXPECT_GT(m_backend->TickMs(), before) << "the sound is heard to its end before the task goes on";
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(A::GapShape(f, r)->Pen().Color(), kMarkRight) << r;
    });
}

TEST_F(InputTest, TheVerdictShowsAndSoundsAsTheFeedbackSettingsSay)
{
    // visual and sound are the two feedback settings, right is the verdict. An empty status means
    // that no text is visible, an empty played that no sound may be requested.
    struct Case {
        bool visual, sound, right;
        const char* status; // the bar's status text, "" when none is shown
        const char* played;
    } cases[] = {
        { true, false, true, "DOBRZE", "" },
        { true, true, false, "ŹLE", "_ping_zle.wav" },
        { false, true, false, "", "_ping_zle.wav" },
        { false, true, true, "", "_ping_dobrze.wav" },
        { false, false, false, "", "" },
    };
    OnFirstTask([&](TGapfillFormMain& f) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.status + std::string("/") + c.played);
            // Clears the status text and the recorded sounds of the case before, so each case sees
            // only its own feedback.
            A::Bar(f)->ShowStatus(ControlPanel::StatusNone);
            Sounds().Clear();
            f.Context.Settings.InformacjaWzrokowa = c.visual;
            f.Context.Settings.InformacjaSluchowa = c.sound;
            f.Context.Task.Poprawna = c.right;
            A::PlayFeedback(f);
            TLabel* status = A::Bar(f)->StatusLabel();
            // The bar may have no status label at all, or a hidden one; both count as no text.
            EXPECT_EQ(status && status->Visible() ? Cp1250ToUtf8(status->Caption()) : "", c.status);
            EXPECT_EQ(Sounds().Requests().size(), *c.played ? 1u : 0u);
            EXPECT_FALSE(f.LDobrzeZle->Visible()) << "the bar shows the verdict, not the task";
        }
    });
}

TEST_F(InputTest, GotoweAndEnterHandTheAnswerInAtTheNextTick)
{
    OnFirstTask([&](TGapfillFormMain& f) {
        ControlPanel* bar = A::Bar(f);
        // The countdown after the hand-in is 1 / Tempo as a whole number: 1 at a tempo of 1, so
        // the check waits a tick, and 0 at a tempo of 2 below.
        A::Tempo(f) = 1;
        ASSERT_TRUE(bar->PGotowe()->Showing());
        m_backend->ClickControl(*bar->PGotowe());
        EXPECT_EQ(f.Context.Task.Stan, StateAwaitingCheck);
        EXPECT_EQ(f.Context.Task.Odliczanie, 1);
        for (ControlButton* button : { bar->PTak(), bar->PNie(), bar->PGotowe() })
            EXPECT_FALSE(button->Visible()) << button->Name();
        EXPECT_FALSE(A::CurFrame(f)->Visible());
        Type("k");
        EXPECT_EQ(Cells(f), "___|__|___|___") << "no typing while the answer waits for its check";

        // Puts the task back into answering by hand, so that Enter can be tried in the same
        // training. The GOTOWE button is still hidden then, and Enter hands in all the same.
        f.Context.Task.Stan = StateAnswering;
        A::Tempo(f) = 2;
        Press(VK_RETURN);
        EXPECT_EQ(f.Context.Task.Stan, StateAwaitingCheck);
        EXPECT_EQ(f.Context.Task.Odliczanie, 0) << "a quicker pace checks sooner";
    });
}

TEST_F(InputTest, TheOnScreenKeyboardTakesTheFocusAndTypesTheChosenKey)
{
    Panel().CkLiteryNaEkranie->SetChecked(true);
    OnFirstTask([&](TGapfillFormMain& f) {
        TKbdPanel* keyboard = A::Keyboard(f);
        ASSERT_NE(keyboard, nullptr);
        // The form handles Tab on its release, so a key-up is enough to move the focus to the
        // on-screen keyboard.
        m_backend->KeyUp(VK_TAB);
        EXPECT_TRUE(keyboard->Focused());
        EXPECT_TRUE(f.Context.Task.NawigacjaPanelu);
        EXPECT_EQ(A::CurFrame(f)->Pen().Color(), kFrameKeyboard);
        Press(VK_RIGHT);
        Press(VK_RIGHT);
        EXPECT_EQ(Cursor(f), "0,0") << "the arrows steer the keyboard, not the cursor";
        Press('K');
        EXPECT_EQ(Cells(f), "___|__|___|___") << "letter keys do not type while the keyboard has the focus";
        // Insert chooses the highlighted key, which the two steps to the right left on c. The
        // letter goes into the cursor's cell 0,0, then the focus returns to the cells and the
        // cursor moves to 0,1.
        Press(VK_INSERT);
        EXPECT_EQ(Cells(f), "c__|__|___|___");
        EXPECT_FALSE(keyboard->Focused());
        EXPECT_FALSE(f.Context.Task.NawigacjaPanelu);
        EXPECT_EQ(A::CurFrame(f)->Pen().Color(), kFrameIdle);

        Press(VK_UP);
        EXPECT_TRUE(keyboard->Focused());
        // The cursor was on 0,1, but with the keyboard focused a click on another cell does more
        // than move: it puts the cursor on 1,1 and types the highlighted c there. The cursor then
        // goes on to 2,0, where TAK types the next c.
        m_backend->ClickControl(*A::Letter(f, 1, 1));
        EXPECT_EQ(Cells(f), "c__|_c|___|___")
            << "with the keyboard's focus a click types the highlighted key";
        Press(VK_UP);
        ASSERT_TRUE(keyboard->Focused());
        m_backend->ClickControl(*A::Bar(f)->PTak());
        EXPECT_EQ(Cells(f), "c__|_c|c__|___") << "TAK chooses the highlighted key";
        // Each release of Tab flips the focus, so the pair ends where it began.
        m_backend->KeyUp(VK_TAB);
        m_backend->KeyUp(VK_TAB);
        EXPECT_FALSE(keyboard->Focused()) << "Tab twice gives the focus and takes it away";
    });
}

TEST_F(InputTest, TheVowelKeyboardIsCentredAndNoKeyRowRunsOffTheScreen)
{
    // Both rows go between the picture and the sentences, with keys sized for that place.
    struct Case {
        const char* Name;
        // A pointer to the panel's member rather than to a check box, so the table can name the
        // box without being tied to one panel object.
        TCheckBox* TGapfillPanelForm::*Aid;
    };
    const Case cases[] = {
        { "vowels", &TGapfillPanelForm::CkBrakujaceSamogloski },
        { "scramble", &TGapfillPanelForm::CkRozsypankaLiterowa },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The forms are kept between the two cases, so both boxes are cleared first; otherwise the
        // aid of the first case would still be on in the second.
        for (TCheckBox* aid : { Panel().CkBrakujaceSamogloski, Panel().CkRozsypankaLiterowa })
            aid->SetChecked(false);
        (Panel().*c.Aid)->SetChecked(true);
        OnFirstTask([&](TGapfillFormMain& f) {
            TKbdPanel* keyboard = A::Keyboard(f);
            ASSERT_NE(keyboard, nullptr);
            const TPanel* row = A::PParent(f);
            const float keysWidth = keyboard->KeysWidth();
            // Only the vowel row has to be centred: its left edge plus half the width of its keys
            // must lie within one pixel of the form's middle. For instance, keys 600 wide on a
            // form 1000 wide have to start at 200. The right edge is checked for both rows.
            if (c.Aid == &TGapfillPanelForm::CkBrakujaceSamogloski) {
                EXPECT_NEAR(row->Left() + keysWidth / 2, f.Width() / 2.0, 1.0);
            }
            EXPECT_LE(row->Left() + keysWidth, f.ClientWidth()) << "the keys run off the screen";
        });
    }
}

TEST_F(InputTest, NieErasesTheCursorCellAndWithSmoothErasingWalksBack)
{
    OnFirstTask([&](TGapfillFormMain& f) {
        ControlPanel* bar = A::Bar(f);
        Type("kot");
        // Typing kot left the cursor on the empty cell 1,0. Without smooth erasing NIE clears just
        // that cell and stays, so nothing visible changes.
        m_backend->ClickControl(*bar->PNie());
        EXPECT_EQ(Cells(f), "kot|__|___|___");
        EXPECT_EQ(Cursor(f), "1,0");
        f.Context.Settings.PlynneKasowanie = true;
        // NIE clears first and moves afterwards: the first press clears 1,0 and goes to 0,2, the
        // second removes t, the third removes o and stops at 0,0. The k remains although the
        // cursor is on it.
        for (int press = 0; press < 3; ++press)
            m_backend->ClickControl(*bar->PNie());
        EXPECT_EQ(Cells(f), "k__|__|___|___");
        EXPECT_EQ(Cursor(f), "0,0");
        f.Context.Settings.Mysz = false;
        m_backend->ClickControl(*bar->PNie());
        EXPECT_EQ(Cells(f), "k__|__|___|___") << "the bar's buttons need the mouse setting";
    });
}

TEST_F(InputTest, CtrlF12ShowsTheDrawInAMessageBox)
{
    OnFirstTask([&](TGapfillFormMain&) {
        m_backend->ClearMessageBoxes();
        Press(VK_F12);
        EXPECT_TRUE(m_backend->MessageBoxes().empty()) << "F12 alone does nothing";
        // The box opens only if Ctrl is the sole modifier. Level and exercise number are stored
        // from 0 and shown one higher, so the first of each reads 1.
        Press(VK_F12, ssCtrl);
        ASSERT_EQ(m_backend->MessageBoxes().size(), 1u);
        EXPECT_EQ(Cp1250ToUtf8(m_backend->MessageBoxes()[0].text),
            "\nPoziom = \t1\nNr ćwicz = \t1\nLosowane = \txx\nKategoria = \t---\nObrazek = \tkot");
    });
}

TEST_F(InputTest, KeysWaitWhileTheKeyboardSettingIsOff)
{
    OnFirstTask([&](TGapfillFormMain& f) {
        // The setting holds back letters and Enter, but Esc is handled before it is looked at, so
        // OnFirstTask can still end the training.
        f.Context.Settings.Klawiatura = false;
        Type("ko");
        Press(VK_RETURN);
        EXPECT_EQ(Cells(f), "___|__|___|___");
        EXPECT_EQ(f.Context.Task.Stan, StateAnswering);
    });
}

namespace {

/// Ticks the state machine until it waits for an answer again or the task has ended;
/// returns the states it went through, each once.
std::vector<int> TickThroughCheck(TGapfillFormMain& f)
{
    std::vector<int> states;
    // The limit of 60 ticks keeps a state machine that never settles from hanging the test; the
    // list returned then fails the comparison in the caller.
    for (int tick = 0; tick < 60; ++tick) {
        A::TimerSecTimer(f);
        const int state = f.Context.Task.Stan;
        // A state lasts for several ticks while its countdown runs, so it is added only when it
        // differs from the last one noted.
        if (states.empty() || states.back() != state)
            states.push_back(state);
        if (state == StateAnswering || state == StateBetweenTasks)
            break;
    }
    return states;
}

/// How the finished task was recorded: "correct" or "wrong", and its corrections.
std::string Recorded(TGapfillFormMain& f)
{
    // The result is not looked for until the pause between tasks is over; ten ticks at most are
    // spent on that.
    for (int tick = 0; tick < 10 && f.Context.Task.Stan == StateBetweenTasks; ++tick)
        A::TimerSecTimer(f);
    const CGapfiller& c = f.Context;
    // A result may be found in either of two lists. The task list is read first, then the block
    // list, and "nothing" is returned if both are empty. A task that was right after one
    // correction reads "correct 1".
    if (!c.TaskResults.empty())
        return std::string(c.TaskResults.back().Poprawna ? "correct" : "wrong") + " "
            + std::to_string(c.TaskResults.back().Poprawki);
    if (c.BlockResults.empty())
        return "nothing";
    return std::string(c.BlockResults.back().Correct ? "correct" : "wrong") + " "
        + std::to_string(c.BlockResults.back().Corrections);
}

} // namespace

TEST_F(InputTest, AWrongAnswerGetsTheCorrectionsTheSettingsAllowThenTheAnswer)
{
    // At the slow pace the check waits one tick after the hand-in.
    const std::vector<int> prompt { StateAwaitingCheck, StateRowsMarked, StateCorrection, StateAnswering };
    const std::vector<int> answerShown { StateAwaitingCheck, StateRowsMarked, StateCorrectAnswer,
        StateBetweenTasks };
    const std::vector<int> right { StateAwaitingCheck, StateRowsMarked, StateBetweenTasks };
    // allowed is the number of corrections. With 1 allowed, the first wrong hand-in prompts for a
    // correction and the second shows the answer, recorded as "wrong 1"; with 0 the answer is
    // shown at once.
    struct Case {
        int allowed;
        bool fixedAfterFirstPrompt;
        std::vector<std::vector<int>> answers; // the states after each hand-in
        const char* recorded;
    } cases[] = {
        { 0, false, { answerShown }, "wrong 0" }, { 1, false, { prompt, answerShown }, "wrong 1" },
        { 2, false, { prompt, prompt, answerShown }, "wrong 2" },
        { 2, true, { prompt, right }, "correct 1" }, // right after a correction counts as right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.allowed) + (c.fixedAfterFirstPrompt ? " fixed" : ""));
        OnFirstTask([&](TGapfillFormMain& f) {
            f.Context.Settings.LiczbaPoprawek = c.allowed;
            A::Tempo(f) = 1;
            Type("kotxlosalas"); // the second row is wrong
            for (std::size_t answer = 0; answer < c.answers.size(); ++answer) {
                // In the other cases nothing is typed here, and the same wrong answer is simply
                // handed in again. In this one u replaces the x of "xl": detection left the
                // letters in place and the cursor on 1,0.
                if (answer == 1 && c.fixedAfterFirstPrompt) {
                    EXPECT_EQ(Cursor(f), "1,0") << "the cursor waits in the first wrong row";
                    Type("u");
                }
                Press(VK_RETURN);
                EXPECT_EQ(TickThroughCheck(f), c.answers[answer]) << "answer " << answer;
            }
            // The cells are compared before Recorded() is called, because that ticks the training
            // on and the task would no longer be the same.
            if (c.answers.back() == answerShown) {
                EXPECT_EQ(Cells(f), "kot|ul|osa|las");
            }
            EXPECT_EQ(Recorded(f), c.recorded);
        });
        m_forms.reset();
        MakeForms();
    }
}

// The spoken cue: the speaker picture on the bar and Space say the answer of the cursor's
// row (or its sentence) in the Polish voice, each time counted on the task; without the
// setting, or without a sound device, the bar is as it always was.
TEST_F(InputTest, TheSpokenCueSaysTheCursorRowsAnswerOnRequest)
{
    SpeechSynth synth;
    ASSERT_EQ(synth.Problem(), "");
    // Speaks the text with the same kind of synthesizer and returns the length of the sound. The
    // tests below recognise a cue by its length, as the recorded requests are compared by
    // duration.
    auto length = [&](const char* utf8) {
        const std::vector<std::uint8_t> image = synth.Speak(utf8);
        return WaveSound::Decode(image.data(), image.size())->DurationMs();
    };
    struct Case {
        const char* name;
        bool on;
        bool sentence;
        bool device;
        std::vector<double> heardMs; // the cues heard: the picture clicked, then Space on row 1
    };
    const Case cases[] = {
        { "off", false, false, true, {} },
        { "the word", true, false, true, { length("kot"), length("ul") } },
        { "the sentence", true, true, true,
            { length("Na płocie siedzi kot"), length("Pszczoły mieszkają w ul") } },
        { "no sound device", true, false, false, {} },
    };
    for (const Case& c : cases) {
        // The options and the sound device are set before the training starts, since they decide
        // whether the bar gets a speaker picture at all.
        Panel().CkPodpowiedzSluchowa->SetChecked(c.on);
        Panel().CkCaleZdanie->SetChecked(c.sentence);
        Sounds().SetDeviceAvailable(c.device);
        OnFirstTask([&](TGapfillFormMain& f) {
            Sounds().Clear();
            TImage* speaker = A::Bar(f)->SpeakerImage();
            // The picture must exist exactly in the cases that expect cues; with the setting off
            // or no device it has to be missing, not merely hidden.
            ASSERT_EQ(speaker != nullptr, !c.heardMs.empty()) << c.name;
            if (speaker != nullptr) {
                EXPECT_TRUE(speaker->Visible()) << c.name;
                EXPECT_TRUE(m_backend->SaveScreenPng(
                    OutputPng(std::string("spoken_cue_") + (c.sentence ? "sentence" : "word"))));
                m_backend->ClickControl(*speaker);
            }
            // Three steps from 0,0 lead through 0,1 and 0,2 to 1,0. The click above spoke for row
            // 0, so Space now has to speak for row 1.
            for (int i = 0; i < 3; ++i)
                Press(VK_RIGHT); // to the first cell of row 1, "ul"
            Press(VK_SPACE);
            EXPECT_EQ(Cells(f), "___|__|___|___") << c.name << ": Space types nothing";
            std::vector<double> heard;
            for (const RecordingSoundPlayer::Request& r : Sounds().Requests()) {
                EXPECT_TRUE(r.async && r.played) << c.name;
                heard.push_back(r.durationMs);
            }
            // The synthesizer carries a little of one utterance into the next: the same
            // text may differ by a few samples.
            ASSERT_EQ(heard.size(), c.heardMs.size()) << c.name;
            for (std::size_t i = 0; i < heard.size(); ++i)
                EXPECT_NEAR(heard[i], c.heardMs[i], 10) << c.name << " cue " << i;
        });
        // Each cue heard is a spoken hint of the task in the training's journal.
        const nlohmann::json journal = nlohmann::json::parse(GapfillFormMain->Context.Journal.Text());
        // The picture and Space count alike, so two cues heard mean two spoken hints. The entry
        // has to be present, with 0, in the cases without cues too.
        EXPECT_EQ(journal["tasks"][0]["spokenHints"], c.heardMs.size()) << c.name;
    }
    // The last case switched the device off on the player shared through SoundPlayer::Current(),
    // so it is switched on again here.
    Sounds().SetDeviceAvailable(true);
    // Why the cue was not offered, said once.
    int said = 0;
    // Counts matching lines over all four trainings; only the one with the setting on and no
    // device may have written the message.
    for (const std::string& line : LogLines())
        said += line.find("Podpowiedź słuchowa niedostępna: no sound device (no audio device)")
            != std::string::npos;
    EXPECT_EQ(said, 1);
}

// A finger acts as the left mouse button, once: the window system's mouse events made of
// the same touch are left out (taken too, a key would type twice and NIE erase twice).
TEST_F(InputTest, AFingerOnACellAKeyOrABarButtonActsOnceAsTheLeftButton)
{
    Panel().CkLiteryNaEkranie->SetChecked(true);
    OnFirstTask([&](TGapfillFormMain& f) {
        TKbdPanel* keyboard = A::Keyboard(f);
        ASSERT_NE(keyboard, nullptr);
        m_backend->TapControl(*A::Letter(f, 0, 1));
        EXPECT_EQ(Cursor(f), "0,1") << "a cell";
        // The key is found by its label, so the test does not depend on the order of the keys. It
        // stays -1 if there is no k, and the ASSERT stops the body before it is used as an index.
        int k = -1;
        for (int i = 0; i < keyboard->VisibleKeys(); ++i) {
            if (keyboard->KeyLabel(i)->Caption() == "k")
                k = i;
        }
        ASSERT_GE(k, 0);
        m_backend->TapControl(*keyboard->Key(k));
        EXPECT_TRUE(keyboard->Focused()) << "a key of the on-screen keyboard";
        EXPECT_EQ(Cp1250ToUtf8(keyboard->CurrentLetter()), "k");
        // The tap types k into 0,1, gives up the keyboard's focus and moves the cursor to 0,2. A
        // second click made of the same touch would meet a cell without that focus and pull the
        // cursor back to 0,1.
        m_backend->TapControl(*A::Letter(f, 0, 1));
        EXPECT_EQ(Cells(f), "_k_|__|___|___") << "the cell takes the key chosen";
        EXPECT_EQ(Cursor(f), "0,2");
        // With smooth erasing a doubled press shows: once clears the empty 0,2 and stops at 0,1,
        // twice would also remove the k and end at 0,0.
        f.Context.Settings.PlynneKasowanie = true;
        m_backend->TapControl(*A::Bar(f)->PNie());
        EXPECT_EQ(Cells(f), "_k_|__|___|___") << "NIE: the empty cursor cell, once";
        EXPECT_EQ(Cursor(f), "0,1");

        // A second finger while the first still touches is not a click.
        const TLabel& first = *A::Letter(f, 2, 0);
        const TLabel& second = *A::Letter(f, 3, 0);
        // Touches are given in screen coordinates, so the middle of each cell is converted from
        // the cell's own.
        const TPoint a = first.ClientToScreen(TPoint(first.ClientWidth() / 2, first.ClientHeight() / 2));
        const TPoint b = second.ClientToScreen(TPoint(second.ClientWidth() / 2, second.ClientHeight() / 2));
        // The fingers overlap: the second goes down and up while the first is still held. The
        // cursor has to stay on the first finger's cell, 2,0, and not go to 3,0.
        m_backend->TouchDown(a.x, a.y, 1);
        m_backend->TouchDown(b.x, b.y, 2);
        m_backend->TouchUp(b.x, b.y, 2);
        m_backend->TouchUp(a.x, a.y, 1);
        EXPECT_EQ(Cursor(f), "2,0");

        m_backend->TapControl(*A::Bar(f)->PGotowe());
        EXPECT_EQ(f.Context.Task.Stan, StateAwaitingCheck) << "GOTOWE";
    });
}

namespace {

/// The form's picture as it stands, as PNG bytes.
std::string PictureAsItStands(TForm& form, const std::filesystem::path& file)
{
    // Saves the picture without painting first, so parts that were not repainted show up in the
    // bytes. Each call overwrites the file, so the caller has to keep the returned string to
    // compare two pictures.
    EXPECT_TRUE(form.Picture().WritePng(file.string()));
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// What input changes is painted again where it lies, and only there; after each step of
// typing, walking, erasing and handing in, the picture is what a whole paint makes: no cell,
// cursor frame or mark is left stale.
TEST_F(InputTest, AfterEveryStepThePictureIsWhatAWholePaintShows)
{
    const std::filesystem::path file = m_folders->Path("picture.png");
    // The steps build on each other, so their order matters. "kox" leaves the cursor on 1,0, and
    // the left arrow takes it back to the x at 0,2. The nine letters that follow then replace x
    // with t and fill the rest as ul, osa and laz, so the hand-in has three right rows and a wrong
    // one to mark.
    const std::pair<const char*, std::function<void()>> steps[] = {
        { "letters", [&] { Type("ko"); } },
        { "a wrong letter", [&] { Type("x"); } },
        { "backspace", [&] { Press(VK_BACK); } },
        { "to the next row", [&] { Press(VK_DOWN); } },
        { "back with the arrow", [&] { Press(VK_LEFT); } },
        { "the rest of the rows", [&] { Type("tulosalaz"); } },
        { "handed in", [&] { Press(VK_RETURN); } },
        { "the verdict ticks by", [&] { m_backend->Advance(2000); } },
    };
    OnFirstTask([&](TGapfillFormMain& f) {
        // Handles what is still waiting and paints the whole form once, so that the first step
        // starts from a picture known to be complete.
        Application->ProcessMessages();
        f.PaintPicture();
        for (const auto& [what, step] : steps) {
            SCOPED_TRACE(what);
            step();
            Application->ProcessMessages();
            // Has to be taken before PaintPicture(), which repaints everything and would hide a
            // stale part.
            const std::string partial = PictureAsItStands(f, file);
            f.PaintPicture();
            // Compares with == inside EXPECT_TRUE, because EXPECT_EQ would print both PNG files
            // into the log on a failure.
            EXPECT_TRUE(partial == PictureAsItStands(f, file)) << "a part of the screen was left stale";
        }
    });
}
