#pragma once

#include "host/ExitCode.h"
#include "host/HostOptions.h"

#include "host/ScriptAction.h"

#include <iosfwd>
#include <string>
#include <vector>

class Simulation;
class ModuleLibrary;
class PatientSession;

/// One scripted training without a display: loads the module's forms into the application,
/// applies the patient's stored settings and then the --set values to the settings panel,
/// plays the script on the virtual clock while the training runs, keeps the results in the
/// patient's history and prints the record as JSON. With --list-settings it prints the
/// panel's controls instead of training.
class HeadlessSession {
public:
    /// patient: already selected.
    HeadlessSession(const HostOptions& options, ModuleLibrary& module, PatientSession& patient);

    /// Runs it all. JSON goes to out (and to --results-json), messages to err.
    ExitCode Run(std::ostream& out, std::ostream& err);

private:
    ExitCode RunTraining(std::ostream& out, std::ostream& err);
    /// The script's actions (none without --script); false, with the reason on err, when
    /// the file cannot be read or a line is wrong.
    bool ReadScript(std::vector<ScriptAction>& actions, std::ostream& err) const;
    /// The patient's stored settings, then every --set, through the host's settings dialog;
    /// false with the reason on err when a --set cannot be applied. With --list-settings the
    /// panel's controls are printed on out while the dialog shows.
    bool ApplySettings(std::ostream& out, std::ostream& err);
    /// The last training's JSON to out and to --results-json, the journal to --journal-json.
    ExitCode WriteResults(std::ostream& out, std::ostream& err) const;
    /// json into file (nothing for no file name); false, with why on err, when it fails.
    static bool WriteJsonFile(const std::string& file, const std::string& json, std::ostream& err);

    const HostOptions& m_options;
    ModuleLibrary& m_module;
    PatientSession& m_patient;
    bool m_unstored = false; ///< a training reached the host but not the store
    std::string m_problemTold; ///< the store's problem said last (the start's, said before the run)
};
