#pragma once

#include "host/ExitCode.h"

#include <iosfwd>

struct HostOptions;
class ModuleLibrary;
class PatientSession;

/// --import-words and --export-words for the selected patient: the imported file's good
/// words are kept (one transaction), each refused line named on err with its number and
/// reason; ExitRefused when any was refused, ExitUsage when the file cannot be read,
/// ExitOutput when the store or the exported file could not be written. The import asks the
/// module's forms for what only the exercise can say (ExerciseWordCheck) when the module has
/// the extensions and its forms can be made; else kolaris's own rules alone judge the lines.
ExitCode RunOwnWordsCommand(const HostOptions& options, PatientSession& patient, ModuleLibrary& module,
    std::ostream& out, std::ostream& err);
