#pragma once

#include "host/StoredTraining.h"

#include <iosfwd>
#include <string>
#include <vector>

// A patient's history as CSV (CsvWriter): a header of the record's field names and then
// Patient and Started, one row per training, oldest first. Dates read "YYYY-MM-DD hh:mm:ss",
// durations are seconds, numbers have a dot; values that mean "none" (the levels and answer
// times of a training without them) are empty.

/// Writes the header line to out.
void WriteHistoryCsvHeader(std::ostream& out);
/// Writes one training's line to out.
void WriteHistoryCsvRow(std::ostream& out, const StoredTraining& training);
/// The whole CSV of a history given newest first.
std::string HistoryCsv(const std::vector<StoredTraining>& newestFirst);
