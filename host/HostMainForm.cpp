/*
 * Builds the main window of a training host and links a loaded exercise module to the selected
 * patient's session. Attach supplies the module, the options and the session; until then most
 * actions return at once because the pointers are null. Choosing a patient passes through
 * SelectPatient, which refreshes the title, list and history and puts the stored settings into the
 * module's panel. Results come back through a static callback during ShowExerForm, go to the
 * session's Keep, and a timer retries those that had to wait. The training flag, the open dialog
 * and a remembered close request together decide when the window may close.
 */
#include "host/HostMainForm.h"

#include "host/ErrorProfileDialog.h"
#include "host/ExerciseWordCheck.h"
#include "host/FormControls.h"
#include "host/HostReports.h"
#include "host/HostResults.h"
#include "host/HostSettingsDialog.h"
#include "host/ModuleLibrary.h"
#include "host/NewPatientDialog.h"
#include "host/OwnMaterial.h"
#include "host/OwnWordCheck.h"
#include "host/OwnWordsDialog.h"
#include "host/PanelLoan.h"
#include "host/PanelSettings.h"
#include "host/PatientSession.h"
#include "host/ProgressChart.h"
#include "host/ReportDialog.h"
#include "host/ReportPdf.h"
#include "host/ResultsTable.h"
#include "host/SaveAsDialog.h"
#include "host/ServerAway.h"
#include "host/ShippedPicture.h"
#include "host/TaskJournal.h"
#include "host/TerminalText.h"
#include "host/TrainingReport.h"
#include "host/TrainingTasksDialog.h"
#include "host/TrainingsWaiting.h"
#include "host/UserFolders.h"
#include "platform/SoundPlayer.h"
#include "toolkit/Colors.h"
#include "toolkit/DateTime.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TGraphic.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TScreen.h"
#include "toolkit/TTimer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>

