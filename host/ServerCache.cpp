/*
 * Keeps copies of servers' patients, carry-overs, training figures and own words in one SQLite
 * file, each row marked with its store. The Keep methods other than KeepTraining pass a callback
 * to Write, and the getters pass one to Read; both first flush the trainings held in memory, then
 * get the connection from Open, which opens the file on first use. Write runs its callback in one
 * transaction, so a delete followed by inserts lands whole or not at all. KeepTraining only
 * queues, and Flush sends the queue through Write. An SqlError ends in Note and a false result,
 * not in the caller.
 */
#include "host/ServerCache.h"

#include "host/RecordFields.h"
#include "host/SqlTransaction.h"
#include "host/SqliteConnection.h"
#include "host/TerminalText.h"
#include "toolkit/DateTime.h"

#include <nlohmann/json.hpp>

#include <sqlite3.h>

#include <iostream>

namespace {

// Stored in the file and compared by OpenFile. There is no migration: a file with another number
// is deleted and built again, so a change to kSchema needs a new number here.
constexpr int kCacheVersion = 1;
/// How many trainings stored on the server are held before they are written into the copy.
constexpr std::size_t kHeldTrainings = 64;
/// Hosts of one workstation share the file; a write of the copy waits this long for another.
constexpr int kWaitMs = 2000;

// Every key starts with store, which keeps servers apart in the shared tables. A carry_overs row
// has two halves, settings and level, that can be written separately. The trainings table has no
// key of its own, so inserting a training twice gives two rows; its rowid serves to order rows
// with equal start times.
constexpr const char* kSchema
    = "CREATE TABLE refreshes ("
      "  store TEXT PRIMARY KEY,"
      "  refreshed REAL NOT NULL);"
      "CREATE TABLE workstation ("
      "  store TEXT PRIMARY KEY,"
      "  last_patient TEXT NOT NULL);"
      "CREATE TABLE patients ("
      "  store TEXT NOT NULL,"
      "  name TEXT NOT NULL,"
      "  PRIMARY KEY (store, name));"
      "CREATE TABLE carry_overs ("
      "  store TEXT NOT NULL,"
      "  patient TEXT NOT NULL,"
      "  module TEXT NOT NULL,"
      "  settings TEXT NOT NULL,"
      "  level INTEGER NOT NULL,"
      "  PRIMARY KEY (store, patient, module));"
      "CREATE TABLE trainings ("
      "  store TEXT NOT NULL,"
      "  patient TEXT NOT NULL,"
      "  module TEXT NOT NULL,"
      "  started REAL NOT NULL,"
      "  figures TEXT NOT NULL);"
      "CREATE INDEX trainings_by_patient ON trainings(store, patient, module, started);"
      "CREATE TABLE own_words ("
      "  store TEXT NOT NULL,"
      "  patient TEXT NOT NULL,"
      "  position INTEGER NOT NULL,"
      "  answer TEXT NOT NULL,"
      "  caption TEXT NOT NULL,"
      "  level INTEGER NOT NULL,"
      "  sentences TEXT NOT NULL,"
      "  picture BLOB NOT NULL,"
      "  shipped_picture TEXT NOT NULL,"
      "  active INTEGER NOT NULL,"
      "  PRIMARY KEY (store, patient, position));";

/// The record's number fields by name, as JSON.
std::string FiguresText(const TRN_RESULTS& record)
{
    // Text fields are left out, so a record read back has only its numbers. A NaN or infinity is
    // dumped as null, which FiguresRecord skips, leaving that field at zero.
    nlohmann::json figures = nlohmann::json::object();
    for (const RecordField& field : RecordFields()) {
        if (field.Kind != FieldKind::Text)
            figures[field.Name] = field.Get(record);
    }
    return figures.dump();
}

// Fields are matched by name, so a name missing from the text stays zero and an unknown one is
// ignored. Text that is not a JSON object gives a zeroed record.
TRN_RESULTS FiguresRecord(const std::string& text)
{
    TRN_RESULTS record {};
    // The false turns off parse exceptions: bad text becomes a discarded value, which is_object()
    // then rejects.
    nlohmann::json figures = nlohmann::json::parse(text, nullptr, false);
    if (!figures.is_object())
        return record;
    for (const RecordField& field : RecordFields()) {
        auto value = figures.find(field.Name);
        if (field.Kind != FieldKind::Text && value != figures.end() && value->is_number())
            field.Set(record, value->get<double>());
    }
    return record;
}

constexpr const char* kAddFigures
    = "INSERT INTO trainings(store, patient, module, started, figures) VALUES (?, ?, ?, ?, ?)";

/// The patient joins the list (a patient chosen or trained here is one the copy knows).
void AddPatient(SqlConnection& db, const std::string& store, const std::string& patient)
{
    db.Prepare("INSERT INTO patients(store, name) VALUES (?, ?) ON CONFLICT DO NOTHING")
        ->Bind(1, store)
        .Bind(2, patient)
        .Run();
}

/// The patient's level for module, the settings kept as they are (empty for a new row).
void SetLevel(SqlConnection& db, const std::string& store, const std::string& patient,
    const std::string& module, int level)
{
    db.Prepare("INSERT INTO carry_overs(store, patient, module, settings, level) VALUES (?1, ?2, ?3, '', ?4)"
               " ON CONFLICT(store, patient, module) DO UPDATE SET level = excluded.level")
        ->Bind(1, store)
        .Bind(2, patient)
        .Bind(3, module)
        .Bind(4, std::int64_t { level })
        .Run();
}

// The counterpart of SetLevel: a new row starts at level 0, while an existing row keeps its level.
// Settings saved for a patient at level 4 leave the 4 in place.
void SetSettings(SqlConnection& db, const std::string& store, const std::string& patient,
    const std::string& module, const std::string& settings)
{
    db.Prepare("INSERT INTO carry_overs(store, patient, module, settings, level) VALUES (?1, ?2, ?3, ?4, 0)"
               " ON CONFLICT(store, patient, module) DO UPDATE SET settings = excluded.settings")
        ->Bind(1, store)
        .Bind(2, patient)
        .Bind(3, module)
        .Bind(4, settings)
        .Run();
}

/// Runs add (kAddFigures) for one training's figures.
void AddFigures(SqlStatement& add, const std::string& store, const std::string& patient,
    const std::string& module, double started, const std::string& figures)
{
    add.Bind(1, store).Bind(2, patient).Bind(3, module).Bind(4, started).Bind(5, figures).Run();
    // Makes the prepared statement ready to be bound and run for the next training.
    add.Reset();
}

} // namespace

