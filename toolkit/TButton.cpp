/*
 * Draws a push button and turns Return and Space into clicks. The key and mouse methods keep
 * m_pressed and call Invalidate when they set it, and Paint reads it to choose between the raised
 * and the sunken look. Click passes the modal result to the form before the inherited Click runs.
 */
#include "toolkit/TButton.h"

#include "toolkit/AccelChar.h"
#include "toolkit/CanvasTarget.h"
#include "toolkit/TForm.h"
#include "toolkit/TextEngine.h"

TButton::TButton(TComponent* owner)
    : TCustomControl(owner)
{
    SetColor(clBtnFace);
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

void TButton::Click()
{
    // The form's result first, then the handler, which may still change it.
    if (m_modalResult != mrNone) {
        if (TForm* form = ParentForm())
            form->SetModalResult(m_modalResult);
    }
    TCustomControl::Click();
}

void TButton::KeyDown(WORD& key, TShiftState shift)
{
    // The base class gets the key first and by reference, so a key it changes or zeroes is not
    // acted on below.
    TCustomControl::KeyDown(key, shift);
    if (key == VK_RETURN) {
        key = 0;
        Click();
    } else if (key == VK_SPACE) {
        m_pressed = true;
        Invalidate();
    }
}

void TButton::KeyUp(WORD& key, TShiftState shift)
{
    TCustomControl::KeyUp(key, shift);
    // Space clicks on release, and only if its press was seen here; Click comes last, after the
    // pressed state is cleared, since a handler may do anything to the button.
    if (key == VK_SPACE && m_pressed) {
        m_pressed = false;
        Invalidate();
        Click();
    }
}

void TButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        m_pressed = true;
        Invalidate();
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        m_pressed = false;
        Invalidate();
    }
    TCustomControl::MouseUp(button, shift, x, y);
}

void TButton::Paint()
{
    TCanvas& canvas = Canvas();
    TRect r = ClientRect();
    canvas.Brush().SetStyle(bsSolid);
    auto band = [&](TColor c, TRect b) {
        canvas.Brush().SetColor(c);
        canvas.FillRect(b);
    };
    bool emphasised = m_default || Focused();
    if (emphasised) {
        canvas.Brush().SetColor(clWindowFrame);
        canvas.FrameRect(r);
        r = r.Inflate(-1, -1);
    }
    if (m_pressed) {
        canvas.Brush().SetColor(clBtnShadow);
        canvas.FrameRect(r);
        r = r.Inflate(-1, -1);
    } else {
        band(clBtnHighlight, TRect(r.Left, r.Top, r.Right, r.Top + 1));
        band(clBtnHighlight, TRect(r.Left, r.Top, r.Left + 1, r.Bottom));
        // Drawn after the highlight, so the dark edge owns the top right and bottom left corners.
        // A plain 75 by 25 button ends with its face at (1, 1, 73, 23).
        band(cl3DDkShadow, TRect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
        band(cl3DDkShadow, TRect(r.Right - 1, r.Top, r.Right, r.Bottom));
        r = r.Inflate(-1, -1);
        band(clBtnShadow, TRect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
        band(clBtnShadow, TRect(r.Right - 1, r.Top, r.Right, r.Bottom));
        r = TRect(r.Left, r.Top, r.Right - 1, r.Bottom - 1);
    }
    band(Color(), r);
    AnsiString const text = StripAccelChars(Caption());
    if (text.empty())
        return;
    TextEngine& engine = TextEngine::Instance();
    TSize size = engine.Extent(Font(), text);
    // A 31-pixel text on a 75-pixel button starts at 22, or at 23 while pressed.
    int x = (Width() - size.cx) / 2 + (m_pressed ? 1 : 0);
    int y = (Height() - size.cy) / 2 + (m_pressed ? 1 : 0);
    engine.Draw(canvas.Target().Context(), x, y, Font(), text, Enabled() ? Font().Color() : clGrayText);
}
