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

constexpr int Margin = 12;
constexpr int ButtonWidth = 90;
constexpr int ButtonHeight = 28;
constexpr int DialogWidth = 360;

} // namespace

TNewPatientDialog::TNewPatientDialog(TComponent* owner)
    : TForm(owner)
{
    SetName("NewPatientDialog");
    SetCaption("Nowy pacjent");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    Font().SetName("Arial");
    Font().SetHeight(-13);
    SetClientWidth(DialogWidth);
    SetClientHeight(Margin + 20 + 6 + 24 + Margin + ButtonHeight + Margin);

    Prompt = MakeControl<TLabel>(this, "Prompt");
    Prompt->SetCaption(Utf8ToCp1250("Imię i nazwisko pacjenta:"));
    Prompt->SetBounds(Margin, Margin, DialogWidth - 2 * Margin, 20);

    NameEdit = MakeControl<TEdit>(this, "NameEdit");
    NameEdit->SetBounds(Margin, Margin + 26, DialogWidth - 2 * Margin, 24);

    int buttonsTop = Margin + 26 + 24 + Margin;
    OkButton = MakeOkButton(this);
    OkButton->SetBounds(
        DialogWidth - 2 * (Margin + ButtonWidth) + Margin, buttonsTop, ButtonWidth, ButtonHeight);
    OkButton->OnClick = [this](TObject*) { Accept(); };

    CancelButton = MakeCancelButton(this);
    CancelButton->SetBounds(DialogWidth - Margin - ButtonWidth, buttonsTop, ButtonWidth, ButtonHeight);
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
