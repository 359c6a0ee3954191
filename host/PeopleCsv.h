#pragma once

#include "host/StoredTraining.h"

#include <iosfwd>

// A patient's history as a Polish spreadsheet opens it (CsvWriter::Polish): UTF-8 with a
// byte-order mark, ';' between fields, the results table's Polish captions after the
// patient's, numbers with a decimal comma, durations "hh:mm:ss", completion and breaking off
// as "tak" or "nie", values a training did not have left empty, and no settings.

/// Writes the byte-order mark and the captions' line to out.
void WritePeopleCsvHeader(std::ostream& out);
/// Writes one training's line to out.
void WritePeopleCsvRow(std::ostream& out, const StoredTraining& training);
