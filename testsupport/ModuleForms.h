#pragma once
// Test support for the exercise screen: the module's two forms made, shown and freed the way
// the module's exports do it, for tests that lie below the exports and must not link them.

#include "module/records/TrnResults.h"
#include "screen/Mainform.h"
#include "settings/Panelcont.h"
#include "toolkit/TApplication.h"

#include <cstdint>
#include <utility>

/// Makes the settings form, then the exercise form, inside the application (neither becomes
/// its main form), and frees both, exercise form last, when it goes.
class ModuleForms {
public:
    ModuleForms()
    {
        TForm* mainForm = Application->MainForm();
        Application->CreateForm(GapfillPanelForm);
        Application->CreateForm(GapfillFormMain);
        Application->SetMainForm(mainForm);
    }
    ~ModuleForms()
    {
        delete std::exchange(GapfillPanelForm, nullptr);
        delete std::exchange(GapfillFormMain, nullptr);
    }
    ModuleForms(const ModuleForms&) = delete;
    ModuleForms& operator=(const ModuleForms&) = delete;

    /// One training, as the host starts it: a fresh results record with the host's two
    /// numbers, then the exercise form shown modally until the training ends.
    static void ShowTraining(std::int32_t hostParam1 = 0, std::int32_t hostParam2 = 0)
    {
        TRN_RESULTS& results = GapfillFormMain->Context.Results;
        InitResults(results);
        results.HostParam1 = hostParam1;
        results.HostParam2 = hostParam2;
        GapfillFormMain->ShowModal();
    }
};
