/*
 * Feeds key, mouse, wheel and close events to the application through the headless backend and
 * checks who gets them, in what order and in which coordinates. The tests share a pattern: build a
 * form on the stack, give it controls that it owns, attach handlers that append to a log, show the
 * form, send input, compare the log. Show comes before the input because the application routes
 * keys to the active form and mouse events to a visible one. Handlers capture locals by reference,
 * so input has to be sent while those locals live.
 */
#include "testsupport/HeadlessTest.h"
#include "toolkit/TButton.h"
#include "toolkit/TForm.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TScreen.h"

#include <string>
#include <vector>

// Keys, the mouse, the pointer's shape, hints and close requests as the application routes
// them to forms and controls.

namespace {

using FormTest = HeadlessTest;

// One row of the routing table: the set-up of focus and preview, and the log it must give, with
// key codes in decimal ('A' is 65).
struct KeyRoutingCase {
    const char* name;
    bool focusButton;
    bool keyPreview;
    std::vector<std::string> expected;
};

class KeyRoutingTest : public HeadlessTest, public ::testing::WithParamInterface<KeyRoutingCase> { };

TEST_P(KeyRoutingTest, KeysGoToTheFocusedControlElseToTheForm)
{
    const KeyRoutingCase& c = GetParam();
    TForm form(nullptr);
    form.SetKeyPreview(c.keyPreview);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    // Without a tab stop the button does not take the focus when the form shows, so only the row's
    // own SetFocus can give it; the check after Show confirms this.
    button->SetTabStop(false);
    std::vector<std::string> log;
    form.OnKeyDown = [&](TObject*, WORD& key, TShiftState) { log.push_back("form " + std::to_string(key)); };
    form.OnKeyPress = [&](TObject*, char& ch) { log.push_back(std::string("form char ") + ch); };
    button->OnKeyDown
        = [&](TObject*, WORD& key, TShiftState) { log.push_back("button " + std::to_string(key)); };
    form.Show();
    if (c.focusButton)
        button->SetFocus();
    EXPECT_EQ(button->Focused(), c.focusButton);
    headless->Press('A', ssShift, 'A');
    EXPECT_EQ(log, c.expected);
}

// In the first row the form is itself the key target, so it is logged once. In the second the
// button gets both events, but has no OnKeyPress, so the character leaves no entry. In the third
// the form previews key 65, the button then gets it, and the character is logged by the preview
// alone.
INSTANTIATE_TEST_SUITE_P(Routing, KeyRoutingTest,
    ::testing::Values(KeyRoutingCase { "NoFocusGoesToForm", false, false, { "form 65", "form char A" } },
        KeyRoutingCase { "FocusedControlOnly", true, false, { "button 65" } },
        KeyRoutingCase { "PreviewSeesItFirst", true, true, { "form 65", "button 65", "form char A" } }),
    [](const ::testing::TestParamInfo<KeyRoutingCase>& info) { return std::string(info.param.name); });

TEST_F(FormTest, TypedTextArrivesAsAPolishKeyboardSendsIt)
{
    TForm form(nullptr);
    std::vector<std::string> log;
    form.OnKeyDown = [&](TObject*, WORD& key, TShiftState shift) {
        log.push_back("down " + std::to_string(key) + (shift.Contains(ssShift) ? "S" : "")
            + (shift.Contains(ssCtrl) ? "C" : "") + (shift.Contains(ssAlt) ? "A" : ""));
    };
    form.OnKeyPress = [&](TObject*, char& ch) {
        // The cast keeps codes above 127 positive: where char is signed, 0xA5 would otherwise be
        // logged as -91 instead of 165.
        log.push_back("char " + std::to_string(static_cast<unsigned char>(ch)));
    };
    form.Show();
    headless->TypeText("kĄ 1");
    EXPECT_EQ(log,
        (std::vector<std::string> { "down 75", "char 107", // k
            "down 65SCA", "char 165",                      // Ą: AltGr + Shift + A, CP1250 0xA5
            "down 32", "char 32",                          // space
            "down 49", "char 49" }));                      // 1
}

TEST_F(FormTest, ReturnAndEscapePressTheDefaultAndCancelButtons)
{
    TForm form(nullptr);
    auto* ok = new TButton(&form);
    ok->SetParent(&form);
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    // With no tab stop on either button the form stays the key target, so the keys reach the
    // buttons through DialogKey and not through focus.
    ok->SetTabStop(false);
    auto* cancel = new TButton(&form);
    cancel->SetParent(&form);
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    cancel->SetTabStop(false);
    // ShowModal does not return until the form is closed, so the key press is queued beforehand
    // and runs inside the modal loop.
    headless->Schedule(5, [&] { headless->Press(VK_RETURN); });
    EXPECT_EQ(form.ShowModal(), mrOk);
    headless->Schedule(5, [&] { headless->Press(VK_ESCAPE); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST_F(FormTest, ButtonClickRunsItsHandlerEvenWhenDisabledOrHidden)
{
    TForm form(nullptr);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    button->SetEnabled(false);
    button->Hide();
    // Click is called directly: a mouse event would never get here, as the search for the control
    // under the pointer skips a disabled one.
    button->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(FormTest, MouseClickReachesTheTopmostEnabledControlInClientCoordinates)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(100, 100, 300, 200);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetAutoSize(false);
    // The form has no border, so the label starts at screen 120,130 and a press at 125,135 is 5,5
    // in the label.
    label->SetBounds(20, 30, 100, 40);
    std::vector<std::string> log;
    label->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState, int x, int y) {
        log.push_back("down " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    label->OnClick = [&](TObject*) { log.push_back("click"); };
    label->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
    form.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        log.push_back("form " + std::to_string(x) + "," + std::to_string(y));
    };
    form.Show();
    label->OnDblClick = [&](TObject*) { log.push_back("double"); };
    headless->Click(125, 135);
    // A double click press clears the click candidate, so the release that follows logs "up"
    // without a "click".
    headless->MouseDown(125, 135, mbLeft, ssDouble); // the second press of a double click
    headless->MouseUp(125, 135);
    headless->Click(110, 110, mbRight);
    // A label has no window of its own, so once disabled it lets the form have the press: 125,135
    // becomes 25,35 there.
    label->SetEnabled(false);
    headless->Click(125, 135);
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "down 0 5,5", "click", "up", "double", "down 0 5,5", "up", "form 10,10", "form 25,35" }));
}

// A panel that scrolls, telling where the wheel reached it.
class WheelPanel : public TPanel {
public:
    using TPanel::TPanel;
    bool MouseWheel(TShiftState, int notches, int x, int y) override
    {
        log.push_back(std::to_string(notches) + " at " + std::to_string(x) + "," + std::to_string(y));
        // True stops the walk from the control under the pointer up through its parents.
        return true;
    }
    std::vector<std::string> log;
};

TEST_F(FormTest, TheWheelGoesToTheNearestControlUnderThePointerThatScrolls)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(100, 100, 300, 200);
    auto* panel = new WheelPanel(&form);
    panel->SetParent(&form);
    // The panel starts at screen 120,120, so 135,135 is 15,15 in it, although the label under the
    // pointer was asked first.
    panel->SetBounds(20, 20, 200, 150);
    auto* label = new TLabel(&form);
    label->SetParent(panel);
    label->SetBounds(10, 10, 50, 20);
    form.Show();
    headless->MouseWheel(135, 135, 1);  // over the label, which does not scroll
    headless->MouseWheel(200, 200, -2); // over the panel itself
    headless->MouseWheel(105, 105, 1);  // over the form beside the panel: nobody scrolls
    EXPECT_EQ(panel->log, (std::vector<std::string> { "1 at 15,15", "-2 at 80,80" }))
        << "in the panel's client coordinates";
}

