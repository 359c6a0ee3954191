#pragma once
// Making the controls of the host's own forms.

#include "toolkit/SysUtils.h"
#include "toolkit/TButton.h"
#include "toolkit/TForm.h"

/// A new control of type T on form, which owns it, with the name given.
template <class T>
T* MakeControl(TForm* form, const char* name)
{
    T* control = new T(form);
    control->SetName(name);
    control->SetParent(form);
    return control;
}

/// The dialog's "OK" button (OkButton), its default button; what it does is the dialog's.
inline TButton* MakeOkButton(TForm* dialog)
{
    TButton* button = MakeControl<TButton>(dialog, "OkButton");
    button->SetCaption("OK");
    button->SetDefault(true);
    return button;
}

/// The dialog's "Anuluj" button (CancelButton): Esc presses it, and it closes the dialog
/// with mrCancel.
inline TButton* MakeCancelButton(TForm* dialog)
{
    TButton* button = MakeControl<TButton>(dialog, "CancelButton");
    button->SetCaption("Anuluj");
    button->SetCancel(true);
    button->SetModalResult(mrCancel);
    return button;
}
