/*
 * Builds a fixed-width modal form with a drop-down list of patients and turns the marked row back
 * into the caller's own string. The constructor lays out the controls once, and each Ask refills
 * the list.
 */
#include "host/PatientChoiceDialog.h"

#include "host/FormControls.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TLabel.h"

namespace {

constexpr int kMargin { 12 };
constexpr int kButtonWidth { 90 };
constexpr int kButtonHeight { 28 };
constexpr int kDialogWidth { 380 };

} // namespace

TPatientChoiceDialog::TPatientChoiceDialog(
    TComponent* owner, const std::string& caption, const std::string& prompt)
    : TForm(owner)
{
    SetUpDialog(*this, "PatientChoiceDialog", Utf8ToCp1250(caption), kDialogWidth);
    // Margin, prompt, gap, box, margin, buttons and margin make 114; buttonsTop below is 74 from
    // the same parts.
    SetClientHeight(kMargin + 20 + 6 + 24 + kMargin + kButtonHeight + kMargin);
    Prompt = MakeControl<TLabel>(this, "Prompt");
    Prompt->SetCaption(Utf8ToCp1250(prompt));
    Prompt->SetBounds(kMargin, kMargin, kDialogWidth - 2 * kMargin, 20);
    PatientBox = MakeControl<TComboBox>(this, "PatientBox");
    PatientBox->SetStyle(csDropDownList);
    PatientBox->SetDropDownCount(12);
    PatientBox->SetBounds(kMargin, kMargin + 26, kDialogWidth - 2 * kMargin, 24);
    const int buttonsTop = kMargin + 26 + 24 + kMargin;
    OkButton = MakeOkButton(this);
    OkButton->SetModalResult(mrOk);
    CancelButton = MakeCancelButton(this);
    PlaceOkCancel(OkButton, CancelButton, kDialogWidth, buttonsTop, kButtonWidth, kMargin);
}

bool TPatientChoiceDialog::Ask(const std::vector<std::string>& patients, std::string& chosen)
{
    PatientBox->Items().Clear();
    for (const std::string& patient : patients)
        PatientBox->Items().Add(Utf8ToCp1250(patient));
    // With no patients nothing is marked, and Ask returns false even after OK.
    PatientBox->SetItemIndex(patients.empty() ? -1 : 0);
    SetActiveControl(PatientBox);
    if (ShowModal() != mrOk || PatientBox->ItemIndex() < 0)
        return false;
    // Rows stand in the vector's order, so the row number indexes it and the caller gets the UTF-8
    // text.
    chosen = patients[std::size_t(PatientBox->ItemIndex())];
    return true;
}
