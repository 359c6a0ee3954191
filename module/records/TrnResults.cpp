#include "module/records/TrnResults.h"

#include "toolkit/DateTime.h"

#include <algorithm>

namespace {

bool HasTimedAnswer(const TRN_RESULTS& record)
{
    return record.MinTime <= record.MaxTime;
}

} // namespace

void InitResults(TRN_RESULTS& record)
{
    record.StartTime = Now();
    record.CzasPracy = 0;
    record.CzasPrzerw = 0;
    record.LevelStart = 100;
    record.LevelStop = 0;
    record.Correct = 0;
    record.Incorrect = 0;
    record.Total = 0;
    record.TimeExp = 0;
    record.Pauses = 0;
    record.Extra = 0;
    record.Corrections = 0;
    record.Score = 0;
    record.MinTime = 60.0f;
    record.MaxTime = 0.0f;
    record.AvgTime = 0.0f;
    record.Script.Release();
    record.Props.Release();
}

void MergeResults(TRN_RESULTS& into, const TRN_RESULTS& block)
{
    into.CzasPracy += block.CzasPracy;
    into.CzasPrzerw += block.CzasPrzerw;
    into.LevelStart = std::min(into.LevelStart, block.LevelStart);
    into.LevelStop = block.LevelStop;
    into.Correct += block.Correct;
    into.Incorrect += block.Incorrect;
    into.Total += block.Total;
    into.TimeExp += block.TimeExp;
    into.Pauses += block.Pauses;
    into.Extra += block.Extra;
    into.Corrections += block.Corrections;
    into.Score += block.Score;
    into.AvgTime += block.AvgTime;
    // A record without any timed answer shows it by MinTime above MaxTime (60 against 0,
    // or 1 against 0 once merged); such a MinTime is no answer time, so it neither wins
    // against a block's real one nor is taken from a block.
    if (HasTimedAnswer(block)) {
        into.MinTime = HasTimedAnswer(into) ? std::min(into.MinTime, block.MinTime) : block.MinTime;
        into.MaxTime = std::max(into.MaxTime, block.MaxTime);
    }
    if (into.MinTime > into.MaxTime)
        into.MinTime = 1.0f;
}
