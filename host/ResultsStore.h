#pragma once

#include "host/CarryOver.h"
#include "host/OwnWord.h"
#include "host/StoreAddress.h"
#include "host/StoredTraining.h"

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct JournalTask;
struct OutboxRecord;
struct ReceivedTraining;
class RowsInsert;
class SqlConnection;
class SqlError;
class SqlStatement;

/// The host's database of patients, their trainings and their last settings per module:
/// one SQLite file, in WAL mode with a busy wait, so several hosts may write at once, or a
/// clinic's PostgreSQL server that its workstations share. Both have the same schema.
/// Every change is one transaction, and statements are prepared once per store. A file
/// that is not a readable database of ours is never written to, let alone replaced:
/// opening it fails with a StoreError that names it, before anything is written.
class ResultsStore {
public:
    /// The schema this build writes; older files are migrated step by step when opened:
    /// 1 the trainings, 2 their ids, 3 their tasks and attempts, 4 the reports' notes, 5 the
    /// patients' own words, 6 a task's sentences and an attempt's errors in their rows.
    static constexpr int SchemaVersion = 6;

    /// What the store is opened for. A query (history, export, chart) writes nothing of its
    /// own: no patient is selected, and the daily page check is left to the next training.
    /// A check reads every page of an existing file whatever the day, and makes no file.
    enum class Use { Training, Query, Check };

    /// Opens the store (a file is created, not its folder, when missing) and brings its
    /// schema to SchemaVersion in one write transaction (on a server under a lock, so hosts
    /// starting at once migrate once). Once a day (for Use::Training) every page is
    /// read first, so a damaged file is refused. Throws StoreError naming the file when it
    /// cannot be opened, is damaged or not a database of ours, or has a newer schema.
    explicit ResultsStore(const StoreAddress& address, Use use = Use::Training);
    ~ResultsStore();
    ResultsStore(const ResultsStore&) = delete;
    ResultsStore& operator=(const ResultsStore&) = delete;

    /// The database file (empty for a server).
    const std::filesystem::path& File() const { return m_address.File(); }
    /// Where the store is.
    const StoreAddress& Address() const { return m_address; }

    /// How long a write waits for another writer, in milliseconds: 10 000, or the value of
    /// $KOLARIS_STORE_BUSY_MS (for tests, which show a lock held past the wait at once),
    /// read when a store opens.
    static int BusyWaitMs();

    /// Makes the patient the one last used, creating it on first use; writes nothing when
    /// it is that already. Never waits for another writer: throws a busy StoreError at once
    /// when one holds the database, so choosing a patient never delays a training.
    void SelectPatient(const std::string& name);
    /// The patient last selected, or empty when there is none yet.
    std::string LastPatient() const;
    /// Every patient by name.
    std::vector<std::string> Patients() const;
    /// The patient is in the store.
    bool HasPatient(const std::string& name) const;

    /// Stores one training of the patient (created when new) in one transaction, and makes
    /// its Props the patient's settings text for the module. A training whose Id is in the
    /// store already is not stored again: false then, and nothing changes.
    bool AddTraining(const std::string& patient, const std::string& module, const ReceivedTraining& training);
    /// Stores trainings that arrived late (from the outbox) in one transaction, each only
    /// when its Id is new; a training's Props becomes the settings text only when no later
    /// training of its patient and module is stored. wait: whether to wait for another
    /// writer (BusyWaitMs) or give up at once. Gives how many were new.
    int AddLateTrainings(const std::vector<OutboxRecord>& records, bool wait = true);
    /// The patient's trainings of the module, newest first.
    std::vector<StoredTraining> History(const std::string& patient, const std::string& module) const;
    /// Hands the patient's trainings of the module to take one by one, oldest first; the
    /// training handed over is valid only during the call.
    void EachTraining(const std::string& patient, const std::string& module,
        const std::function<void(const StoredTraining&)>& take) const;
    /// The records of the patient's trainings of the module, newest first, with only the
    /// fields the history's table and chart show: no texts (Script and Props stay empty), and
    /// the host's parameters, Pauses and Extra 0.
    std::vector<TRN_RESULTS> Figures(const std::string& patient, const std::string& module) const;
    /// The tasks of a stored training (StoredTraining::Key) in their order, each with its
    /// sentences, aids, checks and every row's spelling errors; none for a training stored
    /// without a journal or no longer in the store.
    std::vector<JournalTask> Tasks(std::int64_t training) const;
    /// The therapist's note of the patient's report of period (the report's days as it
    /// names them); empty when there is none.
    std::string ReportNote(const std::string& patient, const std::string& period) const;
    /// Keeps note as the note of the patient's (created when new) report of period.
    void SetReportNote(const std::string& patient, const std::string& period, const std::string& note);
    /// Keeps the words as the patient's (created when new) own words in one transaction; a
    /// word whose answer the patient has already replaces that one with its sentences.
    void SetOwnWords(const std::string& patient, const std::vector<OwnWord>& words);
    /// Keeps word among the patient's (created when new) own words in place of the word of
    /// answer replaces (whose answer it may change) and of any word of its own answer, in one
    /// transaction.
    void ReplaceOwnWord(const std::string& patient, const std::string& replaces, const OwnWord& word);
    /// Takes the patient's own word of this answer away; nothing when there is none.
    void DeleteOwnWord(const std::string& patient, const std::string& answer);
    /// The patient's own words in the order they were first kept, active or not; none for a
    /// patient the store does not know.
    std::vector<OwnWord> OwnWords(const std::string& patient) const;
    /// The patient's last settings text for the module; empty when there is none.
    std::string SettingsText(const std::string& patient, const std::string& module) const;
    /// Every patient by name with what their next training of the module starts from, in
    /// one read (a workstation keeps a copy of it for when the server is away).
    std::vector<CarryOver> CarryOvers(const std::string& module) const;

