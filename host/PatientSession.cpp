/*
 * Keeps the selected patient's trainings flowing into the results store and bridges the times when
 * it cannot take them. Calls on the open store go through Guard, except in Select and in delivery,
 * which handle StoreError themselves. A read that fails falls back to the workstation's copy where
 * there is one, joined with trainings set aside in memory or in an outbox. Keep tries the store
 * first and the outboxes next, and Deliver empties the outboxes later. The shared switch is
 * m_away: OpenStore and Failed set it, Reach and Keep lift it for a new try. Select has to come
 * first, since m_patient starts empty.
 */
#include "host/PatientSession.h"

#include "host/Outbox.h"
#include "host/PatientName.h"
#include "host/ReceivedTraining.h"
#include "host/ServerCache.h"
#include "host/StoreError.h"
#include "host/StoreLateTrainings.h"
#include "host/TaskJournal.h"
#include "host/TerminalText.h"
#include "platform/Paths.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace {

/// A training kept aside from the store, as the history lists it.
StoredTraining AsideTraining(
    const std::string& patient, const std::string& module, const ReceivedTraining& training)
{
    StoredTraining kept { patient, module, ResultsStore::IsoLocalTime(training.Record.StartTime),
        training.Record, training.Script, training.Props };
    // Aside recognises a training it already lists by this id, and Tasks finds its journal by it.
    kept.Id = training.Id;
    return kept;
}

/// When a training ended (its start and working time), which decides whose settings carry over.
double Ended(const TRN_RESULTS& record)
{
    // One started at 1000 with a working time of 600 ends at 1600 and so counts as later than one
    // started at 1200 with 100, which ends at 1300.
    return record.StartTime + record.CzasPracy;
}

} // namespace

PatientSession::PatientSession(const StoreAddress& store, std::string module,
    std::vector<std::filesystem::path> outboxes, ResultsStore::Use use)
    : m_address(store)
    , m_module(std::move(module))
    , m_use(use)
    , m_outboxes(std::move(outboxes))
{
    // Settled before the copy is made, because the copy's file goes into the folder of the first
    // outbox; with no outbox at all there is no copy either.
    if (m_outboxes.empty() && !m_address.File().empty())
        m_outboxes.push_back(m_address.File().parent_path() / Outbox::FileName);
    // A query reads the server as it is now, or not at all.
    if (m_address.Server() && m_use == ResultsStore::Use::Training && !m_outboxes.empty())
        m_cache = std::make_unique<ServerCache>(
            m_outboxes.front().parent_path() / ServerCache::FileName, m_address.Name());
    if (m_address.Empty()) {
        std::string why = AppDataProblem();
        m_problem = "there is no application-data folder for the results database"
            + (why.empty() ? std::string() : " (" + why + ")");
        return;
    }
    if (!OpenStore())
        return;
    // Deliver refreshes the copy again only when something arrived or the server was away, so this
    // call fills it when the outboxes are empty.
    Refresh();
    Deliver();
}

bool PatientSession::OpenStore()
{
    if (m_store)
        return true;
    // A file that could not be opened stays so for the run; a server may come back.
    if (m_address.Empty() || (!m_address.Server() && !m_problem.empty()))
        return false;
    try {
        m_store = std::make_unique<ResultsStore>(m_address, m_use);
        return true;
    } catch (const StoreError& error) {
        // For a file this text, which is never empty, also serves as the mark that opening has
        // failed: the check above then gives up without another try.
        m_problem = std::string(error.what()) + (m_address.Server() ? "" : "; the file is left as it is");
        m_away = error.Lost();
        return false;
    }
}

bool PatientSession::Reach()
{
    if (!m_away)
        return OpenStore();
    // Guard refuses every action while the flag is up, so it has to come down before the server
    // can be asked. If the server still does not answer, OpenStore or the refresh raises it again.
    // A store opened earlier passes OpenStore without any contact, which is why the flag is
    // checked once more after the refresh.
    m_away = false;
    if (!OpenStore())
        return false;
    // The copy's refresh asks the server whether it answers again.
    Refresh();
    if (m_away)
        return false;
    // A choice made during the outage is written now, ahead of the outbox deliveries that Deliver
    // starts after this returns.
    if (m_selectPending)
        Select(m_patient);
    return true;
}

void PatientSession::Refresh()
{
    std::vector<CarryOver> carryOvers;
    // Without a copy the store is not even asked. After a failed read the copy keeps the
    // carry-overs it had, rather than being overwritten with an empty list.
    if (m_cache && Guard("reading the patients", [&] { carryOvers = m_store->CarryOvers(m_module); }))
        m_cache->KeepCarryOvers(m_module, carryOvers);
}

