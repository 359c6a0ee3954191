#pragma once

#include "toolkit/Types.h"

struct TRN_RESULTS;

/// The log line a training leaves when its form closes, from the finished record:
/// "Zamknięcie: Ekranow=<Total>;CzasPracy=<hh:nn:ss>;Percent=<percent>;UsrBreak=<0|1>;
/// Props=<parameter text>Script=<Script>;" — the parameter text carries its own item ends.
AnsiString ClosingLine(const TRN_RESULTS& results, double percent, bool userBreak);
