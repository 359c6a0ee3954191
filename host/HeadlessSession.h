#pragma once

#include "host/ExitCode.h"
#include "host/HostOptions.h"

#include <iosfwd>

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

    const HostOptions& m_options;
    ModuleLibrary& m_module;
};
