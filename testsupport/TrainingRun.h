#pragma once
// Test support for whole trainings of the built host: a folder of its own holding the
// host program, the module and an archive, a scripted headless run in it, and what the
// run left behind (exit code, output, the results record, the module's log).

#include <functional>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

/// What one headless training left behind.
struct TrainingRun {
    int ExitCode = -1;
    std::string Out; ///< standard output: the results record as JSON
    std::string Err; ///< standard error: the host's messages and the message-box lines
    /// The results record's fields as their JSON text: numbers as written, strings without
    /// their quotes.
    std::map<std::string, std::string> Json;
    /// The module's log lines of the run, without their time stamps.
    std::vector<std::string> Log;
    /// The task journal the host wrote (--journal-json): the training's, or with --repeat
    /// the array of every training's; null for a training without one; empty when none was
    /// written.
    std::string Journal;

    /// A field of the record as a number; fails the test when it is missing.
    double Number(const std::string& field) const;
    /// The log lines that begin with heading ("Ustawienia: ", "Zamknięcie: "), heading cut off.
    std::vector<std::string> LogLines(const std::string& heading) const;
    /// The message-box lines of standard error, "message box: " cut off.
    std::vector<std::string> MessageBoxes() const;
};

/// A folder under the build tree in which the built host runs trainings. The host, the
/// module and the toolkit library are linked (or copied) into it, so the module finds the
/// archive of the folder beside the host program, as it would when installed.
class TrainingFolder {
public:
    /// Makes the folder anew under the build tree; name keeps tests apart.
    explicit TrainingFolder(const std::string& name);

    /// Writes an archive holding only this material text (UTF-8, written as CP1250).
    void WriteMaterial(const std::string& utf8Material) const;
    /// Uses the built archive of the real material.
    void UseRealArchive() const;

    /// Runs one headless training with the script (lines of the host's script language)
    /// and the settings panel values (NAME=VALUE, as for --set).
    TrainingRun Run(const std::string& script, const std::vector<std::string>& settings = {}) const;
    /// The same for a patient of the host (--patient), keeping the application-data folder,
    /// and with it the results store, from the runs before: a later run of the patient
    /// starts where the earlier one ended.
    TrainingRun RunFor(const std::string& patient, const std::string& script,
        const std::vector<std::string>& settings = {}) const;

    /// Runs one headless training with the script and these options after the usual ones
    /// (a later option wins), keeping the application-data folder as RunFor does.
    TrainingRun RunWith(const std::vector<std::string>& options, const std::string& script) const;

    /// Runs `hosts` trainings of the script at once on the application-data folder of the
    /// runs before, host i (from 1) for the patient "Pacjent i", each with the options and
    /// the extra environment (NAME=VALUE); gives every run, in the order of the hosts.
    std::vector<TrainingRun> RunTogether(int hosts, const std::string& script,
        const std::vector<std::string>& options = {}, const std::vector<std::string>& environment = {}) const;

    const std::string& Path() const { return m_path; }

    /// Called with every run once it is collected, when set: a test program may check
    /// something of every training it runs (the host's tests sum the journal into the record).
    static inline std::function<void(const TrainingRun&)> OnCollected;
    /// The application-data folder the runs share.
    std::string AppData() const { return m_path + "/appdata"; }

private:
    TrainingRun Start(const std::string& script, const std::vector<std::string>& options) const;
    /// Starts the host on script.txt with its outputs named by tag; -1 when it cannot start.
    pid_t Spawn(const std::string& tag, const std::vector<std::string>& options,
        const std::vector<std::string>& environment) const;
    /// Waits for the host and reads what it left.
    void Collect(pid_t child, const std::string& tag, TrainingRun& run) const;

    std::string m_path;
};