std::optional<double> PatientSession::CopiedAt()
{
    return m_cache ? m_cache->Refreshed() : std::nullopt;
}

int PatientSession::CopiedLevel()
{
    std::optional<CarryOver> carried = m_cache ? m_cache->Carried(m_patient, m_module) : std::nullopt;
    return carried ? carried->Level : 0;
}

// Defined here because the header only declares ServerCache, and unique_ptr needs the complete
// type to delete it.
PatientSession::~PatientSession() = default;

std::filesystem::path PatientSession::DefaultFile()
{
    std::filesystem::path appData = AppDataFolder();
    if (appData.empty())
        return {};
    return appData / "Orvane" / "Kolaris" / "kolaris.db";
}

std::vector<std::filesystem::path> PatientSession::DefaultOutboxes()
{
    std::vector<std::filesystem::path> outboxes;
    for (const std::filesystem::path& folder : DataFolderCandidates()) {
        // Each candidate folder gives two places, the program's own subfolder and then the folder
        // itself, before the next candidate is considered. Keep tries them in this order, while
        // Deliver goes through all of them.
        outboxes.push_back(folder / "Orvane" / "Kolaris" / Outbox::FileName);
        outboxes.push_back(folder / Outbox::FileName);
    }
    return outboxes;
}

// The action may not run at all, so callers give their result variable its fallback value
// beforehand. Only StoreError is caught here; any other exception passes on to the caller.
bool PatientSession::Guard(const char* what, const std::function<void()>& action)
{
    // A server away is not asked again at every read: each try may take its time-out.
    if (!m_store || m_away)
        return false;
    try {
        action();
        return true;
    } catch (const StoreError& error) {
        Failed(error, what);
        return false;
    }
}

void PatientSession::Failed(const StoreError& error, const std::string& what)
{
    m_problem = std::string(error.what()) + " (" + what + ")";
    // Once up, the flag is not lowered by a later error of another kind. A file store never goes
    // away through here, even when the error says the connection was lost.
    m_away = m_away || (error.Lost() && m_address.Server());
}

bool PatientSession::Select(const std::string& name)
{
    std::string chosen = name;
    // The server's last patient is whichever room chose last; a workstation keeps its own.
    if (chosen.empty() && m_cache)
        chosen = m_cache->LastPatient();
    if (chosen.empty())
        Guard("looking up the last patient", [&] { chosen = m_store->LastPatient(); });
    if (chosen.empty())
        chosen = DefaultPatientName;
    // Aside hands out m_unstored without checking whose trainings they are, so the previous
    // patient's would otherwise show under the new name. Records already written to an outbox stay
    // there.
    if (chosen != m_patient)
        m_unstored.clear();
    m_patient = chosen;
    // Cleared before the attempt, as Reach and Keep call this again to write a pending choice; the
    // branches below raise it anew if the choice has to wait once more.
    m_selectPending = false;
    if (m_cache)
        m_cache->KeepLastPatient(m_patient);
    if (m_use == ResultsStore::Use::Query)
        return m_store != nullptr;
    if (!m_store || m_away) {
        // A patient chosen (or new) while the server is away is written once it answers, or
        // arrives with its first training from the outbox.
        m_selectPending = m_away;
        return m_store != nullptr;
    }
    try {
        m_store->SelectPatient(m_patient);
        return true;
    } catch (const StoreError& error) {
        // Another writer holds the store. The patient counts as selected, and Keep writes the
        // choice after the next training it stores.
        if (error.Busy()) {
            m_selectPending = true;
            return true;
        }
        Failed(error, "selecting the patient");
        m_selectPending = m_away;
        return m_away;
    }
}

std::vector<std::string> PatientSession::Patients()
{
    std::vector<std::string> names;
    bool read = Guard("listing the patients", [&] { names = m_store->Patients(); });
    // Only a list the store really gave replaces the copied one; a failed read takes the names
    // from the copy instead.
    if (m_cache && read)
        m_cache->KeepPatients(names);
    else if (m_cache)
        names = m_cache->Patients();
    // A patient chosen while the server is away may be in neither list, so the name is added at
    // the end.
    if (!m_patient.empty() && std::find(names.begin(), names.end(), m_patient) == names.end())
        names.push_back(m_patient);
    return names;
}

bool PatientSession::Knows(const std::string& name)
{
    bool known = false;
    // False can also mean that the question could not be asked, for instance while the server is
    // away.
    Guard("looking up the patient", [&] { known = m_store->HasPatient(name); });
    return known;
}

