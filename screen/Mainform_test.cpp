#include "screen/Mainform.h"

#include "controlbar/ControlButton.h"
#include "controlbar/Infopanel.h"
#include "controlbar/Untcontrolpanel.h"
#include "screen/Kbdpanel.h"
#include "settings/Panelcont.h"
#include "testsupport/BarTestSupport.h"
#include "testsupport/MainformAccess.h"
#include "testsupport/ModuleForms.h"
#include "testsupport/PngPicture.h"
#include "testsupport/ShellFixture.h"
#include "testsupport/SourceFile.h"
#include "testsupport/TestJpeg.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TScreen.h"
#include "toolkit/TShape.h"
#include "toolkit/TTimer.h"
#include "toolkit/TUpDown.h"

#include <cstdio>
#include <functional>
#include <jpeglib.h>
#include <string>

namespace {

using A = MainformAccess;

constexpr std::uint32_t kCellColor = 15531007;       // RGB 255, 251, 236
constexpr std::uint32_t kPictureFrameColor = 0x8000; // RGB 0, 128, 0

/// The first task appears on the sixth tick of the start state.
constexpr std::int64_t kTaskShownMs = 6500;

/// A level of one group of four sentences and one single sentence, each with its picture.
std::string TwoExercises()
{
    return Utf8ToCp1250("POZIOM 1\n"
                        "CWICZENIE 4 kot / rudy kot\n"
                        "1. Na parapecie śpi rudy ... kot\n"
                        "2. Sąsiadka szuka swojego ... kota\n"
                        "3. Daj ... trochę mleka. kotu\n"
                        "4. W ogrodzie bawią się dwa ... koty\n"
                        "POJEDYNCZE 1 lew / groźny lew\n"
                        "1. W zoo ryczy groźny ... lew\n");
}

/// A level of two groups of four sentences, the cat's and the house's.
std::string TwoGroups()
{
    return Utf8ToCp1250("POZIOM 1\n"
                        "CWICZENIE 4 kot / kot\n"
                        "1. Na parapecie śpi rudy ... kot\n"
                        "2. Sąsiadka szuka swojego ... kota\n"
                        "3. Daj ... trochę mleka. kotu\n"
                        "4. W ogrodzie bawią się dwa ... koty\n"
                        "CWICZENIE 4 dom / dom\n"
                        "1. Mieszkamy w starym ... domu\n"
                        "2. Obok lasu stoi nowy ... dom\n"
                        "3. Wracam do ... po pracy. domu\n"
                        "4. Przy tej ulicy są niskie ... domy\n");
}

/// `levels` levels of one single sentence each, every one the lion's.
std::string SingleSentenceLevels(int levels)
{
    std::string text;
    for (int level = 1; level <= levels; ++level)
        text += "POZIOM " + std::to_string(level) + "\nPOJEDYNCZE 1 lew / lew\n1. W zoo ryczy ... lew\n";
    return Utf8ToCp1250(text);
}

/// What the screen shows of a rectangle of a control, in screen pixels.
TRect OnScreen(const TControl& control)
{
    TPoint origin = control.ClientToScreen(TPoint(0, 0));
    return TRect(origin.x, origin.y, origin.x + control.Width(), origin.y + control.Height());
}

/// A screen picture written by the test, decoded once for many pixel reads.
class Shot {
public:
    explicit Shot(const std::string& path)
        : m_png(path)
    {
    }

    /// The colour (0x00BBGGRR) at x, y, or 0xFFFFFFFF outside the picture.
    std::uint32_t Pixel(int x, int y) const { return m_png.At(x, y); }

    /// Pixels of rect much darker than the cell colour: drawn text.
    int DarkPixels(const TRect& rect) const
    {
        int dark = 0;
        for (int y = rect.Top; y < rect.Bottom; ++y) {
            for (int x = rect.Left; x < rect.Right; ++x) {
                const std::uint32_t p = Pixel(x, y);
                if ((p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF) < 200)
                    ++dark;
            }
        }
        return dark;
    }

