#pragma once
// Toolkit-internal: the small yellow window that shows a control's hint under the pointer.

#include "toolkit/TForm.h"

class TLabel;

class HintWindow : public TForm {
public:
    HintWindow();

    /// Shows text (its part before '|') with its top-left corner near `screen`, kept on the
    /// screen; does not take the keyboard.
    void ShowAt(const AnsiString& text, TPoint screen);
    /// The hint text shown (or last shown).
    const AnsiString& Text() const;

protected:
    void Paint() override;

private:
    TLabel* m_label { nullptr };
};
