#pragma once

#include "host/StoredTraining.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ResultsStore;
struct ReceivedTraining;

/// The patient whose trainings the host runs, and the results store that keeps them. When
/// the store cannot be opened the host goes on without it: the patient is still named and
/// the trainings of this run are still listed, but nothing is kept, and Problem() says why.
class PatientSession {
public:
    /// file: the results database; module: the module's Code, under which trainings and
    /// settings are kept. An empty file means there is no place for a store.
    PatientSession(const std::filesystem::path& file, std::string module);
    ~PatientSession();
    PatientSession(const PatientSession&) = delete;
    PatientSession& operator=(const PatientSession&) = delete;

    /// The database file (<app-data>/Orvane/Kolaris/kolaris.db), or empty without app data.
    static std::filesystem::path DefaultFile();

    /// The database could be opened: trainings are kept.
    bool HasStore() const { return m_store != nullptr; }
    /// The last thing that went wrong with the store (English, naming the file); empty when
    /// nothing has.
    const std::string& Problem() const { return m_problem; }

    /// Selects the patient called name, creating it on first use; an empty name takes the
    /// patient last used, or DefaultPatientName on a new installation. False when the store
    /// could not record the choice (the patient is selected all the same).
    bool Select(const std::string& name);
    /// The selected patient's name (UTF-8).
    const std::string& Patient() const { return m_patient; }
    /// Every patient by name, the selected one among them.
    std::vector<std::string> Patients();

    /// The selected patient's last settings text for the module; empty when none.
    std::string SettingsText();
    /// The selected patient's trainings, newest first.
    std::vector<StoredTraining> History();
    /// The records of the selected patient's trainings, newest first, without their texts.
    std::vector<TRN_RESULTS> Figures();
    /// Hands the selected patient's trainings to take one by one, oldest first.
    void EachTraining(const std::function<void(const StoredTraining&)>& take);
    /// Stores a training of the selected patient; its Props becomes the patient's settings
    /// text. False when the store could not take it (Problem() says why).
    bool Keep(const ReceivedTraining& training);

private:
    bool Guard(const char* what, const std::function<void()>& action);

    std::string m_module;
    std::unique_ptr<ResultsStore> m_store;
    std::string m_patient;
    std::string m_problem;
    /// Without a store: the trainings received in this run, oldest first.
    std::vector<StoredTraining> m_unstored;
};
