#include "testsupport/HeadlessTest.h"
#include "toolkit/EIdleLoop.h"
#include "toolkit/Exception.h"
#include "toolkit/FormPicture.h"
#include "toolkit/HeadlessBackend.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/MessageBoxForm.h"
#include "toolkit/TButton.h"
#include "toolkit/TCustomControl.h"
#include "toolkit/TForm.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TScreen.h"
#include "toolkit/TTimer.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using FormTest = HeadlessTest;

class SelfReferringForm;
SelfReferringForm* g_selfReferring = nullptr;

// Reaches itself through the variable it is being created into, as module forms do.
class SelfReferringForm : public TForm {
public:
    explicit SelfReferringForm(TComponent* owner)
        : TForm(owner)
        , sawItself(g_selfReferring == this)
    {
    }
    bool sawItself;
};

TEST_F(FormTest, CreateFormStoresTheFormFirstAndRunEndsWhenTheMainFormCloses)
{
    // An application of its own: once terminated, an application stays so.
    TApplication* shared = Application;
    auto app = std::make_unique<TApplication>();
    Application = app.get();
    auto backend = std::make_unique<HeadlessBackend>(800, 600);
    HeadlessBackend& own = *backend;
    Application->SetBackend(std::move(backend));

    Application->CreateForm(g_selfReferring);
    ASSERT_NE(g_selfReferring, nullptr);
    EXPECT_TRUE(g_selfReferring->sawItself);
    EXPECT_EQ(g_selfReferring->Owner(), Application);
    EXPECT_EQ(Application->MainForm(), g_selfReferring);
    bool closed = false;
    g_selfReferring->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    own.Schedule(1000, [] { g_selfReferring->Close(); });
    Application->Run();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(own.TickMs(), 1000);

    // A terminated application takes modal loops down at once.
    TForm dialog(nullptr);
    EXPECT_EQ(dialog.ShowModal(), mrCancel);

    app.reset(); // frees the forms it owns
    g_selfReferring = nullptr;
    Application = shared;
}

TEST_F(FormTest, AutoSizeFitsTheClientAreaToTheControlsPlusBorderWidth)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsDialog);
    form.SetBorderWidth(5);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(10, 20, 100, 50);
    form.SetAutoSize(true);
    EXPECT_EQ(form.ClientWidth(), 110);
    EXPECT_EQ(form.ClientHeight(), 70);
    EXPECT_EQ(form.Width(), 110 + 2 * 5 + 2 * form.FrameWidth());
    panel->SetWidth(200);
    EXPECT_EQ(form.ClientWidth(), 210);
    EXPECT_EQ(panel->ClientOrigin().x, form.Left() + form.FrameWidth() + 5 + 10);
}

TEST_F(FormTest, NestedModalLoopsEndInnermostFirstAndCloseRunsOnClose)
{
    TForm outer(nullptr), inner(nullptr);
    std::vector<std::string> log;
    outer.OnClose = [&](TObject*, TCloseAction&) { log.push_back("outer closed"); };
    inner.OnClose = [&](TObject*, TCloseAction&) { log.push_back("inner closed"); };
    int innerResult = -1;
    outer.OnShow = [&](TObject*) {
        headless->Schedule(100, [&] { inner.SetModalResult(mrYes); });
        innerResult = inner.ShowModal();
        log.push_back("inner returned");
        EXPECT_EQ(Screen->ActiveForm(), &outer);
        headless->Schedule(100, [&] { outer.Close(); });
    };
    int outerResult = outer.ShowModal();
    EXPECT_EQ(innerResult, mrYes);
    EXPECT_EQ(outerResult, mrCancel);
    EXPECT_EQ(log, (std::vector<std::string> { "inner closed", "inner returned", "outer closed" }));
    EXPECT_FALSE(outer.Visible());
    EXPECT_FALSE(inner.Visible());
    EXPECT_EQ(headless->TickMs(), 200);
}

