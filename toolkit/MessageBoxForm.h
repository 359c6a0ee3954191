#pragma once
// Toolkit-internal: the message box as a modal toolkit form (icon, text, a row of buttons).

#include "toolkit/TForm.h"

class TButton;
class TLabel;

class MessageBoxForm : public TForm {
public:
    /// flags as for TApplication::MessageBox.
    MessageBoxForm(const AnsiString& text, const AnsiString& caption, int flags);

    /// Shows the box modally; returns IDOK, IDCANCEL, IDYES, IDNO, … for the button pressed.
    int Run();

    /// The box's own text label and buttons (owned by the box), left to right.
    TLabel& TextLabel() { return *m_text; }
    int ButtonCount() const { return int(m_buttons.size()); }
    TButton& Button(int index) { return *m_buttons[std::size_t(index)]; }

protected:
    void Paint() override;

private:
    int m_flags;
    TLabel* m_text { nullptr };
    std::vector<TButton*> m_buttons;
};
