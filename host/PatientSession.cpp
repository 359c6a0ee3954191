#include "host/PatientSession.h"

#include "host/Outbox.h"
#include "host/PatientName.h"
#include "host/ReceivedTraining.h"
#include "host/StoreError.h"
#include "host/TaskJournal.h"
#include "platform/Paths.h"

#include <algorithm>

PatientSession::PatientSession(const StoreAddress& store, std::string module,
    std::vector<std::filesystem::path> outboxes, ResultsStore::Use use)
    : m_address(store)
    , m_module(std::move(module))
    , m_use(use)
    , m_outboxes(std::move(outboxes))
{
    if (m_outboxes.empty() && !m_address.File().empty())
        m_outboxes.push_back(m_address.File().parent_path() / Outbox::FileName);
    if (m_address.Empty()) {
        std::string why = AppDataProblem();
        m_problem = "there is no application-data folder for the results database"
            + (why.empty() ? std::string() : " (" + why + ")");
        return;
    }
    if (OpenStore())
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
        m_problem = std::string(error.what()) + (m_address.Server() ? "" : "; the file is left as it is");
        return false;
    }
}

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
        outboxes.push_back(folder / "Orvane" / "Kolaris" / Outbox::FileName);
        outboxes.push_back(folder / Outbox::FileName);
    }
    return outboxes;
}

bool PatientSession::Guard(const char* what, const std::function<void()>& action)
{
    if (!m_store)
        return false;
    try {
        action();
        return true;
    } catch (const StoreError& error) {
        m_problem = std::string(error.what()) + " (" + what + ")";
        return false;
    }
}

bool PatientSession::Select(const std::string& name)
{
    std::string chosen = name;
    if (chosen.empty())
        Guard("looking up the last patient", [&] { chosen = m_store->LastPatient(); });
    if (chosen.empty())
        chosen = DefaultPatientName;
    if (chosen != m_patient)
        m_unstored.clear();
    m_patient = chosen;
    m_selectPending = false;
    if (!m_store || m_use == ResultsStore::Use::Query)
        return m_store != nullptr;
    try {
        m_store->SelectPatient(m_patient);
        return true;
    } catch (const StoreError& error) {
        if (error.Busy()) {
            m_selectPending = true;
            return true;
        }
        m_problem = std::string(error.what()) + " (selecting the patient)";
        return false;
    }
}

std::vector<std::string> PatientSession::Patients()
{
    std::vector<std::string> names;
    Guard("listing the patients", [&] { names = m_store->Patients(); });
    if (!m_patient.empty() && std::find(names.begin(), names.end(), m_patient) == names.end())
        names.push_back(m_patient);
    return names;
}

bool PatientSession::Knows(const std::string& name)
{
    bool known = false;
    Guard("looking up the patient", [&] { known = m_store->HasPatient(name); });
    return known;
}

std::string PatientSession::SettingsText()
{
    std::string text;
    Guard("reading the patient's settings", [&] { text = m_store->SettingsText(m_patient, m_module); });
    return text;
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
    Guard("reading the own words", [&] { words = m_store->OwnWords(m_patient); });
    return words;
}

bool PatientSession::SetOwnWords(const std::vector<OwnWord>& words)
{
    return Guard("keeping the own words", [&] { m_store->SetOwnWords(m_patient, words); });
}

std::vector<StoredTraining> PatientSession::History()
{
    std::vector<StoredTraining> history(m_unstored.rbegin(), m_unstored.rend());
    std::vector<StoredTraining> stored;
    Guard("reading the history", [&] { stored = m_store->History(m_patient, m_module); });
    history.insert(history.end(), stored.begin(), stored.end());
    return history;
}

std::vector<TRN_RESULTS> PatientSession::Figures()
{
    std::vector<TRN_RESULTS> figures;
    for (auto training = m_unstored.rbegin(); training != m_unstored.rend(); ++training)
        figures.push_back(training->Record);
    std::vector<TRN_RESULTS> stored;
    Guard("reading the history", [&] { stored = m_store->Figures(m_patient, m_module); });
    figures.insert(figures.end(), stored.begin(), stored.end());
    return figures;
}

void PatientSession::EachTraining(const std::function<void(const StoredTraining&)>& take)
{
    Guard("reading the history", [&] { m_store->EachTraining(m_patient, m_module, take); });
    // This run's trainings not in the store are the newest.
    std::for_each(m_unstored.begin(), m_unstored.end(), take);
}

void PatientSession::Remember(const ReceivedTraining& training)
{
    StoredTraining& kept = m_unstored.emplace_back();
    kept = { m_patient, m_module, ResultsStore::IsoLocalTime(training.Record.StartTime), training.Record,
        training.Script, training.Props };
    kept.Id = training.Id;
    m_unstoredJournals[training.Id] = training.Journal;
}

std::vector<JournalTask> PatientSession::Tasks(const StoredTraining& training)
{
    std::vector<JournalTask> tasks;
    if (training.Key != 0) {
        Guard("reading the training's tasks", [&] { tasks = m_store->Tasks(training.Key); });
        return tasks;
    }
    auto journal = m_unstoredJournals.find(training.Id);
    if (journal == m_unstoredJournals.end() || journal->second.empty())
        return tasks;
    std::string why;
    if (std::optional<TaskJournal> read = ParseTaskJournal(journal->second, why))
        tasks = std::move(read->Tasks);
    return tasks;
}

PatientSession::Kept PatientSession::Keep(const ReceivedTraining& training)
{
    OpenStore();
    if (Guard("storing the training", [&] { m_store->AddTraining(m_patient, m_module, training); })) {
        if (m_selectPending)
            Select(m_patient);
        Deliver();
        return Kept::Stored;
    }
    std::string reasons;
    for (const std::filesystem::path& file : m_outboxes) {
        std::string reason;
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
    return std::any_of(m_outboxes.begin(), m_outboxes.end(),
        [](const std::filesystem::path& file) { return Outbox(file).Pending(); });
}

bool PatientSession::Deliver(bool wait)
{
    if (!OpenStore())
        return !Pending();
    bool allDelivered = true;
    for (const std::filesystem::path& file : m_outboxes) {
        Outbox outbox(file);
        if (!outbox.Pending())
            continue;
        Outbox::Delivery done;
        std::string reason;
        bool delivered = false;
        try {
            // An outbox in a folder another setup shares holds only what was meant for it.
            delivered = outbox.Deliver([&](const OutboxRecord& record) { return Mine(record); },
                [&](const std::vector<OutboxRecord>& records) { m_store->AddLateTrainings(records, wait); },
                done, reason);
            if (!delivered)
                m_problem = "the outbox " + file.string() + " cannot be delivered: " + reason;
        } catch (const StoreError& error) {
            m_problem = std::string(error.what()) + " (delivering the outbox " + file.string() + ")";
        }
        allDelivered = allDelivered && delivered;
    }
    // What this run kept aside is in the store now, and shows from there.
    if (allDelivered)
        m_unstored.clear();
    return allDelivered;
}
