#pragma once

#include "host/ResultsStore.h"
#include "host/StoredTraining.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct JournalTask;
struct OutboxRecord;
struct ReceivedTraining;
class Outbox;
class ServerCache;
class StoreError;

/// The patient whose trainings the host runs, the results store that keeps them, and the
/// outbox that keeps each finished training the store cannot take, until it can. The
/// outbox is delivered into the store when the session starts and after every training
/// stored. When the store cannot be opened the host goes on without it: the patient is
/// still named, the trainings of this run are still listed and go to the outbox, and
/// Problem() says why.
///
/// With a server, a training session also keeps this workstation's copy of what it needs to
/// train while the server is away (ServerCache, beside the first outbox), refreshed by every
/// read and training the server answers. While the server cannot be reached (Away()), the
/// patients, their settings (those of a training still waiting in the outbox first), own
/// words and newest trainings come from that copy, and the server is tried again only at a
/// training and at each delivery. The patient last chosen is this workstation's own.
class PatientSession {
public:
    /// store: the results database (a file or a server); module: the module's Code, under
    /// which trainings and settings are kept; outboxes: where the outbox may go, the first
    /// that takes a record winning (every one that holds records is delivered), by default
    /// one beside the database file. An empty store means there is no place for one. A
    /// Query session writes nothing of its own (Select only reads). A server that cannot be
    /// reached is tried again at the next training and at each delivery.
    PatientSession(const StoreAddress& store, std::string module,
        std::vector<std::filesystem::path> outboxes = {},
        ResultsStore::Use use = ResultsStore::Use::Training);
    ~PatientSession();
    PatientSession(const PatientSession&) = delete;
    PatientSession& operator=(const PatientSession&) = delete;

    /// The database file (<app-data>/Orvane/Kolaris/kolaris.db), or empty without app data.
    static std::filesystem::path DefaultFile();
    /// Where the outbox goes: beside the database, else in the application-data folder, else
    /// in the next usable folder of $APPDATA → $XDG_DATA_HOME → $HOME/.local/share.
    static std::vector<std::filesystem::path> DefaultOutboxes();

    /// The database could be opened: trainings are kept.
    bool HasStore() const { return m_store != nullptr; }
    /// Where the store is.
    const StoreAddress& Address() const { return m_address; }
    /// The last thing that went wrong with the store (English, naming the file); empty when
    /// nothing has.
    const std::string& Problem() const { return m_problem; }
    /// The store is a server that could not be reached at the last try: what is read comes
    /// from the workstation's copy (a training session's) until it answers again.
    bool Away() const { return m_away; }
    /// When the workstation's copy of the server was last refreshed (the system's local
    /// time); nullopt without a copy or before its first refresh.
    std::optional<double> CopiedAt();
    /// The level the selected patient's newest training ended at, as the workstation's copy
    /// has it; 0 without a copy or a training in it.
    int CopiedLevel();

    /// Selects the patient called name, creating it on first use; an empty name takes the
    /// patient last used (on a server, the one last chosen on this workstation first), or
    /// DefaultPatientName on a new installation. Never waits for another writer: when one
    /// holds the store, or the server is away, the choice is written after the next
    /// training stored or once the server answers. False when the store could not record
    /// the choice for another reason (the patient is selected all the same).
    bool Select(const std::string& name);
    /// The selected patient's name (UTF-8).
    const std::string& Patient() const { return m_patient; }
    /// Every patient by name, the selected one among them.
    std::vector<std::string> Patients();
    /// The store knows a patient called name (false without a store).
    bool Knows(const std::string& name);

    /// The selected patient's last settings text for the module; empty when none. While the
    /// server is away, the copy's, or those of the training waiting in an outbox that ended
    /// last, unless the copy knows of one that ended after it.
    std::string SettingsText();
    /// The therapist's note of the selected patient's report of period; empty when none.
    std::string ReportNote(const std::string& period);
    /// Keeps the note of the selected patient's report of period; false (Problem() says why)
    /// when the store could not.
    bool SetReportNote(const std::string& period, const std::string& note);
    /// The selected patient's own words, active or not; none without a store.
    std::vector<OwnWord> OwnWords();
    /// Keeps the words among the selected patient's own words (a word of an answer the
    /// patient has replaces that one); false (Problem() says why) when the store could not.
    bool SetOwnWords(const std::vector<OwnWord>& words);
    /// Keeps word among the selected patient's own words in place of the word of answer
    /// replaces (the answer may change) in one transaction; false (Problem() says why) when
    /// the store could not.
    bool ReplaceOwnWord(const std::string& replaces, const OwnWord& word);
    /// Takes the selected patient's own word of answer away; false (Problem() says why) when
    /// the store could not.
    bool DeleteOwnWord(const std::string& answer);
    /// The own words of another patient of the store, active or not; none without a store.
    std::vector<OwnWord> OwnWordsOf(const std::string& patient);
    /// Keeps word among another patient's own words (one of its answer replaced); false
    /// (Problem() says why) when the store could not.
    bool GiveOwnWord(const std::string& patient, const OwnWord& word);
    /// The selected patient's trainings, newest first; those of this run still in the
    /// outbox come first. While the server is away: those waiting in the outbox, then the
    /// copy's (the newest ServerCache::KeptTrainings, without texts).
    std::vector<StoredTraining> History();
    /// The records of the selected patient's trainings, newest first, without their texts;
    /// those of this run still in the outbox come first (while the server is away, as
    /// History).
    std::vector<TRN_RESULTS> Figures();
    /// The tasks of one of the selected patient's trainings (as History gives it) in their
    /// order, with their checks and each row's spelling errors; none for a training without
    /// a journal. A training of this run still in the outbox has those of its journal.
    std::vector<JournalTask> Tasks(const StoredTraining& training);
    /// Hands the selected patient's trainings to take one by one, oldest first (this run's
    /// still in the outbox last).
    void EachTraining(const std::function<void(const StoredTraining&)>& take);

