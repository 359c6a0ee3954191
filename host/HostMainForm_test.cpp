// The host's window on the headless backend, with the built module loaded as kolaris loads it.

#include "host/HostMainForm.h"

#include "host/HostResults.h"
#include "host/ModuleLibrary.h"
#include "host/NewPatientDialog.h"
#include "host/PanelSettings.h"
#include "host/PatientSession.h"
#include "host/ProgressChart.h"
#include "host/ReceivedTraining.h"
#include "host/ResultsStore.h"
#include "host/ResultsTable.h"
#include "testsupport/MessageBoxAnswers.h"
#include "testsupport/TempAppData.h"
#include "testsupport/TestArchive.h"
#include "toolkit/DateTime.h"
#include "toolkit/HeadlessBackend.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

/// A training of day (from 2026-03-02 on) with correct answers out of ten and this score.
ReceivedTraining Training(int day, int correct, float score, const std::string& props)
{
    ReceivedTraining training;
    InitResults(training.Record);
    training.Record.Props = TextHandle();
    training.Record.StartTime = EncodeDate(2026, 3, 2) + day + EncodeTime(10, 15, 0, 0);
    training.Record.CzasPracy = EncodeTime(0, 9, 30, 0);
    training.Record.Total = 10;
    training.Record.Correct = correct;
    training.Record.Incorrect = 10 - correct;
    training.Record.LevelStart = 1 + day / 2;
    training.Record.LevelStop = 2 + day / 2;
    training.Record.Score = score;
    training.Record.MinTime = 3;
    training.Record.MaxTime = 14;
    training.Record.AvgTime = 6.5f;
    training.Props = props;
    return training;
}

std::string Slurp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class HostWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folders.emplace("host_test");
        m_root = m_folders->Host();
        TestArchive()
            .Add("kol_Gapfill.txt",
                Utf8ToCp1250("POZIOM 1\nCWICZENIE 4 kot\n1. Ten ... śpi. kot\n"
                             "2. Ten ... je. kot\n3. Ten ... pije. kot\n4. Ten ... biega. kot\n"))
            .Write((m_root / "kol_Gapfill.dat").string());
        m_answers.emplace();
        m_backend = &m_answers->Backend();
        HostResults::Clear();
        m_module.emplace(std::string(ZAP_BIN_DIR) + "/kol_Gapfill.so");
        m_window = new THostMainForm(nullptr);
        m_window->Show();
    }

    std::filesystem::path DatabaseFile() const
    {
        return m_folders->AppData() / "Orvane" / "Kolaris" / "kolaris.db";
    }

    /// The store opened as kolaris opens it, with the patient selected.
    PatientSession& Patient(const std::string& name)
    {
        m_patient.emplace(DatabaseFile(), "Gapfill");
        m_patient->Select(name);
        return *m_patient;
    }

    std::string PanelText(const char* control) const
    {
        TControl* found = PanelSettings::FindControl(m_module->GetPanelAddress(), control);
        return found != nullptr ? Cp1250ToUtf8(found->Text()) : std::string("(none)");
    }

    void TearDown() override
    {
        delete m_window;
        m_patient.reset();
        m_module->FinalizeScriptForms();
        m_module.reset();
        m_answers.reset();
        m_folders.reset();
    }

    std::optional<TempAppData> m_folders;
    std::optional<MessageBoxAnswers> m_answers;
    /// The host program's folder, holding the test's archive.
    std::filesystem::path m_root;
    HeadlessBackend* m_backend = nullptr;
    std::optional<ModuleLibrary> m_module;
    std::optional<PatientSession> m_patient;
    THostMainForm* m_window = nullptr;
};

TEST_F(HostWindow, ShowsTheModuleAndListsTheTrainingsOfTheRun)
{
    HostOptions options;
    options.HostParam1 = 3;
    ASSERT_TRUE(m_window->Attach(*m_module, options, Patient("Jan Kowalski")));
    EXPECT_EQ(Cp1250ToUtf8(m_window->Caption()), "Zapelnik - Pisanie – Jan Kowalski");
    EXPECT_EQ(m_window->GroupLabel->Caption(), "Grupa: Pisanie");
    EXPECT_EQ(m_window->CodeLabel->Caption(), "Kod: Gapfill");
    EXPECT_TRUE(m_window->TrainingButton->Enabled());

    for (int training = 0; training < 2; ++training) {
        m_backend->Schedule(2000, [this] { m_backend->Press(VK_ESCAPE); });
        m_window->TrainingButton->Click();
    }
    EXPECT_EQ(m_window->Results->RowCount(), 2);
    ASSERT_EQ(HostResults::All().size(), 2u);
    EXPECT_EQ(HostResults::All()[1].Record.HostParam1, 3);
    EXPECT_TRUE(m_backend->MessageBoxes().empty());
    // Both are in the store, under the patient.
    std::vector<StoredTraining> stored = ResultsStore(DatabaseFile()).History("Jan Kowalski", "Gapfill");
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].Record.HostParam1, 3);
    EXPECT_EQ(stored[0].Props, HostResults::All()[1].Props);
}

