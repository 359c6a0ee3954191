/*
 * Runs the import and then the export of a patient's own words from the command line, turning each
 * outcome into an exit code. The import reads the file with the exercise's check when the module's
 * forms can be made, stores the good words and reports the refused lines. The export runs second,
 * so a file written in the same call already holds the imported words.
 */
#include "host/OwnWordsCommand.h"

#include "host/ExerciseWordCheck.h"
#include "host/HostOptions.h"
#include "host/ModuleLibrary.h"
#include "host/OwnWordsFile.h"
#include "host/PatientSession.h"
#include "host/PolishPlural.h"
#include "toolkit/TApplication.h"
#include "toolkit/TScreen.h"

#include <ostream>

namespace {

// Picks the noun form that Polish needs after a number: 1 wyraz, 3 wyrazy, 5 wyrazów.
const char* WordsNoun(std::size_t count)
{
    switch (PolishPluralForm(count)) {
    case PluralForm::One:
        return "wyraz";
    case PluralForm::Few:
        return "wyrazy";
    case PluralForm::Many:
        break;
    }
    return "wyrazów";
}


/// The module's forms for the exercise's own checks, given back however the import ends.
class CheckingForms {
public:
    explicit CheckingForms(ModuleLibrary& module)
        : m_module(module)
    {
        // A module without the extensions, or whose forms cannot be made, leaves the lines to
        // kolaris's own rules: no fault of the import.
        const bool asks = module.CheckOwnExercise != nullptr || module.GetShippedPictures != nullptr;
        // Only a result of 0 counts as made; the destructor and Check() both depend on this flag.
        m_made = asks && module.InitializeScriptForms(Application, Screen) == 0;
    }
    ~CheckingForms()
    {
        if (m_made)
            m_module.FinalizeScriptForms();
    }
    // A copy would finalize the same forms a second time.
    CheckingForms(const CheckingForms&) = delete;
    CheckingForms& operator=(const CheckingForms&) = delete;

    /// The exercise's check, or null when the module cannot answer.
    const ExerciseWordCheck* Check() const { return m_made ? &m_check : nullptr; }

private:
    ModuleLibrary& m_module;
    bool m_made { false };
    // Declared after m_module because it is initialized from it.
    ExerciseWordCheck m_check { m_module };
};

ExitCode Import(const HostOptions& options, PatientSession& patient, ModuleLibrary& module, std::ostream& out,
    std::ostream& err)
{
    const std::filesystem::path file(options.ImportWordsFile);
    const std::filesystem::path pictures
        = options.PicturesDir.empty() ? file.parent_path() : std::filesystem::path(options.PicturesDir);
    // Must outlive the reading below, since Check() hands out a pointer to a member of this
    // object.
    const CheckingForms forms(module);
    OwnWordsImport read = ReadOwnWordsFile(file, pictures, forms.Check());
    // A problem concerns the whole file and ends the import; refused lines do not stop the good
    // ones from being kept.
    if (!read.Problem.empty()) {
        err << "kolaris: cannot read " << file.string() << ": " << read.Problem << "\n";
        return ExitUsage;
    }
    for (const std::string& refused : read.Refused)
        err << file.string() << ": " << refused << "\n";
    // With no good word the store is not touched, yet the summary is still printed. A failed store
    // returns before the summary, so no count is given for words that were not kept.
    if (!read.Words.empty() && !patient.SetOwnWords(read.Words)) {
        err << "kolaris: " << patient.Problem() << "\n";
        return ExitOutput;
    }
    out << "Zaimportowano " << read.Words.size() << " " << WordsNoun(read.Words.size()) << ", odrzucono "
        << read.Refused.size() << ".\n";
    // With 3 good and 2 refused lines the summary reads "Zaimportowano 3 wyrazy, odrzucono 2." and
    // the code is ExitRefused, although the 3 words are stored.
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

ExitCode RunOwnWordsCommand(const HostOptions& options, PatientSession& patient, ModuleLibrary& module,
    std::ostream& out, std::ostream& err)
{
    if (!patient.HasStore()) {
        err << "kolaris: own words need the results database\n";
        return ExitOutput;
    }
    ExitCode code = ExitOk;
    if (!options.ImportWordsFile.empty())
        code = Import(options, patient, module, out, err);
    // Refused lines do not prevent the export; any other import failure does.
    if (code != ExitOk && code != ExitRefused)
        return code;
    if (!options.ExportWordsFile.empty()) {
        ExitCode exported = Export(options, patient, err);
        if (exported != ExitOk)
            return exported;
    }
    // Still ExitRefused when lines were refused and the export succeeded; a failed export has
    // already returned its own code.
    return code;
}