ServerCache::ServerCache(std::filesystem::path file, std::string store)
    : m_file(std::move(file))
    , m_store(std::move(store))
{
}

ServerCache::~ServerCache()
{
    // Runs while the connection and the path are still alive, since members are destroyed after
    // this body. A database error here ends in Note and does not leave the destructor.
    Flush();
}

void ServerCache::Note(const std::string& problem)
{
    // Said once a run: a copy that cannot be kept costs nothing but the copy.
    if (m_problem.empty())
        std::cerr << "kolaris: " << TerminalText(problem) << "\n";
    // Replaced by each new problem but not cleared by a later success, so Problem() can be
    // non-empty while the copy works.
    m_problem = problem;
}

// Returns true for a current or newly made copy and false for a database of another kind or
// version; SQLite's own failures come out as SqlError. Open treats both failures alike, except for
// a busy file.
bool ServerCache::OpenFile()
{
    m_db = std::make_unique<SqliteConnection>(m_file, true, kWaitMs);
    // A copy may lose its last writes in a power cut; it is made again from the server.
    m_db->Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // The version check, the tables and the version number share one transaction, so tables are
    // not committed without their number. Such a file would look foreign at the next opening.
    SqlTransaction transaction(*m_db);
    int version = m_db->SchemaVersion();
    if (version == kCacheVersion) {
        transaction.Commit();
        return true;
    }
    // A new SQLite file has version 0 and no tables. Version 0 with tables, or any other number,
    // belongs to something else.
    if (version != 0 || !m_db->Tables().empty())
        return false;
    m_db->Execute(kSchema);
    m_db->SetSchemaVersion(kCacheVersion);
    transaction.Commit();
    return true;
}

