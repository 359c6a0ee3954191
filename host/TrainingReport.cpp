/*
 * Gathers a patient's trainings into the figures of a report. GatherReport walks the history from
 * the oldest training, leaves out those outside the asked days, and adds up times, answers and
 * scores; the journal tasks of each training feed the counts of aids and the error profile.
 * Sorting and the period text come last, since they need the whole list. LastTrainingsProfile
 * builds only an error profile, from the newest trainings.
 */
#include "host/TrainingReport.h"

#include "host/PatientSession.h"
#include "host/TaskTexts.h"
#include "host/TrainingFigures.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

#include <algorithm>
#include <cmath>

namespace {

std::string DayText(double day)
{
    // FormatDateTime gives CP1250 text, while the report's texts are UTF-8.
    return Cp1250ToUtf8(FormatDateTime("yyyy-mm-dd", day));
}

void CountAids(TrainingReport& report, const JournalTask& task)
{
    // AidNames gives each name at most once per task, so an entry counts the tasks that had the
    // aid. New aids are added in the order they are met.
    for (const std::string& aid : AidNames(task.Aids)) {
        auto found = std::find_if(
            report.Aids.begin(), report.Aids.end(), [&aid](const auto& entry) { return entry.first == aid; });
        if (found == report.Aids.end())
            report.Aids.emplace_back(aid, 1);
        else
            ++found->second;
    }
}

} // namespace

std::string ReportPeriodText(double from, double to)
{
    return DayText(from) + " – " + DayText(to);
}

TrainingReport GatherReport(PatientSession& patient, std::optional<double> from, std::optional<double> to)
{
    TrainingReport report;
    report.Patient = patient.Patient();
    int withTask = 0;
    int scored = 0;
    double scores = 0;
    // Oldest first, so the levels at the start and end are the first and last met.
    std::vector<StoredTraining> history = patient.History();
    for (auto training = history.rbegin(); training != history.rend(); ++training) {
        const TRN_RESULTS& r = training->Record;
        // The bounds are whole days, so the time of day is cut off: a start at 45000.75 still
        // belongs to a period that ends with day 45000.
        const double day = std::floor(r.StartTime);
        // A training without a day of the calendar has no place among the report's days.
        if (!OnCalendar(r.StartTime) || (from && day < *from) || (to && day > *to))
            continue;
        // A training without a task is still listed and its times count; only the levels, answers
        // and score below pass it over.
        report.NewestFirst.push_back(r);
        // A number that is not finite is no time worked, nor a score: it would spoil the sums.
        report.Working += std::isfinite(r.CzasPracy) ? r.CzasPracy : 0;
        report.Pauses += std::isfinite(r.CzasPrzerw) ? r.CzasPrzerw : 0;
        for (const JournalTask& task : patient.Tasks(*training)) {
            ++report.JournalTasks;
            CountAids(report, task);
            report.Profile.Add(task);
        }
        if (!HadTask(r))
            continue;
        // Only the first training with a task sets the starting level, while the final level is
        // overwritten each time and so ends as the newest one's.
        if (withTask++ == 0)
            report.LevelStart = r.LevelStart;
        report.LevelStop = r.LevelStop;
        report.Correct += r.Correct;
        report.Total += r.Total;
        // Scores have their own count, so the mean covers only finite ones: 80, 90 and a NaN give
        // 85.
        if (std::isfinite(r.Score)) {
            scores += r.Score;
            ++scored;
        }
    }
    // The list was filled oldest first. The period below takes its newest training from the front
    // and its oldest from the back, so this has to come before it.
    std::reverse(report.NewestFirst.begin(), report.NewestFirst.end());
    report.MeanScore = scored > 0 ? scores / scored : 0;
    // The stable sort leaves aids with equal counts in the order they were first met.
    std::stable_sort(report.Aids.begin(), report.Aids.end(),
        [](const auto& a, const auto& b) { return a.second > b.second; });
    const bool any = !report.NewestFirst.empty();
    // A bound that was not asked for is taken from the trainings found. If there are none, it
    // reads "…", and with neither bound the text says all trainings.
    std::optional<double> first = from, last = to;
    if (!first && any)
        first = std::floor(report.NewestFirst.back().StartTime);
    if (!last && any)
        last = std::floor(report.NewestFirst.front().StartTime);
    report.Period = first || last
        ? (first ? DayText(*first) : std::string("…")) + " – " + (last ? DayText(*last) : std::string("…"))
        : "wszystkie treningi";
    return report;
}

ErrorProfile LastTrainingsProfile(PatientSession& patient, int count)
{
    ErrorProfile profile;
    std::vector<StoredTraining> history = patient.History();
    // The history starts with the newest training, so the first count entries are the latest ones;
    // a shorter history is used in full.
    for (std::size_t t = 0; t < history.size() && t < static_cast<std::size_t>(count); ++t) {
        for (const JournalTask& task : patient.Tasks(history[t]))
            profile.Add(task);
    }
    return profile;
}
