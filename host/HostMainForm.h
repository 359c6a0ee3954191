#pragma once

#include "host/HostOptions.h"
#include "toolkit/TForm.h"

class ModuleLibrary;
class TButton;
class TLabel;
class TResultsTable;
struct ReceivedTraining;

/// The host's main window: the module's title, group and code, the buttons that open the
/// settings and start a training, and the table of the trainings received in this run.
class THostMainForm : public TForm {
public:
    explicit THostMainForm(TComponent* owner);
    ~THostMainForm() override;

    /// Describes the module and makes its forms. When the module cannot run a training the
    /// window says so in a message box and keeps the buttons disabled. false then.
    bool Attach(ModuleLibrary& module, const HostOptions& options);

    /// Opens the settings dialog holding the module's panel, modally.
    void OpenSettings();
    /// Runs one training; a failure is shown in a message box.
    void StartTraining();

    TLabel* GroupLabel = nullptr;
    TLabel* CodeLabel = nullptr;
    TButton* SettingsButton = nullptr;
    TButton* TrainingButton = nullptr;
    TLabel* ResultsLabel = nullptr;
    TResultsTable* Results = nullptr;

private:
    void Layout();
    void Received(const ReceivedTraining& training);

    ModuleLibrary* m_module = nullptr;
    HostOptions m_options;
};
