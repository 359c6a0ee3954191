#pragma once

#include "toolkit/TForm.h"

#include <string>
#include <vector>

class TButton;
class TComboBox;
class TLabel;

/// The small dialog that asks for one patient of a list (the word copied to them).
class TPatientChoiceDialog : public TForm {
public:
    /// prompt: what the choice is for (UTF-8).
    TPatientChoiceDialog(TComponent* owner, const std::string& caption, const std::string& prompt);

    /// Shows the dialog modally with patients (UTF-8) to choose from, the first marked; true
    /// with the one chosen when the therapist took it with "OK".
    bool Ask(const std::vector<std::string>& patients, std::string& chosen);

    TLabel* Prompt = nullptr;
    TComboBox* PatientBox = nullptr;
    TButton* OkButton = nullptr;
    TButton* CancelButton = nullptr;
};
