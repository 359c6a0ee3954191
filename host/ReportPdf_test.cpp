// The PDF report read back as a doctor would (pdftotext, pdffonts, pdftoppm): a patient's
// trainings with their task journal, and days without a training.
#include "host/HostReports.h"

#include "host/PatientSession.h"
#include "host/ReceivedTraining.h"
#include "host/ResultsStore.h"
#include "host/TrainingReport.h"
#include "testsupport/CommandOutput.h"
#include "testsupport/SourceFile.h"
#include "testsupport/TempFolder.h"
#include "toolkit/DateTime.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Gives each test its own temporary database with three trainings of one patient in February 2026,
// stored by SetUp and read back through a PatientSession.
class ReportPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResultsStore store(File());
        // The journal's five tasks (right, corrected, wrong, timed out, skipped) on three days.
        const std::string journal = ReadSourceFile("host/testdata/journal-five-tasks.json");
        // The same journal on three days makes its counts threefold: "góra" fails three times in
        // each, so the report says 9×. The times add up to 3 × 130 s = 00:06:30 of work and 3 × 20
        // s = 00:01:00 of pauses.
        for (int day : { 3, 10, 20 }) {
            ReceivedTraining training;
            TRN_RESULTS& r = training.Record;
            r.StartTime = EncodeDate(2026, 2, WORD(day)) + EncodeTime(10, 0, 0, 0);
            r.CzasPracy = EncodeTime(0, 2, 10, 0);
            r.CzasPrzerw = EncodeTime(0, 0, 20, 0);
            // The levels run 1 to 2, 2 to 2 and 2 to 3, so the report must take its start from the
            // oldest training and its end from the newest.
            r.LevelStart = day == 3 ? 1 : 2;
            r.LevelStop = day == 20 ? 3 : 2;
            r.Total = 4;
            r.Correct = 2;
            r.Incorrect = 2;
            r.Score = 12.5;
            training.Journal = journal;
            // The ids must differ: the store skips a training whose id it already has.
            training.Id = "report-" + std::to_string(day);
            store.AddTraining("Łucja Wąs", "Gapfill", training);
        }
        // The store finds a note only by the exact period text, dash included, so this must equal
        // the one the report makes for 1 to 28 February.
        store.SetReportNote("Łucja Wąs", "2026-02-01 – 2026-02-28",
            "Pacjentka chętnie ćwiczy.\nDo domu: wyrazy z ó i rz, dziesięć minut dziennie.");
    }

    std::filesystem::path File() const { return m_folder.Root() / "kolaris.db"; }

    /// The report's text, page by page split by form feeds.
    std::string Report(std::optional<double> from, std::optional<double> to, const std::string& name)
    {
        PatientSession patient(File(), "Gapfill", {}, ResultsStore::Use::Query);
        patient.Select("Łucja Wąs");
        const std::string pdf = std::string(ZAP_TEST_OUTPUT_DIR) + "/" + name + ".pdf";
        std::string reason;
        // EXPECT and not ASSERT, since GoogleTest's ASSERT macros need a function that returns
        // void.
        EXPECT_TRUE(HostReports::WriteReport(patient, from, to, pdf, reason)) << reason;
        // The first page as a picture, to look at.
        CommandOutput("pdftoppm -r 80 -png -f 1 -l 1 -singlefile '" + pdf + "' '" + ZAP_TEST_OUTPUT_DIR + "/"
            + name + "'");
        m_fonts = CommandOutput("pdffonts '" + pdf + "'");
        return CommandOutput("pdftotext -layout '" + pdf + "' -");
    }

    TempFolder m_folder { "report" };
    // Filled by Report, so a test reads it only after that call.
    std::string m_fonts;
};

TEST_F(ReportPdfTest, TheReportNamesThePatientThePeriodTheLevelsAndTheFailedWords)
{
    std::string text = Report(EncodeDate(2026, 2, 1), EncodeDate(2026, 2, 28), "report");
    for (const char* expected : { "Pacjent: Łucja Wąs", "Okres: 2026-02-01 – 2026-02-28", "Treningi: 3",
             "Łączny czas pracy: 00:06:30, przerw: 00:01:00", "Poziom na początku: 1, na końcu: 3",
             "Profil błędów", "ó/u", "góra – błędnie 9×", "rzeka – błędnie 3×", "Do domu: wyrazy z ó i rz" })
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " is not in:\n" << text;
    // The profile is on page 2, the note after it.
    EXPECT_GT(text.find("Profil błędów"), text.find('\f'));
    EXPECT_GT(text.find("Notatka terapeuty"), text.find("Słowa najczęściej błędne"));
    // Every font is embedded (pdffonts' "emb" column), none left to the reader's system.
    EXPECT_NE(m_fonts.find("yes"), std::string::npos) << m_fonts;
    EXPECT_EQ(m_fonts.find(" no  "), std::string::npos) << m_fonts;
}

TEST_F(ReportPdfTest, DaysWithoutATrainingSaySoOnThePage)
{
    // March has no training, and SetUp's note belongs to February's period, so both placeholder
    // texts must show.
    std::string text = Report(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31), "report-empty");
    EXPECT_NE(text.find("Okres: 2026-03-01 – 2026-03-31"), std::string::npos) << text;
    EXPECT_NE(text.find("W tym okresie nie było żadnego treningu."), std::string::npos) << text;
    EXPECT_NE(text.find("(brak notatki)"), std::string::npos) << text;
}

TEST_F(ReportPdfTest, NumbersThatAreNotFiniteSpoilNeitherTheSumsNorTheDays)
{
    {
        // The inner block closes this store before the session opens the same file.
        ResultsStore store(File());
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // One training lies on 15 February, among the others' days, and one has no usable start.
        // std::to_string of the start keeps their ids apart.
        for (double start : { EncodeDate(2026, 2, 15), nan }) {
            ReceivedTraining odd;
            odd.Record.StartTime = start;
            odd.Record.CzasPracy = std::numeric_limits<double>::infinity();
            odd.Record.CzasPrzerw = nan;
            odd.Record.LevelStart = odd.Record.LevelStop = 2;
            odd.Record.Total = odd.Record.Correct = 1;
            odd.Record.Score = static_cast<float>(nan);
            odd.Id = "odd-" + std::to_string(start);
            store.AddTraining("Łucja Wąs", "Gapfill", odd);
        }
    }
    PatientSession patient(File(), "Gapfill", {}, ResultsStore::Use::Query);
    patient.Select("Łucja Wąs");
    TrainingReport report = GatherReport(patient, std::nullopt, std::nullopt);
    // SetUp's three and the one of 15 February.
    EXPECT_EQ(report.NewestFirst.size(), 4u) << "the one without a day has no place in it";
    EXPECT_DOUBLE_EQ(report.MeanScore, 12.5);
    // Times are fractions of a day, and 86400 turns them into seconds. The sum stays at SetUp's
    // 390 s although a listed training has an infinite working time.
    EXPECT_NEAR(report.Working * 86400, 3 * 130, 1e-6);
    EXPECT_NEAR(report.Pauses * 86400, 3 * 20, 1e-6);
    // With no days given, the period runs from the first training's day to the last one's.
    EXPECT_EQ(report.Period, "2026-02-03 – 2026-02-20");
}

} // namespace
