#pragma once
// How the host reads a results record for the therapist: which values mean "none", and
// durations as clock times or seconds instead of fractions of a day.

#include "module/records/TrnResults.h"

#include <string>

/// Whether the training had a task at all; without one the record's levels (100 and 0) and
/// answer times (60 and 0) mean "none".
inline bool HadTask(const TRN_RESULTS& r)
{
    return r.Total > 0;
}

/// Whether the answer times hold a real answer: a task was done and an answer came in time
/// (with none, the shortest time stays above the longest).
inline bool HadTimedAnswer(const TRN_RESULTS& r)
{
    return HadTask(r) && r.MinTime <= r.MaxTime;
}

/// Share of correct answers among the tasks done, in percent; 0 without a task.
inline double CorrectShare(const TRN_RESULTS& r)
{
    return HadTask(r) ? 100.0 * r.Correct / r.Total : 0.0;
}

/// Whether a date-time lies in the calendar's years 1900 to 9999; outside them it can only
/// come from a damaged record.
inline bool OnCalendar(double dateTime)
{
    return dateTime >= 2 && dateTime < 2958466; // 1900-01-01 and the day after 9999-12-31
}

/// A start as "YYYY-MM-DD hh:mm:ss", or as the number itself (PlainNumber) when it is no
/// moment of the calendar (OnCalendar), so an export says what the record holds.
std::string StartText(double dateTime);

/// A duration (fraction of a day) in seconds, to the millisecond.
double DurationSeconds(double days);

/// A duration (fraction of a day) as "hh:mm:ss", hours not wrapping at a day.
std::string DurationText(double days);

/// A number with at most decimals digits after a dot, trailing zeros dropped ("12.5", "3");
/// "NaN", "Infinity" or "-Infinity" for one that is not finite.
std::string PlainNumber(double value, int decimals = 3);

/// Whether the record's field of that name holds no value for this training: the levels
/// without a task, the answer times without a timed answer.
bool MeansNone(const std::string& field, const TRN_RESULTS& r);
