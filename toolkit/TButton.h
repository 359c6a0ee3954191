#pragma once

#include "toolkit/DialogButton.h"
#include "toolkit/TCustomControl.h"

/// A push button. A Default button is pressed by Return, a Cancel button by Esc, anywhere
/// in its form (unless the focused control wants the key). Click() sets the form's
/// ModalResult to the button's (when not mrNone) and then runs OnClick, whether the button
/// is enabled or visible or not. The caption's accelerator mark is not drawn (StripAccelChars).
class TButton : public TCustomControl, public DialogButton {
public:
    explicit TButton(TComponent* owner);

    bool Default() const { return m_default; }
    void SetDefault(bool isDefault)
    {
        m_default = isDefault;
        Invalidate();
    }
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool cancel) { m_cancel = cancel; }
    TModalResult ModalResult() const { return m_modalResult; }
    void SetModalResult(TModalResult result) { m_modalResult = result; }

    void Click() override;

    // DialogButton
    bool AnswersDialogKey(bool forReturn) const override
    {
        return (forReturn ? m_default : m_cancel) && Showing() && Enabled();
    }
    void PressByDialogKey() override { Click(); }

    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyUp(WORD& key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

protected:
    void Paint() override;

private:
    bool m_default { false };
    bool m_cancel { false };
    bool m_pressed { false };
    TModalResult m_modalResult { mrNone };
};