TEST_F(HostWindow, ShowsThePatientsListHistoryAndChart)
{
    {
        ResultsStore store(DatabaseFile());
        const std::pair<int, float> days[] = { { 4, -12.5f }, { 5, 8 }, { 6, 20 }, { 6, 31.5f }, { 7, 42 },
            { 8, 55 }, { 8, 61 }, { 9, 70 }, { 7, 48 }, { 8, 58 }, { 9, 66 }, { 10, 81 } };
        for (int day = 0; day < 12; ++day)
            store.AddTraining("Łucja Wąs", "Gapfill", Training(day, days[day].first, days[day].second, ""));
        store.SelectPatient("Jan Kowalski");
    }
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Łucja Wąs")));
    EXPECT_EQ(Cp1250ToUtf8(m_window->Caption()), "Zapelnik - Pisanie – Łucja Wąs");
    ASSERT_EQ(m_window->PatientList->Items().Count(), 2);
    EXPECT_EQ(Cp1250ToUtf8(m_window->PatientList->Text()), "Łucja Wąs");
    ASSERT_EQ(m_window->Results->RowCount(), 12);
    EXPECT_EQ(Cp1250ToUtf8(m_window->Results->Row(0)[0]), "2026-03-13 10:15:00"); // the newest first
    EXPECT_EQ(Cp1250ToUtf8(m_window->Results->Row(0)[1]), "00:09:30");
    EXPECT_EQ(m_window->Chart->PointCount(), 12);
    EXPECT_TRUE(m_backend->MessageBoxes().empty());

    std::string png = std::string(ZAP_TEST_OUTPUT_DIR) + "/host_main_window.png";
    EXPECT_TRUE(m_backend->SaveFormPng(*m_window, png));

    // The other patient has no training yet: an empty table and chart.
    m_window->PatientList->ChooseItem(0);
    EXPECT_EQ(Cp1250ToUtf8(m_window->Caption()), "Zapelnik - Pisanie – Jan Kowalski");
    EXPECT_EQ(m_window->Results->RowCount(), 0);
    EXPECT_EQ(m_window->Chart->PointCount(), 0);
}

TEST_F(HostWindow, ChoosingAPatientPutsTheirLastSettingsIntoThePanel)
{
    {
        ResultsStore store(DatabaseFile());
        store.AddTraining("Anna", "Gapfill", Training(0, 5, 0, "GapfillEPoziom=4; GapfillUDPoziom=4; "));
        store.AddTraining(
            "Bogdan", "Gapfill", Training(0, 5, 0, "GapfillEPoziom=9; GapfillECzasTreningu=20; "));
    }
    HostOptions options;
    options.Settings = { { "GapfillECzasTreningu", "15" } }; // after the stored ones
    ASSERT_TRUE(m_window->Attach(*m_module, options, Patient("Anna")));
    EXPECT_EQ(PanelText("GapfillEPoziom"), "4");
    EXPECT_EQ(PanelText("GapfillECzasTreningu"), "15");

    m_window->PatientList->ChooseItem(m_window->PatientList->Items().IndexOf("Bogdan"));
    EXPECT_EQ(PanelText("GapfillEPoziom"), "9");
    EXPECT_EQ(PanelText("GapfillECzasTreningu"), "15");
    // The panel went back to the module's settings form.
    EXPECT_NE(m_module->GetPanelAddress()->Parent(), m_window);
    EXPECT_TRUE(m_backend->MessageBoxes().empty());
}

TEST_F(HostWindow, ANewPatientIsAskedForByNameAndSelected)
{
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("")));
    EXPECT_EQ(Cp1250ToUtf8(m_window->Caption()), "Zapelnik - Pisanie – Pacjent");
    // An empty name is refused with a word why; then the name is typed and taken.
    m_backend->Schedule(200, [this] { m_backend->Press(VK_RETURN); });
    m_backend->Schedule(400, [this] {
        m_backend->TypeText("Zofia Żak");
        m_backend->Press(VK_RETURN);
    });
    m_window->NewPatientButton->Click();
    ASSERT_EQ(m_backend->MessageBoxes().size(), 1u);
    EXPECT_EQ(Cp1250ToUtf8(m_backend->MessageBoxes()[0].text), "Podaj imię pacjenta.");
    EXPECT_EQ(Cp1250ToUtf8(m_window->Caption()), "Zapelnik - Pisanie – Zofia Żak");
    EXPECT_EQ(m_window->PatientList->Items().Count(), 2);
    EXPECT_EQ(ResultsStore(DatabaseFile()).LastPatient(), "Zofia Żak");

    // Cancelled, nothing changes.
    m_backend->Schedule(200, [this] { m_backend->Press(VK_ESCAPE); });
    m_window->NewPatientButton->Click();
    EXPECT_EQ(m_window->PatientList->Items().Count(), 2);
}