TEST_F(FormTest, AClickHandlerThatFreesItsControlEndsTheMouseEventThere)
{
    // A closing dialog's button often frees itself; the rest of the press or release
    // must not reach the freed control (the sanitizer build sees any use of it).
    struct Case {
        const char* name;
        TShiftState press;
        bool onDouble;
    };
    // A plain press logs "down"; its release clicks before the button-up event, so freeing there
    // drops "up". With ssDouble, DblClick runs before the button-down event, so "freed" is all
    // that is logged.
    for (Case c : { Case { "click", {}, false }, Case { "double click", ssDouble, true } }) {
        TForm form(nullptr);
        form.SetBorderStyle(bsNone);
        form.SetBounds(0, 0, 200, 100);
        auto* label = new TLabel(&form);
        label->SetParent(&form);
        label->SetAutoSize(false);
        label->SetBounds(10, 10, 80, 30);
        std::vector<std::string> log;
        auto freeIt = [&](TObject*) {
            // Logged before the delete, because the copy of this lambda held by the label's event
            // goes with the label.
            log.push_back("freed");
            delete label;
        };
        (c.onDouble ? label->OnDblClick : label->OnClick) = freeIt;
        label->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("down"); };
        label->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
        form.Show();
        headless->MouseDown(20, 20, mbLeft, c.press);
        headless->MouseUp(20, 20);
        std::vector<std::string> const expected = c.onDouble ? std::vector<std::string> { "freed" }
                                                             : std::vector<std::string> { "down", "freed" };
        EXPECT_EQ(log, expected) << c.name;
        // The deleted label must also have left the form's list of controls.
        EXPECT_EQ(form.ControlCount(), 0) << c.name;
    }
}

