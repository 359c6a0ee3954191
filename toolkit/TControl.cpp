/*
 * Holds the state shared by controls and passes each change on: the setters here store the new
 * value, call a hook a derived kind may override, then mark the form for painting or ask the
 * parent to align. Geometry goes up the parent chain, so screen positions and the owning form are
 * worked out when asked for. Colour and font come down from the parent while the matching flag is
 * set. A control taken off its parent, hidden or destroyed must be marked or forgotten while its
 * links still stand, which fixes the order of several steps.
 */
#include "toolkit/TControl.h"

#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"
#include "toolkit/TWinControl.h"

#include <algorithm>

TControl::TControl(TComponent* owner)
    : TComponent(owner)
    , m_color(clWindow)
    , m_parentColor(true)
{
    // Runs on a change of the font. m_syncingFont tells a copy taken from the parent, which keeps
    // ParentFont, from a change made on this control, which clears it.
    m_font.OnChange = [this] {
        if (!m_syncingFont)
            m_parentFont = false;
        FontChanged();
        AdjustSize();
        Invalidate();
    };
}

TControl::~TControl()
{
    // The font member outlives this destructor body, so its callback, which holds this, is cut
    // first. Leaving the parent and Application comes after, so neither keeps a pointer to a dead
    // control.
    m_font.OnChange = nullptr;
    if (m_parent)
        m_parent->RemoveControl(this);
    if (Application)
        Application->ForgetControl(ToolkitKey(), *this);
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == m_parent)
        return;
    // A control that was its own parent would make the walks in Showing and ParentForm endless.
    if (parent == this)
        return;
    if (m_parent) {
        // Must come before the removal: Invalidate finds the form and the covered area through
        // m_parent.
        Invalidate();
        m_parent->RemoveControl(this);
    }
    m_parent = parent;
    if (!m_parent)
        return;
    m_parent->InsertControl(this);
    if (m_parentColor)
        ParentColorChanged();
    if (m_parentFont)
        ParentFontChanged();
    RequestParentAlign();
    Invalidate();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Compared after clamping, so a width of -5 on a control of width 0 counts as no change and
    // raises nothing.
    if (left == m_left && top == m_top && width == m_width && height == m_height)
        return;
    bool resized = width != m_width || height != m_height;
    // Marks the area being left; the second call, after the fields change, marks the new one.
    // Moving Left from 10 to 50 needs both, or the old picture would stay at 10.
    Invalidate();
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    Invalidate();
    if (resized)
        Resize();
    RequestParentAlign();
}

// Still calls Resize when the size differs, but neither marks anything for painting nor asks the
// parent to align, so a parent placing its children does not set off another alignment. Painting
// is left to the caller.
void TControl::SetBoundsQuietly(int left, int top, int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    bool resized = width != m_width || height != m_height;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    if (resized)
        Resize();
}

void TControl::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    // Invalidate skips a control out of sight, so for a placed control this call counts when
    // hiding and the one after the change counts when showing.
    Invalidate();
    m_visible = visible;
    Invalidate();
    RequestParentAlign();
    if (!visible && Application)
        Application->ForgetControl(ToolkitKey(), *this); // drops the mouse and focus it may hold
}

bool TControl::Showing() const
{
    const TControl* c = this;
    while (c) {
        if (!c->m_visible)
            return false;
        // The top of the chain must be a form; a visible control on a parent without a form is not
        // showing.
        if (!c->m_parent)
            return dynamic_cast<const TForm*>(c) != nullptr;
        c = c->m_parent;
    }
    return false;
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Invalidate();
}

void TControl::SetCaption(const AnsiString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    CaptionChanged();
    AdjustSize();
    Invalidate();
}

void TControl::SetColor(TColor color)
{
    // Set before the comparison: giving a control the colour it already has still stops it
    // following its parent.
    m_parentColor = false;
    if (color == m_color)
        return;
    m_color = color;
    ColorChanged();
    Invalidate();
}

