#pragma once

/// A control that a form's dialog keys press: Return the Default one, Esc the Cancel one
/// (TButton). The form finds it through this and knows no button class.
class DialogButton {
public:
    virtual ~DialogButton() = default;

    /// Whether the key presses it now: it is the Default (forReturn) or the Cancel button,
    /// showing and enabled.
    virtual bool AnswersDialogKey(bool forReturn) const = 0;
    /// Presses it as its key does.
    virtual void PressByDialogKey() = 0;
};
