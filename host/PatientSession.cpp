#include "host/PatientSession.h"

#include "host/PatientName.h"
#include "host/ReceivedTraining.h"
#include "host/ResultsStore.h"
#include "host/StoreError.h"
#include "platform/Paths.h"

#include <algorithm>

PatientSession::PatientSession(const std::filesystem::path& file, std::string module)
    : m_module(std::move(module))
{
    if (file.empty()) {
        m_problem = "there is no application-data folder for the results database; nothing is kept";
        return;
    }
    try {
        m_store = std::make_unique<ResultsStore>(file);
    } catch (const StoreError& error) {
        m_problem = std::string(error.what()) + "; the file is left as it is and nothing is kept";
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
    return Guard("selecting the patient", [&] { m_store->SelectPatient(m_patient); });
}

std::vector<std::string> PatientSession::Patients()
{
    std::vector<std::string> names;
    Guard("listing the patients", [&] { names = m_store->Patients(); });
    if (!m_patient.empty() && std::find(names.begin(), names.end(), m_patient) == names.end())
        names.push_back(m_patient);
    return names;
}

std::string PatientSession::SettingsText()
{
    std::string text;
    Guard("reading the patient's settings", [&] { text = m_store->SettingsText(m_patient, m_module); });
    return text;
}

std::vector<StoredTraining> PatientSession::History()
{
    if (!m_store)
        return { m_unstored.rbegin(), m_unstored.rend() };
    std::vector<StoredTraining> history;
    Guard("reading the history", [&] { history = m_store->History(m_patient, m_module); });
    return history;
}

std::vector<TRN_RESULTS> PatientSession::Figures()
{
    std::vector<TRN_RESULTS> figures;
    if (!m_store) {
        for (auto training = m_unstored.rbegin(); training != m_unstored.rend(); ++training)
            figures.push_back(training->Record);
        return figures;
    }
    Guard("reading the history", [&] { figures = m_store->Figures(m_patient, m_module); });
    return figures;
}

void PatientSession::EachTraining(const std::function<void(const StoredTraining&)>& take)
{
    if (!m_store) {
        std::for_each(m_unstored.begin(), m_unstored.end(), take);
        return;
    }
    Guard("reading the history", [&] { m_store->EachTraining(m_patient, m_module, take); });
}

bool PatientSession::Keep(const ReceivedTraining& training)
{
    if (!m_store) {
        m_unstored.push_back({ m_patient, m_module, ResultsStore::IsoLocalTime(training.Record.StartTime),
            training.Record, training.Script, training.Props });
        return false;
    }
    return Guard("storing the training", [&] { m_store->AddTraining(m_patient, m_module, training); });
}