TEST_F(FormTest, CloseActionNoneKeepsTheModalLoopRunning)
{
    TForm form(nullptr);
    int attempts = 0;
    form.OnClose = [&](TObject*, TCloseAction& action) {
        if (++attempts == 1)
            action = caNone;
    };
    headless->Schedule(10, [&] { form.Close(); });
    headless->Schedule(20, [&] { form.Close(); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(headless->TickMs(), 20);
}

TEST_F(FormTest, AModalLoopWithNothingLeftToDoRaisesInsteadOfHanging)
{
    TForm form(nullptr);
    EXPECT_THROW(form.ShowModal(), EIdleLoop);
    EXPECT_FALSE(form.Visible());

    // A timer that never ends the loop runs into the virtual time limit instead.
    auto* timer = new TTimer(&form);
    timer->SetInterval(1000);
    headless->SetLoopLimitMs(60 * 1000);
    EXPECT_THROW(form.ShowModal(), EIdleLoop);
    EXPECT_FALSE(form.Visible());
}

TEST_F(FormTest, AHangReportPassesHandlersThatCatchTheToolkitsErrors)
{
    // Module handlers catch Exception to show it and carry on; a loop that can never end
    // must still reach the harness.
    TForm form(nullptr);
    TForm dialog(nullptr);
    bool swallowed = false;
    form.OnKeyDown = [&](TObject*, WORD&, TShiftState) {
        try {
            dialog.ShowModal();
        } catch (const Exception&) {
            swallowed = true;
        }
    };
    form.Show();
    EXPECT_THROW(headless->Press('A'), EIdleLoop);
    EXPECT_FALSE(swallowed);
}

TEST_F(FormTest, TabMovesTheFocusInTabOrderWithExitBeforeEnter)
{
    TForm form(nullptr);
    std::vector<std::string> log;
    std::vector<TButton*> buttons;
    for (const char* name : { "a", "b", "c", "d" }) {
        auto* b = new TButton(&form);
        b->SetParent(&form);
        b->SetName(name);
        b->OnEnter = [&log, b](TObject*) { log.push_back("enter " + b->Name()); };
        b->OnExit = [&log, b](TObject*) { log.push_back("exit " + b->Name()); };
        buttons.push_back(b);
    }
    buttons[3]->SetTabOrder(0);    // d a b c
    buttons[1]->SetEnabled(false); // d a c
    form.Show();
    EXPECT_EQ(form.ActiveControl(), buttons[3]);
    headless->Press(VK_TAB);
    headless->Press(VK_TAB);
    headless->Press(VK_TAB);
    headless->Press(VK_TAB, ssShift);
    EXPECT_EQ(Screen->ActiveControl(), buttons[2]);
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "enter d", "exit d", "enter a", "exit a", "enter c", "exit c", "enter d", "exit d", "enter c" }));
    buttons[2]->Hide();
    EXPECT_EQ(form.ActiveControl(), nullptr);
}

TEST_F(FormTest, AnUnansweredErrorDialogInAHeadlessRunNamesTheError)
{
    TForm form(nullptr);
    form.OnKeyDown = [](TObject*, WORD&, TShiftState) { throw Exception("Brak pliku"); };
    form.Show();
    try {
        headless->Press('A');
        FAIL() << "an unanswered message box must not wait forever";
    } catch (const EIdleLoop& e) {
        EXPECT_NE(e.Message().find("Brak pliku"), std::string::npos) << e.Message();
    }
}

TEST_F(FormTest, EveryMessageBoxIsReportedWithItsAnswerHoweverItIsAnswered)
{
    std::vector<std::string> answered;
    headless->OnMessageBoxAnswered = [&answered](const MessageBoxCall& call, int answer) {
        answered.push_back(call.caption + "/" + call.text + "/" + std::to_string(answer));
    };
    // A queued answer, one from the answering function, and a shown box whose No button is
    // pressed with the keyboard.
    headless->QueueMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(Application->MessageBox("queued", "A", MB_OKCANCEL), IDCANCEL);
    headless->AnswerMessageBox = [](const MessageBoxCall&) { return IDYES; };
    EXPECT_EQ(Application->MessageBox("asked", "B", MB_YESNO), IDYES);
    headless->AnswerMessageBox = nullptr;
    headless->Schedule(10, [this] {
        headless->Press(VK_TAB);
        headless->Press(VK_RETURN);
    });
    EXPECT_EQ(Application->MessageBox("shown", "C", MB_YESNO), IDNO);
    EXPECT_EQ(answered, (std::vector<std::string> { "A/queued/2", "B/asked/6", "C/shown/7" }));
}

