#include "host/OwnWordsCommand.h"

#include "host/HostOptions.h"
#include "host/OwnWordsFile.h"
#include "host/PatientSession.h"

#include <ostream>

namespace {

ExitCode Import(const HostOptions& options, PatientSession& patient, std::ostream& out, std::ostream& err)
{
    const std::filesystem::path file(options.ImportWordsFile);
    const std::filesystem::path pictures = options.PicturesDir.empty() ? file.parent_path() : std::filesystem::path(options.PicturesDir);
    OwnWordsImport read = ReadOwnWordsFile(file, pictures);
    if (!read.Problem.empty()) {
        err << "kolaris: cannot read " << file.string() << ": " << read.Problem << "\n";
        return ExitUsage;
    }
    for (const std::string& refused : read.Refused)
        err << file.string() << ": " << refused << "\n";
    if (!read.Words.empty() && !patient.SetOwnWords(read.Words)) {
        err << "kolaris: " << patient.Problem() << "\n";
        return ExitOutput;
    }
    out << "Zaimportowano " << read.Words.size() << " wyrazów, odrzucono " << read.Refused.size() << ".\n";
    return read.Refused.empty() ? ExitOk : ExitRefused;
}

ExitCode Export(const HostOptions& options, PatientSession& patient, std::ostream& err)
{
    std::string reason;
    if (!WriteOwnWordsFile(options.ExportWordsFile, patient.OwnWords(), reason)) {
        err << "kolaris: cannot write " << options.ExportWordsFile << ": " << reason << "\n";
        return ExitOutput;
    }
    return ExitOk;
}

} // namespace

ExitCode RunOwnWordsCommand(const HostOptions& options, PatientSession& patient, std::ostream& out, std::ostream& err)
{
    if (!patient.HasStore()) {
        err << "kolaris: own words need the results database\n";
        return ExitOutput;
    }
    ExitCode code = ExitOk;
    if (!options.ImportWordsFile.empty())
        code = Import(options, patient, out, err);
    if (code != ExitOk && code != ExitRefused)
        return code;
    if (!options.ExportWordsFile.empty()) {
        ExitCode exported = Export(options, patient, err);
        if (exported != ExitOk)
            return exported;
    }
    return code;
}