    /// Rows of rect holding text (a pixel much darker than the cell colour): its height.
    int InkHeight(const TRect& rect) const
    {
        int first = -1;
        int last = -1;
        for (int y = rect.Top; y < rect.Bottom; ++y) {
            if (DarkPixels(TRect(rect.Left, y, rect.Right, y + 1)) == 0)
                continue;
            first = first < 0 ? y : first;
            last = y;
        }
        return first < 0 ? 0 : last - first + 1;
    }

    int Width() const { return m_png.Width(); }
    int Height() const { return m_png.Height(); }

private:
    PngPicture m_png;
};

class MainformTest : public ShellFixture {
protected:
    std::optional<ModuleForms> m_forms;

    void TearDown() override
    {
        m_forms.reset();
        m_backend->SetScreenSize(1920, 1080);
        ShellFixture::TearDown();
    }

    /// Writes the archive with the material and the pictures of the cat and the lion.
    void WriteTaskArchive(const std::string& material)
    {
        TestArchive archive;
        archive.Add("kol_Gapfill.txt", material);
        archive.Add("fot\\kot.jpg", ReadSourceFile("assets/pictures/kot.jpg"));
        archive.Add("fot\\lew.jpg", ReadSourceFile("assets/pictures/lew.jpg"));
        archive.Write((m_root / "kol_Gapfill.dat").string());
    }

    /// Makes the forms; the settings panel starts with every aid and letter hint off.
    TGapfillPanelForm& Init(int width = 1920, int height = 1080)
    {
        m_backend->SetScreenSize(width, height);
        m_forms.emplace();
        EXPECT_FALSE(GapfillFormMain->MaterialFailed);
        GapfillFormMain->HostCallback = &Receive;
        TGapfillPanelForm& panel = *GapfillPanelForm;
        for (TCheckBox* ck : { panel.CkLitera, panel.CkPierwszaSylaba, panel.CkBrakujaceLitery,
                 panel.CkLiteryNaEkranie, panel.CkBrakujaceSamogloski, panel.CkRozsypankaLiterowa })
            ck->SetChecked(false);
        panel.RBGrupy->SetChecked(true);
        panel.CkObrazek->SetChecked(true);
        return panel;
    }

    /// Shows the exercise form, runs look(form) while the first task is on the screen, then
    /// ends the training with Esc twice.
    void RunFirstTask(const std::function<void(TGapfillFormMain&)>& look)
    {
        RunFirstTaskAt(kTaskShownMs, look);
    }

    /// The same, looking at `ms` after the show.
    void RunFirstTaskAt(std::int64_t ms, const std::function<void(TGapfillFormMain&)>& look)
    {
        // By value: a training that ends before `ms` leaves the call queued past this frame.
        m_backend->Schedule(ms, [this, look] {
            look(*GapfillFormMain);
            m_backend->Press(VK_ESCAPE);
            m_backend->Press(VK_ESCAPE);
        });
        ModuleForms::ShowTraining();
        EXPECT_FALSE(GapfillFormMain->Visible());
    }

