#pragma once

#include "host/OneLineInputDialog.h"

#include <string>

/// The small dialog that asks for a new patient's name. OK takes a name only when it can be
/// a patient's name (PatientNameProblem); otherwise it says why and the dialog stays open.
class TNewPatientDialog : public TOneLineInputDialog {
public:
    explicit TNewPatientDialog(TComponent* owner);

    /// Shows the dialog modally; true with the name (UTF-8) when the therapist gave one.
    bool Ask(std::string& name);

    TEdit* NameEdit { Edit }; ///< the name's box
};
