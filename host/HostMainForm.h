#pragma once

#include "host/HostOptions.h"
#include "toolkit/TForm.h"

class ModuleLibrary;
class TButton;
class TLabel;
class TResultsTable;
struct ReceivedTraining;

/// The host's main window: the module's title, group and code, the buttons that open the
/// settings and start a training, and the table of the trainings received in this run. It can
/// be resized and maximised; the table takes the room. Closing it while nothing runs is
/// immediate; while the settings dialog shows, the dialog is cancelled first; while a training
/// runs, the training is ended as the patient ends it (Esc) and its results are kept, then the
/// window closes.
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
    /// Whether a training or the settings dialog runs now.
    bool Busy() const { return m_training || m_dialog != nullptr; }

    /// The line that says the sounds are off (hidden while there is sound).
    static constexpr const char* kNoSoundText = "Brak urządzenia dźwiękowego – dźwięki są wyłączone.";

    TLabel* GroupLabel = nullptr;
    TLabel* CodeLabel = nullptr;
    TButton* SettingsButton = nullptr;
    TButton* TrainingButton = nullptr;
    TLabel* SoundLabel = nullptr;
    TLabel* ResultsLabel = nullptr;
    TResultsTable* Results = nullptr;

private:
    void Layout();
    void Received(const ReceivedTraining& training);
    /// OnCloseQuery: what runs ends first, and the window closes after it.
    void CloseQuery(bool& canClose);
    /// Shows the no-sound line when the audio device cannot be opened.
    void CheckSound();
    /// Closes the window when a close was asked for while something ran.
    void CloseIfAsked();

    ModuleLibrary* m_module = nullptr;
    HostOptions m_options;
    class THostSettingsDialog* m_dialog = nullptr; ///< the settings dialog while it shows
    bool m_training = false;
    bool m_closeAsked = false;
};