std::string PatientSession::SettingsText()
{
    std::string text;
    if (Guard("reading the patient's settings", [&] { text = m_store->SettingsText(m_patient, m_module); })) {
        if (m_cache)
            m_cache->KeepSettings(m_patient, m_module, text);
        return text;
    }
    if (!m_cache)
        return text;
    // As the store does: the settings of the training that ended last, a waiting one's unless
    // the copy knows of a training that ended after it.
    std::optional<CarryOver> carried = m_cache->Carried(m_patient, m_module);
    std::vector<StoredTraining> aside = Aside(true);
    // Aside sorts by start, but the settings follow the end: a long training begun earlier can
    // finish after a short one begun later.
    auto last = std::max_element(aside.begin(), aside.end(),
        [](const StoredTraining& a, const StoredTraining& b) { return Ended(a.Record) < Ended(b.Record); });
    if (last == aside.end())
        return carried ? carried->Settings : text;
    std::vector<TRN_RESULTS> copied = m_cache->Figures(m_patient, m_module);
    bool copyNewer = carried && std::any_of(copied.begin(), copied.end(), [&](const TRN_RESULTS& record) {
        return Ended(record) > Ended(last->Record);
    });
    // The comparison above is strict, so on equal ends the waiting training wins. It also wins
    // when the copy holds no figures for this patient, since nothing then shows a later end.
    return copyNewer ? carried->Settings : last->Props;
}

std::string PatientSession::ReportNote(const std::string& period)
{
    std::string note;
    Guard("reading the report's note", [&] { note = m_store->ReportNote(m_patient, period); });
    return note;
}

bool PatientSession::SetReportNote(const std::string& period, const std::string& note)
{
    return Guard("keeping the report's note", [&] { m_store->SetReportNote(m_patient, period, note); });
}

std::vector<OwnWord> PatientSession::OwnWords()
{
    std::vector<OwnWord> words;
    bool read = Guard("reading the own words", [&] { words = m_store->OwnWords(m_patient); });
    if (m_cache && read)
        m_cache->KeepOwnWords(m_patient, words);
    else if (m_cache)
        words = m_cache->OwnWords(m_patient);
    return words;
}

bool PatientSession::SetOwnWords(const std::vector<OwnWord>& words)
{
    // Unlike trainings, words are not queued in an outbox: while the server is away this returns
    // false and the change is not kept. The copy follows at the next OwnWords the store answers.
    return Guard("keeping the own words", [&] { m_store->SetOwnWords(m_patient, words); });
}

std::vector<StoredTraining> PatientSession::Aside(bool outboxes) const
{
    std::vector<StoredTraining> aside = m_unstored;
    // Without the outboxes the list stays in the order Remember added to it, and no file is read.
    if (!outboxes)
        return aside;
    auto theirs = [this](const OutboxRecord& record) {
        return Mine(record) && record.Patient == m_patient && record.Module == m_module;
    };
    for (const std::filesystem::path& file : m_outboxes) {
        for (const OutboxRecord& record : Outbox(file).Records(theirs)) {
            // A training of this run that went to an outbox is both in memory and in the file;
            // comparing ids keeps it from being listed twice.
            bool listed = std::any_of(aside.begin(), aside.end(),
                [&](const StoredTraining& training) { return training.Id == record.Training.Id; });
            if (!listed)
                aside.push_back(AsideTraining(m_patient, m_module, record.Training));
        }
    }
    // Records come file by file, so they are put in order of start here; callers that want the
    // newest first walk the result backwards.
    std::stable_sort(aside.begin(), aside.end(), [](const StoredTraining& a, const StoredTraining& b) {
        return a.Record.StartTime < b.Record.StartTime;
    });
    return aside;
}

std::vector<StoredTraining> PatientSession::Copied()
{
    std::vector<StoredTraining> copied;
    for (const TRN_RESULTS& record : m_cache->Figures(m_patient, m_module))
        copied.push_back({ m_patient, m_module, ResultsStore::IsoLocalTime(record.StartTime), record });
    return copied;
}

bool PatientSession::ReplaceOwnWord(const std::string& replaces, const OwnWord& word)
{
    return Guard("keeping the own word", [&] { m_store->ReplaceOwnWord(m_patient, replaces, word); });
}

bool PatientSession::DeleteOwnWord(const std::string& answer)
{
    return Guard("taking the own word away", [&] { m_store->DeleteOwnWord(m_patient, answer); });
}

std::vector<OwnWord> PatientSession::OwnWordsOf(const std::string& patient)
{
    std::vector<OwnWord> words;
    Guard("reading the own words", [&] { words = m_store->OwnWords(patient); });
    return words;
}

