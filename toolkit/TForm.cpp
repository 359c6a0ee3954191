/*
 * Implements the toolkit's top-level window: frame and client geometry, showing and hiding, modal
 * runs, dialog keys and painting into a picture of its own. A form registers with Screen when
 * built and leaves it when destroyed. Showing places and sizes the form before making it visible,
 * then activates it and ends in DoShow; ShowModal wraps this in a nested loop that watches
 * m_modalResult and visibility. Changes to a visible form reach the backend through ShowWindow,
 * while PaintPending turns collected dirty areas into painted ones and reports which to present.
 */
#include "toolkit/TForm.h"

#include "toolkit/Backend.h"
#include "toolkit/CairoColor.h"
#include "toolkit/CairoStateGuard.h"
#include "toolkit/CanvasTarget.h"
#include "toolkit/DialogButton.h"
#include "toolkit/Exception.h"
#include "toolkit/FormPicture.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TScreen.h"
#include "toolkit/TargetRestorer.h"
#include "toolkit/TextEngine.h"

#include <algorithm>
#include <utility>

TForm::TForm(TComponent* owner)
    : TCustomControl(owner)
    , m_picture(std::make_unique<FormPicture>())
{
    // The base versions are named here and for the bounds to bypass this class's overrides, which
    // deal with handlers and the backend.
    TControl::SetVisible(false);
    SetColor(clBtnFace);
    SetParentFont(false);
    TControl::SetBounds(0, 0, 320, 240);
    if (Screen)
        Screen->AddForm(ToolkitKey(), *this);
}

TForm::~TForm()
{
    // OnDestroy comes first, while the form's components still exist for the handler to use.
    if (OnDestroy)
        OnDestroy(this);
    SetDestroying();
    DestroyComponents();
    if (Screen) {
        // Other forms may still point to this one as their modal owner; without this loop those
        // pointers would dangle.
        for (int i = 0; i < Screen->FormCount(); ++i) {
            if (Screen->Forms(i)->m_modalOwner == this)
                Screen->Forms(i)->m_modalOwner = nullptr;
        }
        Screen->RemoveForm(ToolkitKey(), *this);
    }
    if (Application)
        Application->FormDestroyed(ToolkitKey(), *this);
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    if (style == m_borderStyle)
        return;
    m_borderStyle = style;
    // The outer bounds stay as they are, but another frame or caption height changes the client
    // area, so the children are aligned anew.
    Realign();
    Resize();
    Invalidate();
    if (Visible() && Application)
        Application->GetBackend().ShowWindow(*this);
}

int TForm::FrameWidth() const
{
    switch (m_borderStyle) {
    case bsNone:
        return 0;
    case bsSizeable:
    case bsSizeToolWin:
        return 4;
    default:
        return 3;
    }
}

int TForm::CaptionHeight() const
{
    switch (m_borderStyle) {
    case bsNone:
        return 0;
    case bsToolWindow:
    case bsSizeToolWin:
        return 16;
    default:
        // Includes the one-pixel line under the caption strip, so 19 means a strip of 18 and the
        // line.
        return 19;
    }
}

// What the frame, caption and border width leave of the outer size, never below zero. A 320 x 240
// form with a frame of 3, a caption of 19 and no border width has a client area of 314 x 215.
TRect TForm::ClientRect() const
{
    int f = FrameWidth(), bw = BorderWidth();
    return TRect(0, 0, std::max(Width() - 2 * f - 2 * bw, 0),
        std::max(Height() - 2 * f - CaptionHeight() - 2 * bw, 0));
}

TPoint TForm::ClientOffset() const
{
    int f = FrameWidth(), bw = BorderWidth();
    return TPoint(f + bw, f + CaptionHeight() + bw);
}

void TForm::SetWindowState(TWindowState state)
{
    if (state == m_windowState)
        return;
    TWindowState old = m_windowState;
    m_windowState = state;
    if (state == wsMaximized) {
        // The bounds are saved just when coming from wsNormal; from another state the earlier
        // saved ones remain the place to return to.
        if (old == wsNormal)
            m_restoreBounds = BoundsRect();
        TSize screen = ScreenExtent();
        SetBounds(0, 0, screen.cx, screen.cy);
    } else if (state == wsNormal && old == wsMaximized) {
        SetBoundsRect(m_restoreBounds);
    }
    if (Visible() && Application)
        Application->GetBackend().ShowWindow(*this);
}

