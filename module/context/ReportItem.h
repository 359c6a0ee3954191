#pragma once

#include "toolkit/Types.h"

#include <cstdint>

/// One item of a report line as the settings, block and closing lines write it:
/// "key=value;", the value in plain decimal.
AnsiString ReportItem(const char* key, std::int64_t value);