TEST_F(FormTest, ThePointerTakesTheScreenCursorElseTheControlsOwn)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 200, 200);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetBounds(10, 10, 50, 20);
    label->SetCursor(crHandPoint);
    form.Show();
    headless->MouseMove(20, 15);
    EXPECT_EQ(headless->CurrentCursor(), crHandPoint);
    headless->MouseMove(150, 150);
    EXPECT_EQ(headless->CurrentCursor(), crDefault);
    Screen->SetCursor(crNone);
    // No mouse move comes in between: a change of the screen's cursor applies at once.
    EXPECT_EQ(headless->CurrentCursor(), crNone);
    headless->MouseMove(20, 15);
    EXPECT_EQ(headless->CurrentCursor(), crNone);
    // Screen is global, so its cursor is put back for whatever runs next.
    Screen->SetCursor(crDefault);
}

TEST_F(FormTest, AHintShowsAfterThePointerRestsAndGoesWhenItMovesOn)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 300, 200);
    // The label sets no ShowHint itself and relies on the form's.
    form.SetShowHint(true);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetBounds(10, 10, 50, 20);
    label->SetHint("Procent poprawnych|dluzszy opis");
    auto* plain = new TLabel(&form);
    plain->SetParent(&form);
    plain->SetBounds(100, 100, 50, 20);
    form.Show();

    headless->MouseMove(20, 15);
    // One millisecond short of the pause, to pin the exact moment the hint appears.
    headless->Advance(Application->HintPause - 1);
    EXPECT_EQ(Application->CurrentHint(), "");
    headless->Advance(1);
    // Only the part before the bar is shown.
    EXPECT_EQ(Application->CurrentHint(), "Procent poprawnych");
    EXPECT_TRUE(headless->SaveScreenPng(OutputPath("toolkit_hint.png")));
    headless->Advance(Application->HintHidePause);
    EXPECT_EQ(Application->CurrentHint(), "");

    headless->MouseMove(110, 105); // no hint of its own nor on the form
    headless->Advance(1000);
    EXPECT_EQ(Application->CurrentHint(), "");

    Application->SetShowHint(false);
    headless->MouseMove(20, 15);
    headless->Advance(1000);
    EXPECT_EQ(Application->CurrentHint(), "");
    // Restores the application-wide switch turned off above.
    Application->SetShowHint(true);
}

TEST_F(FormTest, ACloseRequestOnAFullScreenFormIsTheEscKey)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetWindowState(wsMaximized);
    form.SetKeyPreview(true);
    std::vector<WORD> keys;
    form.OnKeyDown = [&](TObject*, WORD& key, TShiftState) { keys.push_back(key); };
    bool closed = false;
    form.OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    form.Show();
    ASSERT_TRUE(form.FullScreen());
    EXPECT_EQ(form.BoundsRect(), Bounds(0, 0, 800, 600));

    // The form is active after Show, so the request becomes an Esc press and release instead of
    // Close. Nothing here reacts to Esc, so the form stays open.
    Application->CloseRequested(form);

    EXPECT_EQ(keys, std::vector<WORD> { VK_ESCAPE });
    EXPECT_FALSE(closed);
    EXPECT_TRUE(form.Visible());
}

} // namespace
