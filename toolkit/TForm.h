#pragma once

#include "toolkit/DirtyRegion.h"
#include "toolkit/TCustomControl.h"

#include <vector>

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

class FormPicture;

/// A top-level window. Left/Top/Width/Height are the outer bounds on the screen; the client
/// area sits inside the border and caption bar that BorderStyle implies (none for bsNone).
/// The toolkit paints a form into a picture of the whole window: Color, then OnPaint on
/// Canvas(), then the controls in z-order.
class TForm : public TCustomControl {
public:
    explicit TForm(TComponent* owner);
    /// Runs OnDestroy, frees owned components (last first), then leaves the screen's list.
    ~TForm() override;

    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    /// wsMaximized makes the form cover the whole screen (raising OnResize); wsNormal puts
    /// back the bounds it had before.
    TWindowState WindowState() const { return m_windowState; }
    void SetWindowState(TWindowState state);
    /// poScreenCenter and poDesktopCenter centre the form on the screen when shown;
    /// poOwnerFormCenter centres it over the form it is shown modally for (ModalOwner), and
    /// poMainFormCenter over the main form, each on the screen when that form is not showing.
    TPosition Position() const { return m_position; }
    void SetPosition(TPosition position) { m_position = position; }
    /// With KeyPreview the form sees every key before the focused control does.
    bool KeyPreview() const { return m_keyPreview; }
    void SetKeyPreview(bool preview) { m_keyPreview = preview; }
    // AutoSize (TControl): the client area fits the visible controls (plus BorderWidth)
    // whenever they change.

    TRect ClientRect() const override;
    TPoint ClientOffset() const override;

    /// The control that has (or will get, when the form becomes active) the keyboard focus.
    TWinControl* ActiveControl() const { return m_activeControl; }
    void SetActiveControl(TWinControl* control);
    /// True while this form receives the keys.
    bool Active() const;
    /// Whether showing the form makes it the active one (not so for hint windows).
    bool Activates() const { return m_activates; }

    /// Shows the form on top of the others and makes it active.
    void Show() override;
    void SetVisible(bool visible) override;
    /// Shows the form and runs a nested event loop until ModalResult becomes non-zero or the
    /// form closes; hides it and returns the ModalResult (mrCancel when closed). Raises
    /// Exception when the form is already visible. In a headless run, a loop with nothing
    /// left to do raises EIdleLoop.
    int ShowModal();
    bool Modal() const { return m_modalLevel > 0; }
    /// While the form shows modally: the form that was active when it was shown, which takes
    /// no input until this one closes; else null.
    TForm* ModalOwner() const { return m_modalOwner; }
    /// A borderless maximised form: it covers the whole screen (the exercise's full-screen
    /// window).
    bool FullScreen() const { return m_borderStyle == bsNone && m_windowState == wsMaximized; }
    /// How many screen pixels one unit of the form takes: the application's PixelScale, but
    /// for a full-screen form its FullScreenScale (1 unless set: it lays itself out by the
    /// screen's pixel size).
    double PixelScale() const;
    /// The scale a full-screen form paints at, from 1 to TApplication::kMaxPixelScale: with 2
    /// it is laid out on a screen of half the pixels each way and painted twice as large,
    /// text and lines sharp. A full-screen form takes its new size at once.
    void SetFullScreenScale(double scale);
    double FullScreenScale() const { return m_fullScreenScale; }
    /// The screen's size in the form's units (the pixel size divided by PixelScale).
    TSize ScreenExtent() const;
    TModalResult ModalResult() const { return m_modalResult; }
    void SetModalResult(TModalResult result) { m_modalResult = result; }
    /// Asks OnCloseQuery, runs OnClose and acts on its action: a modal form ends its loop
    /// (mrCancel unless a result is set), a shown form hides (or is freed later with caFree);
    /// closing the main form ends the application.
    void Close();
    /// Deletes the form from the event loop once the current event is handled.
    void Release();

    /// The form's own keys, after the focused control had the key and did not want it: Tab
    /// (Shift+Tab) moves the focus to the next (previous) control, Return presses the Default
    /// button, Esc the Cancel button.
    void DialogKey(WORD key, TShiftState shift);

    /// Runs OnCreate. TApplication::CreateForm calls it after construction.
    void DoCreate();

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    /// Draw on Canvas() here; it runs on every repaint, before the controls are drawn.
    TNotifyEvent OnPaint;

    /// Toolkit-internal: the form's painted picture (the whole window, frame included).
    FormPicture& Picture();
    /// Toolkit-internal: paints the form into its picture now: the whole of it, or with area
    /// (form units, frame included) only what lies there, when the rest of the picture is known
    /// to be as it was: nothing else waits to be painted and the picture keeps its size.
    void PaintPicture(const TRect* area = nullptr);
    /// Toolkit-internal: paints what waits to be painted: the whole form after SetNeedsPaint
    /// (or when its picture has another size), else the areas InvalidateArea marked. Returns
    /// the areas whose pixels are to be shown again (form units, frame included): those
    /// painted, or the whole form after SetNeedsPresent; none when nothing waited.
    std::vector<TRect> PaintPending();
    /// Whether anything waits to be painted or shown.
    bool NeedsPaint() const { return m_needsPaint || m_needsPresent || !m_dirty.IsEmpty(); }
    /// The whole form waits to be painted.
    void SetNeedsPaint() { m_needsPaint = true; }
    /// Toolkit-internal: whether OnShow runs (what it paints waits for the first frame).
    bool InShowHandler() const { return m_inShowHandler; }
    /// Toolkit-internal: area (form units, frame included) waits to be painted.
    void InvalidateArea(const TRect& area) { m_dirty.Add(area); }
    /// Toolkit-internal: the picture is as it should be but the window lost its pixels (it
    /// was uncovered): all of it waits to be shown again, without being painted.
    void SetNeedsPresent() { m_needsPresent = true; }
    /// Toolkit-internal: the size of the border and caption bar around the client area.
    int FrameWidth() const;
    int CaptionHeight() const;
    void SetBounds(int left, int top, int width, int height) override;

protected:
    /// A form that never takes the keyboard when shown (a hint window).
    void SetActivates(bool activates) { m_activates = activates; }

    void Paint() override;
    /// A showing form's window takes the new caption as its title.
    void CaptionChanged() override;
    /// Fits the client area to the visible controls when AutoSize is on.
    void AdjustSize() override;

private:
    friend class TApplication;

    bool RunCloseHandlers(TCloseAction& action);
    /// Lets Canvas() draw onto the picture between paints (what is drawn lasts until the
    /// next paint).
    void BindCanvasOutsidePaint();
    void DoShow();
    void DoHide(bool wasActive);
    /// Where the form goes when shown, by Position (centred on the screen or over a form).
    void PlaceForShow();
    /// Paints areas (form units, frame included) into the picture, or the whole form when
    /// none are given or the picture is made anew; true when it painted the whole form.
    bool PaintAreas(const std::vector<TRect>& areas);

    TFormBorderStyle m_borderStyle { bsSizeable };
    TWindowState m_windowState { wsNormal };
    double m_fullScreenScale { 1.0 };
    TPosition m_position { poDesigned };
    TRect m_restoreBounds;
    bool m_keyPreview { false };
    TWinControl* m_activeControl { nullptr };
    TModalResult m_modalResult { mrNone };
    int m_modalLevel { 0 };
    TForm* m_modalOwner { nullptr };
    bool m_needsPaint { true };
    bool m_needsPresent { false };
    bool m_inShowHandler { false };
    DirtyRegion m_dirty;
    bool m_activates { true };
    std::unique_ptr<FormPicture> m_picture;
};
