#include "host/HeadlessSession.h"

#include "host/HostResults.h"
#include "host/HostSettingsDialog.h"
#include "host/MessageBoxEcho.h"
#include "host/ModuleLibrary.h"
#include "host/OwnMaterial.h"
#include "host/PanelSettings.h"
#include "host/PatientSession.h"
#include "host/ScriptError.h"
#include "host/ScriptParser.h"
#include "host/ScriptPlayer.h"
#include "host/SettingsListing.h"
#include "host/TerminalText.h"
#include "platform/OutputFile.h"
#include "platform/RegularFile.h"
#include "toolkit/DateTime.h"
#include "toolkit/EIdleLoop.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/Simulation.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TPanel.h"
#include "toolkit/TScreen.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

/// A script is a short list of timed steps; anything larger is no script of ours.
constexpr std::uint64_t kMaxScriptBytes = 1024 * 1024;

/// Gives the module's forms back to the module however the run ends.
class FormsGuard {
public:
    explicit FormsGuard(ModuleLibrary& module)
        : m_module(module)
    {
    }
    ~FormsGuard() { m_module.FinalizeScriptForms(); }
    FormsGuard(const FormsGuard&) = delete;
    FormsGuard& operator=(const FormsGuard&) = delete;

private:
    ModuleLibrary& m_module;
};

/// Takes the host's results receiver back however the run ends.
class ReceiverGuard {
public:
    ReceiverGuard() = default;
    ~ReceiverGuard()
    {
        HostResults::OnReceived = nullptr;
        HostResults::JournalExport = nullptr;
    }
    ReceiverGuard(const ReceiverGuard&) = delete;
    ReceiverGuard& operator=(const ReceiverGuard&) = delete;
};

/// Writes the echo line of every message box answered while it lives, and nothing after.
class MessageBoxEchoGuard {
public:
    MessageBoxEchoGuard(Simulation& backend, std::ostream& err)
        : m_backend(backend)
    {
        m_backend.OnMessageBoxAnswered = [&err](const MessageBoxCall& call, int answer) {
            err << MessageBoxEchoLine(call.caption, call.text, answer) << "\n" << std::flush;
        };
    }
    ~MessageBoxEchoGuard()
    {
        m_backend.OnMessageBoxAnswered = nullptr;
        m_backend.AnswerMessageBox = nullptr;
    }
    MessageBoxEchoGuard(const MessageBoxEchoGuard&) = delete;
    MessageBoxEchoGuard& operator=(const MessageBoxEchoGuard&) = delete;

private:
    Simulation& m_backend;
};

} // namespace

HeadlessSession::HeadlessSession(const HostOptions& options, ModuleLibrary& module, PatientSession& patient)
    : m_options(options)
    , m_module(module)
    , m_patient(patient)
    , m_problemTold(patient.Problem())
{
}

ExitCode HeadlessSession::Run(std::ostream& out, std::ostream& err)
{
    ReceiverGuard receiver;
    try {
        return RunTraining(out, err);
    } catch (const EIdleLoop& idle) {
        err << "kolaris: the training did not end: " << Cp1250ToUtf8(idle.Message()) << " (--max-seconds "
            << m_options.MaxSeconds << ")\n";
        return ExitTimeout;
    }
}

bool HeadlessSession::ReadScript(std::vector<ScriptAction>& actions, std::ostream& err) const
{
    if (m_options.ScriptFile.empty())
        return true;
    std::string script, reason;
    if (!ReadRegularFile(m_options.ScriptFile, kMaxScriptBytes, script, reason)) {
        err << "kolaris: cannot read the script " << EchoText(m_options.ScriptFile) << ": " << reason << "\n";
        return false;
    }
    try {
        actions = ScriptParser::Parse(script);
    } catch (const ScriptError& error) {
        err << "kolaris: " << EchoText(m_options.ScriptFile) << ": " << error.what() << "\n";
        return false;
    }
    return true;
}

bool HeadlessSession::ApplySettings(std::ostream& out, std::ostream& err)
{
    std::string stored = m_patient.SettingsText();
    if (stored.empty() && m_options.Settings.empty() && !m_options.ListSettings)
        return true;
    // The values go in through the host's settings dialog, as a therapist's would.
    THostSettingsDialog dialog(nullptr, m_module.GetPanelAddress());
    dialog.Show();
    PanelSettings settings(m_module.GetPanelAddress(), dialog.OkButton);
    for (const std::string& note : settings.ApplyStored(stored))
        err << "kolaris: " << note << " (skipped)\n";
    try {
        Simulation& backend = *Application->Headless();
        for (const auto& [name, value] : m_options.Settings) {
            std::size_t boxesBefore = backend.MessageBoxes().size();
            settings.Apply(name, value);
            // The panel says no with a message box; a value it refused must not pass quietly.
            if (backend.MessageBoxes().size() > boxesBefore) {
                err << "kolaris: --set " << EchoText(name + "=" + value)
                    << ": the settings panel refused it: "
                    << TerminalText(Cp1250ToUtf8(backend.MessageBoxes()[boxesBefore].text)) << "\n";
                return false;
            }
        }
    } catch (const SettingError& error) {
        err << "kolaris: " << error.what() << "\n";
        return false;
    }
    if (m_options.ListSettings)
        ListSettings(m_module.GetPanelAddress(), out);
    dialog.Close();
    return true;
}