// Tries at most twice: a first failure deletes the file and the second attempt makes it anew.
// Success is remembered in m_db and final failure in m_failed, while a busy file sets neither.
SqlConnection* ServerCache::Open()
{
    if (m_db || m_failed)
        return m_db.get();
    const std::string copy = "the server's copy " + m_file.string();
    std::string unread;
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string why = "it is of another kind";
        try {
            if (OpenFile()) {
                if (!unread.empty())
                    Note(copy + " could not be read (" + unread + "); it was made anew");
                return m_db.get();
            }
        } catch (const SqlError& error) {
            why = error.what();
            // Another host of the workstation holds it: the next use tries again.
            if ((error.Code & 0xff) == SQLITE_BUSY) {
                // The mask reduces an extended result code to its primary one:
                // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY. Returning here
                // also keeps a file that another host is using from being deleted below.
                m_db.reset();
                Note(copy + " cannot be opened now: " + why);
                return nullptr;
            }
        }
        // The connection has to be closed before its files are removed.
        m_db.reset();
        if (attempt == 1) {
            Note(copy + " cannot be opened: " + why);
            break;
        }
        // Only a copy: what cannot be read as ours is made again from the server.
        unread = why;
        // With an error code, remove does not throw when a file is absent or locked; if the old
        // file stays, the second attempt fails on it and gives up. The write-ahead log and its
        // index go too, so that no old log lies beside a new database. This drops the copies of
        // all servers in the file.
        std::error_code ignored;
        for (const char* suffix : { "", "-wal", "-shm" })
            std::filesystem::remove(m_file.string() + suffix, ignored);
    }
    m_failed = true;
    return nullptr;
}

bool ServerCache::Write(const char* what, bool refreshed, const std::function<void(SqlConnection&)>& write)
{
    // Trainings held earlier go in first, so this write, being newer, has the last word. When
    // Flush itself is the caller the queue is already empty, and this returns at once.
    Flush();
    SqlConnection* db = Open();
    if (db == nullptr)
        return false;
    try {
        // An SqlError thrown before Commit leaves the scope with the transaction uncommitted, so
        // the callback's deletes do not stand without its inserts.
        SqlTransaction transaction(*db);
        write(*db);
        // Stamped inside the same transaction, so the time moves only together with the data it
        // describes.
        if (refreshed)
            db->Prepare("INSERT INTO refreshes(store, refreshed) VALUES (?, ?)"
                        " ON CONFLICT(store) DO UPDATE SET refreshed = excluded.refreshed")
                ->Bind(1, m_store)
                .Bind(2, SystemNow())
                .Run();
        transaction.Commit();
        return true;
    } catch (const SqlError& error) {
        Note("the server's copy " + m_file.string() + " could not keep " + what + ": " + error.what());
        return false;
    }
}

bool ServerCache::Read(const char* what, const std::function<void(SqlConnection&)>& read)
{
    // Makes held trainings visible to the query. Its result is not checked: if they cannot be
    // written, the read still goes on with what the file has.
    Flush();
    SqlConnection* db = Open();
    if (db == nullptr)
        return false;
    try {
        read(*db);
        return true;
    } catch (const SqlError& error) {
        Note("the server's copy " + m_file.string() + " could not give " + what + ": " + error.what());
        return false;
    }
}

