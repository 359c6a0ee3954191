#include "host/ResultsStore.h"

#include "host/OutboxRecord.h"
#include "host/PgConnection.h"
#include "host/ReceivedTraining.h"
#include "host/RecordFields.h"
#include "host/RowsInsert.h"
#include "host/SqlStatement.h"
#include "host/SqlTransaction.h"
#include "host/SqliteConnection.h"
#include "host/StatementInUse.h"
#include "host/StoreError.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <sys/statvfs.h>
#include <thread>

namespace {

constexpr int kBusyWaitMs = 10000;

/// The record's field names as a column list, with the placeholders to match. Built from the
/// host's own field table, never from outside input.
struct FieldColumns {
    // Both lists begin with a comma, as in ", StartTime, CzasPracy" and ", ?, ?", so they can only
    // follow at least one fixed column or placeholder.
    std::string Names;
    std::string Placeholders;
};

const FieldColumns& Columns()
{
    static const FieldColumns columns = [] {
        FieldColumns built;
        for (const RecordField& field : RecordFields()) {
            built.Names += std::string(", ") + field.Name;
            built.Placeholders += ", ?";
        }
        return built;
    }();
    return columns;
}

/// The record's fields that the history's table and chart show: every number but the
/// host's parameters, the pauses and Extra, and none of the texts, which can be long.
const std::vector<const RecordField*>& ShownFields()
{
    static const std::vector<const RecordField*> fields = [] {
        const std::set<std::string> hidden { "HostParam1", "HostParam2", "Pauses", "Extra" };
        std::vector<const RecordField*> shown;
        for (const RecordField& field : RecordFields()) {
            if (field.Kind != FieldKind::Text && hidden.count(field.Name) == 0)
                shown.push_back(&field);
        }
        return shown;
    }();
    return fields;
}

/// ShownFields() as a column list.
const std::string& ShownColumns()
{
    static const std::string names = [] {
        std::string built;
        for (const RecordField* field : ShownFields())
            built += std::string(built.empty() ? "" : ", ") + field->Name;
        return built;
    }();
    return names;
}

/// The order of a patient's trainings of a module: by start, then as stored.
constexpr const char* kNewestFirst = " ORDER BY t.started DESC, t.id DESC";
constexpr const char* kOldestFirst = " ORDER BY t.started, t.id";

/// The trainings of the patient (?1) and module (?2) from the columns named.
std::string TrainingsQuery(const std::string& columns, const char* order)
{
    return "SELECT " + columns
        + " FROM trainings t JOIN patients p ON p.id = t.patient_id"
          " WHERE p.name = ? AND t.module = ?"
        + order;
}

/// What a training's row gives: its number, id and start, and every record field.
const std::string& TrainingColumns()
{
    static const std::string columns = "t.id, t.training_id, started" + Columns().Names;
    return columns;
}

/// A row of TrainingColumns() into stored.
void ReadTraining(const SqlStatement& select, StoredTraining& stored)
{
    stored.Key = select.Int(0);
    stored.Id = select.Text(1);
    stored.Started = select.Text(2);
    int column = 3;
    for (const RecordField& field : RecordFields()) {
        if (field.Kind != FieldKind::Text)
            field.Set(stored.Record, select.Real(column++));
        else if (std::string(field.Name) == "Props")
            stored.Props = select.Text(column++);
        else
            stored.Script = select.Text(column++);
    }
}

std::string InsertTrainingSql()
{
    return "INSERT INTO trainings(training_id, patient_id, module, started" + Columns().Names
        + ") VALUES (?, ?, ?, ?" + Columns().Placeholders
        + ") ON CONFLICT(training_id) DO NOTHING RETURNING id";
}

/// The SQL of each prepared statement, in the order of ResultsStore's Sql.
const std::string& SqlText(int which)
{
    static const std::string texts[] = {
        "INSERT INTO patients(name) VALUES (?) ON CONFLICT(name) DO NOTHING",
        "SELECT id FROM patients WHERE name = ?",
        "SELECT p.name FROM host_state s JOIN patients p ON p.id = CAST(s.value AS INTEGER)"
        " WHERE s.key = 'last_patient'",
        "INSERT INTO host_state(key, value) VALUES ('last_patient', ?)"
        " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
        "SELECT name FROM patients ORDER BY name",
        InsertTrainingSql(),
        // A text that did not change is not written again: one page less to flush.
        "INSERT INTO settings(patient_id, module, props) VALUES (?1, ?2, ?3)"
        " ON CONFLICT(patient_id, module) DO UPDATE SET props = excluded.props "
        " WHERE settings.props IS DISTINCT FROM excluded.props",
        // A late training's settings win unless a stored one ended after it (?4, its end:
        // the start and the working time, pauses included). By the start alone, a short
        // training begun later in another room would win over a longer one that ended after it.
        // The SELECT's WHERE also keeps the upsert's ON CONFLICT from being read as a join's.
        // The casts tell the server the values' types, which a SELECT's columns do not.
        "INSERT INTO settings(patient_id, module, props)"
        " SELECT CAST(?1 AS BIGINT), CAST(?2 AS TEXT), CAST(?3 AS TEXT) WHERE NOT EXISTS"
        " (SELECT 1 FROM trainings WHERE patient_id = ?1 AND module = ?2 AND StartTime + CzasPracy > ?4)"
        " ON CONFLICT(patient_id, module) DO UPDATE SET props = excluded.props "
        " WHERE settings.props IS DISTINCT FROM excluded.props",
        TrainingsQuery(TrainingColumns(), kNewestFirst),
        TrainingsQuery(TrainingColumns(), kOldestFirst),
        TrainingsQuery(ShownColumns(), kNewestFirst),
        "SELECT s.props FROM settings s JOIN patients p ON p.id = s.patient_id"
        " WHERE p.name = ? AND s.module = ?",
        // A training's rows are a run of keys (TaskKey, AttemptKey): from ?1 to ?2.
        "SELECT id, number, shown, level, set_name, picture, caption, first_letter, first_syllable,"
        " given_letters, missing_vowels, keyboard, scramble, corrections, pauses, reaction_time, timed_out,"
        " spoken_hints, verdict, sentences FROM tasks WHERE id BETWEEN ? AND ? ORDER BY id",
        "SELECT task_id, check_number, at, by, cells, correct, wrong_cells, kind, errors FROM attempts"
        " WHERE id BETWEEN ? AND ? ORDER BY id",
        "SELECT n.note FROM report_notes n JOIN patients p ON p.id = n.patient_id"
        " WHERE p.name = ? AND n.period = ?",
        "INSERT INTO report_notes(patient_id, period, note) VALUES (?, ?, ?)"
        " ON CONFLICT(patient_id, period) DO UPDATE SET note = excluded.note",
        "DELETE FROM own_words WHERE patient_id = ? AND answer = ?",
        "INSERT INTO own_words(patient_id, answer, caption, level, picture, shipped_picture, active)"
        " VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id",
        "INSERT INTO own_word_sentences(word_id, row, sentence) VALUES (?, ?, ?)",
        "SELECT w.id, w.answer, w.caption, w.level, w.picture, w.shipped_picture, w.active"
        " FROM own_words w JOIN patients p ON p.id = w.patient_id WHERE p.name = ? ORDER BY w.id",
        "SELECT s.word_id, s.sentence FROM own_word_sentences s JOIN own_words w ON w.id = s.word_id"
        " JOIN patients p ON p.id = w.patient_id WHERE p.name = ? ORDER BY s.word_id, s.row",
        // The newest training's level through the index by patient, module and start.
        "SELECT p.name, COALESCE(s.props, ''), COALESCE((SELECT t.LevelStop FROM trainings t"
        " WHERE t.patient_id = p.id AND t.module = ?1 ORDER BY t.started DESC, t.id DESC LIMIT 1), 0)"
        " FROM patients p LEFT JOIN settings s ON s.patient_id = p.id AND s.module = ?1 ORDER BY p.name",
    };
    return texts[which];
}

bool IsBusy(int code)
{
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

/// Sets the busy wait for as long as it lives, then the store's own again.
class BusyWait {
public:
    BusyWait(SqlConnection& db, int ms, int usual)
        : m_db(db)
        , m_usual(usual)
    {
        m_db.SetWaitMs(ms);
    }
    ~BusyWait()
    {
        try {
            m_db.SetWaitMs(m_usual);
        } catch (const SqlError&) {
            // A server gone takes its setting with it; the next connection gets the usual.
        }
    }
    BusyWait(const BusyWait&) = delete;
    BusyWait& operator=(const BusyWait&) = delete;

private:
    SqlConnection& m_db;
    int m_usual { 0 };
};

/// "12.3 MB" and the like, for a message a person reads.
std::string ReadableBytes(unsigned long long bytes)
{
    const char* const units[] = { "bytes", "kB", "MB", "GB", "TB" };
    double value = static_cast<double>(bytes);
    std::size_t unit = 0;
    while (value >= 1000 && unit + 1 < std::size(units)) {
        value /= 1000;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, unit == 0 ? "%.0f %s" : "%.1f %s", value, units[unit]);
    return text;
}

/// What a disk that has run out of room has left, for the message of a write that failed.
std::string FreeSpaceNote(const std::filesystem::path& file)
{
    std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    struct statvfs disk { };
    if (::statvfs(folder.c_str(), &disk) != 0)
        return "";
    unsigned long long free = static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize;
    return " (" + ReadableBytes(free) + " free on the disk of " + folder.string() + ")";
}

} // namespace

int ResultsStore::BusyWaitMs()
{
    const char* value = std::getenv("KOLARIS_STORE_BUSY_MS");
    if (value == nullptr || *value == '\0')
        return kBusyWaitMs;
    char* end = nullptr;
    long parsed = std::strtol(value, &end, 10);
    return *end == '\0' && parsed >= 0 && parsed <= 600000 ? static_cast<int>(parsed) : kBusyWaitMs;
}

ResultsStore::ResultsStore(const StoreAddress& address, Use use)
    : m_address(address)
    , m_use(use)
{
    try {
        Open();
        int version = Recognise();
        CheckPagesOncePerDay(version);
        // A check only reads (it notes the day it read every page, at most).
        if (m_use == Use::Check)
            return;
        UseWal();
        Migrate(version);
        if (m_db->Embedded())
            m_db->Execute("PRAGMA foreign_keys=ON");
    } catch (const SqlError& error) {
        Fail("cannot be opened", error);
    }
}

ResultsStore::~ResultsStore() = default;

void ResultsStore::Fail(const std::string& what, const SqlError& error) const
{
    m_patientIds.clear();
    std::string message = "the results database " + m_address.Name() + " " + what + ": " + error.what();
    int primary = error.Code & 0xff;
    if (!m_address.Server() && (primary == SQLITE_FULL || primary == SQLITE_IOERR))
        message += FreeSpaceNote(m_address.File());
    throw StoreError(
        message, error.Busy || (!m_address.Server() && IsBusy(error.Code)), error.Lost, error.Refused);
}

void ResultsStore::Open()
{
    if (!m_address.Server()) {
        m_db = std::make_unique<SqliteConnection>(m_address.File(), m_use != Use::Check, m_busyMs);
        return;
    }
    m_db = std::make_unique<PgConnection>(m_address.Conninfo());
    m_db->SetWaitMs(m_busyMs);
}

void ResultsStore::CheckPagesOncePerDay(int version)
{
    if (m_use == Use::Query || version == 0 || !m_db->Embedded())
        return;
    SqlConnection& db = *m_db;
    // Reading every page grows with the file, so it is done on the first training's opening
    // of a day; the day it was last done is kept in the file itself.
    std::string today = DateToStr(SystemNow()).c_str();
    if (m_use == Use::Training) {
        std::unique_ptr<SqlStatement> last
            = db.Prepare("SELECT value FROM host_state WHERE key = 'pages_checked'");
        if (last->Step() && last->Text(0) == today)
            return;
    }
    {
        // Asked for, the check also compares every index with its table.
        std::unique_ptr<SqlStatement> check
            = db.Prepare(m_use == Use::Check ? "PRAGMA integrity_check" : "PRAGMA quick_check");
        while (check->Step()) {
            std::string verdict = check->Text(0);
            if (verdict != "ok")
                throw SqlError("the file is damaged (" + verdict + ")");
        }
    }
    // Noting the day must not hold up the start: another writer makes it wait for tomorrow.
    try {
        BusyWait none(db, 0, m_busyMs);
        db.Prepare("INSERT OR REPLACE INTO host_state(key, value) VALUES ('pages_checked', ?)")
            ->Bind(1, today)
            .Run();
    } catch (const SqlError&) {
    }
}

void ResultsStore::UseWal()
{
    if (!m_db->Embedded())
        return;
    SqlConnection& db = *m_db;
    if (std::unique_ptr<SqlStatement> mode = db.Prepare("PRAGMA journal_mode");
        mode->Step() && mode->Text(0) == "wal")
        return;
    // Switching a new file to WAL takes it whole for a moment; when many hosts start on it at
    // once the switch may find it busy without the busy handler being asked, so it is tried
    // again within the store's wait.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_busyMs);
    for (;;) {
        try {
            std::unique_ptr<SqlStatement> wal = db.Prepare("PRAGMA journal_mode=WAL");
            if (wal->Step() && wal->Text(0) == "wal")
                return;
            throw SqlError("the file cannot be put into WAL mode");
        } catch (const SqlError& error) {
            if (!IsBusy(error.Code) || std::chrono::steady_clock::now() >= deadline)
                throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

SqlStatement& ResultsStore::Statement(Sql which) const
{
    std::unique_ptr<SqlStatement>& statement = m_statements[which];
    if (!statement)
        statement = m_db->Prepare(SqlText(which));
    return statement->Reset();
}

std::string ResultsStore::IsoLocalTime(double dateTime)
{
    // A start that is no day of the years 1 to 9999 has no text; the number itself is kept.
    constexpr double kFirstDay = -693593.0;
    constexpr double kLastDay = 2958466.0;
    if (!(dateTime >= kFirstDay && dateTime < kLastDay))
        return {};
    return DateToStr(dateTime) + "T" + TimeToStr(dateTime);
}

std::int64_t ResultsStore::PatientId(const std::string& name)
{
    // Patients are never removed, so an id once found stays right; on a server that saves
    // two of a training's round trips. A failure forgets them all (Fail): the row of a
    // patient added in a transaction rolled back is not there.
    if (auto known = m_patientIds.find(name); known != m_patientIds.end())
        return known->second;
    StatementInUse(Statement(AddPatient))->Bind(1, name).Run();
    StatementInUse find(Statement(FindPatient));
    if (!find->Bind(1, name).Step())
        throw SqlError("the patient could not be added");
    return m_patientIds[name] = find->Int(0);
}

void ResultsStore::SelectPatient(const std::string& name)
{
    try {
        // Taking the patient taken last changes nothing, so nothing is written: every start of
        // a patient's next training would otherwise wait for the disk to flush a write.
        if (LastPatientName() == name)
            return;
        BusyWait none(*m_db, 0, m_busyMs);
        SqlTransaction transaction(*m_db);
        std::int64_t id = PatientId(name);
        StatementInUse(Statement(SetLastPatient))->Bind(1, std::to_string(id)).Run();
        transaction.Commit();
    } catch (const SqlError& error) {
        Fail("could not take the patient", error);
    }
}

std::string ResultsStore::LastPatient() const
{
    try {
        return LastPatientName();
    } catch (const SqlError& error) {
        Fail("could not be read", error);
    }
}

std::string ResultsStore::LastPatientName() const
{
    StatementInUse find(Statement(FindLastPatient));
    return find->Step() ? find->Text(0) : std::string();
}

std::vector<std::string> ResultsStore::Patients() const
{
    try {
        std::vector<std::string> names;
        StatementInUse all(Statement(ListPatients));
        while (all->Step())
            names.push_back(all->Text(0));
        return names;
    } catch (const SqlError& error) {
        Fail("could not be read", error);
    }
}

bool ResultsStore::HasPatient(const std::string& name) const
{
    try {
        return StatementInUse(Statement(FindPatient))->Bind(1, name).Step();
    } catch (const SqlError& error) {
        Fail("could not be read", error);
    }
}

bool ResultsStore::Insert(
    const std::string& patient, const std::string& module, const ReceivedTraining& training, bool late)
{
    std::int64_t id = PatientId(patient);
    std::string started = IsoLocalTime(training.Record.StartTime);
    std::int64_t key = 0;
    {
        StatementInUse use(Statement(InsertTraining));
        SqlStatement& insert = *use;
        if (training.Id.empty())
            insert.BindNull(1);
        else
            insert.Bind(1, training.Id);
        insert.Bind(2, id).Bind(3, module).Bind(4, started);
        int index = 5;
        for (const RecordField& field : RecordFields()) {
            if (field.Kind == FieldKind::Text)
                insert.Bind(index++, std::string(field.Name) == "Props" ? training.Props : training.Script);
            else if (field.Kind == FieldKind::Integer)
                insert.Bind(index++, static_cast<std::int64_t>(field.Get(training.Record)));
            else
                insert.Bind(index++, field.Get(training.Record));
        }
        // A training id stored already gives no row back.
        if (!insert.Step())
            return false;
        key = insert.Int(0);
    }
    InsertTasks(key, training);
    StatementInUse settingsUse(Statement(late ? SetSettingsIfNewest : SetSettings));
    SqlStatement& settings = *settingsUse;
    settings.Bind(1, id).Bind(2, module).Bind(3, training.Props);
    if (late)
        settings.Bind(4, training.Record.StartTime + training.Record.CzasPracy);
    settings.Run();
    return true;
}

bool ResultsStore::AddTraining(
    const std::string& patient, const std::string& module, const ReceivedTraining& training)
{
    try {
        SqlTransaction transaction(*m_db);
        bool added = Insert(patient, module, training, false);
        transaction.Commit();
        return added;
    } catch (const SqlError& error) {
        Fail("could not take the training", error);
    }
}

int ResultsStore::AddLateTrainings(const std::vector<OutboxRecord>& records, bool wait)
{
    try {
        BusyWait patience(*m_db, wait ? m_busyMs : 0, m_busyMs);
        SqlTransaction transaction(*m_db);
        int added = 0;
        for (const OutboxRecord& record : records)
            added += Insert(record.Patient, record.Module, record.Training, true) ? 1 : 0;
        transaction.Commit();
        return added;
    } catch (const SqlError& error) {
        Fail("could not take the trainings of the outbox", error);
    }
}

std::vector<StoredTraining> ResultsStore::History(const std::string& patient, const std::string& module) const
{
    try {
        StatementInUse use(Statement(ReadHistory));
        SqlStatement& select = use->Bind(1, patient).Bind(2, module);
        std::vector<StoredTraining> history;
        while (select.Step()) {
            StoredTraining& stored = history.emplace_back();
            stored.Patient = patient;
            stored.Module = module;
            ReadTraining(select, stored);
        }
        return history;
    } catch (const SqlError& error) {
        Fail("could not be read", error);
    }
}

void ResultsStore::EachTraining(const std::string& patient, const std::string& module,
    const std::function<void(const StoredTraining&)>& take) const
{
    try {
        StatementInUse use(Statement(ReadOldestFirst));
        SqlStatement& select = use->Bind(1, patient).Bind(2, module);
        // One row at a time: an export of years of trainings never holds them all.
        StoredTraining stored;
        stored.Patient = patient;
        stored.Module = module;
        while (select.Step()) {
            ReadTraining(select, stored);
            take(stored);
        }
    } catch (const SqlError& error) {
        Fail("could not be read", error);
    }
}

std::vector<TRN_RESULTS> ResultsStore::Figures(const std::string& patient, const std::string& module) const
{
    try {
        StatementInUse use(Statement(ReadFigures));
        SqlStatement& select = use->Bind(1, patient).Bind(2, module);
        std::vector<TRN_RESULTS> figures;
        const std::vector<const RecordField*>& fields = ShownFields();
        while (select.Step()) {
            TRN_RESULTS& record = figures.emplace_back();
            for (std::size_t column = 0; column < fields.size(); ++column)
                fields[column]->Set(record, select.Real(static_cast<int>(column)));
        }
        return figures;
    } catch (const SqlError& error) {
        Fail("could not be read", error);
    }
}

std::string ResultsStore::ReportNote(const std::string& patient, const std::string& period) const
{
    try {
        StatementInUse find(Statement(ReadNote));
        return find->Bind(1, patient).Bind(2, period).Step() ? find->Text(0) : std::string();
    } catch (const SqlError& error) {
        Fail("could not be read", error);
    }
}

void ResultsStore::SetReportNote(
    const std::string& patient, const std::string& period, const std::string& note)
{
    try {
        SqlTransaction transaction(*m_db);
        const std::int64_t id = PatientId(patient);
        StatementInUse(Statement(WriteNote))->Bind(1, id).Bind(2, period).Bind(3, note).Run();
        transaction.Commit();
    } catch (const SqlError& error) {
        Fail("could not keep the report's note", error);
    }
}

std::string ResultsStore::SettingsText(const std::string& patient, const std::string& module) const
{
    try {
        StatementInUse find(Statement(ReadSettings));
        return find->Bind(1, patient).Bind(2, module).Step() ? find->Text(0) : std::string();
    } catch (const SqlError& error) {
        Fail("could not be read", error);
    }
}

std::vector<CarryOver> ResultsStore::CarryOvers(const std::string& module) const
{
    try {
        StatementInUse use(Statement(ReadCarryOvers));
        SqlStatement& select = use->Bind(1, module);
        std::vector<CarryOver> carryOvers;
        while (select.Step())
            carryOvers.push_back({ select.Text(0), select.Text(1), static_cast<int>(select.Int(2)) });
        return carryOvers;
    } catch (const SqlError& error) {
        Fail("could not be read", error);
    }
}