// Fits the form around its visible children. Outer minus client size is what frame, caption and
// border take, and the furthest right and bottom edges are added to it: with 6 and 25 pixels
// taken, children reaching to 200 and 100 give 206 x 125.
void TForm::AdjustSize()
{
    if (!m_autoSize)
        return;
    int right = 0, bottom = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (!c->Visible())
            continue;
        right = std::max(right, c->Left() + c->Width());
        bottom = std::max(bottom, c->Top() + c->Height());
    }
    int w = Width() - ClientWidth() + right, h = Height() - ClientHeight() + bottom;
    if (w != Width() || h != Height())
        TControl::SetBounds(Left(), Top(), w, h);
}

void TForm::SetActiveControl(TWinControl* control)
{
    // Naming the form itself means that no control has the focus.
    if (control == this)
        control = nullptr;
    if (control == m_activeControl)
        return;
    TWinControl* old = m_activeControl;
    m_activeControl = control;
    // A form that is not active just remembers the control; no enter or exit handlers run for it
    // now.
    if (!Active())
        return;
    if (old)
        old->DoExit();
    // OnExit may have moved the focus elsewhere already.
    if (m_activeControl == control && control)
        control->DoEnter();
}

bool TForm::Active() const
{
    return Screen && Screen->ActiveForm() == this;
}

void TForm::Show()
{
    SetVisible(true);
    if (Screen) {
        // SetVisible returns at once for a form already visible, so bringing it forward and
        // activating it is done here again.
        Screen->BringForward(ToolkitKey(), *this);
        TForm* active = Screen->ActiveForm();
        // While a modal form is active, another form is shown without taking over, unless it is
        // modal itself.
        if (m_activates && (!active || active == this || !active->Modal() || Modal()))
            Screen->SetActiveForm(ToolkitKey(), this);
    }
}

void TForm::SetVisible(bool visible)
{
    if (visible == Visible())
        return;
    if (!visible) {
        // Read before hiding, so that DoHide still knows whether activation has to be passed on.
        bool wasActive = Active();
        TControl::SetVisible(false);
        DoHide(wasActive);
        return;
    }
    // Placed and sized while still hidden, so these changes do not call ShowWindow one by one;
    // DoShow does it once.
    PlaceForShow();
    AdjustSize();
    TControl::SetVisible(true);
    if (Screen) {
        Screen->BringForward(ToolkitKey(), *this);
        TForm* active = Screen->ActiveForm();
        if (m_activates && (!active || !active->Modal() || m_modalLevel > 0))
            Screen->SetActiveForm(ToolkitKey(), this);
    }
    DoShow();
}

double TForm::PixelScale() const
{
    if (FullScreen())
        return m_fullScreenScale;
    if (!Application)
        return 1.0;
    return Application->PixelScale();
}

void TForm::SetFullScreenScale(double scale)
{
    scale = std::clamp(scale, 1.0, TApplication::kMaxPixelScale);
    if (scale == m_fullScreenScale)
        return;
    m_fullScreenScale = scale;
    if (!FullScreen())
        return;
    // The screen's extent in form units depends on the scale, so the bounds are set anew: 1920 x
    // 1080 pixels are 960 x 540 units at scale 2.
    TSize screen = ScreenExtent();
    SetBounds(0, 0, screen.cx, screen.cy);
    if (Visible() && Application)
        Application->GetBackend().ShowWindow(*this);
}

// The screen size in this form's units, with fractions cut off: 1024 pixels at scale 1.5 give 682.
// Without an application the form's own size stands in, as there is no backend to ask.
TSize TForm::ScreenExtent() const
{
    if (!Application)
        return TSize(Width(), Height());
    TSize screen = Application->GetBackend().ScreenSize();
    double scale = PixelScale();
    return TSize(int(screen.cx / scale), int(screen.cy / scale));
}