// The patient list is replaced for the whole store, but carry-overs only for this module, so those
// of other modules stay, even for patients no longer listed.
bool ServerCache::KeepCarryOvers(const std::string& module, const std::vector<CarryOver>& carryOvers)
{
    return Write("the patients", true, [&](SqlConnection& db) {
        db.Prepare("DELETE FROM patients WHERE store = ?")->Bind(1, m_store).Run();
        db.Prepare("DELETE FROM carry_overs WHERE store = ? AND module = ?")
            ->Bind(1, m_store)
            .Bind(2, module)
            .Run();
        // A plain INSERT is enough because the delete above cleared these keys. A patient given
        // twice would break the primary key, whereas AddPatient accepts repeats.
        auto insert = db.Prepare("INSERT INTO carry_overs(store, patient, module, settings, level)"
                                 " VALUES (?, ?, ?, ?, ?)");
        for (const CarryOver& carried : carryOvers) {
            AddPatient(db, m_store, carried.Patient);
            insert->Bind(1, m_store)
                .Bind(2, carried.Patient)
                .Bind(3, module)
                .Bind(4, carried.Settings)
                .Bind(5, std::int64_t { carried.Level })
                .Run();
            insert->Reset();
        }
    });
}

// Replaces the list in one transaction; an empty names leaves the store without patients, and a
// repeated name is stored once.
bool ServerCache::KeepPatients(const std::vector<std::string>& names)
{
    return Write("the patients", true, [&](SqlConnection& db) {
        db.Prepare("DELETE FROM patients WHERE store = ?")->Bind(1, m_store).Run();
        for (const std::string& name : names)
            AddPatient(db, m_store, name);
    });
}

bool ServerCache::KeepSettings(
    const std::string& patient, const std::string& module, const std::string& settings)
{
    return Write("the settings", true,
        [&](SqlConnection& db) { SetSettings(db, m_store, patient, module, settings); });
}

bool ServerCache::KeepFigures(
    const std::string& patient, const std::string& module, const std::vector<TRN_RESULTS>& figures)
{
    std::vector<std::string> texts;
    // The input is newest first, so stopping at KeptTrainings drops the oldest.
    for (std::size_t n = 0; n < figures.size() && n < KeptTrainings; ++n)
        texts.push_back(FiguresText(figures[n]));
    // The window reads the history after every choice and training: the same is not written again.
    const std::pair<std::string, std::string> key { patient, module };
    if (auto kept = m_figuresKept.find(key); kept != m_figuresKept.end() && kept->second == texts)
        return true;
    // Write flushes held trainings before the delete below, so one that the server's history
    // already includes is replaced with the rest. Flushed afterwards, it would appear twice.
    bool written = Write("the history", true, [&](SqlConnection& db) {
        db.Prepare("DELETE FROM trainings WHERE store = ? AND patient = ? AND module = ?")
            ->Bind(1, m_store)
            .Bind(2, patient)
            .Bind(3, module)
            .Run();
        auto add = db.Prepare(kAddFigures);
        for (std::size_t n = 0; n < texts.size(); ++n)
            AddFigures(*add, m_store, patient, module, figures[n].StartTime, texts[n]);
        // An empty history resets the level to 0; otherwise the first record, the newest, gives
        // it. The settings half of the row is untouched.
        SetLevel(db, m_store, patient, module, figures.empty() ? 0 : figures.front().LevelStop);
    });
    // Remembered only after a successful commit, so a failed write is tried again at the next call
    // with the same figures.
    if (written)
        m_figuresKept[key] = std::move(texts);
    return written;
}

bool ServerCache::KeepTraining(const std::string& patient, const std::string& module,
    const TRN_RESULTS& record, const std::string& settings)
{
    // Kept with the next use of the copy, or when it closes: a training's store on the
    // server waits for no file of the workstation.
    m_trainings.push_back({ patient, module, record, settings });
    // True below the limit means held, not yet written. With a limit of 64, the 63rd training
    // returns true at once and the 64th returns the outcome of writing them all.
    return m_trainings.size() < kHeldTrainings || Flush();
}

