#pragma once

#include "host/ErrorProfile.h"
#include "host/StoredTraining.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class PatientSession;

/// What the report of a patient's trainings over some days says: the trainings, their times,
/// levels and answers, the aids their tasks had and the spelling errors of their checks.
struct TrainingReport {
    std::string Patient;
    /// The days, both included, as "YYYY-MM-DD – YYYY-MM-DD" (the first and last training's
    /// days where the report was not given one; "wszystkie treningi" without any).
    std::string Period;
    std::vector<TRN_RESULTS> NewestFirst; ///< the trainings of the days
    double Working { 0 };                 ///< the working time, a fraction of a day
    double Pauses { 0 };
    /// The level the first training with a task started at and the last one ended at; 0 without one.
    int LevelStart { 0 };
    int LevelStop { 0 };
    int Correct { 0 };
    int Total { 0 };
    double MeanScore { 0 }; ///< over the trainings with a task
    int JournalTasks { 0 }; ///< the tasks of the trainings with a journal
    /// Each aid in words with the tasks that had it, the most used first.
    std::vector<std::pair<std::string, int>> Aids;
    ErrorProfile Profile;
    std::string Note; ///< the therapist's note, UTF-8, lines split by '\n'
};

/// The days from and to as a report names them: "YYYY-MM-DD – YYYY-MM-DD".
std::string ReportPeriodText(double from, double to);

/// The report of the patient's trainings (PatientSession's selected patient) from the day
/// from to the day to (day counts, both included; none: no bound).
TrainingReport GatherReport(PatientSession& patient, std::optional<double> from, std::optional<double> to);

/// The error profile of the patient's last count trainings.
ErrorProfile LastTrainingsProfile(PatientSession& patient, int count);