ExitCode HeadlessSession::WriteResults(std::ostream& out, std::ostream& err) const
{
    if (HostResults::All().empty()) {
        err << "kolaris: the training ended without handing over its results\n";
        return ExitTraining;
    }
    // One training gives its record; a repeated run gives the array of all of them.
    std::string json = HostResults::All().back().Json;
    if (m_options.Repeat > 1) {
        json = "[\n";
        for (std::size_t i = 0; i < HostResults::All().size(); ++i)
            json += (i ? ",\n" : "") + HostResults::All()[i].Json;
        json += "]\n";
    }
    out << json << std::flush;
    // Each file is written whatever became of the other.
    bool resultsWritten = WriteJsonFile(m_options.ResultsJsonFile, json, err);
    std::string journals;
    for (const ReceivedTraining& training : HostResults::All())
        journals += (journals.empty() ? "" : ",\n") + (training.Journal.empty() ? "null" : training.Journal);
    if (m_options.Repeat > 1)
        journals = "[\n" + journals + "]";
    bool journalWritten = WriteJsonFile(m_options.JournalJsonFile, journals + "\n", err);
    return resultsWritten && journalWritten ? ExitOk : ExitOutput;
}

bool HeadlessSession::WriteJsonFile(const std::string& file, const std::string& json, std::ostream& err)
{
    if (file.empty())
        return true;
    std::string reason;
    if (WriteOutputFile(file, json, reason))
        return true;
    err << "kolaris: cannot write " << EchoText(file) << ": " << reason << "\n";
    return false;
}

ExitCode HeadlessSession::RunTraining(std::ostream& out, std::ostream& err)
{
    std::vector<ScriptAction> actions;
    if (!ReadScript(actions, err))
        return ExitScript;
    std::filesystem::path snapshotDir = m_options.SnapshotDir.empty() ? "." : m_options.SnapshotDir;
    std::error_code folderError;
    std::filesystem::create_directories(snapshotDir, folderError);
    if (folderError) {
        err << "kolaris: cannot create the snapshot folder " << EchoText(snapshotDir.string()) << ": "
            << folderError.message() << "\n";
        return ExitOutput;
    }

    Simulation& backend = Application->UseHeadless();
    // Set before the forms are made: the exercise seeds its draws from the clock then.
    backend.SetStartTime(m_options.ClockStart());
    // A run at a given start time replays that day, and its diary goes with it; otherwise the
    // diary keeps the real date, as the virtual clock only hurries through the real day.
    SetClockStartedNow(!m_options.StartTime);
    backend.SetScreenSize(m_options.ScreenWidth, m_options.ScreenHeight);
    backend.SetLoopLimitMs(std::int64_t { m_options.MaxSeconds } * 1000);
    // Every box of the run, however it is answered, leaves one line on err.
    MessageBoxEchoGuard echo(backend, err);
    // Until the training starts, message boxes (errors while the forms are made, the
    // settings panel's checks) are answered by their first button.
    backend.AnswerMessageBox = [](const MessageBoxCall& call) {
        int buttons = call.flags & MB_TYPEMASK;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
    };

    if (m_module.InitializeScriptForms(Application, Screen) != 0) {
        m_module.FinalizeScriptForms();
        err << "kolaris: InitializeScriptForms gave -1: the module cannot run a training"
               " (its log under the app-data folder says why)\n";
        return ExitInitialize;
    }
    FormsGuard forms(m_module);
    m_module.SetCallbackFunction(&HostResults::Receive);
    HostResults::JournalExport = m_module.GetTaskJournal;
    // Before the settings: the stored ones may choose the patient's own set.
    if (std::string problem = OwnMaterial::HandOver(m_module, m_patient); !problem.empty())
        err << "kolaris: " << TerminalText(problem) << "; the shipped material alone is trained\n";
    if (!ApplySettings(out, err))
        return ExitScript;
    if (m_options.ListSettings)
        return ExitOk;
    // Kept inside the callback, while the record's texts are valid.
    HostResults::OnReceived = [this, &err](const ReceivedTraining& training) {
        PatientSession::Kept kept = m_patient.Keep(training);
        // A store that stays as it was is not told of again at every training.
        const bool told = m_patient.Problem() == m_problemTold;
        m_problemTold = m_patient.Problem();
        if (kept == PatientSession::Kept::Stored)
            return;
        if (!told)
            err << "kolaris: " << TerminalText(m_patient.Problem()) << "\n";
        if (kept == PatientSession::Kept::Outboxed) {
            err << "kolaris: the training is kept in " << TerminalText(m_patient.OutboxFile().string())
                << " and goes into the results database with the next training stored or at the next start\n";
            return;
        }
        m_unstored = true;
    };

    // During the training a box is answered only by the script; otherwise it shows as the
    // patient would see it, and the run goes on until the script or the time limit ends it.
    backend.AnswerMessageBox = nullptr;
    HostResults::Clear();
    bool scriptProblems = false;
    for (int run = 0; run < m_options.Repeat; ++run) {
        // The exercise form is found by its name, as any host finds a module's form; its
        // class is the module's own business.
        ScriptPlayer player(backend, Screen->FindForm("GapfillFormMain"), snapshotDir);
        player.Schedule(actions);
        int shown = m_module.ShowExerForm(m_options.HostParam1, m_options.HostParam2);
        player.TrainingEnded();
        for (const std::string& problem : player.Problems())
            err << "kolaris: " << problem << "\n";
        scriptProblems = scriptProblems || !player.Problems().empty();
        if (shown != 0) {
            err << "kolaris: ShowExerForm gave -1: the training failed\n";
            return ExitTraining;
        }
    }
    ExitCode written = WriteResults(out, err);
    if (written != ExitOk)
        return written;
    if (scriptProblems)
        return ExitScript;
    return m_unstored ? ExitOutput : ExitOk;
}