void TForm::PlaceForShow()
{
    if (!Application)
        return;
    if (m_windowState == wsMaximized) {
        TSize screen = ScreenExtent();
        SetBounds(0, 0, screen.cx, screen.cy);
        return;
    }
    // Any other position keeps the bounds the form already has.
    if (m_position != poScreenCenter && m_position != poDesktopCenter && m_position != poMainFormCenter
        && m_position != poOwnerFormCenter)
        return;
    TSize screen = ScreenExtent();
    // Centring on the screen is the default and stays in force when there is no other visible form
    // to centre over.
    int left = (screen.cx - Width()) / 2;
    int top = (screen.cy - Height()) / 2;
    TForm* over = m_position == poOwnerFormCenter ? m_modalOwner
        : m_position == poMainFormCenter          ? Application->MainForm()
                                                  : nullptr;
    if (over && over != this && over->Visible()) {
        // The other form may paint at another scale (the full-screen exercise): its centre
        // is found in screen pixels and brought into this form's units.
        double const theirs = over->PixelScale(), ours = PixelScale();
        // For example, a form at 100 with width 400 and scale 2 has its centre at 600 in units of
        // a form at scale 1; a form 200 wide then goes to 500. The clamp below keeps it on the
        // screen, or at 0 if it is larger.
        double const centreX = (over->Left() + over->Width() / 2.0) * theirs / ours;
        double const centreY = (over->Top() + over->Height() / 2.0) * theirs / ours;
        left = std::clamp(int(centreX - Width() / 2.0), 0, std::max(screen.cx - Width(), 0));
        top = std::clamp(int(centreY - Height() / 2.0), 0, std::max(screen.cy - Height(), 0));
    }
    SetBounds(left, top, Width(), Height());
}

void TForm::DoShow()
{
    // Recorded without DoEnter, which follows at the end once OnShow has run.
    if (!m_activeControl) {
        if (TWinControl* first = FindNextControl(nullptr, true))
            m_activeControl = first;
    }
    m_needsPaint = true;
    if (Application)
        Application->GetBackend().ShowWindow(*this);
    if (OnShow) {
        // What OnShow lays out and repaints goes to the screen as one first frame after it.
        struct Showing {
            bool& flag;
            // Runs when OnShow throws too, so the flag cannot stay set.
            ~Showing() { flag = false; }
        } showing { m_inShowHandler = true };
        OnShow(this);
    }
    if (Active() && m_activeControl)
        m_activeControl->DoEnter();
}

// Takes the window off the screen and passes activation on before OnHide runs, so the handler sees
// the state after hiding.
void TForm::DoHide(bool wasActive)
{
    if (Application)
        Application->GetBackend().HideWindow(*this);
    if (Screen && wasActive)
        Screen->ActivateNext(ToolkitKey(), *this);
    if (OnHide)
        OnHide(this);
}

// Runs the form in a nested loop and returns its result. The form must be hidden at the call, and
// Leave undoes the modal state on each way out, exceptions included.
int TForm::ShowModal()
{
    if (Visible())
        throw Exception(Utf8ToCp1250("Nie można uczynić widocznego okna modalnym"));
    if (!Application)
        throw Exception("No application to run a modal loop");
    TForm* previous = Screen ? Screen->ActiveForm() : nullptr;
    m_modalResult = mrNone;
    // Raised before Show, because SetVisible tests the level to let this form take activation from
    // another modal one.
    ++m_modalLevel;
    // Set before Show as well, since PlaceForShow centres poOwnerFormCenter forms over it. A
    // hidden previous form does not count.
    m_modalOwner = previous != this && previous && previous->Visible() ? previous : nullptr;
    struct Leave {
        TForm& form;
        TForm* previous;
        ~Leave()
        {
            --form.m_modalLevel;
            form.m_modalOwner = nullptr;
            form.SetVisible(false);
            // The previous form gets activation back only if hiding this one left no form active.
            if (Screen && previous && previous != &form && previous->Visible() && !Screen->ActiveForm())
                Screen->SetActiveForm(ToolkitKey(), previous);
        }
    } leave { *this, previous };
    Show();
    Application->RunLoopUntil(
        [this] {
            // An ending application takes its modal forms down without asking them.
            if (Application->Terminated()) {
                m_modalResult = mrCancel;
                return true;
            }
            if (!Visible()) {
                // A form hidden by other means during the run ends it as cancelled, unless a
                // result was already set.
                if (m_modalResult == mrNone)
                    m_modalResult = mrCancel;
                return true;
            }
            if (m_modalResult == mrNone)
                return false;
            TCloseAction action = caHide;
            if (!RunCloseHandlers(action) || action == caNone) {
                // A refused close clears the result, so the loop goes on and the handlers are not
                // asked again until a new result is set.
                m_modalResult = mrNone;
                return false;
            }
            // Release only schedules the deletion, so the result can still be read after the loop.
            if (action == caFree)
                Release();
            return true;
        },
        "modal form");
    return m_modalResult;
}

