/*
 * Checks the control bar on a headless form: where its children land, which buttons a layout
 * builds, how they are hidden and restored, which colours and font sizes they take, and what the
 * rendered pixels show. Apart from the tempo dialog's test, a test makes a bar, calls BuildLayout
 * and reads the controls back through the accessors. Info mode and high contrast are set before
 * BuildLayout, texts and the clock's fraction after it, once there are labels and a clock to take
 * them. The picture tests then show the form, save it as a PNG and sample pixels. Control colours
 * are written as 0x00BBGGRR, so 0x0000FF is red.
 */
#include "controlbar/Untcontrolpanel.h"

#include "controlbar/Cclockmsz.h"
#include "controlbar/ControlButton.h"
#include "testsupport/BarTestSupport.h"
#include "testsupport/PngPicture.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

using namespace bartest;

namespace {

// The bar stands at the bottom of a form of its own width: at the default form height of 768, a
// bar 96 high has its top at 768 - 96 = 672. The form is passed to the bar as its owner, so
// nothing here deletes the bar.
struct Bar {
    HeadlessForm host;
    ControlPanel* bar;

    Bar(int width, int height, int formHeight = 768)
        : host(width, formHeight)
    {
        bar = new ControlPanel(host.form.get(), WriteClockArchive("zap_bar_test.dat"));
        bar->SetParent(host.form.get());
        bar->SetBounds(0, formHeight - height, width, height);
    }
};

// Position and size as one value, so that a single EXPECT_EQ compares all four numbers and a
// failure shows the whole rectangle.
struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};

Box boxOf(const TControl* c)
{
    return { c->Left(), c->Top(), c->Width(), c->Height() };
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Box;
// without it a failed comparison would print raw bytes.
std::ostream& operator<<(std::ostream& os, const Box& b)
{
    return os << "(" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << ")";
}

} // namespace