    /// "YYYY-MM-DDThh:mm:ss" for a day count; empty for one that is no day of the years 1 to 9999.
    static std::string IsoLocalTime(double dateTime);

    /// The step from schema version `from` to from + 1 (SQL), for tests that build a file
    /// of an earlier release. The step to 6 also moves the rows of the earlier tasks' tables
    /// into its own, which its SQL leaves to the store (an empty file has none).
    static const char* SchemaStep(int from);

private:
    /// The statements the store prepares once, on first use.
    enum Sql {
        AddPatient,
        FindPatient,
        FindLastPatient,
        SetLastPatient,
        ListPatients,
        InsertTraining,
        SetSettings,
        SetSettingsIfNewest,
        ReadHistory,
        ReadOldestFirst,
        ReadFigures,
        ReadSettings,
        ReadTasks,
        ReadAttempts,
        ReadNote,
        WriteNote,
        DeleteWord,
        InsertWord,
        InsertWordSentence,
        ReadWords,
        ReadWordSentences,
        ReadCarryOvers,
        SqlCount,
    };
    void Open();
    /// Reads the version and the tables (every page of the schema); refuses a file that is
    /// not ours. Gives the version.
    int Recognise() const;
    void CheckPagesOncePerDay(int version);
    void UseWal();
    void Migrate(int version);
    SqlStatement& Statement(Sql which) const;
    std::int64_t PatientId(const std::string& name);
    bool Insert(
        const std::string& patient, const std::string& module, const ReceivedTraining& training, bool late);
    /// Stores the tasks of the training's journal (as read, else read now) under its row
    /// trainingKey; a journal that cannot be read leaves the training without tasks.
    void InsertTasks(std::int64_t trainingKey, const ReceivedTraining& training);
    /// Stores the tasks and their attempts under the training's row, a few statements for
    /// all of them.
    void StoreTasks(std::int64_t training, const std::vector<JournalTask>& tasks);
    /// Inside the migration to schema 6: moves every training's tasks from the tables of
    /// step 3 (renamed by the step) into the tables of step 6, then drops the old tables.
    void FoldStep3Tasks();
    /// Keeps word as an own word of the patient of id, in place of one of its answer.
    void StoreOwnWord(std::int64_t patient, const OwnWord& word);
    /// LastPatient without the store's error wrapping (raises SqlError).
    std::string LastPatientName() const;
    [[noreturn]] void Fail(const std::string& what, const SqlError& error) const;

    StoreAddress m_address;
    Use m_use { Use::Training };
    int m_busyMs { BusyWaitMs() };
    std::unique_ptr<SqlConnection> m_db;
    mutable std::array<std::unique_ptr<SqlStatement>, SqlCount> m_statements;
    /// The rows of tasks and of attempts, inserted many in one statement.
    std::unique_ptr<RowsInsert> m_taskRows;
    std::unique_ptr<RowsInsert> m_attemptRows;
    /// The patients' ids found so far, by name.
    mutable std::map<std::string, std::int64_t> m_patientIds;
};