// Returns false when OnCloseQuery refuses, and OnClose is then not called. Without an OnClose
// handler the action keeps the caller's value.
bool TForm::RunCloseHandlers(TCloseAction& action)
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    if (!canClose)
        return false;
    if (OnClose)
        OnClose(this, action);
    return true;
}

void TForm::Close()
{
    // In a modal run just the result is set; the loop in ShowModal then runs the close handlers,
    // so they are not called here too.
    if (m_modalLevel > 0) {
        if (m_modalResult == mrNone)
            m_modalResult = mrCancel;
        return;
    }
    TCloseAction action = caHide;
    if (!RunCloseHandlers(action) || action == caNone)
        return;
    // Closing the main form ends the application, whether the action was to hide or to free.
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    if (action == caFree)
        Release();
    else
        Hide();
}

// Deletion is left to the application, so a form can ask for it from within its own handlers.
void TForm::Release()
{
    if (Application)
        Application->ScheduleRelease(ToolkitKey(), *this);
}

namespace {

// The first button, depth first in z-order, that the key presses.
DialogButton* FindDialogButton(TWinControl& parent, bool forReturn)
{
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* c = parent.Controls(i);
        if (auto* button = dynamic_cast<DialogButton*>(c); button && button->AnswersDialogKey(forReturn))
            return button;
        if (auto* w = dynamic_cast<TWinControl*>(c)) {
            if (DialogButton* found = FindDialogButton(*w, forReturn))
                return found;
        }
    }
    return nullptr;
}

} // namespace

void TForm::DialogKey(WORD key, TShiftState shift)
{
    switch (key) {
    case VK_TAB:
        // Tab with Ctrl or Alt is ignored; Shift reverses the direction.
        if (!shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
            if (TWinControl* next = FindNextControl(ActiveControl(), !shift.Contains(ssShift)))
                next->SetFocus();
        }
        break;
    case VK_RETURN:
    case VK_ESCAPE:
        if (DialogButton* button = FindDialogButton(*this, key == VK_RETURN))
            button->PressByDialogKey();
        break;
    default:
        break;
    }
}

void TForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}

FormPicture& TForm::Picture()
{
    return *m_picture;
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    // Compared before the base call, which overwrites the old values.
    bool changed = left != Left() || top != Top() || width != Width() || height != Height();
    TControl::SetBounds(left, top, width, height);
    if (changed && Visible() && Application)
        Application->GetBackend().ShowWindow(*this);
}

void TForm::CaptionChanged()
{
    TCustomControl::CaptionChanged();
    if (Visible() && Application)
        Application->GetBackend().ShowWindow(*this);
}

void TForm::Paint()
{
    Canvas().Brush().SetColor(Color());
    Canvas().Brush().SetStyle(bsSolid);
    Canvas().FillRect(ClientRect());
    if (OnPaint)
        OnPaint(this);
}

void TForm::PaintPicture(const TRect* area)
{
    // An empty list stands for the whole form in PaintAreas.
    if (!area)
        PaintAreas({});
    else
        PaintAreas({ *area });
}

// Paints what is outstanding and returns the rectangles to present, in form coordinates; an empty
// result means there is nothing to show. When m_needsPresent was set, the whole form is returned
// even if little or nothing had to be painted.
std::vector<TRect> TForm::PaintPending()
{
    const TRect whole(0, 0, Width(), Height());
    const bool showAll = std::exchange(m_needsPresent, false);
    // A picture of another size has to be painted whole before any of it can be shown.
    if (showAll && !m_picture->HasSize(Width(), Height(), PixelScale()))
        m_needsPaint = true;
    std::vector<TRect> areas;
    if (!m_needsPaint)
        areas = m_dirty.Rects();
    // Cleared before painting, so areas that get dirty while handlers paint are kept for the next
    // call.
    m_dirty.Clear();
    if (!m_needsPaint && areas.empty())
        return showAll ? std::vector<TRect> { whole } : std::vector<TRect> {};
    if (PaintAreas(areas) || showAll)
        return { whole };
    // Dirty areas may reach beyond the form; they are cut to it and those left empty are dropped.
    for (TRect& area : areas)
        area = area.Intersect(whole);
    std::erase_if(areas, [](const TRect& area) { return area.IsEmpty(); });
    return areas;
}

