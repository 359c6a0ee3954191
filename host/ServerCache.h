#pragma once

#include "host/CarryOver.h"
#include "host/OwnWord.h"
#include "module/records/TrnResults.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SqlConnection;

/// The workstation's copy of what it needs from the clinic's server to train while the
/// server is away: the patient list, each patient's carry-over (the last settings text and
/// the level reached), the newest trainings' figures of the patients chosen here, their own
/// words, and when any of it was last taken from the server. Beside it, the patient last
/// chosen on this workstation. One SQLite file holds the copies of every server, each under
/// the server's name (StoreAddress::Name, never a password), so two servers never mix.
/// It is a copy only: a file that cannot be read as one is made anew, and a failure to
/// keep something leaves the copy as it was (Problem() says why) and never stops a training.
class ServerCache {
public:
    /// The file's name beside the outbox.
    static constexpr const char* FileName = "server-cache.db";
    /// How many of a patient's newest trainings are kept.
    static constexpr std::size_t KeptTrainings = 20;

    /// The copy of the server named store in file, opened (or made) at its first use.
    ServerCache(std::filesystem::path file, std::string store);
    /// Writes what is held.
    ~ServerCache();
    ServerCache(const ServerCache&) = delete;
    ServerCache& operator=(const ServerCache&) = delete;

    /// Keeps every patient of the server with their carry-over for module (the patient
    /// list anew). These, and every Keep below but KeepLastPatient, note the refresh.
    bool KeepCarryOvers(const std::string& module, const std::vector<CarryOver>& carryOvers);
    /// Keeps the server's patient list anew (their carry-overs stay).
    bool KeepPatients(const std::vector<std::string>& names);
    /// Keeps the patient's settings text for module.
    bool KeepSettings(const std::string& patient, const std::string& module, const std::string& settings);
    /// Keeps the newest KeptTrainings of the patient's trainings of module (figures newest
    /// first, as the store gives them), and the level the newest ended at.
    bool KeepFigures(
        const std::string& patient, const std::string& module, const std::vector<TRN_RESULTS>& figures);
    /// Keeps a training the server has just stored: its figures as the newest, its level
    /// and its settings text (settings) as the patient's carry-over. Held in memory and
    /// written with the next use of the copy, when many are held, or when it closes, so a
    /// training costs no write of the workstation's file.
    bool KeepTraining(const std::string& patient, const std::string& module, const TRN_RESULTS& record,
        const std::string& settings);
    /// Keeps the patient's own words anew.
    bool KeepOwnWords(const std::string& patient, const std::vector<OwnWord>& words);
    /// Notes name as the patient last chosen on this workstation (adding it to the list).
    bool KeepLastPatient(const std::string& name);

    /// The patients by name; none when nothing is kept.
    std::vector<std::string> Patients();
    /// The patient's carry-over for module; nullopt when none is kept.
    std::optional<CarryOver> Carried(const std::string& patient, const std::string& module);
    /// The patient's newest trainings of module kept, newest first, with the fields the
    /// history shows.
    std::vector<TRN_RESULTS> Figures(const std::string& patient, const std::string& module);
    /// The patient's own words kept.
    std::vector<OwnWord> OwnWords(const std::string& patient);
    /// The patient last chosen on this workstation; empty when none.
    std::string LastPatient();
    /// When something was last taken from the server (the system's local time, whatever
    /// clock a scripted run follows); nullopt when nothing ever was.
    std::optional<double> Refreshed();

    /// What went wrong last (English, naming the file); empty when nothing has. The first
    /// problem of a run is also said on stderr.
    const std::string& Problem() const { return m_problem; }

private:
    /// A training stored on the server, not yet in the copy.
    struct HeldTraining {
        std::string Patient;
        std::string Module;
        TRN_RESULTS Record;
        std::string Settings;
    };
    /// Writes the trainings held; false (Problem() says why) when it could not.
    bool Flush();
    /// The open copy, made or opened now; null when it cannot be (Problem() says why).
    SqlConnection* Open();
    bool OpenFile();
    /// Keeps problem as Problem(), and says the first on stderr.
    void Note(const std::string& problem);
    /// Runs write in one transaction, noting the refresh when refreshed; false (Problem()
    /// says why) when it failed.
    bool Write(const char* what, bool refreshed, const std::function<void(SqlConnection&)>& write);
    /// Runs read; false (Problem() says why) when it failed.
    bool Read(const char* what, const std::function<void(SqlConnection&)>& read);

    std::filesystem::path m_file;
    std::string m_store;
    std::unique_ptr<SqlConnection> m_db;
    std::vector<HeldTraining> m_trainings;
    /// The figures last written per patient and module, as written.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> m_figuresKept;
    std::string m_problem;
    /// The file could not be opened or made: not tried again in this run.
    bool m_failed { false };
};