TEST_F(HostWindow, TheExportWritesTheHistoryIntoTheDocumentsFolder)
{
    std::filesystem::create_directories(m_root / "Dokumenty");
    setenv("XDG_DOCUMENTS_DIR", (m_root / "Dokumenty").c_str(), 1);
    ResultsStore(DatabaseFile()).AddTraining("Jan", "Gapfill", Training(0, 7, 40, "GapfillEPoziom=2; "));
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Jan")));
    m_backend->SetStartTime(EncodeDate(2026, 3, 20));
    m_window->ExportButton->Click();
    unsetenv("XDG_DOCUMENTS_DIR");
    std::filesystem::path file = m_root / "Dokumenty" / "kolaris-Jan-2026-03-20.csv";
    std::string csv = Slurp(file);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")).substr(0, 10), "StartTime,");
    EXPECT_NE(csv.find(",Jan,2026-03-02T10:15:00\r\n"), std::string::npos) << csv;
    ASSERT_EQ(m_backend->MessageBoxes().size(), 1u);
    EXPECT_NE(m_backend->MessageBoxes()[0].text.find(file.string()), std::string::npos);
}

TEST_F(HostWindow, ADamagedDatabaseIsReportedAndLeftAloneWhileTrainingsGoOn)
{
    const std::string damaged = "these are not the pages of a database, but a therapist's notes\n";
    {
        std::ofstream(DatabaseFile(), std::ios::binary) << damaged;
    }
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Jan")));
    ASSERT_EQ(m_backend->MessageBoxes().size(), 1u);
    EXPECT_NE(m_backend->MessageBoxes()[0].text.find(DatabaseFile().string()), std::string::npos);
    EXPECT_NE(m_backend->MessageBoxes()[0].text.find("nie b\xEA"
                                                     "d\xB9 zapisywane"),
        std::string::npos);

    m_backend->Schedule(2000, [this] { m_backend->Press(VK_ESCAPE); });
    m_window->TrainingButton->Click();
    EXPECT_EQ(m_window->Results->RowCount(), 1); // this run's training, though not kept
    EXPECT_EQ(m_backend->MessageBoxes().size(), 1u);
    EXPECT_EQ(Slurp(DatabaseFile()), damaged);
    EXPECT_FALSE(std::filesystem::exists(DatabaseFile().string() + "-wal"));
}

TEST_F(HostWindow, TheSettingsDialogHoldsTheModulesPanelWhileItShows)
{
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("")));
    TPanel* panel = m_module->GetPanelAddress();
    ASSERT_NE(panel, nullptr);
    TWinControl* home = panel->Parent();
    std::string parentWhileOpen;
    m_backend->Schedule(500, [&] {
        parentWhileOpen = panel->Parent()->Name();
        m_backend->Press(VK_RETURN); // the dialog's default button
    });
    m_window->SettingsButton->Click();
    EXPECT_EQ(parentWhileOpen, "HostSettingsDialog");
    EXPECT_EQ(panel->Parent(), home);
}

TEST_F(HostWindow, AModuleThatCannotRunSaysSoAndKeepsTheButtonsOff)
{
    std::filesystem::remove(m_root / "kol_Gapfill.dat");
    EXPECT_FALSE(m_window->Attach(*m_module, HostOptions {}, Patient("")));
    EXPECT_FALSE(m_window->TrainingButton->Enabled());
    EXPECT_FALSE(m_window->SettingsButton->Enabled());
    ASSERT_EQ(m_backend->MessageBoxes().size(), 1u);
    EXPECT_EQ(Cp1250ToUtf8(m_window->Caption()), "Zapelnik - Pisanie – Pacjent");
}

TEST(ModuleLibrary, AMissingModuleIsAClearError)
{
    try {
        ModuleLibrary missing("/nonexistent/kol_Gapfill.so");
        ADD_FAILURE() << "loaded a missing module";
    } catch (const ModuleError& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/kol_Gapfill.so"), std::string::npos);
    }
}

} // namespace
