#include "host/PeopleCsv.h"

#include "host/CsvWriter.h"
#include "host/ResultsTable.h"
#include "toolkit/SysUtils.h"

#include <ostream>

namespace {

/// The table's em dash for a value the training did not have.
const AnsiString kNone = "\x97";

} // namespace

void WritePeopleCsvHeader(std::ostream& out)
{
    CsvWriter csv = CsvWriter::Polish();
    csv.Field("Pacjent");
    for (const AnsiString& heading : TResultsTable::Headings())
        csv.Field(Cp1250ToUtf8(heading));
    out << CsvWriter::kUtf8Bom << csv.EndRow().Text();
}

void WritePeopleCsvRow(std::ostream& out, const StoredTraining& training)
{
    CsvWriter csv = CsvWriter::Polish();
    csv.Field(training.Patient);
    // The table's own texts, so the file reads as the window does; an empty cell, not a
    // dash, keeps a column of numbers a column of numbers.
    for (const AnsiString& cell : TResultsTable::Cells(training.Record))
        csv.Field(cell == kNone ? std::string() : CsvWriter::DecimalComma(Cp1250ToUtf8(cell)));
    out << csv.EndRow().Text();
}
