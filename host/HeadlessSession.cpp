#include "host/HeadlessSession.h"

#include "host/HostResults.h"
#include "host/HostSettingsDialog.h"
#include "host/MessageBoxEcho.h"
#include "host/ModuleLibrary.h"
#include "host/PanelSettings.h"
#include "host/ScriptError.h"
#include "host/ScriptParser.h"
#include "host/ScriptPlayer.h"
#include "screen/Mainform.h"
#include "toolkit/EIdleLoop.h"
#include "toolkit/HeadlessBackend.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TPanel.h"
#include "toolkit/TScreen.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

/// Reads the whole script file; false when it cannot be read.
bool ReadFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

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

/// Writes the echo line of every message box answered while it lives, and nothing after.
class MessageBoxEchoGuard {
public:
    MessageBoxEchoGuard(HeadlessBackend& backend, std::ostream& err)
        : m_backend(backend)
    {
        m_backend.OnMessageBoxAnswered = [&err](const HeadlessBackend::MessageBoxCall& call, int answer) {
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
    HeadlessBackend& m_backend;
};

} // namespace

HeadlessSession::HeadlessSession(const HostOptions& options, ModuleLibrary& module)
    : m_options(options)
    , m_module(module)
{
}

ExitCode HeadlessSession::Run(std::ostream& out, std::ostream& err)
{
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
    std::string script;
    if (!ReadFile(m_options.ScriptFile, script)) {
        err << "kolaris: cannot read the script " << m_options.ScriptFile << "\n";
        return false;
    }
    try {
        actions = ScriptParser::Parse(script);
    } catch (const ScriptError& error) {
        err << "kolaris: " << m_options.ScriptFile << ": " << error.what() << "\n";
        return false;
    }
    return true;
}

bool HeadlessSession::ApplySettings(HeadlessBackend& backend, std::ostream& err)
{
    if (m_options.Settings.empty())
        return true;
    // The values go in through the host's settings dialog, as a therapist's would.
    THostSettingsDialog dialog(nullptr, m_module.GetPanelAddress());
    dialog.Show();
    try {
        PanelSettings settings(backend, m_module.GetPanelAddress(), dialog.OkButton);
        for (const auto& [name, value] : m_options.Settings)
            settings.Apply(name, value);
    } catch (const SettingError& error) {
        err << "kolaris: " << error.what() << "\n";
        return false;
    }
    dialog.Close();
    return true;
}

ExitCode HeadlessSession::WriteResults(std::ostream& out, std::ostream& err) const
{
    if (HostResults::All().empty()) {
        err << "kolaris: the training ended without handing over its results\n";
        return ExitTraining;
    }
    const std::string& json = HostResults::All().back().Json;
    out << json << std::flush;
    if (m_options.ResultsJsonFile.empty())
        return ExitOk;
    std::ofstream file(m_options.ResultsJsonFile, std::ios::binary | std::ios::trunc);
    file << json;
    file.close();
    if (!file) {
        err << "kolaris: cannot write " << m_options.ResultsJsonFile << "\n";
        return ExitOutput;
    }
    return ExitOk;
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
        err << "kolaris: cannot create the snapshot folder " << snapshotDir.string() << ": "
            << folderError.message() << "\n";
        return ExitOutput;
    }

    HeadlessBackend& backend = Application->UseHeadless();
    backend.SetScreenSize(m_options.ScreenWidth, m_options.ScreenHeight);
    backend.SetLoopLimitMs(std::int64_t { m_options.MaxSeconds } * 1000);
    // Every box of the run, however it is answered, leaves one line on err.
    MessageBoxEchoGuard echo(backend, err);
    // Until the training starts, message boxes (errors while the forms are made, the
    // settings panel's checks) are answered by their first button.
    backend.AnswerMessageBox = [](const HeadlessBackend::MessageBoxCall& call) {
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
    if (!ApplySettings(backend, err))
        return ExitScript;

    // During the training a box is answered only by the script; otherwise it shows as the
    // patient would see it, and the run goes on until the script or the time limit ends it.
    backend.AnswerMessageBox = nullptr;
    ScriptPlayer player(backend, m_module.GetExerFormAddress(), snapshotDir);
    player.Schedule(actions);
    HostResults::Clear();
    int shown = m_module.ShowExerForm(m_options.HostParam1, m_options.HostParam2);
    for (const std::string& problem : player.Problems())
        err << "kolaris: " << problem << "\n";
    if (shown != 0) {
        err << "kolaris: ShowExerForm gave -1: the training failed\n";
        return ExitTraining;
    }
    ExitCode written = WriteResults(out, err);
    if (written != ExitOk)
        return written;
    return player.Problems().empty() ? ExitOk : ExitScript;
}
