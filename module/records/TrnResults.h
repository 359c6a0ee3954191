#pragma once
// What one training produced, as the host receives it: a 112-byte little-endian record
// with natural alignment. Times are day counts (TDateTime); durations use the same unit.

#include "module/records/TextHandle.h"
#include "toolkit/Types.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct TRN_RESULTS {
    TDateTime StartTime;     ///< when the training was prepared
    TDateTime CzasPracy;     ///< from showing the form to the end, pauses included
    TDateTime CzasPrzerw;    ///< pause time
    std::int32_t HostParam1; ///< given by the host, returned unchanged
    std::int32_t HostParam2;
    std::int32_t LevelStart; ///< lowest 1-based level a block began at; 100 with no task
    std::int32_t LevelStop;  ///< 1-based level of the last task; 0 with no task
    std::int32_t Correct;
    std::int32_t Incorrect;
    std::int32_t Total;
    std::int32_t TimeExp; ///< tasks whose reaction time ran out
    std::int32_t Pauses;
    std::int32_t Extra; ///< a per-task counter this module never raises
    std::int32_t Corrections;
    float Score;               ///< performance index, mean over blocks
    float MinTime;             ///< shortest timed answer in whole seconds
    float MaxTime;             ///< longest timed answer in whole seconds
    float AvgTime;             ///< mean answer time in seconds, mean over blocks
    TextHandle Script;         ///< always empty here
    TextHandle Props;          ///< the settings panel's parameter text
    std::uint8_t Reserved1[4]; ///< never written
    double Percent;            ///< 99.0 when the training reached its minimum number of tasks, else 0.0
    std::uint8_t UsrBreak;     ///< 1 when the user ended the training with Esc
    std::uint8_t Reserved2[7]; ///< never written
};

static_assert(std::is_standard_layout_v<TRN_RESULTS> && std::is_trivially_copyable_v<TRN_RESULTS>);
static_assert(sizeof(TRN_RESULTS) == 112);
static_assert(offsetof(TRN_RESULTS, StartTime) == 0);
static_assert(offsetof(TRN_RESULTS, CzasPracy) == 8);
static_assert(offsetof(TRN_RESULTS, CzasPrzerw) == 16);
static_assert(offsetof(TRN_RESULTS, HostParam1) == 24);
static_assert(offsetof(TRN_RESULTS, HostParam2) == 28);
static_assert(offsetof(TRN_RESULTS, LevelStart) == 32);
static_assert(offsetof(TRN_RESULTS, LevelStop) == 36);
static_assert(offsetof(TRN_RESULTS, Correct) == 40);
static_assert(offsetof(TRN_RESULTS, Incorrect) == 44);
static_assert(offsetof(TRN_RESULTS, Total) == 48);
static_assert(offsetof(TRN_RESULTS, TimeExp) == 52);
static_assert(offsetof(TRN_RESULTS, Pauses) == 56);
static_assert(offsetof(TRN_RESULTS, Extra) == 60);
static_assert(offsetof(TRN_RESULTS, Corrections) == 64);
static_assert(offsetof(TRN_RESULTS, Score) == 68);
static_assert(offsetof(TRN_RESULTS, MinTime) == 72);
static_assert(offsetof(TRN_RESULTS, MaxTime) == 76);
static_assert(offsetof(TRN_RESULTS, AvgTime) == 80);
static_assert(offsetof(TRN_RESULTS, Script) == 84);
static_assert(offsetof(TRN_RESULTS, Props) == 88);
static_assert(offsetof(TRN_RESULTS, Reserved1) == 92);
static_assert(offsetof(TRN_RESULTS, Percent) == 96);
static_assert(offsetof(TRN_RESULTS, UsrBreak) == 104);
static_assert(offsetof(TRN_RESULTS, Reserved2) == 105);

/// The function the host registers to receive the results; the record and its texts are
/// valid only during the call.
using ResultsCallback = void (*)(TRN_RESULTS&);

/// Starts a training's record: StartTime now, counters and durations 0, LevelStart 100,
/// MinTime 60.0, MaxTime and AvgTime 0.0, Script and Props empty (their references are
/// given back, so they must be null or live handles). HostParam1/2, Percent, UsrBreak and
/// the reserved bytes stay as they were.
void InitResults(TRN_RESULTS& record);

/// Folds one closed block's record into the training's record: durations, counters, Score
/// and AvgTime added (means are taken when the training is finished), the lower LevelStart,
/// the block's LevelStop, the lower MinTime and the higher MaxTime over the records that
/// have timed answers (MinTime not above MaxTime), and MinTime 1.0 while no timed answer
/// exists. Texts, StartTime, the host's values, Percent and UsrBreak of `into` are not
/// touched.
void MergeResults(TRN_RESULTS& into, const TRN_RESULTS& block);