bool PatientSession::GiveOwnWord(const std::string& patient, const OwnWord& word)
{
    return Guard("copying the own word", [&] { m_store->SetOwnWords(patient, { word }); });
}

std::vector<StoredTraining> PatientSession::History()
{
    std::vector<StoredTraining> stored;
    bool read = Guard("reading the history", [&] { stored = m_store->History(m_patient, m_module); });
    bool copied = !read && m_cache;
    // Outboxes of earlier runs are read only when the copy stands in for the store. After a
    // successful read just this run's trainings are added.
    std::vector<StoredTraining> aside = Aside(copied);
    std::vector<StoredTraining> history(aside.rbegin(), aside.rend());
    if (copied)
        stored = Copied();
    history.insert(history.end(), stored.begin(), stored.end());
    return history;
}

std::vector<TRN_RESULTS> PatientSession::Figures()
{
    std::vector<TRN_RESULTS> stored;
    bool read = Guard("reading the history", [&] { stored = m_store->Figures(m_patient, m_module); });
    // History does not update the copy, so its figures depend on this read and on trainings stored
    // or delivered.
    if (m_cache && read)
        m_cache->KeepFigures(m_patient, m_module, stored);
    bool copied = !read && m_cache;
    std::vector<StoredTraining> aside = Aside(copied);
    std::vector<TRN_RESULTS> figures;
    for (auto training = aside.rbegin(); training != aside.rend(); ++training)
        figures.push_back(training->Record);
    if (copied)
        stored = m_cache->Figures(m_patient, m_module);
    figures.insert(figures.end(), stored.begin(), stored.end());
    return figures;
}

void PatientSession::EachTraining(const std::function<void(const StoredTraining&)>& take)
{
    bool read = Guard("reading the history", [&] { m_store->EachTraining(m_patient, m_module, take); });
    bool copied = !read && m_cache;
    if (copied) {
        std::vector<StoredTraining> kept = Copied();
        // Copied gives the newest first, so it is walked backwards to hand them over oldest first.
        std::for_each(kept.rbegin(), kept.rend(), take);
    }
    // The trainings not in the store are the newest.
    std::vector<StoredTraining> aside = Aside(copied);
    std::for_each(aside.begin(), aside.end(), take);
}

void PatientSession::Remember(const ReceivedTraining& training)
{
    m_unstored.push_back(AsideTraining(m_patient, m_module, training));
    // A StoredTraining made by AsideTraining carries no journal, so the text is kept beside it for
    // Tasks to find by id.
    m_unstoredJournals[training.Id] = training.Journal;
}

std::vector<JournalTask> PatientSession::Tasks(const StoredTraining& training)
{
    std::vector<JournalTask> tasks;
    // A key other than 0 points to a training in the store, and its tasks come only from there: if
    // that read fails, the list is empty and no outbox is searched.
    if (training.Key != 0) {
        Guard("reading the training's tasks", [&] { tasks = m_store->Tasks(training.Key); });
        return tasks;
    }
    std::string text;
    if (auto journal = m_unstoredJournals.find(training.Id); journal != m_unstoredJournals.end())
        text = journal->second;
    // One of an earlier run, still waiting in an outbox.
    for (std::size_t n = 0; text.empty() && !training.Id.empty() && n < m_outboxes.size(); ++n) {
        for (const OutboxRecord& record : Outbox(m_outboxes[n]).Records([&](const OutboxRecord& waiting) {
                 return Mine(waiting) && waiting.Training.Id == training.Id;
             }))
            text = record.Training.Journal;
    }
    std::string why;
    if (text.empty())
        return tasks;
    // A journal that cannot be parsed gives an empty list, just like a training without one.
    if (std::optional<TaskJournal> read = ParseTaskJournal(text, why))
        tasks = std::move(read->Tasks);
    return tasks;
}

PatientSession::Kept PatientSession::Keep(const ReceivedTraining& training)
{
    // The training itself asks a server that was away whether it answers again.
    const bool wasAway = m_away;
    // Lowered so that OpenStore and Guard really try the server. If it is still away, one of them
    // raises the flag again and the training goes on to the outboxes.
    m_away = false;
    OpenStore();
    if (Guard("storing the training", [&] { m_store->AddTraining(m_patient, m_module, training); })) {
        if (m_cache)
            m_cache->KeepTraining(m_patient, m_module, training.Record, training.Props);
        if (wasAway)
            Refresh();
        if (m_selectPending)
            Select(m_patient);
        // Its result is not needed: this training is already stored, whatever becomes of the older
        // ones.
        Deliver();
        return Kept::Stored;
    }
    std::string reasons;
    for (const std::filesystem::path& file : m_outboxes) {
        std::string reason;
        // The store's name goes into the record so that Mine can later tell it from one meant for
        // another store. The first outbox that takes it ends the search; each refusal adds its
        // reason to the problem text.
        if (Outbox(file).Append({ m_patient, m_module, training, m_address.Name() }, reason)) {
            m_outboxUsed = file;
            Remember(training);
            return Kept::Outboxed;
        }
        reasons += "; the outbox " + file.string() + " cannot be written: " + reason;
    }
    if (m_outboxes.empty())
        reasons = "; there is no folder for the outbox either";
    m_problem += reasons;
    Remember(training);
    return Kept::Lost;
}

