/*
 * Keeps the child controls in a graphic and a windowed list, plus a separate tab order, and does
 * layout, painting, hit testing and focus search from them. List order is z-order: PaintControl
 * walks the lists forwards and ControlAtPos backwards, so what is drawn last is hit first.
 * Resizing, a new border width or a change in an aligned child leads to Realign, which places the
 * children quietly and then marks the areas that changed in the form's coordinates. Which control
 * has the focus is held by the form, so SetFocus and Focused go through it.
 */
#include "toolkit/TWinControl.h"

#include "toolkit/CairoColor.h"
#include "toolkit/CairoStateGuard.h"
#include "toolkit/CanvasTarget.h"
#include "toolkit/TApplication.h"
#include "toolkit/TCanvas.h"
#include "toolkit/TForm.h"
#include "toolkit/TScreen.h"
#include "toolkit/TargetRestorer.h"

#include <algorithm>

namespace {

// An item that is not in the list is no error: RemoveControl tries m_graphic for windowed controls
// too.
template <class List, class T>
void Erase(List& list, T* item)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end())
        list.erase(it);
}

/// Moves item to the end of the list; false when it was there already (or is not in it).
template <class List, class T>
bool MoveToEnd(List& list, T* item)
{
    auto it = std::find(list.begin(), list.end(), item);
    // The end test must come first, since it + 1 is undefined for an end iterator.
    if (it == list.end() || it + 1 == list.end())
        return false;
    list.erase(it);
    list.push_back(item);
    return true;
}

/// Moves item to the start of the list; false when it was there already (or is not in it).
template <class List, class T>
bool MoveToStart(List& list, T* item)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end() || it == list.begin())
        return false;
    list.erase(it);
    // begin() is asked for again here because the erase invalidated earlier iterators of a vector.
    list.insert(list.begin(), item);
    return true;
}

// Goes depth first, each control before its own children, so the tab order of a nested container
// is slotted in at that container's place.
void CollectTabStops(const TWinControl& parent, std::vector<TWinControl*>& out)
{
    for (TWinControl* c : parent.TabList()) {
        if (c->TabStop() && c->CanFocus())
            out.push_back(c);
        // A container that is no tab stop itself is still searched, but a hidden or disabled one
        // is skipped with everything inside it.
        if (c->Visible() && c->Enabled())
            CollectTabStops(*c, out);
    }
}

} // namespace

TWinControl::TWinControl(TComponent* owner)
    : TControl(owner)
{
}

// The loops end only because a dying child takes itself out of the lists through RemoveControl, so
// back() is a different control on each pass.
TWinControl::~TWinControl()
{
    SetDestroying();
    DestroyComponents();
    // Controls owned elsewhere but still placed here cannot outlive their parent.
    while (!m_windowed.empty())
        delete m_windowed.back();
    while (!m_graphic.empty())
        delete m_graphic.back();
}

// One index runs over both lists: with 2 graphic and 3 windowed children, index 3 is
// m_windowed[1].
TControl* TWinControl::Controls(int index) const
{
    if (index < 0)
        return nullptr;
    std::size_t i = std::size_t(index);
    if (i < m_graphic.size())
        return m_graphic[i];
    i -= m_graphic.size();
    if (i < m_windowed.size())
        return m_windowed[i];
    return nullptr;
}

// Windowed children are tried first because they are painted over the graphic ones. A child that
// is passed over as disabled does not block the search, so one beneath it may be returned.
TControl* TWinControl::ControlAtPos(TPoint p, bool allowDisabled) const
{
    auto hit = [&](TControl* c) {
        return c->Visible() && (allowDisabled || c->Enabled()) && c->BoundsRect().Contains(p);
    };
    for (auto it = m_windowed.rbegin(); it != m_windowed.rend(); ++it) {
        if (hit(*it))
            return *it;
    }
    for (auto it = m_graphic.rbegin(); it != m_graphic.rend(); ++it) {
        if (hit(*it))
            return *it;
    }
    return nullptr;
}

void TWinControl::SetBorderWidth(int width)
{
    width = std::max(width, 0);
    if (width == m_borderWidth)
        return;
    m_borderWidth = width;
    Realign();
    Invalidate();
}

TRect TWinControl::ClientRect() const
{
    // Starts at 0, 0 because ClientOffset carries the inset. A width of 100 with a border of 4
    // leaves 92; a width of 6 gives 0 rather than -2.
    return TRect(0, 0, std::max(Width() - 2 * m_borderWidth, 0), std::max(Height() - 2 * m_borderWidth, 0));
}

TPoint TWinControl::ClientOffset() const
{
    return TPoint(m_borderWidth, m_borderWidth);
}

