#include "host/NewPatientDialog.h"

#include "host/FormControls.h"
#include "host/PatientName.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TEdit.h"
#include "toolkit/TLabel.h"

namespace {

constexpr int kMargin = 12;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 28;
constexpr int kDialogWidth = 360;

} // namespace

TNewPatientDialog::TNewPatientDialog(TComponent* owner)
    : TForm(owner)
{
    SetUpDialog(*this, "NewPatientDialog", "Nowy pacjent", kDialogWidth);
    SetClientHeight(kMargin + 20 + 6 + 24 + kMargin + kButtonHeight + kMargin);

    Prompt = MakeControl<TLabel>(this, "Prompt");
    Prompt->SetCaption(Utf8ToCp1250("Imię i nazwisko pacjenta:"));
    Prompt->SetBounds(kMargin, kMargin, kDialogWidth - 2 * kMargin, 20);

    NameEdit = MakeControl<TEdit>(this, "NameEdit");
    NameEdit->SetBounds(kMargin, kMargin + 26, kDialogWidth - 2 * kMargin, 24);

    int buttonsTop = kMargin + 26 + 24 + kMargin;
    OkButton = MakeOkButton(this);
    OkButton->SetBounds(
        kDialogWidth - 2 * (kMargin + kButtonWidth) + kMargin, buttonsTop, kButtonWidth, kButtonHeight);
    OkButton->OnClick = [this](TObject*) { Accept(); };

    CancelButton = MakeCancelButton(this);
    CancelButton->SetBounds(kDialogWidth - kMargin - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight);
}

void TNewPatientDialog::Accept()
{
    std::string problem = PatientNameProblem(Cp1250ToUtf8(NameEdit->Text()));
    if (problem.empty()) {
        SetModalResult(mrOk);
        return;
    }
    Application->MessageBox(Utf8ToCp1250(problem), Caption(), MB_OK | MB_ICONWARNING);
    NameEdit->SetFocus();
}

bool TNewPatientDialog::Ask(std::string& name)
{
    NameEdit->SetText("");
    SetActiveControl(NameEdit);
    if (ShowModal() != mrOk)
        return false;
    name = Cp1250ToUtf8(NameEdit->Text());
    return true;
}
