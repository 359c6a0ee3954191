#include "toolkit/TApplication.h"

#include "toolkit/Backend.h"
#include "toolkit/TForm.h"
#include "toolkit/TScreen.h"

namespace {

// Walks from a form down to the deepest enabled control under p (form client coordinates);
// p comes back in that control's client coordinates.
TControl* DeepestControlAt(TForm& form, TPoint& p)
{
    TWinControl* container = &form;
    while (true) {
        TControl* child = container->ControlAtPos(p, true);
        if (!child)
            return container;
        if (!child->Enabled()) {
            // A disabled window swallows the mouse; a disabled graphic control lets its parent have it.
            return child->IsWindowed() ? nullptr : container;
        }
        TPoint offset = child->ClientOffset();
        p = TPoint(p.x - child->Left() - offset.x, p.y - child->Top() - offset.y);
        auto* windowed = dynamic_cast<TWinControl*>(child);
        if (!windowed)
            return child;
        container = windowed;
    }
}

} // namespace

// ---- Keys and the mouse ------------------------------------------------------------------

TForm* TApplication::InputForm() const
{
    return Screen ? Screen->ActiveForm() : nullptr;
}

TForm* TApplication::FormAt(TPoint screen) const
{
    if (!Screen)
        return nullptr;
    TForm* active = Screen->ActiveForm();
    if (active && active->Modal())
        return active->BoundsRect().Contains(screen) ? active : nullptr;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TForm* form = Screen->Forms(i);
        if (form->Visible() && form->BoundsRect().Contains(screen))
            return form;
    }
    return nullptr;
}

static TWinControl* KeyTarget(TForm& form)
{
    TWinControl* active = form.ActiveControl();
    if (active && active->CanFocus())
        return active;
    return &form;
}

void TApplication::KeyDown(WORD key, TShiftState shift)
{
    try {
        CancelHint();
        RouteKeyDown(key, shift);
    } catch (...) {
        HandleException(this);
    }
}

// Offers a key event to the active form first when it previews keys, then to its focused
// control (else the form). deliver(control, preview) returns false when the key was consumed.
// Returns the control that got the event last, or null when the preview consumed it or the
// active form changed meanwhile.
template <class Deliver>
static TWinControl* DeliverKey(Deliver deliver)
{
    TForm* form = Screen ? Screen->ActiveForm() : nullptr;
    if (!form)
        return nullptr;
    TWinControl* target = KeyTarget(*form);
    if (form->KeyPreview() && target != form) {
        if (!deliver(*form, true) || Screen->ActiveForm() != form)
            return nullptr;
        target = KeyTarget(*form);
    }
    if (!deliver(*target, false) || Screen->ActiveForm() != form)
        return nullptr;
    return target;
}

void TApplication::RouteKeyDown(WORD key, TShiftState shift)
{
    TWinControl* target = DeliverKey([&](TWinControl& c, bool preview) {
        if (preview)
            c.TWinControl::KeyDown(key, shift);
        else
            c.KeyDown(key, shift);
        return key != 0;
    });
    if (!target || target->WantsKey(key))
        return;
    target->ParentForm()->DialogKey(key, shift);
}

void TApplication::KeyUp(WORD key, TShiftState shift)
{
    try {
        DeliverKey([&](TWinControl& c, bool preview) {
            if (preview)
                c.TWinControl::KeyUp(key, shift);
            else
                c.KeyUp(key, shift);
            return key != 0;
        });
    } catch (...) {
        HandleException(this);
    }
}

void TApplication::KeyChar(char character)
{
    try {
        DeliverKey([&](TWinControl& c, bool preview) {
            if (preview)
                c.TWinControl::KeyPress(character);
            else
                c.KeyPress(character);
            return character != 0;
        });
    } catch (...) {
        HandleException(this);
    }
}

void TApplication::MouseDown(TForm* form, TPoint screen, TMouseButton button, TShiftState shift)
{
    // A touch comes as a finger too; taken twice it would act twice.
    if (shift.Contains(ssTouch))
        return;
    try {
        CancelHint();
        if (!form || !form->Visible())
            form = FormAt(screen);
        else if (TForm* active = InputForm(); active && active->Modal() && active != form)
            return;
        if (!form)
            return;
        if (Screen && !form->Active()) {
            Screen->BringForward(ToolkitKey(), *form);
            Screen->SetActiveForm(ToolkitKey(), form);
        }
        TPoint p = form->ScreenToClient(screen);
        TControl* target = DeepestControlAt(*form, p);
        if (!target)
            return;
        if (auto* w = dynamic_cast<TWinControl*>(target); w && w != form && w->TabStop() && w->CanFocus())
            w->SetFocus();
        m_mouseCapture = target;
        // The second press of a double click is a double click, not the start of a click.
        bool doubleClick = button == mbLeft && shift.Contains(ssDouble);
        m_clickCandidate = button == mbLeft && !doubleClick ? target : nullptr;
        if (doubleClick && !OutlivesHandler(*target, [target] { target->DblClick(); }))
            return;
        target->MouseDown(button, shift, p.x, p.y);
    } catch (...) {
        HandleException(this);
    }
}

bool TApplication::OutlivesHandler(TControl& target, const std::function<void()>& handler)
{
    // ForgetControl clears the guard when the handler destroys or hides the control; the
    // rest of the mouse event then has nobody to go to.
    m_clickGuard = &target;
    handler();
    bool const outlived = m_clickGuard == &target;
    m_clickGuard = nullptr;
    return outlived;
}

