#pragma once
// Making the host's own dialogs and their controls.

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

/// Makes form a dialog named name with caption, in the middle of the screen, in the font of
/// the host's dialogs, its client area clientWidth wide; fixed in size unless border says
/// otherwise.
inline void SetUpDialog(TForm& form, const char* name, const AnsiString& caption, int clientWidth,
    TFormBorderStyle border = bsDialog)
{
    form.SetName(name);
    form.SetCaption(caption);
    form.SetBorderStyle(border);
    form.SetPosition(poScreenCenter);
    form.Font().SetName("Arial");
    form.Font().SetHeight(-13);
    form.SetClientWidth(clientWidth);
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

/// Places the dialog's OK and Cancel buttons side by side at the right end of its client
/// area (clientWidth wide), their tops at top, each buttonWidth wide and 28 high, margin
/// between them and after the last.
inline void PlaceOkCancel(TButton* ok, TButton* cancel, int clientWidth, int top, int buttonWidth, int margin)
{
    constexpr int height { 28 };
    cancel->SetBounds(clientWidth - margin - buttonWidth, top, buttonWidth, height);
    ok->SetBounds(clientWidth - 2 * (margin + buttonWidth) + margin, top, buttonWidth, height);
}
