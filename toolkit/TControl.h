#pragma once

#include "toolkit/Colors.h"
#include "toolkit/ControlTypes.h"
#include "toolkit/TComponent.h"
#include "toolkit/TFont.h"
#include "toolkit/TRect.h"

class TCanvas;
class TForm;
class TWinControl;

/// Something placed on a parent and drawn by it. Left/Top are in the parent's client
/// coordinates. The parent does not own its controls (the owner does), but a parent that
/// is destroyed destroys the controls still placed on it.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return m_parent; }
    /// Moves the control onto `parent` (null takes it off), on top of its siblings of its kind.
    virtual void SetParent(TWinControl* parent);

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetLeft(int left) { SetBounds(left, m_top, m_width, m_height); }
    void SetTop(int top) { SetBounds(m_left, top, m_width, m_height); }
    void SetWidth(int width) { SetBounds(m_left, m_top, width, m_height); }
    void SetHeight(int height) { SetBounds(m_left, m_top, m_width, height); }
    /// Moves and sizes the control (negative sizes become 0); raises Resize when the size changed.
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return Bounds(m_left, m_top, m_width, m_height); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }

    /// The drawable inside, in the control's own coordinates (origin 0, 0).
    virtual TRect ClientRect() const { return TRect(0, 0, m_width, m_height); }
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    /// Sizes the control so that its client area gets this size.
    void SetClientWidth(int width) { SetWidth(m_width - ClientWidth() + width); }
    void SetClientHeight(int height) { SetHeight(m_height - ClientHeight() + height); }

    bool Visible() const { return m_visible; }
    virtual void SetVisible(bool visible);
    virtual void Show() { SetVisible(true); }
    virtual void Hide() { SetVisible(false); }
    /// Visible, and every parent up to a visible form.
    bool Showing() const;

    bool Enabled() const { return m_enabled; }
    virtual void SetEnabled(bool enabled);

    const AnsiString& Caption() const { return m_caption; }
    void SetCaption(const AnsiString& caption);
    const AnsiString& Text() const { return m_caption; }
    void SetText(const AnsiString& text) { SetCaption(text); }

    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    /// When set, the control takes its parent's colour (and follows it).
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool parentColor);

    /// The control's font. Changing it clears ParentFont.
    TFont& Font() { return m_font; }
    const TFont& Font() const { return m_font; }
    bool ParentFont() const { return m_parentFont; }
    void SetParentFont(bool parentFont);

    TCursor Cursor() const { return m_cursor; }
    void SetCursor(TCursor cursor) { m_cursor = cursor; }
    const AnsiString& Hint() const { return m_hint; }
    void SetHint(const AnsiString& hint) { m_hint = hint; }
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool showHint)
    {
        m_showHint = showHint;
        m_parentShowHint = false;
    }
    bool ParentShowHint() const { return m_parentShowHint; }
    void SetParentShowHint(bool parentShowHint) { m_parentShowHint = parentShowHint; }

    TAlign Align() const { return m_align; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return m_anchors; }
    void SetAnchors(TAnchors anchors) { m_anchors = anchors; }

    /// Grows or shrinks to its content where the kind knows how (labels, forms).
    bool AutoSize() const { return m_autoSize; }
    virtual void SetAutoSize(bool autoSize);

    /// Top or bottom among the siblings of its kind (windowed controls always lie above
    /// graphic ones of the same parent).
    void BringToFront();
    void SendToBack();

    /// Marks the control for painting at the next idle moment: the part of its form it
    /// covers (all of a form).
    void Invalidate();
    /// Paints the control's part of its form now, with whatever else waits to be painted
    /// there (for a form: what waits), and shows it (headless: paints only).
    void Repaint();
    void Refresh() { Repaint(); }
    void Update() { Repaint(); }

    /// Where the client area's top-left corner lies on the screen, and conversions to and from it.
    TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;
    /// Converts between this control's client coordinates and its parent's.
    TPoint ClientToParent(TPoint p) const;
    /// Where the client area's (0, 0) lies inside the bounds (a border, a caption bar).
    virtual TPoint ClientOffset() const { return TPoint(); }

    /// Runs OnClick. Buttons also set their form's ModalResult. Works whether the control
    /// is enabled or visible or not.
    virtual void Click();

    /// Runs OnDblClick (the second press of a double click; that press makes no OnClick).
    virtual void DblClick();

    /// Whether a click of the mouse comes after the control's button-up event instead of
    /// before it. Speed buttons come up first, so a click that hides the button leaves it up.
    virtual bool ClicksAfterMouseUp() const { return false; }

    /// The form this control is placed on (itself for a form), or null.
    TForm* ParentForm() const;
    /// The control's bounds in the coordinates of form's picture (frame included).
    TRect AreaInForm(const TForm& form) const;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnResize;

    /// Toolkit-internal: paints the control onto `canvas`, whose origin is the control's
    /// top-left corner and which is clipped to the control.
    virtual void PaintControl(TCanvas& canvas);
    /// Toolkit-internal mouse entry points (client coordinates); they raise the events.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    /// The wheel turned by `notches` (positive away from the user) over the control at client
    /// (x, y); true when the control used it, else its parent is asked. Default: not used.
    virtual bool MouseWheel(TShiftState shift, int notches, int x, int y)
    {
        (void)shift, (void)notches, (void)x, (void)y;
        return false;
    }
    /// True for windowed controls (TWinControl).
    virtual bool IsWindowed() const { return false; }

protected:
    /// Called after the size changed; runs OnResize.
    virtual void Resize();
    /// Run after the caption, font or colour changed; the control is then marked for
    /// repainting anyway (and, after a caption or font, sized by AdjustSize), so a kind
    /// overrides these only to do more.
    virtual void CaptionChanged() { }
    virtual void FontChanged() { }
    virtual void ColorChanged() { }
    /// Moves the control without raising Resize or realigning (used by alignment).
    void SetBoundsQuietly(int left, int top, int width, int height);
    /// Called when the parent's colour or font changed.
    virtual void ParentColorChanged();
    virtual void ParentFontChanged();
    /// For a label: fit the bounds to the text. Default: nothing.
    virtual void AdjustSize() { }
    /// Realigns the parent when this control's alignment matters there.
    void RequestParentAlign();

    bool m_autoSize { false };

private:
    friend class TWinControl;

    TWinControl* m_parent { nullptr };
    int m_left { 0 };
    int m_top { 0 };
    int m_width { 0 };
    int m_height { 0 };
    bool m_visible { true };
    bool m_enabled { true };
    AnsiString m_caption;
    TColor m_color { clBtnFace };
    bool m_parentColor { false };
    TFont m_font;
    bool m_parentFont { true };
    bool m_syncingFont { false };
    TCursor m_cursor { crDefault };
    AnsiString m_hint;
    bool m_showHint { false };
    bool m_parentShowHint { true };
    TAlign m_align { alNone };
    TAnchors m_anchors { akLeft | akTop };
};
