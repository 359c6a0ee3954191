#pragma once

#include "toolkit/TCustomControl.h"
#include "toolkit/TForm.h"

class TUpDown;

/// A one-line text box with a caret. Typed characters (CP1250) go in at the caret, replacing
/// the selection; Backspace and Delete remove; Left, Right, Home and End move the caret (with
/// Shift they select); a click places the caret, a double click selects everything. ReadOnly keeps the caret
/// and selection but refuses changes. Every change of Text, typed or set by code, runs OnChange. Up and Down
/// go to an up-down control whose Associate the box is.
class TEdit : public TCustomControl {
public:
    /// 121 x 21, window colour, 3-D single border, tab stop, empty.
    explicit TEdit(TComponent* owner);
    ~TEdit() override;

    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    /// bsSingle (default) draws a border, bsNone none.
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    /// With Ctl3D off the border is one flat pixel instead of the sunken 3-D edge.
    bool Ctl3D() const { return m_ctl3D; }
    void SetCtl3D(bool ctl3D);
    /// Characters at most (0 = no limit); applies to typing only.
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int maxLength) { m_maxLength = maxLength < 0 ? 0 : maxLength; }
    /// Selects everything when the box gets the focus from the keyboard.
    bool AutoSelect() const { return m_autoSelect; }
    void SetAutoSelect(bool autoSelect) { m_autoSelect = autoSelect; }
    /// Set by typing, cleared by the caller.
    bool Modified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    /// The selection as a start (also the caret when nothing is selected) and a length.
    int SelStart() const;
    int SelLength() const;
    void SetSelStart(int start);
    void SetSelLength(int length);
    /// The selected characters; SelectAll selects the whole text.
    AnsiString SelText() const;
    void SelectAll();
    /// Where the caret stands: 0 before the first character, Text().size() after the last.
    int CaretPos() const { return m_caret; }

    TNotifyEvent OnChange;

    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    bool WantsKey(WORD key) const override;
    void DoEnter() override;

    /// Toolkit-internal: the up-down control that has this box as its Associate (or null).
    void SetUpDown(TUpDown* upDown) { m_upDown = upDown; }

protected:
    void Paint() override;
    void CaptionChanged() override;
    /// Runs OnChange.
    virtual void Change();

private:
    int BorderInset() const;
    int TextLeft() const;
    /// The character position nearest to client x.
    int PositionAt(int x);
    void MoveCaret(int position, bool extend);
    void ReplaceSelection(const AnsiString& with);
    void SetTextFromEditing(const AnsiString& text, int caret);
    void ScrollToCaret(TCanvas& canvas);

    bool m_readOnly { false };
    TFormBorderStyle m_borderStyle { bsSingle };
    bool m_ctl3D { true };
    int m_maxLength { 0 };
    bool m_autoSelect { true };
    bool m_modified { false };
    int m_caret { 0 };
    int m_anchor { 0 };
    int m_scroll { 0 };
    bool m_editing { false };
    bool m_selecting { false };
    TUpDown* m_upDown { nullptr };
};