// Hands out the client area from the outside in. In a 200 x 100 area, an alTop child 20 high gets
// the full 200 width, an alLeft child 50 wide then gets the 80 of height below it, and alClient
// gets the remaining 150 x 80.
void TWinControl::Realign()
{
    // A call that arrives while children are being placed returns at once, so the layout cannot
    // recurse into itself.
    if (m_aligning)
        return;
    m_aligning = true;
    TRect r = AlignRect();
    std::vector<TControl*> all(m_graphic.begin(), m_graphic.end());
    all.insert(all.end(), m_windowed.begin(), m_windowed.end());
    // Only the controls that move are painted again, where they were and where they go.
    std::vector<std::pair<TControl*, TRect>> before;
    for (TControl* c : all)
        before.emplace_back(c, c->BoundsRect());
    // The order of this list decides who owns the corners: top and bottom take their full width
    // before left and right are placed. Children with the same alignment follow list order,
    // graphic ones first.
    for (TAlign align : { alTop, alBottom, alLeft, alRight, alClient }) {
        for (TControl* c : all) {
            if (!c->Visible() || c->Align() != align)
                continue;
            int w = c->Width(), h = c->Height();
            switch (align) {
            case alTop:
                c->SetBoundsQuietly(r.Left, r.Top, r.Width(), h);
                // Clamped so the remaining area never turns inside out: with 10 pixels left and a
                // child 30 high, later children get a height of 0.
                r.Top = std::min(r.Top + h, r.Bottom);
                break;
            case alBottom:
                c->SetBoundsQuietly(r.Left, r.Bottom - h, r.Width(), h);
                r.Bottom = std::max(r.Bottom - h, r.Top);
                break;
            case alLeft:
                c->SetBoundsQuietly(r.Left, r.Top, w, r.Height());
                r.Left = std::min(r.Left + w, r.Right);
                break;
            case alRight:
                c->SetBoundsQuietly(r.Right - w, r.Top, w, r.Height());
                r.Right = std::max(r.Right - w, r.Left);
                break;
            default:
                // The area is not reduced here, so several alClient children all get the same
                // rectangle.
                c->SetBoundsQuietly(r.Left, r.Top, r.Width(), r.Height());
                break;
            }
        }
    }
    m_aligning = false;
    for (auto& [c, was] : before) {
        if (c->BoundsRect() == was)
            continue;
        InvalidateClientArea(was);
        InvalidateClientArea(c->BoundsRect());
    }
}

void TWinControl::InvalidateClientArea(const TRect& area)
{
    TForm* form = ParentForm();
    if (!form || !Showing())
        return;
    // ClientOrigin and the form's position share one coordinate system, and their difference makes
    // the area relative to the form: origin 130 with the form at 100 shifts it by 30.
    const TPoint origin = ClientOrigin();
    form->InvalidateArea(area.Offset(origin.x - form->Left(), origin.y - form->Top()));
}

void TWinControl::ChildChanged(TControl* control)
{
    // Realign places neither alNone nor alCustom children, so a change in one cannot affect the
    // layout.
    if (control->Align() != alNone && control->Align() != alCustom)
        Realign();
    if (m_autoSize)
        AdjustSize();
}

