// The history for a Polish spreadsheet: its captions, its cells as a Polish spreadsheet
// reads them, and cells that would run as formulas kept as text.
#include "host/PeopleCsv.h"

#include "toolkit/DateTime.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, ';');)
        cells.push_back(cell);
    if (!line.empty() && line.back() == ';')
        cells.emplace_back();
    return cells;
}

StoredTraining Training(const std::string& patient)
{
    StoredTraining training;
    training.Patient = patient;
    TRN_RESULTS& r = training.Record;
    r.StartTime = EncodeDate(2026, 2, 3) + EncodeTime(9, 5, 7, 0);
    r.CzasPracy = EncodeTime(1, 2, 3, 0);
    r.CzasPrzerw = EncodeTime(0, 0, 45, 0);
    r.LevelStart = 3;
    r.LevelStop = 4;
    r.Correct = 7;
    r.Incorrect = 2;
    r.Total = 9;
    r.Score = -12.5;
    r.MinTime = 1.5;
    r.AvgTime = 4.25;
    r.MaxTime = 9;
    r.Percent = 99;
    training.Props = "GapfillEPoziom=4; ";
    return training;
}

TEST(PeopleCsv, TheHeaderIsTheTablesPolishCaptionsAfterAByteOrderMark)
{
    std::ostringstream out;
    WritePeopleCsvHeader(out);
    EXPECT_EQ(out.str(),
        "\xEF\xBB\xBFPacjent;Początek;Czas pracy;Przerwy;Poziom od;Poziom do;Dobrze;Źle;Razem;Czas minął;"
        "Poprawki;Wynik;Min [s];Śr. [s];Max [s];Ukończony;Przerwany\r\n");
}

TEST(PeopleCsv, CellsReadAsAPolishSpreadsheetReadsThem)
{
    struct Case {
        const char* Patient;
        std::size_t Column;
        const char* Written;
    };
    // Numbers with a decimal comma, durations hh:mm:ss, yes and no in words; a name that
    // would run as a formula stays text; the separator inside a name is quoted.
    const Case cases[] = {
        { "Jan", 0, "Jan" },
        { "=HYPERLINK(\"http://x.example\")", 0, "\"'=HYPERLINK(\"\"http://x.example\"\")\"" },
        { "+48 600 100 200", 0, "\"'+48 600 100 200\"" },
        { "@SUM(A1)", 0, "\"'@SUM(A1)\"" },
        { "Kowalska; Anna", 0, "\"Kowalska; Anna\"" },
        { "Jan", 1, "2026-02-03 09:05:07" },
        { "Jan", 2, "01:02:03" },
        { "Jan", 3, "00:00:45" },
        { "Jan", 4, "3" },
        { "Jan", 11, "-12,5" },
        { "Jan", 12, "1,5" },
        { "Jan", 13, "4,3" },
        { "Jan", 14, "9" },
        { "Jan", 15, "tak" },
        { "Jan", 16, "nie" },
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        WritePeopleCsvRow(out, Training(c.Patient));
        std::string line = out.str();
        ASSERT_EQ(line.substr(line.size() - 2), "\r\n");
        line.erase(line.size() - 2);
        // A quoted name holds the separator; it is the first cell and is matched whole.
        if (c.Column == 0) {
            EXPECT_EQ(line.substr(0, std::string(c.Written).size() + 1), std::string(c.Written) + ";")
                << c.Patient;
            continue;
        }
        std::vector<std::string> cells = Split(line);
        ASSERT_EQ(cells.size(), 17u) << line; // no settings column
        EXPECT_EQ(cells[c.Column], c.Written) << "column " << c.Column;
    }
}

TEST(PeopleCsv, ValuesATrainingDidNotHaveAreEmpty)
{
    StoredTraining training = Training("Jan");
    training.Record.Total = training.Record.Correct = training.Record.Incorrect = 0;
    std::ostringstream out;
    WritePeopleCsvRow(out, training);
    std::vector<std::string> cells = Split(out.str().substr(0, out.str().size() - 2));
    for (std::size_t column : { 4u, 5u, 12u, 13u, 14u })
        EXPECT_EQ(cells.at(column), "") << "column " << column;
}

} // namespace