TEST_F(FormTest, HidingTheActiveFormActivatesTheNextOneInFront)
{
    TForm back(nullptr), middle(nullptr), front(nullptr);
    back.Show();
    middle.Show();
    front.Show();
    EXPECT_EQ(Screen->ActiveForm(), &front);
    front.Hide();
    EXPECT_EQ(Screen->ActiveForm(), &middle);
    back.Show(); // brought to the front
    middle.Hide();
    EXPECT_EQ(Screen->ActiveForm(), &back);
}

TEST_F(FormTest, ShowModalOnAVisibleFormIsAnError)
{
    TForm form(nullptr);
    form.Show();
    EXPECT_THROW(form.ShowModal(), Exception);
}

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
    ok->SetTabStop(false);
    auto* cancel = new TButton(&form);
    cancel->SetParent(&form);
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    cancel->SetTabStop(false);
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
    headless->MouseDown(125, 135, mbLeft, ssDouble); // the second press of a double click
    headless->MouseUp(125, 135);
    headless->Click(110, 110, mbRight);
    label->SetEnabled(false);
    headless->Click(125, 135);
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "down 0 5,5", "click", "up", "double", "down 0 5,5", "up", "form 10,10", "form 25,35" }));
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
    EXPECT_EQ(headless->CurrentCursor(), crNone);
    headless->MouseMove(20, 15);
    EXPECT_EQ(headless->CurrentCursor(), crNone);
    Screen->SetCursor(crDefault);
}

TEST_F(FormTest, AHintShowsAfterThePointerRestsAndGoesWhenItMovesOn)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 300, 200);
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
    headless->Advance(Application->HintPause - 1);
    EXPECT_EQ(Application->CurrentHint(), "");
    headless->Advance(1);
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
    Application->SetShowHint(true);
}

TEST_F(FormTest, MessageBoxesAreRecordedAndAnsweredFromTheQueueOrShownAsAForm)
{
    headless->QueueMessageBoxAnswer(IDNO);
    EXPECT_EQ(Application->MessageBox("Czy zapisac?", "Pytanie", MB_YESNO | MB_ICONQUESTION), IDNO);

    headless->AnswerMessageBox
        = [](const MessageBoxCall& call) { return call.caption == "Auto" ? IDCANCEL : 0; };
    EXPECT_EQ(Application->MessageBox("x", "Auto", MB_OKCANCEL), IDCANCEL);

    // Without an answer the box is a real modal form that keys can drive.
    headless->Schedule(50, [&] { headless->Press(VK_ESCAPE); });
    EXPECT_EQ(Application->MessageBox("Koniec", "Info", MB_OK | MB_ICONINFORMATION), IDOK);
    headless->Schedule(50, [&] {
        headless->Press(VK_TAB);
        headless->Press(VK_SPACE);
    });
    EXPECT_EQ(Application->MessageBox("Dalej?", "Pytanie", MB_YESNO), IDNO);

    headless->QueueMessageBoxAnswer(IDOK);
    ShowMessage("Gotowe");
    ASSERT_EQ(headless->MessageBoxes().size(), 5u);
    EXPECT_EQ(headless->MessageBoxes()[4].caption, Application->Title());
    EXPECT_EQ(headless->MessageBoxes()[4].flags, MB_OK);
    EXPECT_EQ(headless->MessageBoxes()[0].text, "Czy zapisac?");
    EXPECT_EQ(headless->MessageBoxes()[0].caption, "Pytanie");
    EXPECT_EQ(headless->MessageBoxes()[0].flags, MB_YESNO | MB_ICONQUESTION);
}

TEST_F(FormTest, MessageBoxFormLaysOutItsTextAndButtonsInsideTheDialog)
{
    MessageBoxForm box(
        "Nie znaleziono pliku z materiałem", "Błąd", MB_YESNOCANCEL | MB_ICONERROR | MB_DEFBUTTON2);
    ASSERT_EQ(box.ButtonCount(), 3);
    EXPECT_TRUE(box.Button(1).Default());
    EXPECT_EQ(box.ActiveControl(), &box.Button(1));
    EXPECT_TRUE(box.Button(2).Cancel());
    TRect client = box.ClientRect();
    for (int i = 0; i < box.ButtonCount(); ++i) {
        TRect b = box.Button(i).BoundsRect();
        EXPECT_EQ(b.Intersect(client), b);
        EXPECT_GE(b.Top, box.TextLabel().Top() + box.TextLabel().Height());
    }
    EXPECT_LE(box.TextLabel().Left() + box.TextLabel().Width(), client.Right);
}

} // namespace

