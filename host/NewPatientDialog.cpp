/*
 * Sets up the one-line dialog for a patient's name, with PatientNameProblem as the check that OK
 * runs.
 */
#include "host/NewPatientDialog.h"

#include "host/PatientName.h"
#include "toolkit/SysUtils.h"

namespace {

constexpr int kDialogWidth = 360;

} // namespace

TNewPatientDialog::TNewPatientDialog(TComponent* owner)
    : TOneLineInputDialog(owner, "NewPatientDialog", "Nowy pacjent", kDialogWidth,
        Utf8ToCp1250("Imię i nazwisko pacjenta:"), "NameEdit", PatientNameProblem)
{
}

bool TNewPatientDialog::Ask(std::string& name)
{
    // The box starts empty; on cancel name stays unchanged.
    return AskLine("", name);
}
