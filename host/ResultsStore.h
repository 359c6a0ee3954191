#pragma once

#include "host/StoredTraining.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ReceivedTraining;
struct sqlite3;

/// The host's database of patients, their trainings and their last settings per module:
/// one SQLite file, in WAL mode with a busy timeout, so several hosts may write at once.
/// Every change is one transaction. A file that is not a readable database of ours is never
/// written to, let alone replaced: opening it fails with a StoreError that names it.
class ResultsStore {
public:
    /// The schema this build writes; older files are migrated step by step when opened.
    static constexpr int SchemaVersion = 1;

    /// Opens file, creating it (not its folder) when missing. Throws StoreError naming the
    /// file when it cannot be opened, is damaged or not a database, or has a newer schema.
    explicit ResultsStore(const std::filesystem::path& file);
    ~ResultsStore();
    ResultsStore(const ResultsStore&) = delete;
    ResultsStore& operator=(const ResultsStore&) = delete;

    /// The database file.
    const std::filesystem::path& File() const { return m_file; }

    /// Makes the patient the one last used, creating it on first use; writes nothing when
    /// it is that already.
    void SelectPatient(const std::string& name);
    /// The patient last selected, or empty when there is none yet.
    std::string LastPatient() const;
    /// Every patient by name.
    std::vector<std::string> Patients() const;

    /// Stores one training of the patient (created when new) in one transaction, and makes
    /// its Props the patient's settings text for the module.
    void AddTraining(const std::string& patient, const std::string& module, const ReceivedTraining& training);
    /// The patient's trainings of the module, newest first.
    std::vector<StoredTraining> History(const std::string& patient, const std::string& module) const;
    /// Hands the patient's trainings of the module to take one by one, oldest first; the
    /// training handed over is valid only during the call.
    void EachTraining(const std::string& patient, const std::string& module,
        const std::function<void(const StoredTraining&)>& take) const;
    /// The records of the patient's trainings of the module, newest first, without their
    /// texts (Script and Props stay empty): what the history's table and chart show.
    std::vector<TRN_RESULTS> Figures(const std::string& patient, const std::string& module) const;
    /// The patient's last settings text for the module; empty when there is none.
    std::string SettingsText(const std::string& patient, const std::string& module) const;

    /// "YYYY-MM-DDThh:mm:ss" for a day count.
    static std::string IsoLocalTime(double dateTime);

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    void Open();
    void Migrate();
    std::int64_t PatientId(const std::string& name);
    /// LastPatient without the store's error wrapping (raises SqlError).
    std::string LastPatientName() const;
    [[noreturn]] void Fail(const std::string& what, const std::exception& error) const;

    std::filesystem::path m_file;
    std::unique_ptr<sqlite3, Closer> m_db;
};