bool ServerCache::Flush()
{
    if (m_trainings.empty())
        return true;
    // The queue is moved out before Write is called, because Write calls Flush again and a full
    // queue would recurse without end. The local vector also owns the records that the pointers in
    // newest refer to.
    std::vector<HeldTraining> held = std::move(m_trainings);
    m_trainings.clear();
    return Write("the trainings", true, [&](SqlConnection& db) {
        // Each training's figures; the carry-over is the newest's of its patient and module.
        std::map<std::pair<std::string, std::string>, const HeldTraining*> newest;
        auto add = db.Prepare(kAddFigures);
        for (const HeldTraining& training : held) {
            AddFigures(*add, m_store, training.Patient, training.Module, training.Record.StartTime,
                FiguresText(training.Record));
            // Later entries overwrite earlier ones, so newest means last handed to KeepTraining,
            // not latest StartTime.
            newest[{ training.Patient, training.Module }] = &training;
        }
        // OFFSET skips the KeptTrainings newest rows and LIMIT -1 takes all the rest: of 25 rows
        // the 5 oldest are deleted. With equal start times the row inserted later counts as newer.
        auto trim = db.Prepare("DELETE FROM trainings WHERE rowid IN (SELECT rowid FROM trainings"
                               " WHERE store = ?1 AND patient = ?2 AND module = ?3"
                               " ORDER BY started DESC, rowid DESC LIMIT -1 OFFSET ?4)");
        for (const auto& [key, training] : newest) {
            const auto& [patient, module] = key;
            AddPatient(db, m_store, patient);
            SetSettings(db, m_store, patient, module, training->Settings);
            SetLevel(db, m_store, patient, module, training->Record.LevelStop);
            trim->Bind(1, m_store)
                .Bind(2, patient)
                .Bind(3, module)
                .Bind(4, static_cast<std::int64_t>(KeptTrainings))
                .Run();
            trim->Reset();
            // The table no longer matches the remembered texts. Left in place, the entry could
            // make KeepFigures skip a write that is needed.
            m_figuresKept.erase(key);
        }
    });
}

