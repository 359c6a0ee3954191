/*
 * Turns stored trainings into CSV text. The header and the rows both walk RecordFields() and then
 * add Patient and Started, so the columns stay aligned as long as both keep that order. Value
 * picks the text of one cell, and CsvWriter does the quoting.
 */
#include "host/HistoryCsv.h"

#include "host/CsvWriter.h"
#include "host/RecordFields.h"
#include "host/TrainingFigures.h"
#include "toolkit/DateTime.h"

#include <cmath>
#include <ostream>
#include <sstream>

namespace {

std::string Value(const RecordField& field, const StoredTraining& training)
{
    const TRN_RESULTS& r = training.Record;
    // Asked before the kind, so a number that stands for "none" leaves an empty cell instead of
    // being printed.
    if (MeansNone(field.Name, r))
        return {};
    switch (field.Kind) {
    case FieldKind::Date:
        return StartText(field.Get(r));
    case FieldKind::Duration:
        return PlainNumber(DurationSeconds(field.Get(r)));
    case FieldKind::Integer:
        return std::to_string(std::llround(field.Get(r)));
    case FieldKind::Real:
        return PlainNumber(field.Get(r));
    case FieldKind::Text:
        // Texts come from the StoredTraining, not from the record. Making a std::string compares
        // the characters, not the pointers.
        return std::string(field.Name) == "Props" ? training.Props : training.Script;
    }
    return {};
}

} // namespace

void WriteHistoryCsvHeader(std::ostream& out)
{
    CsvWriter csv;
    for (const RecordField& field : RecordFields())
        csv.Field(field.Name);
    csv.Field("Patient").Field("Started").EndRow();
    out << csv.Text();
}

void WriteHistoryCsvRow(std::ostream& out, const StoredTraining& training)
{
    CsvWriter csv;
    for (const RecordField& field : RecordFields())
        csv.Field(Value(field, training));
    csv.Field(training.Patient).Field(training.Started).EndRow();
    out << csv.Text();
}

std::string HistoryCsv(const std::vector<StoredTraining>& newestFirst)
{
    std::ostringstream out;
    WriteHistoryCsvHeader(out);
    // Walks backwards to put the oldest training first; an empty history gives the header alone.
    for (auto training = newestFirst.rbegin(); training != newestFirst.rend(); ++training)
        WriteHistoryCsvRow(out, *training);
    return out.str();
}
