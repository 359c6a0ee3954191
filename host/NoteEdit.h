#pragma once

#include "toolkit/TCustomControl.h"

/// A box for a text of several lines (CP1250, lines split by '\n'), such as the therapist's
/// note: typed characters go at the end, Return starts a new line, Backspace takes back the
/// last character; the lines wrap at the box's width and the last ones show when the text
/// outgrows it. The caret stands at the end, where typing goes.
class TNoteEdit : public TCustomControl {
public:
    explicit TNoteEdit(TComponent* owner);

    /// The whole text.
    const AnsiString& Text() const { return m_text; }
    void SetText(const AnsiString& text);

    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    bool WantsKey(WORD key) const override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

protected:
    void Paint() override;
    /// The caret shows while the box has the focus.
    void DoEnter() override;
    void DoExit() override;

private:
    AnsiString m_text;
};