void TControl::SetParentColor(bool parentColor)
{
    m_parentColor = parentColor;
    if (parentColor && m_parent)
        ParentColorChanged();
}

void TControl::ParentColorChanged()
{
    if (!m_parentColor || !m_parent || m_parent->Color() == m_color)
        return;
    m_color = m_parent->Color();
    ColorChanged();
    Invalidate();
}

void TControl::SetParentFont(bool parentFont)
{
    m_parentFont = parentFont;
    if (parentFont && m_parent)
        ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    if (!m_parentFont || !m_parent)
        return;
    // Assign reaches the font's OnChange; without the flag that callback would clear m_parentFont
    // and the control would stop following.
    m_syncingFont = true;
    m_font.Assign(m_parent->Font());
    m_syncingFont = false;
}

void TControl::SetAlign(TAlign align)
{
    if (align == m_align)
        return;
    m_align = align;
    RequestParentAlign();
}

void TControl::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    if (autoSize)
        AdjustSize();
}

void TControl::RequestParentAlign()
{
    if (m_parent)
        m_parent->ChildChanged(this);
}

void TControl::BringToFront()
{
    if (m_parent)
        m_parent->MoveToFront(this);
}

void TControl::SendToBack()
{
    if (m_parent)
        m_parent->MoveToBack(this);
}

void TControl::Invalidate()
{
    TForm* form = ParentForm();
    if (!form)
        return;
    if (form == this || !m_parent) {
        form->SetNeedsPaint();
        return;
    }
    // Only what the control covers is painted again; a control out of sight covers nothing
    // (showing it again marks it then).
    if (Showing())
        form->InvalidateArea(AreaInForm(*form));
}

// Takes the form's screen position off the parent's client origin, so the form's own frame stays
// counted. With the form at (100, 100), the parent's client origin at (110, 130) and the control
// at (5, 5), the area starts at (15, 35).
TRect TControl::AreaInForm(const TForm& form) const
{
    const TPoint origin = m_parent ? m_parent->ClientOrigin() : TPoint(form.Left(), form.Top());
    return Bounds(origin.x - form.Left() + m_left, origin.y - form.Top() + m_top, m_width, m_height);
}

void TControl::Repaint()
{
    TForm* form = ParentForm();
    if (!form || !form->Showing() || !Application)
        return;
    // A control's repaint redraws its own part of the picture, with whatever else waits to
    // be painted on the form; a form's paints what waits. Every change marks what it
    // changes, so that is all that differs from the picture as it stands.
    if (form == this || !m_parent) {
        Application->PaintForm(*form);
        return;
    }
    const TRect area = AreaInForm(*form);
    Application->PaintForm(*form, &area);
}

// Adds up positions and client offsets to the top of the chain, where Left and Top are taken as
// screen coordinates.
TPoint TControl::ClientOrigin() const
{
    TPoint offset = ClientOffset();
    if (!m_parent)
        return TPoint(m_left + offset.x, m_top + offset.y);
    TPoint p = m_parent->ClientOrigin();
    return TPoint(p.x + m_left + offset.x, p.y + m_top + offset.y);
}

TPoint TControl::ClientToScreen(TPoint p) const
{
    TPoint o = ClientOrigin();
    return TPoint(p.x + o.x, p.y + o.y);
}

TPoint TControl::ScreenToClient(TPoint p) const
{
    TPoint o = ClientOrigin();
    return TPoint(p.x - o.x, p.y - o.y);
}

TPoint TControl::ClientToParent(TPoint p) const
{
    TPoint offset = ClientOffset();
    return TPoint(p.x + m_left + offset.x, p.y + m_top + offset.y);
}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

// Null when the topmost control is not a form, as with a control not yet placed; callers here test
// for that.
TForm* TControl::ParentForm() const
{
    const TControl* c = this;
    while (c->m_parent)
        c = c->m_parent;
    return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::PaintControl(TCanvas&) { }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TControl::Resize()
{
    if (OnResize)
        OnResize(this);
}
