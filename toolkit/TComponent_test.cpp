/*
 * Checks ownership, parenting, z-order, inherited look, alignment and coordinates on real controls
 * in a headless fixture. Ownership and placement are tested as separate relations: a control may
 * be owned by one object and placed on another, and the destruction of either can end its life.
 * The tests build forms on the stack and their controls with new, leaving the owner or the parent
 * to free them. Tracked and TrackedLabel write to variables of the test from their destructors, so
 * those variables must outlive the components.
 */
#include "testsupport/HeadlessTest.h"
#include "toolkit/TButton.h"
#include "toolkit/TForm.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"

#include <typeinfo>
#include <vector>

namespace {

// Records the order in which components go.
class Tracked : public TComponent {
public:
    Tracked(TComponent* owner, std::vector<int>& log, int id)
        : TComponent(owner)
        , m_log(log)
        , m_id(id)
    {
    }
    // Logs before ~TComponent runs, so a component's own id would come ahead of the ids of
    // components it owns.
    ~Tracked() override { m_log.push_back(m_id); }

private:
    std::vector<int>& m_log;
    int m_id;
};

class TrackedLabel : public TLabel {
public:
    TrackedLabel(TComponent* owner, bool& gone)
        : TLabel(owner)
        , m_gone(gone)
    {
    }
    ~TrackedLabel() override { m_gone = true; }

private:
    bool& m_gone;
};

using ComponentTest = HeadlessTest;

TEST_F(ComponentTest, OwnerFreesOwnedComponentsLastFirstAndForgetsThoseFreedEarlier)
{
    std::vector<int> log;
    auto* owner = new TComponent(nullptr);
    new Tracked(owner, log, 1);
    auto* second = new Tracked(owner, log, 2);
    new Tracked(owner, log, 3);
    second->SetName("Second");
    // The name was stored as "Second", so a match here shows that case is ignored.
    EXPECT_EQ(owner->FindComponent("second"), second);
    EXPECT_EQ(owner->ComponentCount(), 3);

    delete second;
    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->FindComponent("Second"), nullptr);
    EXPECT_EQ(owner->Components(5), nullptr);

    delete owner;
    // Id 2 was deleted by hand and comes first. The owner then held 1 and 3 and freed them from
    // the back, which gives 3, then 1.
    EXPECT_EQ(log, (std::vector<int> { 2, 3, 1 }));
}

TEST_F(ComponentTest, ParentDestroysControlsStillPlacedOnItWhoeverOwnsThem)
{
    TForm form(nullptr);
    bool gone = false;
    auto* panel = new TPanel(nullptr); // owned by nobody, placed on the form
    panel->SetParent(&form);
    auto* label = new TrackedLabel(&form, gone); // owned by the form, placed on the panel
    label->SetParent(panel);
    // The label is the one component counted, since the panel was created without an owner.
    EXPECT_EQ(form.ComponentCount(), 1);
    // Deleting the panel destroys the label placed on it. The label's own destructor then takes it
    // off the form's component list, so the form does not delete it again when it leaves scope.
    delete panel;
    EXPECT_TRUE(gone);
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_EQ(form.ControlCount(), 0);
}

TEST_F(ComponentTest, ChildrenListInZOrderWithWindowedControlsAboveGraphicOnes)
{
    TForm form(nullptr);
    auto* a = new TLabel(&form);
    auto* p = new TPanel(&form);
    auto* b = new TLabel(&form);
    for (TControl* c : std::vector<TControl*> { a, p, b })
        c->SetParent(&form);
    ASSERT_EQ(form.ControlCount(), 3);
    // Index 0 is the bottom of the z-order. The controls were placed as a, p, b, yet b comes
    // before p because graphic controls stay below windowed ones.
    EXPECT_EQ(form.Controls(0), a);
    EXPECT_EQ(form.Controls(1), b);
    EXPECT_EQ(form.Controls(2), p);

    a->BringToFront();
    EXPECT_EQ(form.Controls(0), b);
    EXPECT_EQ(form.Controls(1), a);
    a->SendToBack();
    EXPECT_EQ(form.Controls(0), a);

    // Hit testing follows the same order: the panel covers both labels.
    for (TControl* c : std::vector<TControl*> { a, p, b })
        c->SetBounds(10, 10, 50, 20);
    EXPECT_EQ(form.ControlAtPos(TPoint(20, 20)), p);
    p->Hide();
    // With the panel hidden, hit testing skips it and finds b, the upper of the two labels that
    // share these bounds.
    EXPECT_EQ(form.ControlAtPos(TPoint(20, 20)), b);
}

