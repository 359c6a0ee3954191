#include "host/ResultsStore.h"

#include "host/SqlConnection.h"
#include "host/SqlError.h"
#include "host/SqlTransaction.h"

#include <iterator>
#include <set>
#include <string>

namespace {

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
    // 1 -> 2: every training carries its own id, so one handed in twice (from the outbox
    // after a crash) is stored once. Trainings stored before have none.
    "ALTER TABLE trainings ADD COLUMN training_id TEXT;"
    "CREATE UNIQUE INDEX trainings_by_training_id ON trainings(training_id);",
    // 2 -> 3: the training's tasks from the module's journal, each with its sentences, every
    // row of every check (an attempt) and the spelling errors of the attempt. Trainings
    // stored before, and those of a module without a journal, have none.
    "CREATE TABLE tasks ("
    "  id INTEGER PRIMARY KEY,"
    "  training_id INTEGER NOT NULL REFERENCES trainings(id) ON DELETE CASCADE,"
    "  number INTEGER NOT NULL,"
    "  shown REAL NOT NULL,"
    "  level INTEGER NOT NULL,"
    "  set_name TEXT NOT NULL,"
    "  picture INTEGER NOT NULL, caption INTEGER NOT NULL,"
    "  first_letter INTEGER NOT NULL, first_syllable INTEGER NOT NULL,"
    "  given_letters TEXT NOT NULL,"
    "  missing_vowels INTEGER NOT NULL, keyboard TEXT NOT NULL, scramble INTEGER NOT NULL,"
    "  corrections INTEGER NOT NULL, pauses INTEGER NOT NULL, reaction_time INTEGER NOT NULL,"
    "  timed_out INTEGER NOT NULL, spoken_hints INTEGER NOT NULL, verdict TEXT NOT NULL,"
    "  UNIQUE (training_id, number));"
    "CREATE TABLE task_sentences ("
    "  task_id INTEGER NOT NULL REFERENCES tasks(id) ON DELETE CASCADE,"
    "  row INTEGER NOT NULL,"
    "  before TEXT NOT NULL, after TEXT NOT NULL, answer TEXT NOT NULL,"
    "  PRIMARY KEY (task_id, row));"
    "CREATE TABLE attempts ("
    "  id INTEGER PRIMARY KEY,"
    "  task_id INTEGER NOT NULL REFERENCES tasks(id) ON DELETE CASCADE,"
    "  check_number INTEGER NOT NULL,"
    "  row INTEGER NOT NULL,"
    "  at REAL NOT NULL,"
    "  by TEXT NOT NULL,"
    "  cells TEXT NOT NULL,"
    "  typed TEXT NOT NULL,"
    "  correct INTEGER NOT NULL,"
    "  wrong_cells TEXT NOT NULL,"
    "  kind TEXT NOT NULL,"
    "  UNIQUE (task_id, check_number, row));"
    "CREATE TABLE attempt_errors ("
    "  attempt_id INTEGER NOT NULL REFERENCES attempts(id) ON DELETE CASCADE,"
    "  number INTEGER NOT NULL,"
    "  kind TEXT NOT NULL,"
    "  position INTEGER NOT NULL,"
    "  target TEXT NOT NULL,"
    "  typed TEXT NOT NULL,"
    "  PRIMARY KEY (attempt_id, number));",
    // 3 -> 4: the therapist's note of each patient's report, by the report's days.
    "CREATE TABLE report_notes ("
    "  patient_id INTEGER NOT NULL REFERENCES patients(id),"
    "  period TEXT NOT NULL,"
    "  note TEXT NOT NULL,"
    "  PRIMARY KEY (patient_id, period));",
    // 4 -> 5: the patient's own words (one per answer), each with its sentences; level 0
    // means the patient's own set only, the picture is a JPEG file's bytes.
    "CREATE TABLE own_words ("
    "  id INTEGER PRIMARY KEY,"
    "  patient_id INTEGER NOT NULL REFERENCES patients(id),"
    "  answer TEXT NOT NULL,"
    "  caption TEXT NOT NULL,"
    "  level INTEGER NOT NULL,"
    "  picture BLOB,"
    "  shipped_picture TEXT NOT NULL,"
    "  active INTEGER NOT NULL,"
    "  UNIQUE (patient_id, answer));"
    "CREATE TABLE own_word_sentences ("
    "  word_id INTEGER NOT NULL REFERENCES own_words(id) ON DELETE CASCADE,"
    "  row INTEGER NOT NULL,"
    "  sentence TEXT NOT NULL,"
    "  PRIMARY KEY (word_id, row));",
    // 5 -> 6: a task keeps its sentences and an attempt its spelling errors as JSON lists in
    // their own rows. A task's key is its training's and its number together (TaskKey), an
    // attempt's its task's and its place in the task (AttemptKey), so the rows of a training
    // are one run of keys at the end of each table: a training's forty tasks add the pages
    // their rows fill and need no index. The tables of step 3 are renamed here, their rows
    // moved into the new ones (FoldStep3Tasks), and then dropped. The keys' names are given:
    // on a server the old keys keep theirs.
    "ALTER TABLE tasks RENAME TO tasks_step3;"
    "ALTER TABLE attempts RENAME TO attempts_step3;"
    "CREATE TABLE tasks ("
    "  id INTEGER NOT NULL CONSTRAINT tasks_key PRIMARY KEY,"
    "  training_id INTEGER NOT NULL REFERENCES trainings(id) ON DELETE CASCADE,"
    "  number INTEGER NOT NULL,"
    "  shown REAL NOT NULL,"
    "  level INTEGER NOT NULL,"
    "  set_name TEXT NOT NULL,"
    "  sentences TEXT NOT NULL,"
    "  picture INTEGER NOT NULL, caption INTEGER NOT NULL,"
    "  first_letter INTEGER NOT NULL, first_syllable INTEGER NOT NULL,"
    "  given_letters TEXT NOT NULL,"
    "  missing_vowels INTEGER NOT NULL, keyboard TEXT NOT NULL, scramble INTEGER NOT NULL,"
    "  corrections INTEGER NOT NULL, pauses INTEGER NOT NULL, reaction_time INTEGER NOT NULL,"
    "  timed_out INTEGER NOT NULL, spoken_hints INTEGER NOT NULL, verdict TEXT NOT NULL);"
    "CREATE TABLE attempts ("
    "  id INTEGER NOT NULL CONSTRAINT attempts_key PRIMARY KEY,"
    "  task_id INTEGER NOT NULL REFERENCES tasks(id) ON DELETE CASCADE,"
    "  check_number INTEGER NOT NULL,"
    "  row INTEGER NOT NULL,"
    "  at REAL NOT NULL,"
    "  by TEXT NOT NULL,"
    "  cells TEXT NOT NULL,"
    "  typed TEXT NOT NULL,"
    "  correct INTEGER NOT NULL,"
    "  wrong_cells TEXT NOT NULL,"
    "  kind TEXT NOT NULL,"
    "  errors TEXT NOT NULL);",
};