TControl* TApplication::MouseTarget(TForm* form, TPoint screen, TPoint& client) const
{
    if (m_mouseCapture) {
        client = m_mouseCapture->ScreenToClient(screen);
        return m_mouseCapture;
    }
    if (form && form->Visible() && BlockedByModal(*form))
        return nullptr;
    if (!form || !form->Visible())
        form = FormAt(screen);
    if (!form)
        return nullptr;
    client = form->ScreenToClient(screen);
    return DeepestControlAt(*form, client);
}

void TApplication::MouseUp(TForm* form, TPoint screen, TMouseButton button, TShiftState shift)
{
    if (shift.Contains(ssTouch))
        return;
    try {
        TPoint p;
        TControl* target = MouseTarget(form, screen, p);
        if (!target)
            return;
        m_mouseCapture = nullptr;
        bool click = button == mbLeft && m_clickCandidate == target && target->ClientRect().Contains(p);
        m_clickCandidate = nullptr;
        // A click comes before the button-up event, as the old toolkit did it, except on a
        // speed button, which comes up first.
        if (click && target->ClicksAfterMouseUp()) {
            if (OutlivesHandler(*target, [&] { target->MouseUp(button, shift, p.x, p.y); }))
                target->Click();
            return;
        }
        if (click && !OutlivesHandler(*target, [target] { target->Click(); }))
            return;
        target->MouseUp(button, shift, p.x, p.y);
    } catch (...) {
        HandleException(this);
    }
}

void TApplication::MouseMove(TForm* form, TPoint screen, TShiftState shift)
{
    if (shift.Contains(ssTouch))
        return;
    try {
        TPoint p;
        TControl* target = MouseTarget(form, screen, p);
        if (!target)
            return;
        ApplyCursor(*target);
        m_hints->Track(*target, m_showHint);
        target->MouseMove(shift, p.x, p.y);
    } catch (...) {
        HandleException(this);
    }
}

void TApplication::MouseWheel(TForm* form, TPoint screen, int notches, TShiftState shift)
{
    try {
        CancelHint();
        TPoint p;
        // The control under the pointer, else the nearest parent that scrolls.
        for (TControl* target = MouseTarget(form, screen, p); target; target = target->Parent()) {
            TPoint const client = target->ScreenToClient(screen);
            if (target->MouseWheel(shift, notches, client.x, client.y))
                return;
        }
    } catch (...) {
        HandleException(this);
    }
}

void TApplication::CursorChanged(ToolkitKey, TCursor cursor)
{
    m_appliedCursor = cursor;
    GetBackend().SetCursor(cursor);
}

void TApplication::ApplyCursor(const TControl& control)
{
    // The screen's cursor wins over every control's; else the nearest control that names one.
    TCursor cursor = Screen ? Screen->Cursor() : crDefault;
    for (const TControl* c = &control; cursor == crDefault && c; c = c->Parent())
        cursor = c->Cursor();
    if (cursor == m_appliedCursor)
        return;
    m_appliedCursor = cursor;
    GetBackend().SetCursor(cursor);
}

// ---- Hints ---------------------------------------------------------------------------------

void TApplication::SetShowHint(bool showHint)
{
    m_showHint = showHint;
    if (!showHint)
        CancelHint();
}

void TApplication::CancelHint()
{
    if (m_hints)
        m_hints->Cancel();
}

AnsiString TApplication::CurrentHint() const
{
    return m_hints ? m_hints->Current() : AnsiString();
}

// ---- Close requests ---------------------------------------------------------------------

bool TApplication::BlockedByModal(const TForm& form) const
{
    TForm* active = InputForm();
    return active && active != &form && active->Modal() && active->Visible();
}

void TApplication::CloseRequested(TForm& form)
{
    try {
        if (form.FullScreen()) {
            // A full-screen form has no title bar: a close request comes from the window
            // manager (Alt+F4, a task list) and means the user wants out, which on such a
            // form is Esc. The form ends itself the way it always does.
            if (InputForm() == &form) {
                KeyDown(VK_ESCAPE, {});
                KeyUp(VK_ESCAPE, {});
            }
            return;
        }
        // While a modal form is up its owner takes no input; only the main form is asked,
        // since closing it may have to end what runs (its OnCloseQuery decides).
        if (BlockedByModal(form) && &form != m_mainForm)
            return;
        form.Close();
    } catch (...) {
        HandleException(&form);
    }
}

void TApplication::Exposed(TForm& form)
{
    // The picture is kept between paints: the window only needs its pixels again.
    form.SetNeedsPresent();
}

// ---- Touch ---------------------------------------------------------------------------------

void TApplication::FingerDown(TForm* form, TPoint screen, std::int64_t finger)
{
    // A second finger while the first still touches is a slip of the hand, not a click.
    if (m_finger)
        return;
    m_finger = finger;
    MouseMove(form, screen, ssLeft);
    MouseDown(form, screen, mbLeft, ssLeft);
}

void TApplication::FingerMove(TForm* form, TPoint screen, std::int64_t finger)
{
    if (m_finger == finger)
        MouseMove(form, screen, ssLeft);
}

void TApplication::FingerUp(TForm* form, TPoint screen, std::int64_t finger)
{
    if (m_finger != finger)
        return;
    m_finger.reset();
    MouseUp(form, screen, mbLeft, {});
}