namespace {

constexpr int kMargin = 12;
/// How often a training waiting in the outbox is offered to the store again: a file every
/// few seconds, a server (whose answer may take a while when it is away) every minute.
constexpr unsigned kDeliverRetryMs = 3000;
constexpr unsigned kServerRetryMs = 60000;

/// A NUL-padded field of the module's description as text.
AnsiString Field(const char* chars, std::size_t width)
{
    // A text that fills its whole field has no terminating NUL, so the length is bounded by the
    // field's width instead of being read up to a terminator.
    return AnsiString(chars, strnlen(chars, width));
}

/// "<what>-<patient>-<date><extension>", with spaces and what a file name cannot hold
/// replaced by '_'.
std::string ProposedFileName(
    const char* what, const std::string& patient, const AnsiString& date, const char* extension)
{
    // The parentheses make the inner part a std::string first, since two plain char pointers
    // cannot be added. With "kolaris", patient "A B" and ".csv" the result after the loop is
    // "kolaris-A_B-<date>.csv".
    std::string name = what + ("-" + patient + "-" + date) + extension;
    for (char& c : name) {
        // The cast matters where char is signed: the bytes of a Polish letter in UTF-8 are 0x80 or
        // above, would count as negative and so as below 0x20, and would be replaced by '_'.
        // Separators in the date are replaced as well when they are slashes.
        if (c == '/' || c == '\\' || c == ' ' || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    }
    return name;
}

} // namespace

THostMainForm::THostMainForm(TComponent* owner)
    : TForm(owner)
{
    SetName("HostMainForm");
    SetCaption("Kolaris");
    SetBorderStyle(bsSizeable);
    SetPosition(poScreenCenter);
    SetClientWidth(1100);
    SetClientHeight(700);
    Font().SetName("Arial");
    Font().SetHeight(-13);

    PatientLabel = MakeControl<TLabel>(this, "PatientLabel");
    PatientLabel->SetCaption("Pacjent:");
    PatientList = MakeControl<TComboBox>(this, "PatientList");
    PatientList->SetStyle(csDropDownList);
    PatientList->SetDropDownCount(16);
    // The list holds CP1250 texts while the session works with UTF-8 names, so the choice is
    // converted back before it is looked up. An index of -1 means nothing is chosen.
    PatientList->OnChange = [this](TObject*) {
        if (PatientList->ItemIndex() >= 0)
            SelectPatient(Cp1250ToUtf8(PatientList->Items()[PatientList->ItemIndex()]));
    };
    NewPatientButton = MakeControl<TButton>(this, "NewPatientButton");
    NewPatientButton->SetCaption(Utf8ToCp1250("Nowy pacjent…"));
    NewPatientButton->OnClick = [this](TObject*) { AddPatient(); };
    ExportButton = MakeControl<TButton>(this, "ExportButton");
    ExportButton->SetCaption(Utf8ToCp1250("Eksport CSV…"));
    ExportButton->OnClick = [this](TObject*) { ExportCsv(); };
    ProfileButton = MakeControl<TButton>(this, "ProfileButton");
    ProfileButton->SetCaption(Utf8ToCp1250("Profil błędów"));
    ProfileButton->OnClick = [this](TObject*) { ShowErrorProfile(); };
    ReportButton = MakeControl<TButton>(this, "ReportButton");
    ReportButton->SetCaption(Utf8ToCp1250("Raport PDF…"));
    ReportButton->OnClick = [this](TObject*) { MakeReport(); };
    OwnWordsButton = MakeControl<TButton>(this, "OwnWordsButton");
    OwnWordsButton->SetCaption(Utf8ToCp1250("Własne słowa…"));
    OwnWordsButton->OnClick = [this](TObject*) { EditOwnWords(); };

    GroupLabel = MakeControl<TLabel>(this, "GroupLabel");
    CodeLabel = MakeControl<TLabel>(this, "CodeLabel");

    SettingsButton = MakeControl<TButton>(this, "SettingsButton");
    SettingsButton->SetCaption(Utf8ToCp1250("Ustawienia…"));
    // This button and the training button stay disabled until Attach has made the module's forms.
    SettingsButton->SetEnabled(false);
    SettingsButton->OnClick = [this](TObject*) { OpenSettings(); };
    TrainingButton = MakeControl<TButton>(this, "TrainingButton");
    TrainingButton->SetCaption("Rozpocznij trening");
    TrainingButton->SetEnabled(false);
    TrainingButton->OnClick = [this](TObject*) { StartTraining(); };

    SoundLabel = MakeControl<TLabel>(this, "SoundLabel");
    SoundLabel->SetCaption(Utf8ToCp1250(kNoSoundText));
    SoundLabel->Font().SetColor(clMaroon);
    SoundLabel->SetVisible(false);
    ResultsLabel = MakeControl<TLabel>(this, "ResultsLabel");
    ResultsLabel->SetCaption(Utf8ToCp1250("Historia treningów (najnowsze na górze):"));
    Results = MakeControl<TResultsTable>(this, "Results");
    Results->OnOpenRow = [this](int row) { OpenTraining(row); };
    ChartLabel = MakeControl<TLabel>(this, "ChartLabel");
    ChartLabel->SetCaption(Utf8ToCp1250("Postępy:"));
    Chart = MakeControl<TProgressChart>(this, "Chart");
    StoreLabel = MakeControl<TLabel>(this, "StoreLabel");
    ServerLabel = MakeControl<TLabel>(this, "ServerLabel");
    ServerLabel->Font().SetColor(clMaroon);
    ServerLabel->Font().SetStyle(fsBold);
    ServerLabel->SetVisible(false);

    // The hook is static and captures this window, which is why the destructor clears it. One
    // window at a time can receive the results.
    HostResults::OnReceived = [this](const ReceivedTraining& training) { Received(training); };
    // The pending flag is set by Attach when the window is still hidden. ApplyStoredSettings
    // clears it, so showing the window again does not put the stored settings in a second time.
    OnShow = [this](TObject*) {
        ShowStoreProblem();
        if (m_settingsPending)
            ApplyStoredSettings();
    };
    OnResize = [this](TObject*) { Layout(); };
    OnCloseQuery = [this](TObject*, bool& canClose) { CloseQuery(canClose); };
    // The client size was set before OnResize had a handler, so the first arrangement is made by
    // hand.
    Layout();
}

THostMainForm::~THostMainForm()
{
    // Both hooks are static and outlive the window. OnReceived would otherwise keep a lambda with
    // a dangling pointer to it, and JournalExport a function that belongs to the module.
    HostResults::OnReceived = nullptr;
    HostResults::JournalExport = nullptr;
}

void THostMainForm::Layout()
{
    const int width = ClientWidth() - 2 * kMargin;
    PatientLabel->SetBounds(kMargin, kMargin + 4, 60, 20);
    PatientList->SetBounds(kMargin + 64, kMargin + 1, 230, 24);
    // The five buttons of the patient's row fit the window kolaris opens on a 1024 x 768 screen.
    int left = kMargin + 306;
    for (TButton* button : { NewPatientButton, ExportButton, ProfileButton, ReportButton, OwnWordsButton }) {
        button->SetBounds(left, kMargin - 1, 112, 28);
        left += 118;
    }
    GroupLabel->SetBounds(kMargin, kMargin + 42, 400, 20);
    CodeLabel->SetBounds(kMargin, kMargin + 64, 400, 20);
    SettingsButton->SetBounds(kMargin, kMargin + 92, 160, 30);
    TrainingButton->SetBounds(kMargin + 172, kMargin + 92, 180, 30);
    SoundLabel->SetBounds(kMargin + 364, kMargin + 98, std::max(ClientWidth() - 376 - kMargin, 0), 20);
    ResultsLabel->SetBounds(kMargin, kMargin + 136, width, 20);
    // The table and the chart share the height below the buttons; each keeps a readable least.
    // The status line takes a second row while the server is away.
    const int status = ServerLabel->Visible() ? 44 : 24;
    const int room = std::max(ClientHeight() - kMargin - 158 - kMargin - 32 - status, 2 * 120);
    const int tableHeight = room / 2;
    Results->SetBounds(kMargin, kMargin + 158, width, tableHeight);
    ChartLabel->SetBounds(kMargin, Results->Top() + tableHeight + 10, 400, 20);
    Chart->SetBounds(kMargin, ChartLabel->Top() + 22, width, room - tableHeight);
    ServerLabel->SetBounds(kMargin, Chart->Top() + Chart->Height() + 4, width, 20);
    // The store line keeps its place whether or not the server's row shows. At a height of 700 the
    // chart ends at 664 with one row and at 644 with two, and both 664 + 24 - 20 and 644 + 44 - 20
    // give 668.
    StoreLabel->SetBounds(kMargin, Chart->Top() + Chart->Height() + status - 20, width, 20);
}

void THostMainForm::ShowStore()
{
    if (m_patient == nullptr)
        return;
    std::string line = "Baza wyników: " + m_patient->Address().Name();
    if (std::size_t waiting = m_patient->Waiting(); waiting > 0)
        line += " – " + TrainingsWaitingText(waiting);
    StoreLabel->SetCaption(Utf8ToCp1250(line));
    ServerLabel->SetCaption(Utf8ToCp1250(ServerAwayNote(m_patient->CopiedAt())));
    // The captions are renewed on each call, but the controls are arranged again just when the
    // server's row appears or disappears, because Layout reads that visibility to size the table
    // and the chart.
    if (ServerLabel->Visible() == m_patient->Away())
        return;
    ServerLabel->SetVisible(m_patient->Away());
    Layout();
}

// Called after events that may have changed the server's state. It needs m_patient to be set. The
// retry timer is started even when the message was already shown, so a repeated call still keeps
// the attempts going.
void THostMainForm::TellAway()
{
    if (!m_patient->Away()) {
        // Told again should the server go away once more.
        m_awayTold = false;
        return;
    }
    DeliverLater();
    if (m_awayTold)
        return;
    // Set before the box opens, so that a timer tick arriving while the box is up finds it set and
    // does not open a second one.
    m_awayTold = true;
    // The therapist reads what it means; libpq's long reason is for whoever looks after the server.
    std::cerr << "kolaris: " << TerminalText(m_patient->Problem()) << "\n";
    Application->MessageBox(
        Utf8ToCp1250(ServerAwayMessage(m_patient->CopiedAt())), Application->Title(), MB_OK | MB_ICONWARNING);
}

bool THostMainForm::Attach(ModuleLibrary& module, const HostOptions& options, PatientSession& patient)
{
    // Module and session are kept as plain pointers and are not owned, so both must outlive the
    // window's use of them. The options are copied.
    m_module = &module;
    m_options = options;
    m_patient = &patient;

    SCRIPT_INIT info {};
    module.GetScriptInfo(&info);
    // The title has to be stored before ShowPatient runs, which puts it in front of the patient's
    // name in the caption.
    m_moduleTitle = Field(info.Title, sizeof info.Title);
    Application->SetTitle(m_moduleTitle);
    GroupLabel->SetCaption("Grupa: " + Field(info.Group, sizeof info.Group));
    CodeLabel->SetCaption("Kod: " + Field(info.Code, sizeof info.Code));
    ShowPatient();
    ShowStore();
    if (m_patient->Waiting() > 0 || m_patient->Away())
        DeliverLater();

    // Zero means success. The patient, the history and the store's state are already on screen by
    // now, so they stay readable when the module fails.
    if (module.InitializeScriptForms(Application, Screen) != 0) {
        Application->MessageBox(Utf8ToCp1250("Moduł nie może przeprowadzić treningu: nie udało się wczytać "
                                             "materiału ćwiczenia (szczegóły w dzienniku modułu)."),
            Application->Title(), MB_OK | MB_ICONERROR);
        return false;
    }
    module.SetCallbackFunction(&HostResults::Receive);
    HostResults::JournalExport = module.GetTaskJournal;
    // From here on ApplyStoredSettings, EditOwnWords and HandOverOwnWords may reach into the
    // module's forms. The flag must be set before ApplyStoredSettings is called below, or that
    // call would return without doing anything.
    m_formsReady = true;
    SettingsButton->SetEnabled(true);
    TrainingButton->SetEnabled(true);
    if (Visible()) {
        ShowStoreProblem();
        ApplyStoredSettings();
    } else {
        m_settingsPending = true;
    }
    CheckSound();
    return true;
}

// Set-aside results are reported first. After that an absent server takes precedence over a
// missing store, so at most one of those two messages appears per call.
void THostMainForm::ShowStoreProblem()
{
    if (m_patient == nullptr)
        return;
    ShowSetAside();
    if (m_patient->Away()) {
        TellAway();
        return;
    }
    if (m_patient->HasStore())
        return;
    const char* text = m_patient->Address().Server()
        ? "Nie można otworzyć bazy wyników na serwerze. Wyniki treningów będą zachowywane w pliku "
          "zapasowym na tym stanowisku i trafią na serwer, gdy baza znów będzie dostępna. Baza na "
          "serwerze pozostaje nietknięta.\n\n"
        : "Nie można otworzyć bazy wyników. Wyniki treningów będą zachowywane "
          "w pliku zapasowym i trafią do bazy, gdy znów będzie dostępna. Plik bazy "
          "pozostaje nietknięty.\n\n";
    Application->MessageBox(Utf8ToCp1250(text) + Utf8ToCp1250(m_patient->Problem()), Application->Title(),
        MB_OK | MB_ICONWARNING);
}

void THostMainForm::SelectPatient(const std::string& name)
{
    if (m_patient == nullptr)
        return;
    // Without a store the failure is not shown here, since ShowStoreProblem reports that state
    // when the window shows. The refresh below runs after a failure too, so the list and title
    // follow the patient the session really holds.
    if (!m_patient->Select(name) && m_patient->HasStore())
        Application->MessageBox(
            Utf8ToCp1250(m_patient->Problem()), Application->Title(), MB_OK | MB_ICONERROR);
    ShowPatient();
    ApplyStoredSettings();
    ShowStore();
    TellAway();
}

void THostMainForm::ShowPatient()
{
    const std::string& patient = m_patient->Patient();
    // The byte 0x96 is the en dash in CP1250, the encoding of the captions, so it is joined on
    // without conversion.
    SetCaption(m_moduleTitle + " \x96 " + Utf8ToCp1250(patient));
    PatientList->Items().Clear();
    int selected = -1;
    for (const std::string& name : m_patient->Patients()) {
        // The count before the name is added is the index it will get. If the session's patient is
        // missing from the list, selected stays -1 and no entry is marked.
        if (name == patient)
            selected = PatientList->Items().Count();
        PatientList->Items().Add(Utf8ToCp1250(name));
    }
    PatientList->SetItemIndex(selected);
    ShowHistory();
}

void THostMainForm::ApplyStoredSettings()
{
    // Cleared before the early return below, so a module without a settings panel does not leave
    // the request pending.
    m_settingsPending = false;
    if (!m_formsReady || m_module->GetPanelAddress() == nullptr)
        return;
    // The panel is lent to this window, below its client area where nothing shows, so that
    // the values go in by clicks and typing as in the settings dialog, without a dialog.
    PanelLoan loan(m_module->GetPanelAddress(), this, TPoint(0, ClientHeight()));
    PanelSettings settings(m_module->GetPanelAddress(), PatientList);
    // Before the settings: the stored ones may choose the patient's own set.
    std::string ownProblem = OwnMaterial::HandOver(*m_module, *m_patient);
    // Problems are collected rather than thrown, so one bad value does not hold back the others.
    // The command line's values follow the stored ones, and a setting named in both ends with the
    // value from the command line.
    std::vector<std::string> problems = settings.ApplyStored(m_patient->SettingsText());
    if (!ownProblem.empty())
        problems.push_back(ownProblem);
    for (const auto& [name, value] : m_options.Settings) {
        try {
            settings.Apply(name, value);
        } catch (const SettingError& error) {
            problems.push_back(error.what());
        }
    }
    for (const std::string& problem : problems)
        std::cerr << "kolaris: " << problem << " (skipped)\n";
}

void THostMainForm::AddPatient()
{
    TNewPatientDialog dialog(nullptr);
    std::string name;
    if (dialog.Ask(name))
        SelectPatient(name);
}

// Returns true when the caller must stop, having already told the user why. It reads m_patient
// without a check, so the callers test the pointer first in the same condition.
bool THostMainForm::WholeHistoryAway()
{
    if (!m_patient->Away())
        return false;
    // The copy holds the newest trainings only: a partial export or report would mislead.
    Application->MessageBox(
        Utf8ToCp1250("Serwer bazy wyników nie odpowiada, a eksport i raport potrzebują całej "
                     "historii pacjenta.\nProszę spróbować ponownie, gdy serwer odpowie."),
        Application->Title(), MB_OK | MB_ICONWARNING);
    return true;
}

void THostMainForm::ExportCsv()
{
    if (m_patient == nullptr || WholeHistoryAway())
        return;
    std::filesystem::path file;
    TSaveAsDialog dialog(nullptr, "Eksport CSV");
    if (!dialog.Ask(
            DocumentsFolder() / ProposedFileName("kolaris", m_patient->Patient(), DateToStr(Now()), ".csv"),
            file))
        return;
    std::string reason;
    if (!HostReports::WriteHistoryCsv(*m_patient, file.string(), reason, false)) {
        ShowWriteFailure(file, reason);
        return;
    }
    Application->MessageBox(
        Utf8ToCp1250("Historię treningów zapisano w pliku:\n") + Utf8ToCp1250(file.string()),
        Application->Title(), MB_OK | MB_ICONINFORMATION);
}

void THostMainForm::ShowWriteFailure(const std::filesystem::path& file, const std::string& reason)
{
    Application->MessageBox(Utf8ToCp1250("Nie udało się zapisać pliku ") + Utf8ToCp1250(file.string()) + ":\n"
            + Utf8ToCp1250(reason),
        Application->Title(), MB_OK | MB_ICONERROR);
}

void THostMainForm::OpenTraining(int row)
{
    if (m_patient == nullptr)
        return;
    // The history is a local copy that has to live until the dialog closes, because the training
    // below is a reference into it.
    std::vector<StoredTraining> history = m_patient->History();
    // The row comes from the table and is checked against a freshly read history, so a row outside
    // it opens nothing.
    if (row < 0 || row >= static_cast<int>(history.size()))
        return;
    const StoredTraining& training = history[static_cast<std::size_t>(row)];
    TTrainingTasksDialog dialog(nullptr);
    dialog.SetTasks(Cp1250ToUtf8(DateTimeToStr(training.Record.StartTime)), m_patient->Tasks(training));
    dialog.ShowModal();
}

void THostMainForm::ShowErrorProfile()
{
    if (m_patient == nullptr)
        return;
    // The dialog calls the function with the number of trainings it wants, so the profile is
    // worked out on demand from the session.
    TErrorProfileDialog dialog(
        nullptr, [this](int trainings) { return LastTrainingsProfile(*m_patient, trainings); });
    dialog.SetCaption(Utf8ToCp1250("Profil błędów – " + m_patient->Patient()));
    dialog.ShowModal();
}

void THostMainForm::MakeReport()
{
    if (m_patient == nullptr || WholeHistoryAway())
        return;
    // The days of the whole history are proposed, or today's alone without one.
    std::vector<TRN_RESULTS> history = m_patient->Figures();
    const double today = Date();
    // The history runs from newest to oldest, so back() is the first training and front() the
    // latest. With dates as day numbers, trainings from 45000.6 to 45010.4 and today at 45012
    // propose 45000.6 to 45012. A training at 45012.5 on that same day makes the end 45012.5.
    const double from = history.empty() ? today : history.back().StartTime;
    const double to = history.empty() ? today : std::max(history.front().StartTime, today);
    TReportDialog dialog(
        nullptr, [this](const std::string& period) { return m_patient->ReportNote(period); });
    if (!dialog.Ask(from, to,
            DocumentsFolder() / ProposedFileName("raport", m_patient->Patient(), DateToStr(Now()), ".pdf")))
        return;
    // Rounding down drops the time of day: 45000.6 becomes day 45000. GatherReport therefore gets
    // whole days at both ends.
    TrainingReport report = GatherReport(*m_patient, std::floor(dialog.From()), std::floor(dialog.To()));
    report.Note = dialog.Note();
    // The note is stored under the report's period, by which the dialog's callback asks for it.
    // Failing to keep it is logged and the PDF is still written with the note.
    if (!m_patient->SetReportNote(report.Period, report.Note))
        std::cerr << "kolaris: the report's note was not kept: " << m_patient->Problem() << "\n";
    std::string reason;
    if (!ReportPdf::Write(report, dialog.Path().string(), reason)) {
        ShowWriteFailure(dialog.Path(), reason);
        return;
    }
    Application->MessageBox(Utf8ToCp1250("Raport zapisano w pliku:\n") + Utf8ToCp1250(dialog.Path().string()),
        Application->Title(), MB_OK | MB_ICONINFORMATION);
}

void THostMainForm::EditOwnWords()
{
    if (m_patient == nullptr)
        return;
    TOwnWordEditDialog::Sources sources;
    // The exercise judges what only its screen can tell while its forms exist.
    std::optional<ExerciseWordCheck> exercise;
    if (m_formsReady) {
        // The check lives in an optional declared before the dialog, so it is destroyed after it.
        // The lambda below holds a reference to it and is used while the dialog runs. Without
        // forms the sources stay empty.
        const ExerciseWordCheck& check = exercise.emplace(*m_module);
        sources.Issues = [&check](const OwnWord& word) { return OwnWordIssues(word, &check); };
        sources.ShippedNames = check.ShippedPictures();
        sources.ShippedPicture = [this](const std::string& name) { return ShippedPicture(*m_module, name); };
    }
    TOwnWordsDialog dialog(nullptr, *m_patient, std::move(sources), [this] { HandOverOwnWords(); });
    // Closing the window ends the list once the word open in its editor is taken or
    // cancelled, never under it; the window follows.
    m_dialog = &dialog;
    dialog.ShowModal();
    // Must be cleared before CloseIfAsked. Busy() would otherwise still be true, and CloseQuery
    // would refuse the close and ask the finished dialog to close again.
    m_dialog = nullptr;
    CloseIfAsked();
}

void THostMainForm::HandOverOwnWords()
{
    if (!m_formsReady)
        return;
    std::string problem = OwnMaterial::HandOver(*m_module, *m_patient);
    if (!problem.empty())
        std::cerr << "kolaris: " << problem << "\n";
}

void THostMainForm::CheckSound()
{
    // The module has already tried the device (and logged why it failed); a training runs
    // on without sound either way.
    SoundLabel->SetVisible(!SoundPlayer::Current().Open());
}

void THostMainForm::CloseQuery(bool& canClose)
{
    // With nothing running, canClose keeps the value it came with. Otherwise the close is refused
    // and remembered, and whichever of OpenSettings, EditOwnWords or StartTraining is running
    // repeats it through CloseIfAsked once it has ended.
    if (!Busy())
        return;
    canClose = false;
    m_closeAsked = true;
    if (m_dialog != nullptr) {
        m_dialog->Close();
        return;
    }
    // The training ends as when the patient presses Esc: it says so, hands over its results
    // and closes; the window follows.
    if (TForm* training = Screen->FindForm("GapfillFormMain"); training != nullptr && training->Visible())
        Application->CloseRequested(*training);
}

void THostMainForm::CloseIfAsked()
{
    if (!m_closeAsked)
        return;
    // The request is used up before Close runs, so one request leads to one repeated close.
    m_closeAsked = false;
    Close();
}

void THostMainForm::OpenSettings()
{
    if (m_module == nullptr || m_module->GetPanelAddress() == nullptr)
        return;
    THostSettingsDialog dialog(nullptr, m_module->GetPanelAddress());
    m_dialog = &dialog;
    dialog.ShowModal();
    m_dialog = nullptr;
    // Called while the dialog still exists and before CloseIfAsked, so the panel is handled before
    // the window can start to close.
    dialog.GiveBack();
    CloseIfAsked();
}

void THostMainForm::StartTraining()
{
    if (m_module == nullptr)
        return;
    // ShowExerForm returns when the training is over, and events are handled meanwhile. This stops
    // a second training from being started inside the first.
    if (m_training)
        return;
    m_training = true;
    // Both flags describe one run. Received sets them while ShowExerForm is running, and
    // ShowKeptProblem reads them afterwards, so they must be cleared before the module is called.
    m_storeFailed = false;
    m_outboxed = false;
    int shown = m_module->ShowExerForm(m_options.HostParam1, m_options.HostParam2);
    // Cleared before ShowKeptProblem, because ShowSetAside stays silent while a training is marked
    // as running, and before CloseIfAsked, because CloseQuery would still count the window as
    // busy.
    m_training = false;
    // A training on a touch screen hides the pointer and leaves it to the host to bring back.
    Screen->SetCursor(crDefault);
    // A nonzero result is not reported when a close was asked for, as the training was then ended
    // on the window's behalf.
    if (shown != 0 && !m_closeAsked)
        Application->MessageBox(
            Utf8ToCp1250("Trening nie powiódł się."), Application->Title(), MB_OK | MB_ICONERROR);
    ShowKeptProblem();
    CloseIfAsked();
}

void THostMainForm::ShowSetAside()
{
    // Never over a training: the next delivery after it tells.
    if (m_training)
        return;
    // Taken after the check for a running training, so that the notice stays with the session
    // until it can be shown.
    PatientSession::SetAside aside = m_patient->TakeSetAside();
    if (aside.Trainings == 0)
        return;
    Application->MessageBox(
        Utf8ToCp1250("Baza wyników nie przyjęła wyników treningów z pliku zapasowego z powodu ich treści "
                     "(treningów: "
            + std::to_string(aside.Trainings)
            + "). Odłożono je do pliku:\n" + aside.File.string()
            + "\n\nPozostałe treningi zapisano w bazie. Odłożonych wyników nie usunięto i nie będą "
              "ponownie wysyłane – przekaż ten plik osobie, która opiekuje się programem.\n\n"
            + aside.Reason),
        Application->Title(), MB_OK | MB_ICONWARNING);
}

void THostMainForm::ShowKeptProblem()
{
    ShowSetAside();
    // A lost result outweighs one put in the outbox: if a run had both, this message is shown and
    // the function ends here, without starting the retries.
    if (m_storeFailed) {
        Application->MessageBox(
            Utf8ToCp1250("Wyników treningu nie udało się zapisać ani w bazie wyników, ani "
                         "w pliku zapasowym. Są widoczne w tym oknie do jego zamknięcia.\n\n")
                + Utf8ToCp1250(m_patient->Problem()),
            Application->Title(), MB_OK | MB_ICONERROR);
        return;
    }
    if (!m_outboxed)
        return;
    DeliverLater();
    // While the server is away the status line counts what waits; the therapist is told once.
    if (m_patient->Away()) {
        TellAway();
        return;
    }
    Application->MessageBox(
        Utf8ToCp1250("Baza wyników nie mogła teraz przyjąć wyników treningu, więc zostały "
                     "zachowane w pliku:\n")
            + Utf8ToCp1250(m_patient->OutboxFile().string())
            + Utf8ToCp1250("\n\nZostaną przeniesione do bazy, gdy będzie dostępna (najpóźniej przy następnym "
                           "uruchomieniu programu).\n\n")
            + Utf8ToCp1250(m_patient->Problem()),
        Application->Title(), MB_OK | MB_ICONWARNING);
}

void THostMainForm::ShowHistory()
{
    // One reading feeds both the table and the chart, so they show the same trainings. The caption
    // has three forms: the plain one, one for a history taken from the copy, and one for an absent
    // server with no history at all.
    std::vector<TRN_RESULTS> history = m_patient->Figures();
    Results->SetHistory(history);
    Chart->SetHistory(history);
    std::string caption = "Historia treningów (najnowsze na górze):";
    if (m_patient->Away() && !history.empty())
        caption = "Historia treningów z kopii na tym stanowisku i czekających na wysłanie "
                  "(najnowsze na górze; może być niepełna):";
    if (m_patient->Away() && history.empty()) {
        caption = "Historia treningów niedostępna – serwer nie odpowiada";
        // The level is added only when it is above zero, so a missing or zero level leaves the
        // sentence without the bracketed part.
        if (int level = m_patient->CopiedLevel(); level > 0)
            caption += " (ostatni trening zakończył się na poziomie " + std::to_string(level) + ")";
        caption += ".";
    }
    ResultsLabel->SetCaption(Utf8ToCp1250(caption));
}

void THostMainForm::DeliverLater()
{
    // A file that could not be opened stays so; a server may answer again.
    if (!m_patient->HasStore() && !m_patient->Address().Server())
        return;
    // A timer already running is left alone. Enabling it anew on each call could keep pushing the
    // next attempt back.
    if (m_deliverTimer != nullptr && m_deliverTimer->Enabled())
        return;
    if (m_deliverTimer == nullptr) {
        // Created at the first need and owned by the window, which frees it. The interval is
        // chosen once here, and later calls just switch the same timer on again.
        m_deliverTimer = new TTimer(this);
        m_deliverTimer->SetInterval(m_patient->Address().Server() ? kServerRetryMs : kDeliverRetryMs);
        m_deliverTimer->OnTimer = [this](TObject*) {
            // Never waiting for another writer here: the window stays responsive while it
            // holds the store.
            if (m_training)
                return;
            // Read before Deliver, which may find the server back. Comparing the state before and
            // after shows whether the list and history still come from the copy.
            const bool wasAway = m_patient->Away();
            bool delivered = m_patient->Deliver(false);
            ShowStore();
            ShowSetAside();
            if (m_patient->Away()) {
                TellAway();
                return;
            }
            m_awayTold = false;
            // The server answers again: its patients and history replace the copy's.
            if (wasAway)
                ShowPatient();
            // Not everything was delivered, so the timer stays enabled and the next tick tries
            // again.
            if (!delivered)
                return;
            // The outbox is done with, so the ticks stop until DeliverLater is called again. The
            // history is read anew because delivered trainings are now part of the store.
            m_deliverTimer->SetEnabled(false);
            ShowHistory();
        };
    }
    m_deliverTimer->SetEnabled(true);
}

void THostMainForm::Received(const ReceivedTraining& training)
{
    // Stored inside the module's callback, while the record's texts are valid.
    if (m_patient == nullptr)
        return;
    PatientSession::Kept kept = m_patient->Keep(training);
    // The flags add up over a run: if one result goes to the outbox and the next reaches the
    // store, m_outboxed stays true. The messages wait for ShowKeptProblem, so no box opens inside
    // the module's callback.
    m_storeFailed = m_storeFailed || kept == PatientSession::Kept::Lost;
    m_outboxed = m_outboxed || kept == PatientSession::Kept::Outboxed;
    ShowHistory();
    ShowStore();
}