/// The schema whose step moves the rows of the step 3 tables (FoldStep3Tasks).
constexpr int kFoldedTasks = 6;
static_assert(std::size(Migrations) == ResultsStore::SchemaVersion);

/// The tables every version of our schema has; a file with a version but without them
/// belongs to another program.
const std::set<std::string> kOurTables { "patients", "trainings", "settings", "host_state" };

} // namespace

const char* ResultsStore::SchemaStep(int from)
{
    return from >= 0 && from < SchemaVersion ? Migrations[from] : nullptr;
}

int ResultsStore::Recognise() const
{
    // Reading the version and the table names reads the whole schema: a file that is no
    // database, or whose first pages are torn, fails here, before anything is written.
    int version = m_db->SchemaVersion();
    std::set<std::string> tables = m_db->Tables();
    // The server's own bookkeeping table is no sign of another program.
    tables.erase("schema_version");
    if (version > SchemaVersion)
        throw SqlError("it was written by a newer kolaris (schema " + std::to_string(version)
            + ", this one knows up to " + std::to_string(SchemaVersion) + ")");
    // A file of ours always has a version; tables without one belong to something else.
    if (version == 0 && !tables.empty())
        throw SqlError("it is a database of another program (no schema version)");
    for (const std::string& table : kOurTables) {
        if (version > 0 && tables.count(table) == 0)
            throw SqlError("it is a database of another program (schema version " + std::to_string(version)
                + " but no table " + table + ")");
    }
    return version;
}

void ResultsStore::Migrate(int version)
{
    if (version == SchemaVersion)
        return;
    // The version is read again inside the write transaction (on a server, once no other
    // host migrates): another host may have made the schema since, and then there is
    // nothing left to do.
    SqlTransaction steps(*m_db);
    m_db->LockSchema();
    version = Recognise();
    if (version == SchemaVersion)
        return;
    for (; version < SchemaVersion; ++version) {
        m_db->Execute(m_db->SchemaStep(SchemaStep(version)));
        if (version + 1 == kFoldedTasks)
            FoldStep3Tasks();
    }
    m_db->SetSchemaVersion(SchemaVersion);
    steps.Commit();
}