namespace {

TEST_F(FormTest, AModalFormOpensCentredOverItsOwnerWhichTakesNoInputMeanwhile)
{
    TForm owner(nullptr);
    owner.SetBounds(100, 80, 400, 300);
    auto* button = new TButton(&owner);
    button->SetParent(&owner);
    button->SetBounds(10, 10, 100, 30);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    owner.Show();

    TForm dialog(nullptr);
    dialog.SetBounds(0, 0, 200, 100);
    dialog.SetPosition(poOwnerFormCenter);
    bool ownerClosed = false;
    owner.OnClose = [&](TObject*, TCloseAction&) { ownerClosed = true; };
    TRect placed;
    TForm* ownerSeen = nullptr;
    headless->Schedule(100, [&] {
        placed = dialog.BoundsRect();
        ownerSeen = dialog.ModalOwner();
        headless->ClickControl(*button);
        Application->CloseRequested(owner);
        // The title bar's close button of the dialog itself ends it as a cancel.
        Application->CloseRequested(dialog);
    });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_EQ(placed, Bounds(200, 180, 200, 100));
    EXPECT_EQ(ownerSeen, &owner);
    EXPECT_EQ(dialog.ModalOwner(), nullptr);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ownerClosed);
    EXPECT_TRUE(owner.Visible());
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

    Application->CloseRequested(form);

    EXPECT_EQ(keys, std::vector<WORD> { VK_ESCAPE });
    EXPECT_FALSE(closed);
    EXPECT_TRUE(form.Visible());
}

/// The colour of the picture's pixel (x, y), in picture pixels.
std::uint32_t PicturePixel(TForm& form, int x, int y)
{
    cairo_surface_t* surface = form.Picture().Surface();
    cairo_surface_flush(surface);
    const unsigned char* row
        = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

TEST_F(FormTest, HostFormsPaintAtTheScaleFactorAndFullScreenOnesByTheirPixels)
{
    Application->SetPixelScale(2);
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 100, 60);
    form.SetColor(clWhite);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(clRed);
    panel->SetBounds(10, 10, 20, 20);
    form.Show();
    form.PaintPicture();
    EXPECT_TRUE(headless->SaveFormPng(form, OutputPath("toolkit_form_scale2.png")));

    // Twice the pixels each way; the panel covers units 10..29, so pixels 20..59.
    EXPECT_EQ(form.Picture().PixelWidth(), 200);
    EXPECT_EQ(form.Picture().PixelHeight(), 120);
    EXPECT_EQ(PicturePixel(form, 19, 30), 0xFFFFFFu);
    EXPECT_EQ(PicturePixel(form, 20, 20), 0xFF0000u);
    EXPECT_EQ(PicturePixel(form, 59, 59), 0xFF0000u);
    EXPECT_EQ(PicturePixel(form, 60, 40), 0xFFFFFFu);
    // The screen counts in the form's units: 800 x 600 pixels hold 400 x 300 of them.
    EXPECT_EQ(form.ScreenExtent(), TSize(400, 300));

    // A full-screen form keeps laying itself out by the screen's pixels.
    form.SetWindowState(wsMaximized);
    form.PaintPicture();
    EXPECT_EQ(form.PixelScale(), 1.0);
    EXPECT_EQ(form.Width(), 800);
    EXPECT_EQ(form.Picture().PixelWidth(), 800);
    Application->SetPixelScale(0);
    EXPECT_EQ(Application->PixelScale(), 1.0);
}

} // namespace