    std::string Snapshot(const std::string& name)
    {
        std::string path = bartest::OutputPath("mainform_" + name + ".png");
        EXPECT_TRUE(m_backend->SaveScreenPng(path));
        return path;
    }
};

/// Checks the cells of every row in use on the picture: exactly `letters` boxes shown, each
/// with its cell colour inside; the given ones carry their letter, drawn.
void ExpectCells(TGapfillFormMain& f, const Shot& png, int row, const std::string& givenUtf8, int letters)
{
    SCOPED_TRACE("row " + std::to_string(row));
    const AnsiString given = Utf8ToCp1250(givenUtf8);
    for (int c = 0; c < TGapfillFormMain::GridCells; ++c) {
        TShape* box = A::Box(f, row, c);
        ASSERT_NE(box, nullptr);
        if (c >= letters) {
            EXPECT_FALSE(box->Visible()) << "cell " << c;
            continue;
        }
        ASSERT_TRUE(box->Showing()) << "cell " << c;
        TRect r = OnScreen(*box);
        // Inside the border above or below the letter; the cursor frame of a neighbouring
        // cell may cover one of the two.
        const int x = r.Left + r.Width() / 2;
        EXPECT_TRUE(png.Pixel(x, r.Top + 4) == kCellColor || png.Pixel(x, r.Bottom - 5) == kCellColor)
            << "cell " << c;
        TLabel* letter = A::Letter(f, row, c);
        const bool isGiven = c < static_cast<int>(given.size()) && given[c] != '_';
        EXPECT_EQ(letter->Caption(), isGiven ? given.substr(c, 1) : "") << "cell " << c;
        EXPECT_EQ(f.Context.Task.CzyOdkryta(row, c), isGiven) << "cell " << c;
        if (isGiven) {
            EXPECT_GT(png.DarkPixels(OnScreen(*letter)), 10) << "the given letter is not drawn in cell " << c;
        }
    }
}

/// The keys the keyboard shows, by their labels, and that each one is drawn on its face.
std::string ShownKeys(TGapfillFormMain& f, const Shot& png)
{
    TKbdPanel* keyboard = A::Keyboard(f);
    if (keyboard == nullptr)
        return "no keyboard";
    std::string keys;
    for (int i = 0; i < KbdKeyCount; ++i) {
        if (!keyboard->Key(i)->Showing())
            continue;
        keys += Cp1250ToUtf8(keyboard->KeyLabel(i)->Caption());
        TRect r = OnScreen(*keyboard->Key(i));
        EXPECT_TRUE(r.Left >= 0 && r.Right <= Screen->Width()) << "key " << i << " is off the screen";
        EXPECT_GT(png.DarkPixels(OnScreen(*keyboard->KeyLabel(i))), 5)
            << "key " << i << " has no letter drawn";
    }
    return keys;
}

struct ScreenCase {
    const char* Name;
    std::function<void(TGapfillPanelForm&)> Set;
    /// Per row, the letters given in advance ('_' for a cell to type), and the cell counts.
    std::vector<std::pair<std::string, int>> Rows;
    /// The labels of the keys shown, in order, or "no keyboard".
    std::string Keys;
};

TEST_F(MainformTest, EveryAidShowsItsTaskAtBothScreenSizes)
{
    const ScreenCase cases[] = {
        { "group_no_aids", [](TGapfillPanelForm&) {}, { { "", 3 }, { "", 4 }, { "", 4 }, { "", 4 } },
            "no keyboard" },
        { "single_sentence", [](TGapfillPanelForm& p) { p.RBPojedyncze->SetChecked(true); }, { { "", 3 } },
            "no keyboard" },
        { "first_syllable", [](TGapfillPanelForm& p) { p.CkPierwszaSylaba->SetChecked(true); },
            { { "k", 3 }, { "ko", 4 }, { "ko", 4 }, { "ko", 4 } }, "no keyboard" },
        { "missing_vowels", [](TGapfillPanelForm& p) { p.CkBrakujaceSamogloski->SetChecked(true); },
            { { "k_t", 3 }, { "k_t_", 4 }, { "k_t_", 4 }, { "k_t_", 4 } }, "aeiouyąęó" },
        { "letter_scramble", [](TGapfillPanelForm& p) { p.CkRozsypankaLiterowa->SetChecked(true); },
            { { "", 3 }, { "", 4 }, { "", 4 }, { "", 4 } }, "kot" },
        { "full_keyboard", [](TGapfillPanelForm& p) { p.CkLiteryNaEkranie->SetChecked(true); },
            { { "", 3 }, { "", 4 }, { "", 4 }, { "", 4 } }, "abcdefghijklłmnoprstuwyząćęńóśźż" },
    };
    const std::pair<int, int> sizes[] = { { 1920, 1080 }, { 1024, 768 } };
    WriteTaskArchive(TwoExercises());
    for (const auto& [width, height] : sizes) {
        for (const ScreenCase& c : cases) {
            const std::string name
                = std::string(c.Name) + "_" + std::to_string(width) + "x" + std::to_string(height);
            SCOPED_TRACE(name);
            c.Set(Init(width, height));
            RunFirstTask([&](TGapfillFormMain& f) {
                ASSERT_EQ(f.Context.Task.Stan, StateAnswering);
                const Shot png(Snapshot(name));
                EXPECT_EQ(f.Context.Task.LiczbaZdan(), static_cast<int>(c.Rows.size()));
                for (std::size_t r = 0; r < c.Rows.size(); ++r)
                    ExpectCells(f, png, static_cast<int>(r), c.Rows[r].first, c.Rows[r].second);
                EXPECT_EQ(ShownKeys(f, png), c.Keys);
                if (f.Context.Settings.Samogloski) {
                    EXPECT_NEAR(f.PParent->Left() + A::Keyboard(f)->KeysWidth() / 2, width / 2, 1)
                        << "the vowels stand in the middle";
                }

                // The picture in its green frame, the cursor on the first cell to type, the
                // answer buttons on the bar below the task.
                EXPECT_TRUE(f.Image->Showing());
                TRect frame = OnScreen(*A::RamkaObrazka(f));
                EXPECT_EQ(png.Pixel(frame.Left + 3, frame.Top + frame.Height() / 2), kPictureFrameColor);
                EXPECT_TRUE(A::CurFrame(f)->Showing());
                ControlPanel* bar = A::Bar(f);
                EXPECT_TRUE(bar->PTak()->Showing());
                EXPECT_TRUE(bar->PNie()->Showing());
                EXPECT_GE(bar->Top(), OnScreen(*A::Box(f, static_cast<int>(c.Rows.size()) - 1, 0)).Bottom);
            });
            m_forms.reset();
        }
    }
}

TEST_F(MainformTest, TheTaskComesOnTheSixthTickAfterTheInstruction)
{
    WriteTaskArchive(TwoExercises());
    Init();
    for (std::int64_t ms : { 1000, 5500 }) {
        m_backend->Schedule(ms, [ms] {
            SCOPED_TRACE(ms);
            EXPECT_EQ(GapfillFormMain->Context.Task.Stan, StateStart);
            EXPECT_FALSE(GapfillFormMain->CenterPanel->Visible());
            EXPECT_EQ(Cp1250ToUtf8(GapfillFormMain->LInfo->Caption()), "Proszę wpisać brakujące litery.");
            EXPECT_TRUE(GapfillFormMain->LInfo->Showing());
        });
    }
    RunFirstTask([&](TGapfillFormMain& f) {
        EXPECT_TRUE(f.CenterPanel->Showing());
        EXPECT_EQ(f.LInfo->Caption(), "");
        EXPECT_EQ(Cp1250ToUtf8(A::RowLabel(f, 0)->Caption()), "Na parapecie śpi rudy ");
        EXPECT_EQ(A::Losowane(f)[0], 1) << "the group exercise is marked drawn";
        EXPECT_EQ(A::Losowane(f)[1], 1) << "the single sentence does not fit group mode";
    });
    ASSERT_EQ(s_received.size(), 1u);
    EXPECT_EQ(s_received[0].Record.UsrBreak, 1);
    EXPECT_EQ(s_received[0].Record.Total, 0) << "a task cut short by Esc is not recorded";
}

TEST_F(MainformTest, ThePictureIsLookedUpUnderVFirstThenUnderFotAndFillsItsSquare)
{
    // A wide red picture under "v:\", a tall blue one under "fot\": the first wins when
    // there. Either is scaled up into the square, keeping its shape, in the middle of it.
    for (const bool withV : { true, false }) {
        SCOPED_TRACE(withV ? "v:\\ and fot\\" : "fot\\ only");
        TestArchive archive;
        archive.Add("kol_Gapfill.txt", SingleSentenceLevels(1));
        archive.Add("fot\\lew.jpg", SolidJpeg(30, 40, 0, 0, 255));
        if (withV)
            archive.Add("v:\\lew.jpg", SolidJpeg(40, 30, 255, 0, 0));
        archive.Write((m_root / "kol_Gapfill.dat").string());
        Init().RBPojedyncze->SetChecked(true);
        RunFirstTask([&](TGapfillFormMain& f) {
            const Shot png(Snapshot(withV ? "picture_v" : "picture_fot"));
            const CPolozenia& square = A::PictureRect(f);
            const TRect shown = f.Image->DestRect();
            const int longSide = withV ? shown.Width() : shown.Height();
            const int shortSide = withV ? shown.Height() : shown.Width();
            EXPECT_EQ(longSide, square.Width);
            EXPECT_NEAR(shortSide, square.Width * 3 / 4, 1);
            const TPoint centre = f.Image->ClientToScreen(
                TPoint(shown.Left + shown.Width() / 2, shown.Top + shown.Height() / 2));
            EXPECT_EQ(centre.x, OnScreen(*f.Image).Left + square.Width / 2);
            const std::uint32_t p = png.Pixel(centre.x, centre.y);
            const int red = p & 0xFF;
            const int blue = (p >> 16) & 0xFF;
            EXPECT_GT(withV ? red : blue, 200) << std::hex << p;
            EXPECT_LT(withV ? blue : red, 60) << std::hex << p;
        });
        m_forms.reset();
    }
}

TEST_F(MainformTest, TheCaptionFitsThePictureAndIsLeftOutFromLevelTwenty)
{
    WriteTaskArchive(SingleSentenceLevels(21));
    for (const int level : { 19, 20, 21 }) {
        SCOPED_TRACE(level);
        TGapfillPanelForm& panel = Init();
        panel.RBPojedyncze->SetChecked(true);
        panel.CkPodpisObrazka->SetChecked(true);
        panel.UDPoziom->SetPosition(level);
        panel.EPoziom->SetText(IntToStr(level));
        RunFirstTask([&](TGapfillFormMain& f) {
            const bool shown = level < 20;
            EXPECT_EQ(f.LWyraz->Showing(), shown);
            EXPECT_TRUE(f.Context.Settings.PodpisObr) << "the setting itself stays for later tasks";
            if (!shown)
                return;
            Snapshot("caption");
            const CPolozenia& picture = A::PictureRect(f);
            EXPECT_EQ(f.LWyraz->Caption(), " lew ");
            EXPECT_LE(f.LWyraz->Width(), picture.Width - 10);
            EXPECT_EQ(f.LWyraz->Top() + f.LWyraz->Height(), picture.Top + picture.Height);
        });
        m_forms.reset();
    }
}

TEST_F(MainformTest, TheDrawnLevelAndPaceGoBackIntoTheSettingsPanel)
{
    WriteTaskArchive(SingleSentenceLevels(3));
    TGapfillPanelForm& panel = Init();
    panel.RBPojedyncze->SetChecked(true);
    panel.UDPoziom->SetPosition(3);
    panel.EPoziom->SetText("3");
    panel.CBSzybkosc->SetItemIndex(2);
    RunFirstTask([&](TGapfillFormMain& f) {
        EXPECT_EQ(f.Context.Settings.Poziom, 2);
        panel.EPoziom->SetText("1");
        panel.CBSzybkosc->SetItemIndex(0);
        // Level 3 is used up without an answer: the level goes down, and the panel shows
        // the level the next task came from, so the next training starts there.
        ASSERT_TRUE(A::NextTask(f));
        EXPECT_EQ(f.Context.Settings.Poziom, 1);
        EXPECT_EQ(panel.UDPoziom->Position(), 2);
        EXPECT_EQ(panel.EPoziom->Text(), "2");
        EXPECT_EQ(panel.CBSzybkosc->ItemIndex(), 2);
    });
}

TEST_F(MainformTest, NoTaskAtAllEndsTheTrainingInsteadOfWaitingOnAnEmptyScreen)
{
    // Group mode over a level of single sentences only: nothing can ever be drawn.
    WriteTaskArchive(SingleSentenceLevels(1));
    Init();
    m_backend->Schedule(kTaskShownMs, [&] {
        EXPECT_EQ(GapfillFormMain->Context.Task.Stan, StateEnd);
        EXPECT_EQ(GapfillFormMain->LInfo->Caption(), "KONIEC TRENINGU");
        EXPECT_TRUE(GapfillFormMain->LInfo->Showing());
    });
    m_backend->SetLoopLimitMs(60'000);
    ModuleForms::ShowTraining();
    EXPECT_FALSE(GapfillFormMain->Visible()) << "the end screen closes by itself";
    EXPECT_EQ(s_received.size(), 1u);
}

TEST_F(MainformTest, AResizeAbandonsTheTaskAndTheNextComesWhenTheCountdownRunsOut)
{
    WriteTaskArchive(TwoGroups());
    Init();
    m_backend->Schedule(kTaskShownMs, [&] {
        TGapfillFormMain& f = *GapfillFormMain;
        f.Context.Task.Odliczanie = 1;
        f.SetBounds(0, 0, 1024, 768);
        EXPECT_EQ(f.Context.Task.Stan, StateStart);
        EXPECT_FALSE(f.LWyraz->Visible());
    });
    // Two more ticks run the countdown below zero; the task is drawn again.
    m_backend->Schedule(
        kTaskShownMs + 1000, [&] { EXPECT_EQ(GapfillFormMain->Context.Task.Stan, StateStart); });
    RunFirstTaskAt(kTaskShownMs + 2000, [&](TGapfillFormMain& f) {
        EXPECT_EQ(f.Context.Task.Stan, StateAnswering);
        EXPECT_TRUE(f.CenterPanel->Showing());
    });
}

TEST_F(MainformTest, TheLetterScrambleOffersWhatTheRowStillNeeds)
{
    struct Typed {
        const char* Cells; ///< the captions of cells 0..2 of row 0 ('.' empty)
        const char* Descriptor;
        bool PoolEmpty;
    };
    const Typed cases[] = {
        { "...", " k; o; t; ", false },
        { "k..", " o; t; ", false },
        { "t..", " k; o; ", false },    // a letter of the word in the wrong cell is used all the same
        { "x..", " k; o; t; ", false }, // one the word lacks changes nothing
        { "K..", " o; t; ", false },    // counted ignoring case
        { "kot", " ", true },
    };
    WriteTaskArchive(TwoExercises());
    Init().CkRozsypankaLiterowa->SetChecked(true);
    RunFirstTask([&](TGapfillFormMain& f) {
        ASSERT_NE(A::Keyboard(f), nullptr);
        for (const Typed& c : cases) {
            SCOPED_TRACE(c.Cells);
            for (int i = 0; i < 3; ++i)
                A::Letter(f, 0, i)->SetCaption(c.Cells[i] == '.' ? "" : std::string(1, c.Cells[i]));
            A::UpdateKeyboardLetters(f, 0);
            EXPECT_EQ(A::Keyboard(f)->Letters(), c.Descriptor);
            EXPECT_EQ(A::PoolEmpty(f), c.PoolEmpty);
            if (c.Cells == std::string("...")) {
                // The keys stand centred under the gap of their row.
                TLabel* before = A::RowLabel(f, 0);
                const int gapCentre = (before->Left() + before->Width() + A::SuffixLabel(f, 0)->Left()) / 2;
                EXPECT_NEAR(f.PParent->Left() + A::Keyboard(f)->KeysWidth() / 2, gapCentre, 1);
            }
        }
    });
}

TEST_F(MainformTest, EveryShowRebuildsTheTrainingsControlsAndEveryCloseFreesThem)
{
    WriteTaskArchive(TwoExercises());
    TGapfillPanelForm& panel = Init();
    panel.CkLiteryNaEkranie->SetChecked(true);
    const int components = GapfillFormMain->ComponentCount();
    const int applicationComponents = Application->ComponentCount();
    for (int training = 0; training < 2; ++training) {
        SCOPED_TRACE(training);
        RunFirstTask([&](TGapfillFormMain& f) {
            EXPECT_NE(A::Bar(f), nullptr);
            EXPECT_NE(A::Keyboard(f), nullptr);
            EXPECT_NE(A::Letter(f, 3, 14), nullptr);
            EXPECT_EQ(A::Losowane(f)[0], 1);
        });
        TGapfillFormMain& f = *GapfillFormMain;
        EXPECT_EQ(A::Bar(f), nullptr);
        EXPECT_EQ(A::Keyboard(f), nullptr);
        EXPECT_EQ(A::Letter(f, 0, 0), nullptr);
        EXPECT_EQ(A::RamkaObrazka(f), nullptr);
        EXPECT_EQ(f.ComponentCount(), components);
        EXPECT_EQ(Application->ComponentCount(), applicationComponents);
        EXPECT_FALSE(f.TimerSec->Enabled());
        EXPECT_FALSE(f.TimerTics->Enabled());
    }
    EXPECT_EQ(s_received.size(), 2u);
}

} // namespace

namespace {

/// What the picture shows of a control: its rectangle in the picture's pixels, which a
/// form painted at a scale covers with that many pixels a unit.
TRect InPicture(const TControl& control, const Shot& png, const TForm& form)
{
    const TRect r = OnScreen(control);
    const double k = static_cast<double>(png.Width()) / form.Width();
    return TRect(int(r.Left * k), int(r.Top * k), int(r.Right * k), int(r.Bottom * k));
}

} // namespace

TEST_F(MainformTest, KeepsTheProportionsOfTheDesignScreenOnALargerOne)
{
    struct Proportions {
        double letterToCell = 0;
        double sentenceToScreen = 0;
    };
    struct Size {
        int width, height;
        Proportions seen;
    };
    Size sizes[] = { { 1920, 1080, {} }, { 3840, 2160, {} } };
    for (Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        // One group of sentences: the same task on both screens.
        WriteTaskArchive(TwoExercises());
        Init(size.width, size.height);
        RunFirstTask([&](TGapfillFormMain& f) {
            ASSERT_EQ(Cp1250ToUtf8(A::RowLabel(f, 0)->Caption()), "Na parapecie śpi rudy ");
            m_backend->TypeText("k");
            const std::string name
                = "scale_" + std::to_string(size.width) + "x" + std::to_string(size.height);
            const Shot png(Snapshot(name));
            ASSERT_EQ(png.Width(), size.width) << "the picture has the screen's pixels";
            ASSERT_EQ(png.Height(), size.height);
            ASSERT_EQ(A::Letter(f, 0, 0)->Caption(), "k");
            const TRect cell = InPicture(*A::Box(f, 0, 0), png, f);
            const TRect letter = InPicture(*A::Letter(f, 0, 0), png, f);
            const TRect sentence = InPicture(*A::RowLabel(f, 0), png, f);
            size.seen.letterToCell = double(png.InkHeight(letter)) / cell.Height();
            size.seen.sentenceToScreen = double(png.InkHeight(sentence)) / png.Height();
            // The pause summary stands in the middle of the form's own units.
            const InfoPanel& summary = *A::Summary(f);
            EXPECT_NEAR(summary.Left() + summary.Width() / 2, f.Width() / 2, 1);
        });
        m_forms.reset();
        EXPECT_GT(size.seen.letterToCell, 0.2);
        EXPECT_GT(size.seen.sentenceToScreen, 0.01);
    }
    EXPECT_NEAR(sizes[1].seen.letterToCell / sizes[0].seen.letterToCell, 1.0, 0.05);
    EXPECT_NEAR(sizes[1].seen.sentenceToScreen / sizes[0].seen.sentenceToScreen, 1.0, 0.05);
}
