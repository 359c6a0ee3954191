#pragma once

#include "toolkit/Types.h"

#include <cstdint>
#include <vector>

class CAktualneCw;
class CProperties;

/// The result of one finished task (answered, or its time ran out). The context keeps one
/// per task of the open block; closing the block sums them into the block record.
class CWyniki {
public:
    /// Every field back to zero.
    void Clear() { *this = CWyniki(); }

    std::int32_t LiczbaPauz = 0;   ///< pauses taken during the task
    std::int32_t Poprawki = 0;     ///< corrections, never more than the settings allow
    TDateTime CzasDodatkowy = 0.0; ///< excluded time (pauses, delays, feedback)
    TDateTime CzasZadania = 0.0;   ///< working time: end - start - excluded time
    bool Poprawna = false;         ///< the last check found the answer correct
    std::int32_t KoniecCzasu = 0;  ///< 1 when the time allowed for the task ran out
    std::int32_t Poziom = 0;       ///< the settings' 0-based level when the task ended
    std::int32_t Kategoria = 0;    ///< the settings' set index when the task ended
};

/// Records the task that just ended: builds its CWyniki from the task and the settings in
/// force, timed by the clock now (a task over midnight counts on), and appends it to results.
void ZapiszWynik(std::vector<CWyniki>& results, const CAktualneCw& task, const CProperties& settings);