// Replaces all of the patient's words; an empty list leaves none.
bool ServerCache::KeepOwnWords(const std::string& patient, const std::vector<OwnWord>& words)
{
    return Write("the own words", true, [&](SqlConnection& db) {
        db.Prepare("DELETE FROM own_words WHERE store = ? AND patient = ?")
            ->Bind(1, m_store)
            .Bind(2, patient)
            .Run();
        auto insert = db.Prepare(
            "INSERT INTO own_words(store, patient, position, answer, caption, level,"
            " sentences, picture, shipped_picture, active) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // The index becomes position, which OwnWords sorts by, so the order survives. The
        // sentences share one column as a JSON array, and the picture is bound as a blob because
        // it is binary data.
        for (std::size_t n = 0; n < words.size(); ++n) {
            const OwnWord& word = words[n];
            insert->Bind(1, m_store)
                .Bind(2, patient)
                .Bind(3, static_cast<std::int64_t>(n))
                .Bind(4, word.Answer)
                .Bind(5, word.Caption)
                .Bind(6, std::int64_t { word.Level })
                .Bind(7, nlohmann::json(word.Sentences).dump())
                .BindBlob(8, word.Picture)
                .Bind(9, word.ShippedPicture)
                .Bind(10, std::int64_t { word.Active })
                .Run();
            insert->Reset();
        }
    });
}

bool ServerCache::KeepLastPatient(const std::string& name)
{
    // The choice is made on this workstation and not taken from the server, so the refresh time is
    // left alone. The name joins the list until the next full replacement of it.
    return Write("the patient chosen", false, [&](SqlConnection& db) {
        AddPatient(db, m_store, name);
        db.Prepare("INSERT INTO workstation(store, last_patient) VALUES (?, ?)"
                   " ON CONFLICT(store) DO UPDATE SET last_patient = excluded.last_patient")
            ->Bind(1, m_store)
            .Bind(2, name)
            .Run();
    });
}

// An empty result can also mean that the read failed; Problem() tells. Names sort by SQLite's
// default byte order, so "Z" comes before "a".
std::vector<std::string> ServerCache::Patients()
{
    std::vector<std::string> names;
    Read("the patients", [&](SqlConnection& db) {
        auto select = db.Prepare("SELECT name FROM patients WHERE store = ? ORDER BY name");
        select->Bind(1, m_store);
        while (select->Step())
            names.push_back(select->Text(0));
    });
    return names;
}

// The primary key allows one row at most, so a single Step is enough. A row made by only one of
// SetLevel and SetSettings comes back with empty settings or level 0, not as nullopt.
std::optional<CarryOver> ServerCache::Carried(const std::string& patient, const std::string& module)
{
    std::optional<CarryOver> carried;
    Read("the settings", [&](SqlConnection& db) {
        auto select = db.Prepare(
            "SELECT settings, level FROM carry_overs WHERE store = ? AND patient = ? AND module = ?");
        if (select->Bind(1, m_store).Bind(2, patient).Bind(3, module).Step())
            carried = CarryOver { patient, select->Text(0), static_cast<int>(select->Int(1)) };
    });
    return carried;
}

// Needs no LIMIT, since KeepFigures caps what it writes and Flush trims after adding.
std::vector<TRN_RESULTS> ServerCache::Figures(const std::string& patient, const std::string& module)
{
    std::vector<TRN_RESULTS> figures;
    Read("the history", [&](SqlConnection& db) {
        auto select
            = db.Prepare("SELECT figures FROM trainings WHERE store = ? AND patient = ? AND module = ?"
                         " ORDER BY started DESC, rowid DESC");
        select->Bind(1, m_store).Bind(2, patient).Bind(3, module);
        while (select->Step())
            figures.push_back(FiguresRecord(select->Text(0)));
    });
    return figures;
}

std::vector<OwnWord> ServerCache::OwnWords(const std::string& patient)
{
    std::vector<OwnWord> words;
    Read("the own words", [&](SqlConnection& db) {
        auto select = db.Prepare("SELECT answer, caption, level, sentences, picture, shipped_picture, active"
                                 " FROM own_words WHERE store = ? AND patient = ? ORDER BY position");
        select->Bind(1, m_store).Bind(2, patient);
        while (select->Step()) {
            OwnWord& word = words.emplace_back();
            word.Answer = select->Text(0);
            word.Caption = select->Text(1);
            word.Level = static_cast<int>(select->Int(2));
            // Unreadable text or anything but an array is looped over as an empty array, so the
            // word comes back without sentences instead of failing the read.
            nlohmann::json sentences = nlohmann::json::parse(select->Text(3), nullptr, false);
            for (const nlohmann::json& sentence :
                sentences.is_array() ? sentences : nlohmann::json::array()) {
                if (sentence.is_string())
                    word.Sentences.push_back(sentence.get<std::string>());
            }
            word.Picture = select->Text(4);
            word.ShippedPicture = select->Text(5);
            word.Active = select->Int(6) != 0;
        }
    });
    return words;
}

std::string ServerCache::LastPatient()
{
    std::string name;
    Read("the patient chosen", [&](SqlConnection& db) {
        auto select = db.Prepare("SELECT last_patient FROM workstation WHERE store = ?");
        if (select->Bind(1, m_store).Step())
            name = select->Text(0);
    });
    return name;
}

// One time per store covers every kind of data. Trainings still held are flushed by Read first,
// and that write sets the time this returns.
std::optional<double> ServerCache::Refreshed()
{
    std::optional<double> refreshed;
    Read("the time of its refresh", [&](SqlConnection& db) {
        auto select = db.Prepare("SELECT refreshed FROM refreshes WHERE store = ?");
        if (select->Bind(1, m_store).Step())
            refreshed = select->Real(0);
    });
    return refreshed;
}