// Paints the given areas, or everything when the list is empty or the picture had to be made anew.
// Returns whether everything was painted, which tells PaintPending to present the whole form.
bool TForm::PaintAreas(const std::vector<TRect>& areas)
{
    const bool blank = m_picture->EnsureSize(Width(), Height(), PixelScale());
    const TRect whole(0, 0, Width(), Height());
    const bool all = areas.empty() || blank;
    if (all) {
        m_needsPaint = false;
        m_dirty.Clear();
    }
    TRect clip = whole;
    if (!all) {
        DirtyRegion region;
        for (const TRect& area : areas)
            region.Add(area.Intersect(whole));
        // The bounds decide which controls are drawn, the cairo clip below which pixels change.
        // Two small areas in opposite corners give bounds across the form, yet pixels between them
        // stay untouched.
        clip = region.Bounds();
    }
    cairo_t* cr = m_picture->Context();
    if (!clip.IsEmpty()) {
        // A failing paint handler still leaves a whole frame and a usable canvas.
        struct Rebind {
            TForm& form;
            ~Rebind() { form.BindCanvasOutsidePaint(); }
        } rebind { *this };
        TCanvas target;
        CairoStateGuard state(cr);
        cairo_reset_clip(cr);
        cairo_new_path(cr);
        // Only the areas themselves are painted on; the controls drawn are those that reach
        // into the rectangle holding them all.
        if (all) {
            cairo_rectangle(cr, clip.Left, clip.Top, clip.Width(), clip.Height());
        } else {
            for (const TRect& area : areas) {
                const TRect inside = area.Intersect(whole);
                cairo_rectangle(cr, inside.Left, inside.Top, inside.Width(), inside.Height());
            }
        }
        cairo_clip(cr);
        target.Target().Bind(cr, m_picture->Surface(), TPoint(0, 0), clip);
        PaintControl(target);
    }

    // The frame is drawn after the controls and outside their clip, so it is complete after a
    // partial paint too. Later boxes overwrite earlier ones, which makes their order matter.
    int f = FrameWidth();
    if (f > 0) {
        int w = Width(), h = Height(), cap = CaptionHeight();
        FillColorBox(cr, clBtnFace, 0, 0, w, f);
        FillColorBox(cr, clBtnFace, 0, h - f, w, f);
        FillColorBox(cr, clBtnFace, 0, 0, f, h);
        FillColorBox(cr, clBtnFace, w - f, 0, f, h);
        FillColorBox(cr, clBtnHighlight, 1, 1, w - 2, 1);
        FillColorBox(cr, clBtnHighlight, 1, 1, 1, h - 2);
        FillColorBox(cr, clBtnShadow, 1, h - 2, w - 2, 1);
        FillColorBox(cr, clBtnShadow, w - 2, 1, 1, h - 2);
        FillColorBox(cr, cl3DDkShadow, 0, h - 1, w, 1);
        FillColorBox(cr, cl3DDkShadow, w - 1, 0, 1, h);
        // With a frame of 3 and a caption of 19 the strip covers rows 3 to 20 and the line below
        // it row 21, so the client area starts at 22 if there is no border width.
        FillColorBox(cr, clActiveCaption, f, f, w - 2 * f, cap - 1);
        FillColorBox(cr, clBtnFace, f, f + cap - 1, w - 2 * f, 1);
        TFont font;
        font.SetStyle(TFontStyles() << fsBold);
        TSize text = TextEngine::Instance().Extent(font, Caption());
        cairo_save(cr);
        // The clip keeps a long caption from running over the right frame.
        cairo_new_path(cr);
        cairo_rectangle(cr, f, f, std::max(w - 2 * f, 0), cap - 1);
        cairo_clip(cr);
        TextEngine::Instance().Draw(cr, f + 3, f + (cap - 1 - text.cy) / 2, font, Caption(), clCaptionText);
        cairo_restore(cr);
    }
    return all;
}

// Keeps Canvas() usable between paints by binding it to the picture's client area. The size is
// ensured first, since the context and surface bound here must belong to the current picture.
void TForm::BindCanvasOutsidePaint()
{
    m_picture->EnsureSize(Width(), Height(), PixelScale());
    TPoint offset = ClientOffset();
    TRect client = ClientRect();
    cairo_t* cr = m_picture->ClientContext(offset.x, offset.y, client.Width(), client.Height());
    Canvas().Target().Bind(cr, m_picture->Surface(), offset, client);
}
