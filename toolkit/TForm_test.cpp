/*
 * Drives forms through a headless run: creation and closing, auto-sizing, modal loops, focus,
 * activation and message boxes. Run, ShowModal and a message box shown as a form block their
 * caller, so a test schedules the key, result or close that ends the loop before it makes the
 * call. Time is virtual, which lets a test expect the exact tick at which a loop ended. A loop
 * with nothing left to do raises EIdleLoop instead of hanging. The controls made with new are
 * owned by their form, so no test deletes them.
 */
#include "testsupport/HeadlessTest.h"
#include "toolkit/EIdleLoop.h"
#include "toolkit/Exception.h"
#include "toolkit/HeadlessBackend.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/MessageBoxForm.h"
#include "toolkit/TButton.h"
#include "toolkit/TForm.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TScreen.h"
#include "toolkit/TTimer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using FormTest = HeadlessTest;

class SelfReferringForm;
SelfReferringForm* g_selfReferring = nullptr;

// Reaches itself through the variable it is being created into, as module forms do.
class SelfReferringForm : public TForm {
public:
    // The comparison runs while the object is still under construction, so it holds only if the
    // creator stored the pointer in g_selfReferring before calling the constructor.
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
    // Taken before the move below, which leaves the backend pointer null; the test still needs the
    // backend to schedule events and read the clock.
    HeadlessBackend& own = *backend;
    Application->SetBackend(std::move(backend));

    Application->CreateForm(g_selfReferring);
    ASSERT_NE(g_selfReferring, nullptr);
    EXPECT_TRUE(g_selfReferring->sawItself);
    EXPECT_EQ(g_selfReferring->Owner(), Application);
    EXPECT_EQ(Application->MainForm(), g_selfReferring);
    bool closed = false;
    g_selfReferring->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    // Scheduled ahead of Run, which returns only once the application ends. The clock then stands
    // at 1000, the moment of the close.
    own.Schedule(1000, [] { g_selfReferring->Close(); });
    Application->Run();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(own.TickMs(), 1000);

    // A terminated application takes modal loops down at once.
    TForm dialog(nullptr);
    // Nothing is scheduled to end this loop, yet it returns mrCancel instead of raising EIdleLoop,
    // because termination is enough to end it.
    EXPECT_EQ(dialog.ShowModal(), mrCancel);

    app.reset(); // frees the forms it owns
    // The form went with its owner, so the global would otherwise dangle.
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
    // The panel's far edges decide the client size: 10 + 100 = 110 wide and 20 + 50 = 70 high. The
    // border width is not part of it; it appears in the outer width below, once per side.
    EXPECT_EQ(form.ClientWidth(), 110);
    EXPECT_EQ(form.ClientHeight(), 70);
    EXPECT_EQ(form.Width(), 110 + 2 * 5 + 2 * form.FrameWidth());
    panel->SetWidth(200);
    // Resizing the child is enough to fit the form again: 10 + 200 = 210.
    EXPECT_EQ(form.ClientWidth(), 210);
    // The panel's Left counts from inside the border width, so the frame, the 5 and the panel's
    // own 10 add up.
    EXPECT_EQ(panel->ClientOrigin().x, form.Left() + form.FrameWidth() + 5 + 10);
}

TEST_F(FormTest, NestedModalLoopsEndInnermostFirstAndCloseRunsOnClose)
{
    TForm outer(nullptr), inner(nullptr);
    std::vector<std::string> log;
    outer.OnClose = [&](TObject*, TCloseAction&) { log.push_back("outer closed"); };
    inner.OnClose = [&](TObject*, TCloseAction&) { log.push_back("inner closed"); };
    int innerResult = -1;
    // The inner loop runs inside the outer form's OnShow, so the outer form's own loop gets
    // nowhere until the inner one has returned.
    outer.OnShow = [&](TObject*) {
        headless->Schedule(100, [&] { inner.SetModalResult(mrYes); });
        innerResult = inner.ShowModal();
        log.push_back("inner returned");
        EXPECT_EQ(Screen->ActiveForm(), &outer);
        // The delay counts from the current tick. The inner loop ended at 100, so this fires at
        // 200, the final tick checked below.
        headless->Schedule(100, [&] { outer.Close(); });
    };
    int outerResult = outer.ShowModal();
    EXPECT_EQ(innerResult, mrYes);
    EXPECT_EQ(outerResult, mrCancel);
    // The inner form ends through SetModalResult, not Close, and its OnClose still runs before
    // ShowModal returns.
    EXPECT_EQ(log, (std::vector<std::string> { "inner closed", "inner returned", "outer closed" }));
    EXPECT_FALSE(outer.Visible());
    EXPECT_FALSE(inner.Visible());
    EXPECT_EQ(headless->TickMs(), 200);
}

