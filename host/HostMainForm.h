#pragma once

#include "host/HostOptions.h"
#include "toolkit/TForm.h"

#include <filesystem>
#include <string>

class ModuleLibrary;
class PatientSession;
class TButton;
class TComboBox;
class TLabel;
class TProgressChart;
class TResultsTable;
struct ReceivedTraining;

/// The host's main window: the patient list with "Nowy pacjent…", "Eksport CSV…", "Profil
/// błędów", "Raport PDF…" and "Własne słowa…" at the top, the module's group and code, the buttons that open the settings and
/// start a training, and the selected patient's whole history as a table and a progress chart. The title
/// names the module and the patient. It can be resized and maximised; the table and the chart take the room.
/// Closing it while nothing runs is immediate; while the settings dialog shows, the dialog is cancelled
/// first; while a training runs, the training is ended as the patient ends it (Esc) and its results are kept,
/// then the window closes. With a clinic's server that cannot be reached, the window goes on from the
/// workstation's copy: it says so once in a message box and in a second row of the status line until the
/// server answers, and refuses the export and the report meanwhile.
class THostMainForm : public TForm {
public:
    explicit THostMainForm(TComponent* owner);
    ~THostMainForm() override;

    /// Describes the module, makes its forms and takes the patient (already selected) whose
    /// stored settings then go into the settings panel (once the window shows). When the
    /// module cannot run a training the window says so in a message box and keeps the
    /// training buttons disabled; false then. A results store that could not be opened is
    /// reported once the window shows.
    bool Attach(ModuleLibrary& module, const HostOptions& options, PatientSession& patient);

    /// Selects the patient (creating it when new): their stored settings go into the panel,
    /// the list, the title, the history and the chart follow.
    void SelectPatient(const std::string& name);
    /// Asks for a new patient's name and selects that patient.
    void AddPatient();
    /// Asks where the patient's history goes (the documents folder and a name without spaces
    /// proposed), writes it there for a spreadsheet and shows the path.
    void ExportCsv();
    /// Shows the tasks of the history's row (0 = the newest training).
    void OpenTraining(int row);
    /// Shows the patient's error profile over their last trainings.
    void ShowErrorProfile();
    /// Asks for the report's days, note and file, keeps the note and writes the PDF report.
    void MakeReport();
    /// Shows the patient's own words to add, change, take away or copy to another patient;
    /// each change kept goes to the module at once, so the next training has it.
    void EditOwnWords();
    /// Opens the settings dialog holding the module's panel, modally.
    void OpenSettings();
    /// Runs one training; a failure is shown in a message box.
    void StartTraining();
    /// Whether a training, the settings dialog or the own words run now.
    bool Busy() const { return m_training || m_dialog != nullptr; }

    /// The line that says the sounds are off (hidden while there is sound).
    static constexpr const char* kNoSoundText = "Brak urządzenia dźwiękowego – dźwięki są wyłączone.";

    TLabel* PatientLabel = nullptr;
    TComboBox* PatientList = nullptr;
    TButton* NewPatientButton = nullptr;
    TButton* ExportButton = nullptr;
    TButton* ProfileButton = nullptr;
    TButton* ReportButton = nullptr;
    TButton* OwnWordsButton = nullptr;
    TLabel* GroupLabel = nullptr;
    TLabel* CodeLabel = nullptr;
    TButton* SettingsButton = nullptr;
    TButton* TrainingButton = nullptr;
    TLabel* SoundLabel = nullptr;
    TLabel* ResultsLabel = nullptr;
    TResultsTable* Results = nullptr;
    TLabel* ChartLabel = nullptr;
    TProgressChart* Chart = nullptr;
    /// The window's status line: which store is in use, and what waits to be sent to it.
    TLabel* StoreLabel = nullptr;
    /// The status line's row above it while the server is away: the patients' data are this
    /// workstation's copy, of when, and may be out of date.
    TLabel* ServerLabel = nullptr;

private:
    void Layout();
    void Received(const ReceivedTraining& training);
    /// The stored settings, then the command line's --set values, into the module's panel.
    void ApplyStoredSettings();
    void ShowPatient();
    /// Hands the patient's own words, as they stand now, to the module.
    void HandOverOwnWords();
    /// Reads the patient's history from the store once, into the table and the chart.
    void ShowHistory();
    /// Says in a message box that file could not be written, and why.
    void ShowWriteFailure(const std::filesystem::path& file, const std::string& reason);
    void ShowStoreProblem();
    /// OnCloseQuery: what runs ends first, and the window closes after it.
    void CloseQuery(bool& canClose);
    /// Shows the no-sound line when the audio device cannot be opened.
    void CheckSound();
    /// Closes the window when a close was asked for while something ran.
    void CloseIfAsked();
    /// Tells what became of the last training when it did not reach the store.
    void ShowKeptProblem();
    /// Tells in a message box of trainings a delivery set aside (the store refused them for
    /// what they hold), once each time some were.
    void ShowSetAside();
    /// Tries the outbox again now and then while a training waits in it.
    void DeliverLater();
    /// The status line anew (with the server away, that the patients' data are the copy's).
    void ShowStore();
    /// While the server is away: says so once (in a message box) and tries it again now and then.
    void TellAway();
    /// While the server is away, says that the export and the report need the whole history
    /// (the copy has the newest trainings only); true then.
    bool WholeHistoryAway();

    ModuleLibrary* m_module = nullptr;
    PatientSession* m_patient = nullptr;
    HostOptions m_options;
    AnsiString m_moduleTitle;
    bool m_formsReady = false;
    bool m_settingsPending = false;                ///< the window was hidden when the patient was chosen
    bool m_storeFailed = false;                    ///< a training of the last run was kept nowhere
    bool m_outboxed = false;                       ///< a training of the last run went to the outbox
    bool m_awayTold = false;                       ///< the server's absence was said in a message box
    class TTimer* m_deliverTimer = nullptr;        ///< the outbox's retries while one waits there
    TForm* m_dialog = nullptr;                     ///< the settings dialog or the own words while they show
    bool m_training = false;
    bool m_closeAsked = false;
};
