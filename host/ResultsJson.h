#pragma once

#include <string>

struct TRN_RESULTS;

/// The results record as one JSON object: every field under its own name, in record order,
/// texts converted from CP1250 to UTF-8, date-times and durations as day counts.
std::string ResultsJson(const TRN_RESULTS& results);
