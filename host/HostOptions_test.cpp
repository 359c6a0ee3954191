/*
 * Feeds written-out command lines to HostOptions::Parse and checks the fields it fills in, the
 * lines it refuses and the wording of the refusals. The tests go through ParseArgs, which puts a
 * program name in front, so their lists hold only the options. Accepted lines are compared field
 * by field; refused ones must throw UsageError, and the last test catches that exception to read
 * its message.
 */
#include "host/HostOptions.h"

#include "toolkit/DateTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes args by value, so the name is inserted into a copy and the const rows of the tables below
// stay as they are. The pointers are borrowed: the texts behind them must last until Parse
// returns.
HostOptions ParseArgs(std::vector<const char*> args)
{
    args.insert(args.begin(), "kolaris");
    return HostOptions::Parse(static_cast<int>(args.size()), args.data());
}

TEST(HostOptions, ReadsAHeadlessCommandLine)
{
    // A value may start with a dash, as -3 in --params does, and --set may be repeated: the pairs
    // are kept in the order given.
    HostOptions options = ParseArgs({ "--headless", "--screen", "1024x768", "--params", "-3,17", "--set",
        "GapfillCkZestawy=1", "--set", "GapfillCBKategoria=Dom=x", "--script", "esc.txt", "--snapshot-dir",
        "shots", "--results-json", "out.json", "--max-seconds", "60", "--quit-after-ms", "1500" });
    EXPECT_TRUE(options.Headless);
    EXPECT_EQ(options.ScreenWidth, 1024);
    EXPECT_EQ(options.ScreenHeight, 768);
    EXPECT_EQ(options.HostParam1, -3);
    EXPECT_EQ(options.HostParam2, 17);
    ASSERT_EQ(options.Settings.size(), 2u);
    EXPECT_EQ(options.Settings[0], std::make_pair(std::string("GapfillCkZestawy"), std::string("1")));
    // Only the first '=' splits name from value: GapfillCBKategoria=Dom=x gives the value Dom=x.
    EXPECT_EQ(options.Settings[1], std::make_pair(std::string("GapfillCBKategoria"), std::string("Dom=x")));
    EXPECT_EQ(options.ScriptFile, "esc.txt");
    EXPECT_EQ(options.SnapshotDir, "shots");
    EXPECT_EQ(options.ResultsJsonFile, "out.json");
    EXPECT_EQ(options.MaxSeconds, 60);
    EXPECT_EQ(options.QuitAfterMs, 1500);

    // A decimal comma is read as a point, so 1,5 gives 1.5.
    HostOptions window = ParseArgs({ "--train", "--patient", "Anna Nowak", "--scale", "1,5" });
    EXPECT_TRUE(window.Train);
    EXPECT_EQ(window.Patient, "Anna Nowak");
    EXPECT_DOUBLE_EQ(window.Scale, 1.5);

    HostOptions defaults = ParseArgs({});
    EXPECT_FALSE(defaults.Train);
    EXPECT_EQ(defaults.Scale, 0);
    EXPECT_FALSE(defaults.Headless);
    EXPECT_EQ(defaults.MaxSeconds, 7200);
    EXPECT_EQ(defaults.ScreenWidth, 1920);
}

TEST(HostOptions, ReadsThePatientAndItsReports)
{
    HostOptions options = ParseArgs({ "--patient", "Łucja Wąs", "--start-time", "2026-03-01 14:05:09",
        "--history", "--export-csv", "h.csv", "--chart", "c.png", "--list-settings" });
    EXPECT_EQ(options.Patient, "Łucja Wąs");
    ASSERT_TRUE(options.StartTime.has_value());
    EXPECT_EQ(DateTimeToStr(*options.StartTime), "2026-03-01 14:05:09");
    EXPECT_TRUE(options.History);
    EXPECT_TRUE(options.ListSettings);
    EXPECT_EQ(options.ExportCsvFile, "h.csv");
    EXPECT_EQ(options.ChartFile, "c.png");
    EXPECT_TRUE(options.WantsReports());

    HostOptions defaults = ParseArgs({ "--headless" });
    EXPECT_EQ(defaults.Patient, "");
    EXPECT_FALSE(defaults.StartTime.has_value());
    EXPECT_FALSE(defaults.WantsReports());

    HostOptions report = ParseArgs({ "--report", "r.pdf", "--from", "2026-02-01", "--to", "2026-02-28",
        "--export-tasks", "t.csv", "--raw" });
    EXPECT_EQ(report.ReportFile, "r.pdf");
    ASSERT_TRUE(report.ReportFrom && report.ReportTo);
    // A day without a time becomes its midnight, for --to as well, so code that means to include
    // the last day has to reach past ReportTo.
    EXPECT_EQ(DateTimeToStr(*report.ReportFrom), "2026-02-01 00:00:00");
    EXPECT_EQ(DateTimeToStr(*report.ReportTo), "2026-02-28 00:00:00");
    EXPECT_EQ(report.ExportTasksFile, "t.csv");
    EXPECT_TRUE(report.Raw);
    EXPECT_TRUE(report.WantsReports());

    // Word lists are separate from reports: these options make WantsOwnWords true and leave
    // WantsReports false, and the table of refused lines has --import-words together with
    // --history.
    HostOptions words = ParseArgs(
        { "--patient", "Jan", "--import-words", "w.tsv", "--pictures", "zdjecia", "--export-words", "o.tsv" });
    EXPECT_EQ(words.ImportWordsFile, "w.tsv");
    EXPECT_EQ(words.PicturesDir, "zdjecia");
    EXPECT_EQ(words.ExportWordsFile, "o.tsv");
    EXPECT_TRUE(words.WantsOwnWords());
    EXPECT_FALSE(words.WantsReports());

    HostOptions table = ParseArgs({ "--history-table" });
    EXPECT_TRUE(table.HistoryTable);
    EXPECT_FALSE(table.History);
    EXPECT_TRUE(table.WantsReports());
}