TEST_F(ComponentTest, ExactClassTestsDoNotCountDerivedClasses)
{
    TForm form(nullptr);
    auto* button = new TButton(&form);
    TControl* control = button;
    EXPECT_TRUE(typeid(*control) == typeid(TButton));
    // typeid compares the dynamic class exactly, while the dynamic_cast below also accepts base
    // classes.
    EXPECT_FALSE(typeid(*control) == typeid(TCustomControl));
    EXPECT_TRUE(dynamic_cast<TWinControl*>(control));
    EXPECT_EQ(control->ClassName(), "TButton");
}

TEST_F(ComponentTest, ParentColorAndFontFollowTheParentUntilSetOwn)
{
    TForm form(nullptr);
    form.SetColor(clNavy);
    form.Font().SetName("Arial");
    form.Font().SetHeight(-20);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    EXPECT_EQ(label->Color(), clNavy);
    EXPECT_EQ(label->Font().Height(), -20);

    form.SetColor(clTeal);
    form.Font().SetHeight(-30);
    EXPECT_EQ(label->Color(), clTeal);
    EXPECT_EQ(label->Font().Height(), -30);

    // Changing the label's own font raises its change handler, which clears ParentFont; SetColor
    // clears ParentColor in the same way. The later changes to the form therefore no longer reach
    // the label.
    label->Font().SetHeight(-12);
    label->SetColor(clRed);
    EXPECT_FALSE(label->ParentFont());
    EXPECT_FALSE(label->ParentColor());
    form.Font().SetHeight(-40);
    form.SetColor(clWhite);
    EXPECT_EQ(label->Font().Height(), -12);
    EXPECT_EQ(label->Color(), clRed);
}

TEST_F(ComponentTest, AlignClientFillsWhatTheEdgesLeave)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 400, 300);
    auto* top = new TPanel(&form);
    top->SetHeight(50);
    top->SetAlign(alTop);
    top->SetParent(&form);
    auto* client = new TPanel(&form);
    client->SetAlign(alClient);
    client->SetParent(&form);
    // The top panel takes 50 of the 300 pixels of height, so the client panel keeps y from 50 to
    // 300 over the full width.
    EXPECT_EQ(client->BoundsRect(), TRect(0, 50, 400, 300));

    int resized = 0;
    client->OnResize = [&](TObject*) { ++resized; };
    form.SetWindowState(wsMaximized);
    EXPECT_EQ(form.BoundsRect(), TRect(0, 0, 800, 600));
    EXPECT_EQ(client->BoundsRect(), TRect(0, 50, 800, 600));
    // The panel grows from 400 x 250 to 800 x 550 in a single step, so one maximize raises one
    // OnResize.
    EXPECT_EQ(resized, 1);
}

TEST_F(ComponentTest, ClientAndScreenCoordinatesIncludeFrameAndParents)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsDialog);
    form.SetBounds(100, 50, 300, 200);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(10, 20, 100, 100);
    TPoint origin = form.ClientOrigin();
    // The caption bar lies inside the frame, so it adds to y but not to x.
    EXPECT_EQ(origin, TPoint(100 + form.FrameWidth(), 50 + form.FrameWidth() + form.CaptionHeight()));
    // The panel sits at (10, 20) in the form's client area, so its point (1, 2) lies 11 right of
    // and 22 below the form's client origin.
    EXPECT_EQ(panel->ClientToScreen(TPoint(1, 2)), TPoint(origin.x + 11, origin.y + 22));
    EXPECT_EQ(panel->ScreenToClient(panel->ClientToScreen(TPoint(5, 6))), TPoint(5, 6));
    EXPECT_EQ(form.ClientWidth(), 300 - 2 * form.FrameWidth());
}

} // namespace