TEST_F(FormTest, CloseActionNoneKeepsTheModalLoopRunning)
{
    TForm form(nullptr);
    int attempts = 0;
    // Only the first attempt, at tick 10, is refused. The second leaves the action as it came, so
    // the loop ends at tick 20.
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
    // The form has to be hidden even when the loop ends by an exception, or the second ShowModal
    // below would fail because the form is already visible.
    EXPECT_FALSE(form.Visible());

    // A timer that never ends the loop runs into the virtual time limit instead.
    auto* timer = new TTimer(&form);
    timer->SetInterval(1000);
    // The timer always has another tick due, so the loop never runs idle; the limit stops it after
    // 60 virtual seconds, about 60 ticks.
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
    // EIdleLoop passes the handler's catch of Exception and comes out of Press, so it must not
    // derive from Exception.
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
        // b is captured by value because it is a new variable on each pass and the handler
        // outlives the loop body.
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
    // Focus starts on d. Three Tabs go to a, c and round to d again, skipping the disabled b;
    // Shift+Tab then wraps backwards from d to c.
    headless->Press(VK_TAB, ssShift);
    EXPECT_EQ(Screen->ActiveControl(), buttons[2]);
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "enter d", "exit d", "enter a", "exit a", "enter c", "exit c", "enter d", "exit d", "enter c" }));
    buttons[2]->Hide();
    // Hiding the focused control leaves the form without an active control; the focus does not
    // pass on to a neighbour.
    EXPECT_EQ(form.ActiveControl(), nullptr);
}

TEST_F(FormTest, AnUnansweredErrorDialogInAHeadlessRunNamesTheError)
{
    TForm form(nullptr);
    // The exception does not come out of Press itself: it is shown in an error box, and as nobody
    // answers that box, its loop raises EIdleLoop carrying the text.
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
    // With the queue used up and no answering function, the next box is shown as a real form.
    headless->AnswerMessageBox = nullptr;
    // Focus starts on Yes, so Tab moves to No, and Return presses the focused button.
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
    // middle is no longer the active form, so hiding it leaves back active.
    middle.Hide();
    EXPECT_EQ(Screen->ActiveForm(), &back);
}

TEST_F(FormTest, ShowModalOnAVisibleFormIsAnError)
{
    TForm form(nullptr);
    form.Show();
    // As EIdleLoop is not an Exception, this can pass only through the check for a visible form,
    // not through a loop that ran dry.
    EXPECT_THROW(form.ShowModal(), Exception);
}

TEST_F(FormTest, MessageBoxesAreRecordedAndAnsweredFromTheQueueOrShownAsAForm)
{
    headless->QueueMessageBoxAnswer(IDNO);
    EXPECT_EQ(Application->MessageBox("Czy zapisac?", "Pytanie", MB_YESNO | MB_ICONQUESTION), IDNO);

    // Returning 0 means no answer, so boxes with another caption are still shown as forms.
    headless->AnswerMessageBox
        = [](const MessageBoxCall& call) { return call.caption == "Auto" ? IDCANCEL : 0; };
    EXPECT_EQ(Application->MessageBox("x", "Auto", MB_OKCANCEL), IDCANCEL);

    // Without an answer the box is a real modal form that keys can drive.
    headless->Schedule(50, [&] { headless->Press(VK_ESCAPE); });
    // Escape answers a box that has only an OK button with IDOK.
    EXPECT_EQ(Application->MessageBox("Koniec", "Info", MB_OK | MB_ICONINFORMATION), IDOK);
    headless->Schedule(50, [&] {
        headless->Press(VK_TAB);
        headless->Press(VK_SPACE);
    });
    EXPECT_EQ(Application->MessageBox("Dalej?", "Pytanie", MB_YESNO), IDNO);

    headless->QueueMessageBoxAnswer(IDOK);
    ShowMessage("Gotowe");
    // Queued, function-answered and shown boxes are all recorded in call order, ShowMessage's last
    // at index 4. The assertion stops the test before a shorter list is indexed.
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
    // The buttons count from 0 as Yes, No, Cancel, so MB_DEFBUTTON2 selects index 1, which also
    // gets the focus.
    EXPECT_TRUE(box.Button(1).Default());
    EXPECT_EQ(box.ActiveControl(), &box.Button(1));
    EXPECT_TRUE(box.Button(2).Cancel());
    TRect client = box.ClientRect();
    for (int i = 0; i < box.ButtonCount(); ++i) {
        TRect b = box.Button(i).BoundsRect();
        // The intersection equals the button's bounds only when the button lies wholly inside the
        // client area.
        EXPECT_EQ(b.Intersect(client), b);
        EXPECT_GE(b.Top, box.TextLabel().Top() + box.TextLabel().Height());
    }
    EXPECT_LE(box.TextLabel().Left() + box.TextLabel().Width(), client.Right);
}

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
    // Placement and owner are read while the loop runs, since ModalOwner is null again afterwards.
    // The click and the owner's close request come before the dialog's own, which ends the loop.
    headless->Schedule(100, [&] {
        placed = dialog.BoundsRect();
        ownerSeen = dialog.ModalOwner();
        headless->ClickControl(*button);
        Application->CloseRequested(owner);
        // The title bar's close button of the dialog itself ends it as a cancel.
        Application->CloseRequested(dialog);
    });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    // The owner's centre is (100 + 200, 80 + 150) = (300, 230); taking off half the dialog, 100
    // and 50, gives (200, 180).
    EXPECT_EQ(placed, Bounds(200, 180, 200, 100));
    EXPECT_EQ(ownerSeen, &owner);
    EXPECT_EQ(dialog.ModalOwner(), nullptr);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ownerClosed);
    EXPECT_TRUE(owner.Visible());
}

} // namespace