int TWinControl::TabOrder() const
{
    if (!Parent())
        return -1;
    const auto& list = Parent()->m_tabOrder;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

void TWinControl::SetTabOrder(int order)
{
    if (!Parent())
        return;
    auto& list = Parent()->m_tabOrder;
    Erase(list, this);
    // Clamped after the control was taken out, so the size is the last valid place: among 4
    // siblings, order 9 becomes 3.
    order = std::clamp(order, 0, int(list.size()));
    list.insert(list.begin() + order, this);
}

std::vector<TWinControl*> TWinControl::TabList() const
{
    return m_tabOrder;
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward) const
{
    std::vector<TWinControl*> stops;
    CollectTabStops(*this, stops);
    if (stops.empty())
        return nullptr;
    auto it = std::find(stops.begin(), stops.end(), current);
    // A control that is not a stop here, null included, starts the walk at the first stop, or at
    // the last when going backwards.
    if (it == stops.end())
        return forward ? stops.front() : stops.back();
    std::size_t i = std::size_t(it - stops.begin());
    std::size_t n = stops.size();
    // Adding n before subtracting keeps the unsigned index from wrapping below zero: with 3 stops,
    // going back from 0 gives 2.
    return stops[forward ? (i + 1) % n : (i + n - 1) % n];
}

bool TWinControl::CanFocus() const
{
    if (!Showing())
        return false;
    // The whole parent chain counts: one disabled ancestor is enough to refuse the focus.
    for (const TControl* c = this; c; c = c->Parent()) {
        if (!c->Enabled())
            return false;
    }
    return true;
}

void TWinControl::SetFocus()
{
    TForm* form = ParentForm();
    if (!form)
        return;
    if (form != this)
        form->SetActiveControl(this);
    // A form is not activated over an active modal one, so the modal form stays active.
    if (form->Showing() && Screen && !form->Active()
        && (!Screen->ActiveForm() || !Screen->ActiveForm()->Modal()))
        Screen->SetActiveForm(ToolkitKey(), form);
}

bool TWinControl::Focused() const
{
    TForm* form = ParentForm();
    if (!form || !form->Active())
        return false;
    // The form itself has the focus only while none of its controls is the active one.
    if (form == this)
        return form->ActiveControl() == nullptr;
    return form->ActiveControl() == this;
}

void TWinControl::KeyDown(WORD& key, TShiftState shift)
{
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(WORD& key, TShiftState shift)
{
    if (OnKeyUp)
        OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char& key)
{
    if (OnKeyPress)
        OnKeyPress(this, key);
}

void TWinControl::DoEnter()
{
    Invalidate();
    if (OnEnter)
        OnEnter(this);
}

void TWinControl::DoExit()
{
    Invalidate();
    if (OnExit)
        OnExit(this);
}

void TWinControl::PaintControl(TCanvas& canvas)
{
    PaintWindow(canvas);
    CanvasTarget& target = canvas.Target();
    cairo_t* cr = target.Context();
    if (!cr)
        return;
    TPoint offset = ClientOffset();
    // Each child is placed relative to this copy, since target is bound anew for every child.
    CanvasTarget saved = target;
    auto paintChild = [&](TControl* c) {
        if (!c->Visible())
            return;
        // Child bounds are in client coordinates, so the border inset is added before they are
        // compared with the clip.
        TRect bounds = c->BoundsRect().Offset(offset.x, offset.y);
        TRect visible = bounds.Intersect(saved.Clip());
        if (visible.IsEmpty())
            return;
        CairoStateGuard state(cr);
        TargetRestorer restore(target);
        cairo_translate(cr, bounds.Left, bounds.Top);
        // cairo_rectangle adds to the current path, so a leftover path would otherwise become part
        // of the child's clip.
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 0, bounds.Width(), bounds.Height());
        cairo_clip(cr);
        // The visible part is passed in the child's own coordinates: for a child at 10, 20, a
        // visible corner at 10, 20 becomes 0, 0.
        target.Bind(cr, saved.Surface(),
            TPoint(saved.Origin().x + bounds.Left, saved.Origin().y + bounds.Top),
            visible.Offset(-bounds.Left, -bounds.Top));
        c->PaintControl(canvas);
    };
    // Both loops run over copies, so a paint handler that adds or restacks children does not
    // invalidate the iteration.
    for (TControl* c : std::vector<TControl*>(m_graphic))
        paintChild(c);
    for (TWinControl* c : std::vector<TWinControl*>(m_windowed))
        paintChild(c);
}

void TWinControl::PaintWindow(TCanvas& canvas)
{
    cairo_t* cr = canvas.Target().Context();
    if (!cr)
        return;
    // Covers the full bounds, so the border strip outside the client area is filled too.
    FillColorBox(cr, Color(), 0, 0, Width(), Height());
}

void TWinControl::Resize()
{
    // Aligned children are in their new places before the base class's Resize runs.
    Realign();
    TControl::Resize();
}

void TWinControl::ColorChanged()
{
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->ParentColorChanged();
}

void TWinControl::FontChanged()
{
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->ParentFontChanged();
}

void TWinControl::InsertControl(TControl* control)
{
    // A new child goes to the top of its group, and a windowed one also becomes last in tab order.
    if (auto* w = dynamic_cast<TWinControl*>(control)) {
        m_windowed.push_back(w);
        m_tabOrder.push_back(w);
    } else {
        m_graphic.push_back(control);
    }
}

void TWinControl::RemoveControl(TControl* control)
{
    // Called from the control's destructor too, when its dynamic type is no longer known:
    // look in every list rather than asking what kind it is.
    if (Application)
        Application->ForgetControl(ToolkitKey(), *control);
    Erase(m_graphic, control);
    auto windowed = std::find_if(m_windowed.begin(), m_windowed.end(),
        [control](TWinControl* w) { return static_cast<TControl*>(w) == control; });
    if (windowed != m_windowed.end()) {
        // Read before the erase, which invalidates the iterator; the tab order still needs the
        // pointer.
        TWinControl* w = *windowed;
        m_windowed.erase(windowed);
        Erase(m_tabOrder, w);
    }
    Invalidate();
}

// Moves only within the control's own group, so a graphic child stays beneath all windowed ones.
// The tab order is not touched.
void TWinControl::MoveToFront(TControl* control)
{
    auto* w = dynamic_cast<TWinControl*>(control);
    // A new place in the z-order changes what shows only where the control lies.
    if (w ? MoveToEnd(m_windowed, w) : MoveToEnd(m_graphic, control))
        control->Invalidate();
}
void TWinControl::MoveToBack(TControl* control)
{
    auto* w = dynamic_cast<TWinControl*>(control);
    if (w ? MoveToStart(m_windowed, w) : MoveToStart(m_graphic, control))
        control->Invalidate();
}