// The expected boxes keep some rules for all sizes. PGotowe is centred: (1024 - 146) / 2 = 439.
// PTak starts about a hundredth of the width to its right: 439 + 146 + 10 = 595. PNie ends level
// with PGotowe: 52 + 40 = 6 + 86 = 92. The share and the presence of the clock leave the buttons
// where they are, as the first three cases show.
TEST(ControlPanelLayout10, PlacesButtonsAndClockByTheBarsSize)
{
    struct Case {
        int w, h, share;
        bool clock;
        // clockBox is compared only when clock is true; the case without a clock leaves it empty.
        Box done, yes, no, clockBox;
    };
    const Case cases[] = {
        { 1024, 96, 40, true, { 439, 6, 146, 86 }, { 595, 6, 128, 40 }, { 595, 52, 128, 40 },
            { 911, 5, 88, 88 } },
        { 1024, 96, 30, false, { 439, 6, 146, 86 }, { 595, 6, 128, 40 }, { 595, 52, 128, 40 }, {} },
        // A share below 10 counts as 10.
        { 1024, 96, 5, true, { 439, 6, 146, 86 }, { 595, 6, 128, 40 }, { 595, 52, 128, 40 },
            { 976, 5, 41, 41 } },
        // 50 x 0.06f truncates to 2 (the clock's top), and 100 x 0.42 to 41.
        { 800, 50, 40, true, { 343, 3, 114, 43 }, { 465, 3, 100, 20 }, { 465, 26, 100, 20 },
            { 734, 2, 46, 46 } },
        { 1280, 100, 40, true, { 549, 6, 182, 88 }, { 743, 6, 160, 41 }, { 743, 53, 160, 41 },
            { 1157, 5, 92, 92 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " share " << c.share);
        Bar b(c.w, c.h);
        b.bar->BuildLayout(10, false, c.clock, c.share, true, true);
        // An ASSERT, because the lines below dereference the buttons.
        ASSERT_NE(b.bar->PGotowe(), nullptr);
        EXPECT_EQ(boxOf(b.bar->PGotowe()), c.done);
        EXPECT_EQ(boxOf(b.bar->PTak()), c.yes);
        EXPECT_EQ(boxOf(b.bar->PNie()), c.no);
        EXPECT_EQ(b.bar->RightSharePercent(), c.share < 10 ? 10 : c.share);
        if (c.clock) {
            ASSERT_NE(b.bar->Clock(), nullptr);
            EXPECT_EQ(boxOf(b.bar->Clock()), c.clockBox);
        } else {
            EXPECT_EQ(b.bar->Clock(), nullptr);
        }
        EXPECT_EQ(b.bar->PDalej(), nullptr);
        EXPECT_EQ(b.bar->PGotowe()->Caption(), "GOTOWE");
        EXPECT_EQ(b.bar->PGotowe()->Name(), "PGotowe");
    }
}

// Walks the bar's children and compares the names of the buttons found with the list for the
// layout. The speaker flag matters beyond its image: layout 8 gains PNext with it, while layout 1
// keeps the same three buttons.
TEST(ControlPanelLayout, EveryLayoutBuildsItsButtonsAndOthersNothing)
{
    struct Case {
        int layout;
        bool speaker;
        std::vector<const char*> names;
    };
    const Case cases[] = {
        { 0, false, { "PTak", "PNie", "PGotowe" } },
        { 1, true, { "PTak", "PNie", "PGotowe" } },
        { 2, false, { "PDalej" } },
        { 4, false, { "PDalej", "PMinalCzas" } },
        { 7, false, { "PDobrze", "PZle", "PMinalCzas" } },
        { 8, false, { "PDobrze", "PZle", "PMinalCzas" } },
        { 8, true, { "PDobrze", "PZle", "PMinalCzas", "PNext" } },
        { 11, false, { "PMinalCzas", "PDobrze", "PZle" } },
        { 12, false, { "PDalej" } },
        { 13, true, { "PMinalCzas", "PDobrze", "PZle", "PNext" } },
        { 14, false, { "PDalej", "PMinalCzas" } },
        { 15, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        Bar b(1024, 96);
        b.bar->BuildLayout(c.layout, c.speaker, true, 40, true, true);
        std::vector<std::string> built;
        for (int i = 0; i < b.bar->ControlCount(); ++i) {
            // The info box, the clock and the images are children too; the cast leaves just the
            // buttons.
            auto* button = dynamic_cast<ControlButton*>(b.bar->Controls(i));
            if (!button)
                continue;
            built.push_back(button->Name());
            EXPECT_GT(button->Width(), 0);
            EXPECT_GE(button->Left(), 0);
            EXPECT_LE(button->Left() + button->Width(), 1024);
        }
        std::vector<std::string> expected(c.names.begin(), c.names.end());
        // Both lists are sorted, so the order in which a layout creates its buttons is not part of
        // the check.
        std::sort(built.begin(), built.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(built, expected);
        // Layout 15 is the one case beyond 14: it builds no button, no info box and no speaker
        // image.
        EXPECT_EQ(b.bar->PanelInfo() != nullptr, c.layout <= 14);
        EXPECT_EQ(b.bar->SpeakerImage() != nullptr, c.speaker && c.layout <= 14);
    }
}

// Tag is the mark that separates a control hidden on purpose from one hidden only while a status
// shows. RestoreControls(false) leaves marked controls hidden; RestoreControls(true) shows them as
// well and clears the mark to 0.
TEST(ControlPanelStatus, HidesControlsAndRestoresByTheirMarks)
{
    Bar b(1024, 96);
    b.bar->BuildLayout(10, false, true, 40, true, true);
    b.bar->HideClock();
    b.bar->SetButtonVisible(false, "PTak");
    EXPECT_EQ(b.bar->PTak()->Tag(), 1);
    // A name that no button has must simply be ignored.
    b.bar->SetButtonVisible(false, "Nothing");

    // Status 5 still makes a label but leaves no child of the bar visible, whereas status 3 in the
    // next test has to show its label.
    b.bar->ShowStatus(5);
    ASSERT_NE(b.bar->StatusLabel(), nullptr);
    for (int i = 0; i < b.bar->ControlCount(); ++i)
        EXPECT_FALSE(b.bar->Controls(i)->Visible()) << b.bar->Controls(i)->Name();

    b.bar->RestoreControls(false);
    EXPECT_EQ(b.bar->StatusLabel(), nullptr);
    EXPECT_TRUE(b.bar->PGotowe()->Visible());
    EXPECT_TRUE(b.bar->PNie()->Visible());
    EXPECT_FALSE(b.bar->PTak()->Visible());
    EXPECT_FALSE(b.bar->Clock()->Visible());

    b.bar->RestoreControls(true);
    EXPECT_TRUE(b.bar->PTak()->Visible());
    EXPECT_TRUE(b.bar->Clock()->Visible());
    EXPECT_EQ(b.bar->Clock()->Tag(), 0);
    EXPECT_EQ(b.bar->PTak()->Tag(), 0);

    // Showing a button by name also clears its mark, so hiding and showing it leaves nothing for a
    // later restore to trip over.
    b.bar->SetButtonVisible(false, "PTak");
    b.bar->SetButtonVisible(true, "PTak");
    EXPECT_TRUE(b.bar->PTak()->Visible());
    EXPECT_EQ(b.bar->PTak()->Tag(), 0);
}

TEST(ControlPanelStatus, SizesTheTextOnTheLongestUsualMessage)
{
    Bar b(1024, 96);
    b.bar->BuildLayout(10, false, true, 40, true, true);
    b.bar->ShowStatus(3);
    TLabel* label = b.bar->StatusLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->Visible());
    EXPECT_EQ(label->Caption(), Utf8ToCp1250("PROSZĘ POPRAWIĆ"));
    // The text may take 1 - 7 * 0.06 = 0.58 of the bar each way: 1024 * 0.58 = 593.92 gives 593,
    // and 96 * 0.58 = 55.68 gives 55.
    const int widthLimit = int(1024 - 7 * 0.06f * 1024);
    const int heightLimit = int(96 - 7 * 0.06f * 96);
    EXPECT_TRUE(label->Width() < widthLimit || label->Height() < heightLimit);
    const int size = label->Font().Size();
    // One size up, at least one dimension must reach its limit, which together with the check
    // above pins the size from both sides.
    label->Font().SetSize(size + 1);
    EXPECT_FALSE(label->Width() < widthLimit && label->Height() < heightLimit) << "one point more still fits";
    // The chosen size has to be back before the centring checks, which use the label's current
    // width and height.
    label->Font().SetSize(size);
    EXPECT_EQ(label->Left(), (1024 - label->Width()) / 2);
    EXPECT_EQ(label->Top(), (96 - label->Height()) / 2);
    EXPECT_TRUE(label->Font().Style().Contains(fsBold));

    // DOBRZE is much shorter but must get the same size, so the size comes from the long message
    // and not from the caption shown. The label is fetched again, so the test does not depend on
    // ShowStatus keeping the same object.
    b.bar->ShowStatus(0);
    EXPECT_EQ(b.bar->StatusLabel()->Caption(), "DOBRZE");
    EXPECT_EQ(b.bar->StatusLabel()->Font().Color(), 0x008000u);
    EXPECT_EQ(b.bar->StatusLabel()->Font().Size(), size);
}

// SetClickHandler returns the button it attached to, or null when the index has no button in this
// layout: 7 is PGotowe and 5 is PTak, while 3, 9 and 0 have none in layout 10.
TEST(ControlPanelHandlers, AttachByIndexAndReportMissingTargets)
{
    Bar b(1024, 96);
    b.bar->BuildLayout(10, false, false, 30, true, true);
    int clicks = 0;
    EXPECT_EQ(b.bar->SetClickHandler(3, [&](TObject*) { ++clicks; }), nullptr);
    EXPECT_EQ(b.bar->SetClickHandler(9, [&](TObject*) { ++clicks; }), nullptr);
    EXPECT_EQ(b.bar->SetClickHandler(0, [&](TObject*) { ++clicks; }), nullptr);
    EXPECT_EQ(b.bar->SetClickHandler(7, [&](TObject*) { ++clicks; }), b.bar->PGotowe());
    EXPECT_EQ(b.bar->SetClickHandler(5, [&](TObject*) { clicks += 10; }), b.bar->PTak());

    b.host.form->Show();
    b.host.backend->ClickControl(*b.bar->PGotowe());
    b.host.backend->ClickControl(*b.bar->PTak());
    // 1 from PGotowe plus 10 from PTak: the different steps show that each handler ran once, since
    // a second run would give 12 or 21.
    EXPECT_EQ(clicks, 11);
}

TEST(ControlPanelButtons, PressTurnsYellowAndReleaseWhite)
{
    Bar b(1024, 96);
    b.bar->BuildLayout(10, false, false, 30, true, true);
    // A colour that is neither yellow nor white, so that white after the release proves the button
    // is set to white and not put back to its earlier colour.
    b.bar->SetButtonsColor(0x123456);
    b.host.form->Show();
    ControlButton* done = b.bar->PGotowe();
    // The backend takes screen coordinates, so the button's middle is converted first.
    TPoint centre = done->ClientToScreen(TPoint(done->Width() / 2, done->Height() / 2));
    b.host.backend->MouseDown(centre.x, centre.y);
    EXPECT_EQ(done->Color(), 0x00FFFFu);
    b.host.backend->MouseUp(centre.x, centre.y);
    EXPECT_EQ(done->Color(), 0xFFFFFFu);
}

// The colour passed in reaches only PNie; PTak stays green (0x008000) and PGotowe blue (0xFF0000).
// PNie's colour is read from the control's font, that of the other two from the canvas font, and
// the two fonts are separate.
TEST(ControlPanelButtons, CaptionColoursFollowTheButtonNames)
{
    Bar b(1024, 96);
    b.bar->BuildLayout(10, false, false, 30, true, true);
    b.bar->SetButtonsFontColor(0x0000FF);
    EXPECT_EQ(b.bar->PTak()->Canvas().Font().Color(), 0x008000u);
    EXPECT_EQ(b.bar->PNie()->Font().Color(), 0x0000FFu);
    EXPECT_EQ(b.bar->PGotowe()->Canvas().Font().Color(), 0xFF0000u);
    b.bar->SetButtonsFrameWidth(3);
    EXPECT_EQ(b.bar->PGotowe()->FrameWidth(), 3);
}

// The fit starts at size 1 and enlarges the captions pass by pass until one of them reaches the
// width or the height limit. Reaching it ends the search without a step back, so the last size may
// touch or exceed the limit.
TEST(ControlPanelButtons, FontsGrowInStepUntilTheFirstCaptionReachesALimit)
{
    Bar b(1024, 96);
    b.bar->BuildLayout(10, false, false, 30, false, true);
    ControlButton* yes = b.bar->PTak();
    ControlButton* no = b.bar->PNie();
    ControlButton* done = b.bar->PGotowe();

    // Width first: GOTOWE. meets the width limit while TAK. and NIE. still fit, and they
    // grew once more in that last pass.
    b.bar->FitButtonFonts(yes, no, done, nullptr, 120, 1000);
    const int g = done->Canvas().Font().Size();
    EXPECT_EQ(yes->Canvas().Font().Size(), g + 1);
    EXPECT_EQ(no->Canvas().Font().Size(), g + 1);
    // At g the caption has reached 120 and at g - 1 it has not, so g is the first size to meet the
    // limit. The width is measured with the trailing dot, as in the fit.
    EXPECT_GE(done->Canvas().TextWidth("GOTOWE."), 120);
    done->Canvas().Font().SetSize(g - 1);
    EXPECT_LT(done->Canvas().TextWidth("GOTOWE."), 120);
    EXPECT_EQ(done->Font().Size(), 1) << "the control font stays at size 1";
    EXPECT_TRUE(yes->Canvas().Font().Style().Contains(fsBold));

    // Height first: all captions are as high, so they stop in the same pass.
    b.bar->FitButtonFonts(yes, no, done, nullptr, 10000, 30);
    EXPECT_EQ(yes->Canvas().Font().Size(), done->Canvas().Font().Size());
    EXPECT_EQ(no->Canvas().Font().Size(), done->Canvas().Font().Size());

    // A caption that is too big at size 1 stops the fitting after the first pass.
    b.bar->FitButtonFonts(yes, nullptr, nullptr, nullptr, 1, 1);
    EXPECT_EQ(yes->Canvas().Font().Size(), 1);
}

TEST(ControlPanelInfoBox, WidthFollowsTheBarAndRowsTheFormHeight)
{
    struct Case {
        int barWidth, boxWidth;
    };
    // The box's width does not grow steadily with the bar: 1024 and 1366 both give 170, 800 gives
    // 160 and 1280 gives 182. Check a change to the width rule against all four.
    for (Case c : { Case { 1024, 170 }, Case { 1366, 170 }, Case { 800, 160 }, Case { 1280, 182 } }) {
        Bar b(c.barWidth, 96);
        b.bar->BuildLayout(10, false, false, 30, true, true);
        ASSERT_NE(b.bar->PanelInfo(), nullptr);
        EXPECT_EQ(b.bar->PanelInfo()->Width(), c.boxWidth) << c.barWidth;
        EXPECT_EQ(b.bar->PanelInfo()->Height(), 80);
    }

    Bar b(1024, 96, 768);
    b.bar->SetInfoMode(2);
    b.bar->BuildLayout(10, false, false, 30, true, true);
    // The rows are 12 apart starting at 3, so row 5 stands at 3 + 5 * 12 = 63. Row r, counted from
    // 0, has its caption in label 2r and its value in label 2r + 1.
    const int tops[] = { 3, 15, 27, 39, 51, 63 };
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(b.bar->InfoLabel(2 * row)->Top(), tops[row]) << row;
        EXPECT_EQ(b.bar->InfoLabel(2 * row + 1)->Top(), tops[row]) << row;
        EXPECT_TRUE(b.bar->InfoLabel(2 * row)->Visible());
    }
    EXPECT_EQ(b.bar->InfoLabel(0)->Caption(), Utf8ToCp1250("Moduł:"));
    EXPECT_EQ(b.bar->InfoLabel(1)->Left(), 60);
    EXPECT_EQ(b.bar->InfoLabel(11)->Font().Color(), 0x0000FFu);
    EXPECT_FALSE(b.bar->InfoLabel(12)->Visible());
    // SetInfoText counts rows from 1: row 5 writes the value label 2 * (5 - 1) + 1 = 9.
    b.bar->SetInfoText(5, "7");
    EXPECT_EQ(b.bar->InfoLabel(9)->Caption(), "7");
}

// Mode -1 reads back as 1, which shows nothing but the level number, label 12. Mode 0 builds no
// info box at all.
TEST(ControlPanelInfoBox, ModesChooseWhatIsBuiltAndShown)
{
    Bar b(1024, 96);
    b.bar->SetInfoMode(-1);
    EXPECT_EQ(b.bar->InfoMode(), 1);
    b.bar->BuildLayout(10, false, false, 30, true, true);
    for (int i = 0; i < ControlPanel::kInfoLabelCount; ++i)
        EXPECT_EQ(b.bar->InfoLabel(i)->Visible(), i == 12) << i;
    // Row 7 does not follow the pair rule of rows 1 to 6: it writes label 12.
    b.bar->SetInfoText(7, "12");
    EXPECT_EQ(b.bar->InfoLabel(12)->Caption(), "12");

    b.bar->SetInfoMode(0);
    // A second BuildLayout on the same bar must also drop the box that the first one built.
    b.bar->BuildLayout(10, false, false, 30, true, true);
    EXPECT_FALSE(b.bar->InfoEnabled());
    EXPECT_EQ(b.bar->PanelInfo(), nullptr);
    // Nothing to compare here: the call has to return quietly although there is no box to write
    // to.
    b.bar->SetInfoText(1, "x");
}

// Tempo n is radio button n - 1, so with button 2 marked Enter gives 3. With nothing marked by the
// test, Enter gives back the current tempo from 1 to 3, and 0 for a value without a button, such
// as 7. Esc ignores the marking and returns the current tempo.
TEST(ControlPanelTempo, ReturnsTheMarkedTempoOrOnEscTheOneItHad)
{
    struct Case {
        int current;
        int marked; ///< the radio button (0..2) marked before the key; -1 none
        WORD key;
        int expected;
    };
    for (Case c : { Case { 2, -1, VK_RETURN, 2 }, Case { 0, -1, VK_RETURN, 0 }, Case { 3, -1, VK_RETURN, 3 },
             Case { 7, -1, VK_RETURN, 0 }, Case { 1, 2, VK_RETURN, 3 }, Case { 1, 2, VK_ESCAPE, 1 },
             Case { 0, 1, VK_ESCAPE, 0 } }) {
        Bar b(1024, 96);
        b.host.form->Show();
        bool closed = false;
        // AskTempo returns only when its dialog closes, so the key press has to be scheduled
        // before the call and runs while the dialog is open.
        b.host.backend->Schedule(100, [&] {
            TForm* dialog = Screen->ActiveForm();
            ASSERT_NE(dialog, b.host.form.get());
            std::vector<TRadioButton*> radios;
            for (int i = 0; i < dialog->ComponentCount(); ++i) {
                if (auto* radio = dynamic_cast<TRadioButton*>(dialog->Components(i)))
                    radios.push_back(radio);
            }
            ASSERT_EQ(radios.size(), 3u);
            if (c.marked >= 0)
                radios[c.marked]->SetChecked(true);
            b.host.backend->Press(c.key);
            // Read straight after the key, while the dialog still exists: a result other than
            // mrNone means that this key closed it.
            closed = dialog->ModalResult() != mrNone;
        });
        EXPECT_EQ(b.bar->AskTempo(c.current), c.expected) << c.current << " " << c.key;
        EXPECT_TRUE(closed) << "the key closes the dialog";
    }
}

TEST(ControlPanelPicture, RendersTheBarAndItsStatus)
{
    // The form is exactly as high as the bar, so the bar's top is 0 and its own coordinates are
    // also those of the picture.
    Bar b(1024, 96, 96);
    b.bar->SetInfoMode(2);
    b.bar->BuildLayout(10, false, true, 40, true, true);
    b.bar->SetButtonsFontColor(0x0000FF);
    b.bar->SetButtonsColor(0xFFFFFF);
    b.bar->SetButtonsFrameWidth(3);
    b.bar->SetClockFraction(0.5f);
    b.bar->SetInfoText(1, "Pisanie");
    b.host.form->Show();

    const std::string normal = OutputPath("controlbar_normal.png");
    ASSERT_TRUE(b.host.backend->SaveFormPng(*b.host.form, normal));
    EXPECT_EQ(PngPixel(normal, 400, 90), 0xD3AA85u) << "bar colour beside the buttons";
    EXPECT_EQ(PngPixel(normal, 439 + 5, 6 + 5), 0xFFFFFFu) << "inside GOTOWE";
    // With a frame 3 wide, x = 440 lies in PGotowe's left frame, while x = 444 in the line above
    // is already past it.
    EXPECT_EQ(PngPixel(normal, 439 + 1, 6 + 40), 0x000000u) << "GOTOWE's frame";
    EXPECT_EQ(PngPixel(normal, 920, 8), 0xFF0000u) << "the clock's full top band";

    b.bar->ShowStatus(3);
    const std::string status = OutputPath("controlbar_status.png");
    ASSERT_TRUE(b.host.backend->SaveFormPng(*b.host.form, status));
    // The same point was white in the first picture; now the bar's colour shows through.
    EXPECT_EQ(PngPixel(status, 439 + 5, 6 + 5), 0xD3AA85u) << "buttons are hidden";
}

// Uses the built material archive in place of the small test one, which is why the bar is set up
// by hand and not through Bar. Without that archive the test is skipped, not failed.
TEST(ControlPanelPicture, ShowsTheRealDialAtHalfTime)
{
    const std::string archive = std::string(ZAP_BIN_DIR) + "/kol_Gapfill.dat";
    if (!std::filesystem::exists(archive))
        GTEST_SKIP() << "the material archive is built with the whole tree";
    HeadlessForm host(1024, 96);
    auto* bar = new ControlPanel(host.form.get(), archive);
    bar->SetParent(host.form.get());
    bar->SetBounds(0, 0, 1024, 96);
    bar->SetInfoMode(2);
    bar->BuildLayout(10, false, true, 40, true, true);
    bar->SetButtonsFontColor(0x0000FF);
    bar->SetButtonsColor(0xFFFFFF);
    bar->SetButtonsFrameWidth(3);
    bar->SetClockFraction(0.5f);
    // Checked before rendering, so a wrong frame is reported as such and not as puzzling pixels.
    ASSERT_EQ(bar->Clock()->FrameIndex(), 30);
    host.form->Show();

    const std::string path = OutputPath("controlbar_clock_half.png");
    ASSERT_TRUE(host.backend->SaveFormPng(*host.form, path));
    // The clock is 88 x 88 at (911, 5), its dial centred near (955, 50): the left half still
    // shows time left, the right half is used up.
    EXPECT_EQ(PngPixel(path, 943, 45), PngPixel(path, 943, 55)) << "left half filled alike";
    // The samples lie 12 to either side of the dial's centre at x = 955, and 5 above or below y =
    // 50. The filled half is compared with itself and with white, so no colour from the archive's
    // pictures is fixed here.
    EXPECT_EQ(PngPixel(path, 967, 45), 0xFFFFFFu) << "right half empty";
    EXPECT_NE(PngPixel(path, 943, 45), 0xFFFFFFu) << "left half filled";
    EXPECT_EQ(PngPixel(path, 912, 6), 0xD3AA85u) << "the tiles' corners show the bar's colour";
}

namespace {

/// The WCAG relative luminance of a 0x00BBGGRR colour.
double Luminance(std::uint32_t c)
{
    // Undoes the sRGB curve for one channel, with a straight line near black and a power above it,
    // because the weights below apply to linear light.
    const auto channel = [](std::uint32_t v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // Red is the lowest byte, so it gets the weight 0.2126; pure red, 0x0000FF, therefore has the
    // luminance 0.2126.
    return 0.2126 * channel(c & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF)
        + 0.0722 * channel((c >> 16) & 0xFF);
}

// The order of the arguments does not matter. The ratio runs from 1 for equal colours to 1.05 /
// 0.05 = 21 for black on white; red on white gives 1.05 / 0.2626, about 4, which is short of the 7
// asked for below.
double Contrast(std::uint32_t a, std::uint32_t b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// What a rectangle of a picture shows as text on a ground: the commonest colour is the
/// ground, the commonest one clearly apart from it (the glyphs' solid strokes) the text.
/// Gives their contrast, 0 when no text is drawn there.
double TextContrast(const std::string& path, const TControl& control)
{
    const PngPicture png(path);
    const TPoint origin = control.ClientToScreen(TPoint(0, 0));
    std::map<std::uint32_t, int> counts;
    for (int y = origin.y; y < origin.y + control.Height(); ++y) {
        for (int x = origin.x; x < origin.x + control.Width(); ++x) {
            if (const TColor c = png.At(x, y); c != PngPicture::kNoPixel)
                ++counts[c];
        }
    }
    // Returns 0xFFFFFFFF when no colour passes keep, a value that no 0x00BBGGRR colour can have.
    // On equal counts the lower colour value wins, as the map is walked in ascending order.
    const auto commonest = [&](auto keep) {
        std::uint32_t best = 0xFFFFFFFF;
        int most = 0;
        for (auto [colour, n] : counts) {
            if (keep(colour) && n > most) {
                best = colour;
                most = n;
            }
        }
        return best;
    };
    const std::uint32_t ground = commonest([](std::uint32_t) { return true; });
    // The ground has a contrast of 1 with itself, so 1.5 shuts out both the ground and shades
    // close to it. Smoothed glyph edges spread over many shades, which leaves the solid strokes as
    // the largest group.
    const std::uint32_t text = commonest([&](std::uint32_t c) { return Contrast(c, ground) > 1.5; });
    return text == 0xFFFFFFFF ? 0 : Contrast(text, ground);
}

} // namespace

// Measures the contrast in the saved picture instead of reading font colours back, so a wrong
// ground or a covered label fails too. Mode 2 shows the six values, mode 1 the level number alone.
TEST(ControlPanelContrast, VerdictsAndInfoValuesStandOutSevenToOne)
{
    struct Case {
        int mode;
        std::vector<int> values; ///< info labels that show a value in this mode
    };
    const Case cases[] = { { 2, { 1, 3, 5, 7, 9, 11 } }, { 1, { 12 } } };
    for (const Case& c : cases) {
        SCOPED_TRACE("info mode " + std::to_string(c.mode));
        Bar b(1920, 135, 1080);
        b.bar->SetInfoMode(c.mode);
        b.bar->SetHighContrast(true);
        b.bar->BuildLayout(10, false, true, 40, true, true);
        b.bar->SetButtonsFontColor(0x0000FF);
        b.bar->SetButtonsColor(0xFFFFFF);
        b.bar->SetButtonsFrameWidth(3);
        // One text for each of the rows 1 to 7. They are set after the layout because
        // ContrastInfoBox measures the level number with a sample text and then empties its
        // caption.
        const char* texts[] = { "Zapel., pis.", "00:01:23", "00:28:37", "3", "12", "4", "3" };
        for (int row = 1; row <= 7; ++row)
            b.bar->SetInfoText(row, texts[row - 1]);
        b.host.form->Show();
        const std::string info = OutputPath("controlbar_contrast_info" + std::to_string(c.mode) + ".png");
        ASSERT_TRUE(b.host.backend->SaveFormPng(*b.host.form, info));
        for (int i : c.values)
            EXPECT_GE(TextContrast(info, *b.bar->InfoLabel(i)), 7.0) << b.bar->InfoLabel(i)->Name();
        // One label is enough: ContrastInfoBox gives all rows of mode 2 the same size, and mode 1
        // shows a single label.
        EXPECT_GE(b.bar->InfoLabel(c.values.front())->Font().Size(), 14) << "larger than the usual 8 points";

        if (c.mode != 2)
            continue;
        // BoxStatus accepts exactly this range of kinds. It makes the text black on white, or on
        // yellow for StatusWrong, where the contrast is still 0.9778 / 0.05, about 19.6.
        for (int kind = ControlPanel::StatusGood; kind <= ControlPanel::StatusDoneRight; ++kind) {
            b.bar->ShowStatus(kind);
            const std::string status
                = OutputPath("controlbar_contrast_status" + std::to_string(kind) + ".png");
            ASSERT_TRUE(b.host.backend->SaveFormPng(*b.host.form, status));
            ASSERT_NE(b.bar->StatusBox(), nullptr);
            EXPECT_GE(TextContrast(status, *b.bar->StatusLabel()), 7.0)
                << Cp1250ToUtf8(b.bar->StatusLabel()->Caption());
        }
        b.bar->RestoreControls(false);
        EXPECT_EQ(b.bar->StatusBox(), nullptr) << "the box goes with its text";
    }
}