TEST(HostOptions, RejectsWhatItCannotUse)
{
    // The rows cover malformed values, values out of range, and options that need or exclude
    // another: 2026-02-30 is no day of the calendar, 99999999999 does not fit a 32-bit int, --from
    // stands without --report, and --export-words does not go with --headless.
    const std::vector<std::vector<const char*>> bad = {
        { "--bogus" },
        { "--script" },
        { "--screen", "800" },
        { "--screen", "100x100" },
        { "--screen", "800x600x2" },
        { "--params", "1" },
        { "--params", "1,x" },
        { "--params", "1,99999999999" },
        { "--set", "NoValue" },
        { "--set", "=1" },
        { "--max-seconds", "0" },
        { "--max-seconds", "ten" },
        { "--quit-after-ms", "-5" },
        { "--patient", "" },
        { "--patient", " Jan" },
        { "--patient", "Jan\tKowalski" },
        { "--patient", "Jan 😀" },
        { "--start-time", "2026-01-05" },
        { "--start-time", "2026-02-30 09:00:00" },
        { "--start-time", "2026-01-05 24:00:00" },
        { "--start-time", "2026-01-05T09:00:00" },
        { "--scale", "0.5" },
        { "--scale", "5" },
        { "--scale", "2x" },
        { "--export-csv", "" },
        { "--chart", "" },
        { "--results-json", "" },
        { "--script", "" },
        { "--snapshot-dir", "" },
        { "--report", "" },
        { "--export-tasks", "" },
        { "--raw" },
        { "--from", "2026-02-01" },
        { "--report", "r.pdf", "--from", "2026-02-30" },
        { "--report", "r.pdf", "--to", "1.02.2026" },
        { "--report", "r.pdf", "--from", "2026-03-01", "--to", "2026-02-01" },
        { "--import-words", "w.tsv" },
        { "--patient", "Jan", "--import-words", "" },
        { "--patient", "Jan", "--pictures", "zdjecia" },
        { "--patient", "Jan", "--export-words", "w.tsv", "--headless" },
        { "--patient", "Jan", "--import-words", "w.tsv", "--history" },
    };
    // The row's first two texts name it in a failure; the size check covers rows that hold an
    // option alone.
    for (const auto& args : bad)
        EXPECT_THROW(ParseArgs(args), UsageError) << args[0] << " " << (args.size() > 1 ? args[1] : "");
}

// A usage error shows what it was given, but never as terminal commands and never at
// any length.
TEST(HostOptions, AUsageErrorEchoesTheArgumentWrittenOutAndCut)
{
    const std::string clear = "\x1b[2J";
    // Far longer than the echo may be: the messages below keep 199 characters of it and an
    // ellipsis, 200 in all.
    const std::string longName(10000, 'a');
    struct Case {
        std::vector<const char*> args;
        std::string message;
    };
    const std::vector<Case> cases {
        { { clear.c_str() }, "unknown argument '\\x1B[2J'" },
        { { "--patient", clear.c_str() }, "--patient '\\x1B[2J': " },
        { { "--patient", longName.c_str() }, "--patient '" + std::string(199, 'a') + "…': " },
        { { "--screen", longName.c_str() }, "got '" + std::string(199, 'a') + "…'" },
        { { "--set", clear.c_str() }, "--set wants NAME=VALUE, got '\\x1B[2J'" },
        { { "--export-csv", "" }, "--export-csv needs a file name, not an empty one" },
        { { "--chart", "" }, "--chart needs a file name, not an empty one" },
    };
    for (const Case& c : cases) {
        try {
            // Caught by hand instead of with EXPECT_THROW because the message is needed; getting
            // past this call means that the arguments were accepted.
            ParseArgs(c.args);
            ADD_FAILURE() << "accepted " << c.args[0];
        } catch (const UsageError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.message));
            // The size is in bytes: the cut name takes 199 and the ellipsis 3 in UTF-8, which
            // leaves at most 197 for the rest of the message.
            EXPECT_LT(std::string(error.what()).size(), 400u);
        }
    }
}

} // namespace
