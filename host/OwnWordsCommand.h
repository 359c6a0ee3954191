#pragma once

#include "host/ExitCode.h"

#include <iosfwd>

struct HostOptions;
class PatientSession;

/// --import-words and --export-words for the selected patient: the imported file's good
/// words are kept (one transaction), each refused line named on err with its number and
/// reason; ExitRefused when any was refused, ExitUsage when the file cannot be read,
/// ExitOutput when the store or the exported file could not be written.
ExitCode RunOwnWordsCommand(const HostOptions& options, PatientSession& patient, std::ostream& out, std::ostream& err);