    /// Where a training went.
    enum class Kept {
        Stored,   ///< in the store
        Outboxed, ///< in the outbox (OutboxFile()), to be stored at the next chance
        Lost,     ///< neither took it (Problem() says why)
    };
    /// Keeps a training of the selected patient: in the store, whose settings text for the
    /// patient becomes its Props, else in the outbox.
    Kept Keep(const ReceivedTraining& training);
    /// The outbox the last training that went there went to.
    const std::filesystem::path& OutboxFile() const { return m_outboxUsed; }

    /// Moves every outbox's trainings into the store, once each; a server that was away is
    /// tried first (and the copy refreshed when it answers). wait: whether to wait for
    /// another writer (a timer's retry does not). True when none is left waiting.
    bool Deliver(bool wait = true);
    /// Some training waits in an outbox.
    bool Pending() const;
    /// How many trainings meant for this store wait in the outboxes.
    std::size_t Waiting() const;

    /// Trainings of an outbox the store refused for what they hold (a value or a constraint
    /// it will never take, not an outage): moved out of the way into the file beside it
    /// (Outbox::RefusedFile), kept there, never delivered again by themselves, while the
    /// others are stored.
    struct SetAside {
        std::size_t Trainings { 0 };
        std::filesystem::path File; ///< the last file they went to
        std::string Reason;         ///< the store's words for the last of them
    };
    /// What deliveries set aside since the last call (Trainings 0 when nothing), for the window
    /// to tell; each is also named on stderr when it happens.
    SetAside TakeSetAside();

private:
    /// Runs action on the store (not while the server is away); false when it failed.
    bool Guard(const char* what, const std::function<void()>& action);
    /// Notes what failed (a server lost makes the session away).
    void Failed(const StoreError& error, const std::string& what);
    /// Opens the store when it is not open; false when it cannot be (Problem() says why).
    bool OpenStore();
    /// The store open, a server that was away tried again; false when it cannot be reached.
    bool Reach();
    /// Every patient's carry-over into the copy.
    void Refresh();
    /// Delivers one outbox (adding what arrived to arrived, and to the copy); false (Problem()
    /// says why) when it could not.
    bool DeliverOutbox(const Outbox& outbox, bool wait, std::size_t& arrived);
    /// The selected patient's trainings not in the store, oldest first: this run's, and
    /// when outboxes, those of earlier runs waiting in them.
    std::vector<StoredTraining> Aside(bool outboxes) const;
    /// The copy's trainings of the selected patient, newest first.
    std::vector<StoredTraining> Copied();
    /// The outbox's record was meant for this store (or for whichever, from before records
    /// named theirs).
    bool Mine(const OutboxRecord& record) const;
    void Remember(const ReceivedTraining& training);

    StoreAddress m_address;
    std::string m_module;
    ResultsStore::Use m_use { ResultsStore::Use::Training };
    std::vector<std::filesystem::path> m_outboxes;
    std::unique_ptr<ResultsStore> m_store;
    /// The workstation's copy of the server (a server's training session only).
    std::unique_ptr<ServerCache> m_cache;
    bool m_away { false };
    std::string m_patient;
    std::string m_problem;
    std::filesystem::path m_outboxUsed;
    /// The choice of patient is still to be written (another writer held the store).
    bool m_selectPending { false };
    /// The trainings of this run not in the store, oldest first.
    std::vector<StoredTraining> m_unstored;
    /// Their journals by training id.
    std::map<std::string, std::string> m_unstoredJournals;
    /// What deliveries set aside and nobody was told of yet.
    SetAside m_setAside;
};
