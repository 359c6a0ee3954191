#include "host/ResultsStore.h"

#include "host/ReceivedTraining.h"
#include "host/RecordFields.h"
#include "host/SqlStatement.h"
#include "host/SqlTransaction.h"
#include "host/StoreError.h"
#include "toolkit/DateTime.h"

#include <sqlite3.h>

namespace {

constexpr int kBusyTimeoutMs = 10000;

/// The step from schema version i to i + 1 is Migrations[i]. Later versions add their step
/// at the end; a step never changes once released.
const char* const Migrations[] = {
    // 0 -> 1: patients, their trainings field by field, their last settings per module,
    // and the host's own state (the patient last used).
    "CREATE TABLE patients ("
    "  id INTEGER PRIMARY KEY,"
    "  name TEXT NOT NULL UNIQUE);"
    "CREATE TABLE trainings ("
    "  id INTEGER PRIMARY KEY,"
    "  patient_id INTEGER NOT NULL REFERENCES patients(id),"
    "  module TEXT NOT NULL,"
    "  started TEXT NOT NULL,"
    "  StartTime REAL NOT NULL, CzasPracy REAL NOT NULL, CzasPrzerw REAL NOT NULL,"
    "  HostParam1 INTEGER NOT NULL, HostParam2 INTEGER NOT NULL,"
    "  LevelStart INTEGER NOT NULL, LevelStop INTEGER NOT NULL,"
    "  Correct INTEGER NOT NULL, Incorrect INTEGER NOT NULL, Total INTEGER NOT NULL,"
    "  TimeExp INTEGER NOT NULL, Pauses INTEGER NOT NULL, Extra INTEGER NOT NULL,"
    "  Corrections INTEGER NOT NULL,"
    "  Score REAL NOT NULL, MinTime REAL NOT NULL, MaxTime REAL NOT NULL, AvgTime REAL NOT NULL,"
    "  Script TEXT NOT NULL, Props TEXT NOT NULL,"
    "  Percent REAL NOT NULL, UsrBreak INTEGER NOT NULL);"
    "CREATE INDEX trainings_by_patient ON trainings(patient_id, module, started);"
    "CREATE TABLE settings ("
    "  patient_id INTEGER NOT NULL REFERENCES patients(id),"
    "  module TEXT NOT NULL,"
    "  props TEXT NOT NULL,"
    "  PRIMARY KEY (patient_id, module));"
    "CREATE TABLE host_state ("
    "  key TEXT PRIMARY KEY,"
    "  value TEXT NOT NULL);",
};
static_assert(std::size(Migrations) == ResultsStore::SchemaVersion);

/// The record's field names as a column list, with the placeholders to match. Built from the
/// host's own field table, never from outside input.
struct FieldColumns {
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

/// The record's number fields as a column list: what the history's table and chart show,
/// without the texts, which can be long.
const std::string& NumberColumns()
{
    static const std::string names = [] {
        std::string built;
        for (const RecordField& field : RecordFields()) {
            if (field.Kind != FieldKind::Text)
                built += std::string(built.empty() ? "" : ", ") + field.Name;
        }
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

/// A row of "started" and every record field (Columns()) into stored.
void ReadTraining(const SqlStatement& select, StoredTraining& stored)
{
    stored.Started = select.Text(0);
    int column = 1;
    for (const RecordField& field : RecordFields()) {
        if (field.Kind != FieldKind::Text)
            field.Set(stored.Record, select.Real(column++));
        else if (std::string(field.Name) == "Props")
            stored.Props = select.Text(column++);
        else
            stored.Script = select.Text(column++);
    }
}

void Execute(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw SqlError(sqlite3_errmsg(db));
}

} // namespace

void ResultsStore::Closer::operator()(sqlite3* db) const
{
    sqlite3_close_v2(db);
}

ResultsStore::ResultsStore(const std::filesystem::path& file)
    : m_file(file)
{
    try {
        Open();
        Migrate();
    } catch (const SqlError& error) {
        Fail("cannot be opened", error);
    }
}

ResultsStore::~ResultsStore() = default;

void ResultsStore::Fail(const std::string& what, const std::exception& error) const
{
    throw StoreError("the results database " + m_file.string() + " " + what + ": " + error.what());
}

void ResultsStore::Open()
{
    sqlite3* db = nullptr;
    int status = sqlite3_open_v2(m_file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    m_db.reset(db);
    if (status != SQLITE_OK)
        throw SqlError(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(status));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Reading every page first: a damaged or foreign file fails here, before anything is written.
    SqlStatement check(db, "PRAGMA quick_check");
    while (check.Step()) {
        std::string verdict = check.Text(0);
        if (verdict != "ok")
            throw SqlError("the file is damaged (" + verdict + ")");
    }
}

void ResultsStore::Migrate()
{
    sqlite3* db = m_db.get();
    int version = 0;
    {
        SqlStatement read(db, "PRAGMA user_version");
        if (read.Step())
            version = static_cast<int>(read.Int(0));
    }
    if (version > SchemaVersion)
        throw SqlError("it was written by a newer kolaris (schema " + std::to_string(version)
            + ", this one knows up to " + std::to_string(SchemaVersion) + ")");
    if (version == 0) {
        // A file of ours always has a version; tables without one belong to something else.
        SqlStatement tables(db, "SELECT count(*) FROM sqlite_master");
        bool foreign = tables.Step() && tables.Int(0) != 0;
        if (foreign)
            throw SqlError("it is a database of another program (no schema version)");
    }
    Execute(db, "PRAGMA journal_mode=WAL");
    Execute(db, "PRAGMA foreign_keys=ON");
    for (; version < SchemaVersion; ++version) {
        SqlTransaction step(db);
        Execute(db, Migrations[version]);
        // The version is our own number, not outside input.
        Execute(db, ("PRAGMA user_version = " + std::to_string(version + 1)).c_str());
        step.Commit();
    }
}

std::string ResultsStore::IsoLocalTime(double dateTime)
{
    return DateToStr(dateTime) + "T" + TimeToStr(dateTime);
}

std::int64_t ResultsStore::PatientId(const std::string& name)
{
    SqlStatement(m_db.get(), "INSERT OR IGNORE INTO patients(name) VALUES (?)").Bind(1, name).Run();
    SqlStatement find(m_db.get(), "SELECT id FROM patients WHERE name = ?");
    find.Bind(1, name);
    if (!find.Step())
        throw SqlError("the patient could not be added");
    return find.Int(0);
}

void ResultsStore::SelectPatient(const std::string& name)
{
    try {
        // Taking the patient taken last changes nothing, so nothing is written: every start of
        // a patient's next training would otherwise wait for the disk to flush a write.
        if (LastPatientName() == name)
            return;
        SqlTransaction transaction(m_db.get());
        std::int64_t id = PatientId(name);
        SqlStatement(m_db.get(), "INSERT OR REPLACE INTO host_state(key, value) VALUES ('last_patient', ?)")
            .Bind(1, std::to_string(id))
            .Run();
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
    SqlStatement find(m_db.get(),
        "SELECT p.name FROM host_state s JOIN patients p ON p.id = CAST(s.value AS INTEGER)"
        " WHERE s.key = 'last_patient'");
    return find.Step() ? find.Text(0) : std::string();
}

std::vector<std::string> ResultsStore::Patients() const
{
    try {
        std::vector<std::string> names;
        SqlStatement all(m_db.get(), "SELECT name FROM patients ORDER BY name");
        while (all.Step())
            names.push_back(all.Text(0));
        return names;
    } catch (const SqlError& error) {
        Fail("could not be read", error);
    }
}

void ResultsStore::AddTraining(
    const std::string& patient, const std::string& module, const ReceivedTraining& training)
{
    try {
        SqlTransaction transaction(m_db.get());
        std::int64_t id = PatientId(patient);
        std::string sql = "INSERT INTO trainings(patient_id, module, started" + Columns().Names
            + ") VALUES (?, ?, ?" + Columns().Placeholders + ")";
        SqlStatement insert(m_db.get(), sql.c_str());
        insert.Bind(1, id).Bind(2, module).Bind(3, IsoLocalTime(training.Record.StartTime));
        int index = 4;
        for (const RecordField& field : RecordFields()) {
            if (field.Kind == FieldKind::Text)
                insert.Bind(index++, std::string(field.Name) == "Props" ? training.Props : training.Script);
            else if (field.Kind == FieldKind::Integer)
                insert.Bind(index++, static_cast<std::int64_t>(field.Get(training.Record)));
            else
                insert.Bind(index++, field.Get(training.Record));
        }
        insert.Run();
        SqlStatement(
            m_db.get(), "INSERT OR REPLACE INTO settings(patient_id, module, props) VALUES (?, ?, ?)")
            .Bind(1, id)
            .Bind(2, module)
            .Bind(3, training.Props)
            .Run();
        transaction.Commit();
    } catch (const SqlError& error) {
        Fail("could not take the training", error);
    }
}

std::vector<StoredTraining> ResultsStore::History(const std::string& patient, const std::string& module) const
{
    try {
        SqlStatement select(m_db.get(), TrainingsQuery("started" + Columns().Names, kNewestFirst).c_str());
        select.Bind(1, patient).Bind(2, module);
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
        SqlStatement select(m_db.get(), TrainingsQuery("started" + Columns().Names, kOldestFirst).c_str());
        select.Bind(1, patient).Bind(2, module);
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
        SqlStatement select(m_db.get(), TrainingsQuery(NumberColumns(), kNewestFirst).c_str());
        select.Bind(1, patient).Bind(2, module);
        std::vector<TRN_RESULTS> figures;
        while (select.Step()) {
            TRN_RESULTS& record = figures.emplace_back();
            int column = 0;
            for (const RecordField& field : RecordFields()) {
                if (field.Kind != FieldKind::Text)
                    field.Set(record, select.Real(column++));
            }
        }
        return figures;
    } catch (const SqlError& error) {
        Fail("could not be read", error);
    }
}

std::string ResultsStore::SettingsText(const std::string& patient, const std::string& module) const
{
    try {
        SqlStatement find(m_db.get(),
            "SELECT s.props FROM settings s JOIN patients p ON p.id = s.patient_id"
            " WHERE p.name = ? AND s.module = ?");
        find.Bind(1, patient).Bind(2, module);
        return find.Step() ? find.Text(0) : std::string();
    } catch (const SqlError& error) {
        Fail("could not be read", error);
    }
}