// The screen's picture: forms over the desktop colour, the topmost last, whether the top one
// fills the screen (and is written as it is) or not.
TEST_F(FormTest, TheScreenPictureShowsTheFormsAsTheScreenWould)
{
    auto pixelAt = [](cairo_surface_t* picture, int x, int y) {
        std::uint32_t pixel;
        std::memcpy(&pixel,
            cairo_image_surface_get_data(picture) + y * cairo_image_surface_get_stride(picture) + x * 4, 4);
        return TColor(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
    };
    TForm back(nullptr);
    back.SetBorderStyle(bsNone);
    back.SetColor(clWhite);
    TForm front(nullptr);
    front.SetBorderStyle(bsNone);
    front.SetColor(clYellow);
    struct Case {
        const char* name;
        TRect back;
        TRect front; ///< an empty one stays hidden
        TColor atCorner;
        TColor inMiddle;
    };
    const Case cases[] = {
        { "one form filling the screen", TRect(0, 0, 800, 600), TRect(), clWhite, clWhite },
        { "a dialog over it", TRect(0, 0, 800, 600), TRect(300, 200, 500, 400), clWhite, clYellow },
        { "a screen-sized form over a smaller one", TRect(0, 0, 200, 100), TRect(0, 0, 800, 600), clYellow,
            clYellow },
        { "a form on the desktop", TRect(300, 200, 500, 400), TRect(), clBackground, clWhite },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        back.SetBounds(c.back.Left, c.back.Top, c.back.Right - c.back.Left, c.back.Bottom - c.back.Top);
        back.Show();
        front.SetBounds(
            c.front.Left, c.front.Top, c.front.Right - c.front.Left, c.front.Bottom - c.front.Top);
        front.SetVisible(c.front.Right > c.front.Left);
        std::string const path = OutputPath("toolkit_screen.png");
        ASSERT_TRUE(headless->SaveScreenPng(path));
        cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
        ASSERT_EQ(cairo_image_surface_get_width(picture), 800);
        ASSERT_EQ(cairo_image_surface_get_height(picture), 600);
        EXPECT_EQ(pixelAt(picture, 0, 0), c.atCorner);
        EXPECT_EQ(pixelAt(picture, 400, 300), c.inMiddle);
        cairo_surface_destroy(picture);
        front.Hide();
        back.Hide();
    }
}

namespace {

/// Counts its paints.
class CountingControl : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    int paints = 0;

protected:
    void Paint() override
    {
        ++paints;
        TCustomControl::Paint();
    }
};

} // namespace

// A control's repaint redraws its own part of the picture: the form's paint handler runs and
// what overlaps the control is drawn again, the rest is left as it is. A change still waiting
// to be painted elsewhere makes it a whole paint.
TEST_F(FormTest, ARepaintRedrawsTheControlsPartUnlessMoreWaits)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(100, 50, 200, 100);
    form.SetColor(clWhite);
    int formPaints = 0;
    form.OnPaint = [&](TObject*) { ++formPaints; };
    auto* left = new CountingControl(&form);
    left->SetParent(&form);
    left->SetBounds(0, 0, 50, 50);
    auto* holder = new TPanel(&form);
    holder->SetParent(&form);
    holder->SetBevelOuter(bvNone);
    holder->SetBounds(100, 20, 100, 80);
    auto* inner = new CountingControl(holder);
    inner->SetParent(holder);
    inner->SetBounds(10, 10, 30, 30);
    auto* over = new CountingControl(&form); // over the inner control, later in the z-order
    over->SetParent(&form);
    over->SetBounds(120, 40, 10, 10);
    form.Show();
    form.PaintPicture();
    ASSERT_EQ(left->paints, 1);

    inner->SetColor(clRed); // waits for the next paint
    form.PaintPicture();
    EXPECT_EQ(PicturePixel(form, 115, 35), 0xFF0000u) << "red, as Cairo keeps it";
    const int before = formPaints;
    inner->Repaint();
    EXPECT_EQ(formPaints, before + 1);
    EXPECT_EQ(inner->paints, 3);
    EXPECT_EQ(over->paints, 3) << "what lies over the control is drawn again";
    EXPECT_EQ(left->paints, 2) << "the rest of the picture is left as it is";

    left->Invalidate();
    inner->Repaint();
    EXPECT_EQ(left->paints, 3) << "a change waiting elsewhere: the whole form is painted";
    EXPECT_FALSE(form.NeedsPaint());
}