bool PatientSession::Mine(const OutboxRecord& record) const
{
    return record.Store.empty() || record.Store == m_address.Name();
}

std::size_t PatientSession::Waiting() const
{
    std::size_t waiting = 0;
    for (const std::filesystem::path& file : m_outboxes)
        waiting += Outbox(file).Count([this](const OutboxRecord& record) { return Mine(record); });
    return waiting;
}

bool PatientSession::Pending() const
{
    // Asks each outbox without the Mine filter that Waiting applies, so the two need not agree
    // when a folder is shared with another store.
    return std::any_of(m_outboxes.begin(), m_outboxes.end(),
        [](const std::filesystem::path& file) { return Outbox(file).Pending(); });
}

// Needs an open store, as the callback dereferences m_store; Deliver makes sure of that through
// Reach. Trainings the store refuses do not make the delivery fail: the callback returns them to
// the outbox to be set aside, and the result is still true.
bool PatientSession::DeliverOutbox(const Outbox& outbox, bool wait, std::size_t& arrived)
{
    Outbox::Delivery done;
    std::string reason;
    std::vector<OutboxRecord> taken;
    try {
        // An outbox in a folder another setup shares holds only what was meant for it.
        bool delivered = outbox.DeliverSettingAside([&](const OutboxRecord& record) { return Mine(record); },
            [&](const std::vector<OutboxRecord>& records) {
                std::vector<Outbox::Refusal> refused = StoreLateTrainings(*m_store, records, wait);
                for (const OutboxRecord& record : records) {
                    // Whatever the store did not refuse is noted here, so that the copy can take
                    // it once the whole delivery has succeeded.
                    if (std::none_of(refused.begin(), refused.end(),
                            [&](const Outbox::Refusal& r) { return r.TrainingId == record.Training.Id; }))
                        taken.push_back(record);
                }
                for (const Outbox::Refusal& refusal : refused)
                    m_setAside.Reason = refusal.Reason;
                return refused;
            },
            done, reason);
        if (!delivered) {
            m_problem = "the outbox " + outbox.File().string() + " cannot be delivered: " + reason;
            return false;
        }
    } catch (const StoreError& error) {
        // An outage during delivery ends up here and marks the session as away.
        Failed(error, "delivering the outbox " + outbox.File().string());
        return false;
    }
    arrived += done.Records;
    if (done.Refused > 0) {
        m_setAside.Trainings += done.Refused;
        m_setAside.File = outbox.RefusedFile();
        std::cerr << "kolaris: the results store refused " << done.Refused << " training(s) of the outbox for "
                  << "what they hold (" << TerminalText(m_setAside.Reason) << "); they are kept in "
                  << TerminalText(m_setAside.File.string()) << ", and the others were stored\n";
    }
    // They are among their patients' newest trainings now.
    for (const OutboxRecord& record : m_cache ? taken : std::vector<OutboxRecord> {})
        m_cache->KeepTraining(record.Patient, record.Module, record.Training.Record, record.Training.Props);
    return true;
}

PatientSession::SetAside PatientSession::TakeSetAside()
{
    // Emptied as it is handed over, so each set-aside training is reported to the caller once.
    return std::exchange(m_setAside, {});
}

bool PatientSession::Deliver(bool wait)
{
    // Even with the store out of reach the answer is true if the outboxes hold nothing.
    if (!Reach())
        return !Pending();
    bool allDelivered = true;
    std::size_t arrived = 0;
    for (const std::filesystem::path& file : m_outboxes) {
        Outbox outbox(file);
        // The call stands to the left of &&, so an outbox that fails does not keep the following
        // ones from being tried, yet the result stays false.
        if (outbox.Pending())
            allDelivered = DeliverOutbox(outbox, wait, arrived) && allDelivered;
    }
    // The settings the server keeps of those patients may be newer than what arrived.
    if (arrived > 0)
        Refresh();
    // What this run kept aside is in the store now, and shows from there.
    if (allDelivered)
        m_unstored.clear();
    return allDelivered;
}
