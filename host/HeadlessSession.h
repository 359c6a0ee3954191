#pragma once

#include "host/ExitCode.h"
#include "host/HostOptions.h"

#include "host/ScriptAction.h"

#include <iosfwd>
#include <vector>

class HeadlessBackend;
class ModuleLibrary;

/// One scripted training without a display: loads the module's forms into the application,
/// applies the --set values to the settings panel, plays the script on the virtual clock
/// while the training runs, and prints the results record as JSON.
class HeadlessSession {
public:
    HeadlessSession(const HostOptions& options, ModuleLibrary& module);

    /// Runs it all. JSON goes to out (and to --results-json), messages to err.
    ExitCode Run(std::ostream& out, std::ostream& err);

private:
    ExitCode RunTraining(std::ostream& out, std::ostream& err);
    /// The script's actions (none without --script); false, with the reason on err, when
    /// the file cannot be read or a line is wrong.
    bool ReadScript(std::vector<ScriptAction>& actions, std::ostream& err) const;
    /// Every --set through the host's settings dialog; false with the reason on err.
    bool ApplySettings(HeadlessBackend& backend, std::ostream& err);
    /// The last training's JSON to out and to --results-json.
    ExitCode WriteResults(std::ostream& out, std::ostream& err) const;

    const HostOptions& m_options;
    ModuleLibrary& m_module;
};
