// kolaris: the therapy host. It loads the exercise module from its own folder and runs
// trainings, in a window or, with --headless, from a script on a virtual clock.

#include "host/ExitCode.h"
#include "host/HeadlessSession.h"
#include "host/HostMainForm.h"
#include "host/HostOptions.h"
#include "host/HostReports.h"
#include "host/ModuleLibrary.h"
#include "host/OwnWordsCommand.h"
#include "host/PatientSession.h"
#include "host/ResultsStore.h"
#include "host/ServerAway.h"
#include "host/StoreChoice.h"
#include "host/StoreError.h"
#include "host/TerminalText.h"
#include "platform/Paths.h"
#include "toolkit/Exception.h"
#include "toolkit/Simulation.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TTimer.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>

namespace {

constexpr const char* kModuleFile = "kol_Gapfill.so";

/// The suite's folder under the per-user application data, where the modules keep their
/// logs; an installer would have made it.
void CreateFamilyFolder()
{
    std::filesystem::path appData = AppDataFolder();
    if (appData.empty()) {
        std::cerr << "kolaris: no folder to keep data in: " << TerminalText(AppDataProblem())
                  << "; running without a log (the folder is the first set of $APPDATA, "
                     "$XDG_DATA_HOME, $HOME/.local/share)\n";
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(appData / "Orvane" / "Kolaris", error);
    if (error)
        std::cerr << "kolaris: cannot create " << (appData / "Orvane" / "Kolaris").string() << ": "
                  << error.message() << "\n";
}

/// --check-store: every page of the results database read now; whole (0) or not (8).
int CheckStore(std::ostream& out, std::ostream& err)
{
    std::filesystem::path file = PatientSession::DefaultFile();
    if (file.empty()) {
        err << "kolaris: no results database to check: " << TerminalText(AppDataProblem()) << "\n";
        return ExitOutput;
    }
    try {
        ResultsStore store(file, ResultsStore::Use::Check);
    } catch (const StoreError& error) {
        err << "kolaris: " << TerminalText(error.what()) << "\n";
        return ExitOutput;
    }
    out << "kolaris: the results database " << TerminalText(file.string()) << " is whole\n";
    return ExitOk;
}

/// The module's Code, under which the store keeps its trainings and settings.
std::string ModuleCode(ModuleLibrary& module)
{
    SCRIPT_INIT info {};
    module.GetScriptInfo(&info);
    return Cp1250ToUtf8(AnsiString(info.Code, strnlen(info.Code, sizeof info.Code)));
}

int RunWindow(ModuleLibrary& module, const HostOptions& options, PatientSession& patient)
{
    try {
        // Opening the first window needs a display; the backend says clearly when there is none.
        Application->GetBackend();
    } catch (const Exception& error) {
        std::cerr << "kolaris: " << Cp1250ToUtf8(error.Message()) << "\n"
                  << "kolaris: without a display, run a scripted training instead:\n"
                  << "  kolaris --headless --script FILE --results-json results.json\n";
        return ExitWindow;
    }
    if (options.Scale > 0)
        Application->SetPixelScale(options.Scale);
    THostMainForm* window = nullptr;
    Application->CreateForm(window);
    // The window carries the module's title from the start; a module that cannot run
    // says so before the window shows, and the window then offers nothing to start.
    // On a small or high-density screen the window starts no larger than the screen allows.
    TSize const screen = window->ScreenExtent();
    window->SetClientWidth(std::min(window->ClientWidth(), screen.cx * 9 / 10));
    window->SetClientHeight(std::min(window->ClientHeight(), screen.cy * 9 / 10));
    bool const canTrain = window->Attach(module, options, patient);
    if (options.Train && canTrain) {
        // A launcher starts a patient's training in one click: it begins as soon as the
        // window shows, and the window stays open afterwards.
        auto* start = new TTimer(window);
        start->SetInterval(1);
        start->OnTimer = [window, start](TObject*) {
            start->SetEnabled(false);
            window->StartTraining();
        };
    }
    if (options.QuitAfterMs > 0) {
        auto* quit = new TTimer(window);
        quit->SetInterval(static_cast<unsigned>(options.QuitAfterMs));
        quit->OnTimer = [window](TObject*) { window->Close(); };
    }
    window->Show();
    Application->Run();
    module.FinalizeScriptForms();
    return ExitOk;
}

} // namespace

int main(int argc, char** argv)
{
    HostOptions options;
    try {
        options = HostOptions::Parse(argc, argv);
    } catch (const UsageError& error) {
        std::cerr << "kolaris: " << error.what() << "\n" << HostOptions::Usage();
        return ExitUsage;
    }
    if (options.Help) {
        std::cout << HostOptions::Usage();
        return ExitOk;
    }
    // Listing the settings and the reports need no display.
    bool headless
        = options.Headless || options.ListSettings || options.WantsReports() || options.WantsOwnWords();
    // The virtual clock would date a report by the clock's own first day otherwise.
    if (headless)
        Application->UseHeadless().SetStartTime(options.ClockStart());
    CreateFamilyFolder();
    if (options.CheckStore)
        return CheckStore(std::cout, std::cerr);

    std::unique_ptr<ModuleLibrary> module;
    try {
        module = std::make_unique<ModuleLibrary>((HostProgramFolder() / kModuleFile).string());
    } catch (const ModuleError& error) {
        std::cerr << "kolaris: " << error.what() << "\n";
        return ExitModule;
    }
    StoreAddress store;
    try {
        store = StoreChoice::Choose(options.Store, PatientSession::DefaultFile());
    } catch (const std::invalid_argument& error) {
        std::cerr << "kolaris: " << TerminalText(error.what()) << "\n";
        return ExitUsage;
    }
    // A query (history, export, chart) writes nothing of its own, not even the patient.
    PatientSession patient(store, ModuleCode(*module), PatientSession::DefaultOutboxes(),
        options.WantsReports() ? ResultsStore::Use::Query : ResultsStore::Use::Training);
    if (!patient.Problem().empty())
        std::cerr << "kolaris: " << TerminalText(patient.Problem()) << "\n";
    if (options.WantsReports() && !options.Patient.empty() && patient.HasStore()
        && !patient.Knows(options.Patient)) {
        std::cerr << "kolaris: no patient named \"" << TerminalText(options.Patient) << "\"\n";
        return ExitUsage;
    }
    patient.Select(options.Patient);
    // A query never reads the copy (it has none open): it says it gives nothing.
    if (headless && patient.Away())
        std::cerr << "kolaris: "
                  << (options.WantsReports() ? ServerAwayQueryLine() : ServerAwayLine(patient.CopiedAt()))
                  << "\n";
    if (options.WantsOwnWords())
        return RunOwnWordsCommand(options, patient, *module, std::cout, std::cerr);
    if (options.WantsReports())
        return HostReports(options, patient).Run(std::cout, std::cerr);
    if (headless)
        return HeadlessSession(options, *module, patient).Run(std::cout, std::cerr);
    return RunWindow(*module, options, patient);
}
