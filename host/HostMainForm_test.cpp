// The host's window on the headless backend, with the built module loaded as kolaris loads it.

#include "host/HostMainForm.h"

#include "host/ErrorProfileDialog.h"
#include "host/HostResults.h"
#include "host/HostSettingsDialog.h"
#include "host/ModuleLibrary.h"
#include "host/Outbox.h"
#include "host/NewPatientDialog.h"
#include "host/OwnWordEditDialog.h"
#include "host/OwnWordsDialog.h"
#include "host/PatientChoiceDialog.h"
#include "host/PanelSettings.h"
#include "host/PatientSession.h"
#include "host/ProgressChart.h"
#include "host/ReceivedTraining.h"
#include "host/ReportDialog.h"
#include "host/ResultsStore.h"
#include "host/ResultsTable.h"
#include "host/SaveAsDialog.h"
#include "host/TextTable.h"
#include "host/TrainingTasksDialog.h"
#include "platform/SoundPlayer.h"
#include "platform/WaveSound.h"
#include "testsupport/MessageBoxAnswers.h"
#include "testsupport/PostgresServer.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/SourceFile.h"
#include "testsupport/TempAppData.h"
#include "testsupport/TestArchive.h"
#include "testsupport/TestJpeg.h"
#include "toolkit/DateTime.h"
#include "toolkit/FormPicture.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/MessageBoxForm.h"
#include "toolkit/Simulation.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TFileChooser.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TListBox.h"
#include "toolkit/TPanel.h"
#include "toolkit/TScreen.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace {

/// A training of day (from 2026-03-02 on) with correct answers out of ten and this score.
ReceivedTraining Training(int day, int correct, float score, const std::string& props)
{
    ReceivedTraining training;
    InitResults(training.Record);
    // The text of the settings lives in training.Props, set below; the record's own handle is left
    // empty.
    training.Record.Props = TextHandle();
    // Dates count in days with the time of day as the fraction, so adding day moves the date and
    // EncodeTime the clock. Day 0 is 2026-03-02 10:15 and day 11 is 2026-03-13 10:15, which tests
    // compare with the table's first row.
    training.Record.StartTime = EncodeDate(2026, 3, 2) + day + EncodeTime(10, 15, 0, 0);
    training.Record.CzasPracy = EncodeTime(0, 9, 30, 0);
    training.Record.Total = 10;
    training.Record.Correct = correct;
    training.Record.Incorrect = 10 - correct;
    // Integer division raises the level on every second day: days 0 and 1 run from level 1 to 2,
    // day 11 from 6 to 7. A test further down reads the stop level of day 1, 2 + 1 / 2 = 2, in a
    // caption.
    training.Record.LevelStart = 1 + day / 2;
    training.Record.LevelStop = 2 + day / 2;
    training.Record.Score = score;
    training.Record.MinTime = 3;
    training.Record.MaxTime = 14;
    training.Record.AvgTime = 6.5f;
    training.Props = props;
    return training;
}

// Reads the file in binary, so that a byte order mark and CR LF line ends reach the comparison
// unchanged. A file that cannot be opened gives an empty string, which fails the caller's
// expectation instead of throwing.
std::string Slurp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test a fresh temporary folder, archive, simulated backend, loaded module and shown
// but unattached window. A test first fills the store or the outbox, then calls Attach with a
// session, and drives the window through its buttons. Modal dialogs are handled by work scheduled
// on the simulated clock before the click that opens them, because that click returns only when
// the dialog has closed.
class HostWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folders come first: the archive is written into one of them and the database path is
        // built from another. The archive must lie there before a test attaches the module, which
        // refuses to run without it.
        m_folders.emplace("host_test");
        m_root = m_folders->Host();
        Archive().Write((m_root / "kol_Gapfill.dat").string());
        m_answers.emplace();
        // Borrowed from m_answers, so the pointer holds only until TearDown resets that member.
        m_backend = &m_answers->Headless();
        // The list of received results is shared by the whole process. Cleared here, it lets a
        // test count its own trainings from zero.
        HostResults::Clear();
        m_module.emplace(std::string(ZAP_BIN_DIR) + "/kol_Gapfill.so");
        // Created without an owner, so the fixture has to delete it itself in TearDown.
        m_window = new THostMainForm(nullptr);
        m_window->Show();
    }

    /// The test's archive: one level-1 exercise of four sentences.
    static TestArchive Archive()
    {
        // The text is converted to CP1250, the encoding the material is kept in. The archive is
        // returned by value, so a test can add a picture to its own copy and write the file again.
        TestArchive archive;
        archive.Add("kol_Gapfill.txt",
            Utf8ToCp1250("POZIOM 1\nCWICZENIE 4 kot\n1. Ten ... śpi. kot\n"
                         "2. Ten ... je. kot\n3. Ten ... pije. kot\n4. Ten ... biega. kot\n"));
        return archive;
    }

    std::filesystem::path DatabaseFile() const
    {
        // Tests use this path to prepare the store before Attach, and to open it a second time
        // afterwards and see what really reached the disk.
        return m_folders->AppData() / "Orvane" / "Kolaris" / "kolaris.db";
    }

    /// The store opened as kolaris opens it, with the patient selected.
    PatientSession& Patient(const std::string& name)
    {
        // Replaces a session opened earlier in the test. The reference given back points into the
        // fixture, so it outlives the window attached to it. An empty name leaves the choice to
        // the session: with a new store the window then shows "Pacjent".
        m_patient.emplace(DatabaseFile(), "Gapfill");
        m_patient->Select(name);
        return *m_patient;
    }

    std::string PanelText(const char* control) const
    {
        // A control that is not on the panel gives "(none)", so a misspelt or missing name shows
        // up as a readable mismatch rather than a null dereference. The panel's text is CP1250 and
        // is returned as UTF-8 for comparison with the literals here.
        TControl* found = PanelSettings::FindControl(m_module->GetPanelAddress(), control);
        return found != nullptr ? Cp1250ToUtf8(found->Text()) : std::string("(none)");
    }

    void TearDown() override
    {
        // The order is the reverse of use. The window refers to the session and the module, so it
        // goes first; the module's forms are finalized while its library is still loaded; the
        // backend follows, and the folders with the database inside them go last.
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
    // Not owned; it belongs to m_answers.
    Simulation* m_backend = nullptr;
    std::optional<ModuleLibrary> m_module;
    std::optional<PatientSession> m_patient;
    // Owned by the fixture and deleted by hand, since it has to go before the session and the
    // module.
    THostMainForm* m_window = nullptr;
};

TEST_F(HostWindow, ShowsTheModuleAndListsTheTrainingsOfTheRun)
{
    HostOptions options;
    // A value unlike the default, which can be followed through the module into the received
    // record and on into the stored one.
    options.HostParam1 = 3;
    ASSERT_TRUE(m_window->Attach(*m_module, options, Patient("Jan Kowalski")));
    EXPECT_EQ(Cp1250ToUtf8(m_window->Caption()), "Zapelnik - Pisanie – Jan Kowalski");
    EXPECT_EQ(m_window->GroupLabel->Caption(), "Grupa: Pisanie");
    EXPECT_EQ(m_window->CodeLabel->Caption(), "Kod: Gapfill");
    EXPECT_TRUE(m_window->TrainingButton->Enabled());

    for (int training = 0; training < 2; ++training) {
        // The click below runs the whole training and returns when it ends, so the key that ends
        // it has to be scheduled beforehand. Two seconds of simulated time let the training get
        // going before Esc breaks it off.
        m_backend->Schedule(2000, [this] { m_backend->Press(VK_ESCAPE); });
        m_window->TrainingButton->Click();
    }
    EXPECT_EQ(m_window->Results->RowCount(), 2);
    ASSERT_EQ(HostResults::All().size(), 2u);
    EXPECT_EQ(HostResults::All()[1].Record.HostParam1, 3);
    // A box here would mean that a training had not been stored.
    EXPECT_TRUE(m_backend->MessageBoxes().empty());
    // Both are in the store, under the patient.
    std::vector<StoredTraining> stored = ResultsStore(DatabaseFile()).History("Jan Kowalski", "Gapfill");
    ASSERT_EQ(stored.size(), 2u);
    // The store gives the newest training first, while HostResults keeps the order of the run.
    // Hence stored[0] is compared with All()[1], the second training.
    EXPECT_EQ(stored[0].Record.HostParam1, 3);
    EXPECT_EQ(stored[0].Props, HostResults::All()[1].Props);
}

TEST_F(HostWindow, ShowsThePatientsListHistoryAndChart)
{
    {
        // The inner scope closes this store before the window's session opens the same file.
        ResultsStore store(DatabaseFile());
        const std::pair<int, float> days[] = { { 4, -12.5f }, { 5, 8 }, { 6, 20 }, { 6, 31.5f }, { 7, 42 },
            { 8, 55 }, { 8, 61 }, { 9, 70 }, { 7, 48 }, { 8, 58 }, { 9, 66 }, { 10, 81 } };
        // Day 0 is the oldest and day 11 the newest. With one training a day the order of the
        // table's rows is unambiguous.
        for (int day = 0; day < 12; ++day)
            store.AddTraining("Łucja Wąs", "Gapfill", Training(day, days[day].first, days[day].second, ""));
        // Selecting a name the store does not know enters it, which gives the list a second
        // patient who has no trainings.
        store.SelectPatient("Jan Kowalski");
    }
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Łucja Wąs")));
    EXPECT_EQ(Cp1250ToUtf8(m_window->Caption()), "Zapelnik - Pisanie – Łucja Wąs");
    ASSERT_EQ(m_window->PatientList->Items().Count(), 2);
    EXPECT_EQ(Cp1250ToUtf8(m_window->PatientList->Text()), "Łucja Wąs");
    ASSERT_EQ(m_window->Results->RowCount(), 12);
    EXPECT_EQ(Cp1250ToUtf8(m_window->Results->Row(0)[0]), "2026-03-13 10:15:00"); // the newest first
    // The second column is the working time, 9 minutes 30 seconds for all trainings made by
    // Training.
    EXPECT_EQ(Cp1250ToUtf8(m_window->Results->Row(0)[1]), "00:09:30");
    EXPECT_EQ(m_window->Chart->PointCount(), 12);
    EXPECT_TRUE(m_backend->MessageBoxes().empty());

    std::string png = std::string(ZAP_TEST_OUTPUT_DIR) + "/host_main_window.png";
    // The pictures saved by these tests go to the output folder for viewing; the test checks only
    // that saving succeeds, not what they show.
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
        // Stored settings are "name=value; " pairs. Anna's do not include the training time and
        // Bogdan's do, so the two cases tell a value that is missing from one that is overridden.
        store.AddTraining("Anna", "Gapfill", Training(0, 5, 0, "GapfillEPoziom=4; GapfillUDPoziom=4; "));
        store.AddTraining(
            "Bogdan", "Gapfill", Training(0, 5, 0, "GapfillEPoziom=9; GapfillECzasTreningu=20; "));
    }
    HostOptions options;
    options.Settings = { { "GapfillECzasTreningu", "15" } }; // after the stored ones
    ASSERT_TRUE(m_window->Attach(*m_module, options, Patient("Anna")));
    EXPECT_EQ(PanelText("GapfillEPoziom"), "4");
    // Anna has no stored time, so 15 can only have come from the options.
    EXPECT_EQ(PanelText("GapfillECzasTreningu"), "15");

    m_window->PatientList->ChooseItem(m_window->PatientList->Items().IndexOf("Bogdan"));
    EXPECT_EQ(PanelText("GapfillEPoziom"), "9");
    // Bogdan's stored 20 was overridden by the 15 of the options, which are applied again after a
    // change of patient and not just at Attach.
    EXPECT_EQ(PanelText("GapfillECzasTreningu"), "15");
    // The panel went back to the module's settings form.
    EXPECT_NE(m_module->GetPanelAddress()->Parent(), m_window);
    EXPECT_TRUE(m_backend->MessageBoxes().empty());
}

TEST_F(HostWindow, AStoredSettingItCannotTakeIsSkippedWithALineThatCannotSteerTheTerminal)
{
    {
        ResultsStore store(DatabaseFile());
        // The value is the terminal sequence that clears the screen, and no control of the panel
        // has the name. The known setting before it must still be applied.
        store.AddTraining("Anna", "Gapfill", Training(0, 5, 0, "GapfillEPoziom=4; GapfillNieMa=\x1b[2J; "));
    }
    std::ostringstream err;
    std::streambuf* terminal = std::cerr.rdbuf(err.rdbuf());
    const bool attached = m_window->Attach(*m_module, HostOptions {}, Patient("Anna"));
    // The stream gets its own buffer back before the assertion. ASSERT_TRUE returns from the test
    // on failure, and std::cerr would then be left pointing into the destroyed string stream.
    std::cerr.rdbuf(terminal);
    ASSERT_TRUE(attached);
    EXPECT_EQ(PanelText("GapfillEPoziom"), "4");
    // The escape byte is written out as the four characters \x1B, so the line still names the
    // setting and its value while the raw byte, looked for next, does not occur.
    EXPECT_NE(err.str().find("GapfillNieMa=\\x1B[2J"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find('\x1b'), std::string::npos) << err.str();
}

TEST_F(HostWindow, ANewPatientIsAskedForByNameAndSelected)
{
    // No name is given and the store is new, so the session starts with the patient called
    // "Pacjent". That one is the first of the two counted below.
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("")));
    EXPECT_EQ(Cp1250ToUtf8(m_window->Caption()), "Zapelnik - Pisanie – Pacjent");
    // An empty name is refused with a word why; then the name is typed and taken.
    m_backend->Schedule(200, [this] { m_backend->Press(VK_RETURN); });
    // The first Enter, at 200 ms, is refused and leaves the dialog open, so at 400 ms the name
    // goes into the same dialog. Both times run from before the click.
    m_backend->Schedule(400, [this] {
        m_backend->TypeText("Zofia Żak");
        m_backend->Press(VK_RETURN);
    });
    // The click returns once the dialog has closed, after both scheduled steps.
    m_window->NewPatientButton->Click();
    ASSERT_EQ(m_backend->MessageBoxes().size(), 1u);
    EXPECT_EQ(Cp1250ToUtf8(m_backend->MessageBoxes()[0].text), "Podaj imię pacjenta.");
    EXPECT_EQ(Cp1250ToUtf8(m_window->Caption()), "Zapelnik - Pisanie – Zofia Żak");
    EXPECT_EQ(m_window->PatientList->Items().Count(), 2);
    // Read through a separately opened store: the new patient is also the one remembered for the
    // next start.
    EXPECT_EQ(ResultsStore(DatabaseFile()).LastPatient(), "Zofia Żak");

    // Cancelled, nothing changes.
    m_backend->Schedule(200, [this] { m_backend->Press(VK_ESCAPE); });
    m_window->NewPatientButton->Click();
    // Still "Pacjent" and Zofia; cancelling entered nobody.
    EXPECT_EQ(m_window->PatientList->Items().Count(), 2);
}

TEST_F(HostWindow, TheWindowsTitleFollowsThePatientCreatedOrChosen)
{
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Jan")));
    // Asks the backend for the title its window carries, not the form for its Caption. A caption
    // changed in the form but not passed on to the window would fail here.
    auto title = [this] { return Cp1250ToUtf8(m_backend->WindowTitle(*m_window)); };
    EXPECT_EQ(title(), "Zapelnik - Pisanie – Jan");
    m_backend->Schedule(200, [this] {
        m_backend->TypeText("Zofia Żak");
        m_backend->Press(VK_RETURN);
    });
    m_window->NewPatientButton->Click();
    EXPECT_EQ(title(), "Zapelnik - Pisanie – Zofia Żak");
    // Looked up by name, so the test does not depend on where the list places the new patient.
    m_window->PatientList->ChooseItem(m_window->PatientList->Items().IndexOf("Jan"));
    EXPECT_EQ(title(), "Zapelnik - Pisanie – Jan");
}

TEST_F(HostWindow, TheExportAsksWhereAndWritesTheHistoryForASpreadsheet)
{
    // The variable is set before the click, so the dialog proposes this folder inside the
    // temporary tree and the test leaves the user's real documents alone. ScopedEnvironment puts
    // the old value back at the end.
    std::filesystem::create_directories(m_root / "Dokumenty");
    ScopedEnvironment environment;
    environment.Set("XDG_DOCUMENTS_DIR", (m_root / "Dokumenty").c_str());
    ResultsStore(DatabaseFile())
        .AddTraining("Jan Nowak", "Gapfill", Training(0, 7, 40, "GapfillEPoziom=2; "));
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Jan Nowak")));
    // The date in the proposed file name comes from the simulated clock, so it is fixed here and
    // the name can be compared exactly.
    m_backend->SetStartTime(EncodeDate(2026, 3, 20));
    // The documents folder and a name without spaces are proposed; Enter takes them.
    std::filesystem::path file = m_root / "Dokumenty" / "kolaris-Jan_Nowak-2026-03-20.csv";
    std::string proposed;
    m_backend->Schedule(200, [&] {
        // The cast to a reference throws when another form is active, so a wrong dialog cannot
        // pass unnoticed.
        TForm& dialog = *Screen->ActiveForm();
        proposed = Cp1250ToUtf8(dynamic_cast<TSaveAsDialog&>(dialog).PathEdit->Text());
        EXPECT_TRUE(
            m_backend->SaveFormPng(dialog, std::string(ZAP_TEST_OUTPUT_DIR) + "/host_export_dialog.png"));
        m_backend->Press(VK_RETURN);
    });
    m_window->ExportButton->Click();
    EXPECT_EQ(proposed, file.string());
    std::string csv = Slurp(file);
    // rfind with position 0 tests for a prefix. The file has to begin with the UTF-8 byte order
    // mark and semicolon-separated headings, by which a spreadsheet tells the encoding and the
    // columns.
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBFPacjent;Początek;Czas pracy;", 0), 0u) << csv;
    // The preceding CR LF pins the patient's name to the start of a data line.
    EXPECT_NE(csv.find("\r\nJan Nowak;2026-03-02 10:15:00;"), std::string::npos) << csv;
    ASSERT_EQ(m_backend->MessageBoxes().size(), 1u);
    EXPECT_NE(m_backend->MessageBoxes()[0].text.find(file.string()), std::string::npos);
}

TEST_F(HostWindow, AHistoryRowOpensItsTasksAndTheProfileAndTheReportFollowTheJournal)
{
    std::filesystem::create_directories(m_root / "Dokumenty");
    ScopedEnvironment environment;
    environment.Set("XDG_DOCUMENTS_DIR", (m_root / "Dokumenty").c_str());
    {
        ResultsStore store(DatabaseFile());
        for (int day : { 1, 2 }) {
            ReceivedTraining training = Training(day, 7, 40, "");
            // Both trainings carry the same journal, so what was wrong once in it counts twice in
            // the profile below. Their ids differ, which keeps them two trainings.
            training.Journal = ReadSourceFile("host/testdata/journal-five-tasks.json");
            training.Id = "journal-" + std::to_string(day);
            store.AddTraining("Jan", "Gapfill", training);
        }
    }
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Jan")));
    const std::string out = std::string(ZAP_TEST_OUTPUT_DIR) + "/";
    // A click marks the newest training's line, Enter opens its tasks.
    TResultsTable& table = *m_window->Results;
    // The point lies below the heading, on the first data line, which is the newest training.
    table.MouseDown(mbLeft, {}, 10, 30);
    EXPECT_EQ(table.SelectedRow(), 0);
    // Repaints the window so that the saved picture already shows the marked line.
    m_window->PaintPicture();
    EXPECT_TRUE(m_backend->SaveFormPng(*m_window, out + "host_main_window_marked.png"));
    int lines = 0;
    std::string word;
    m_backend->Schedule(200, [&] {
        auto& dialog = dynamic_cast<TTrainingTasksDialog&>(*Screen->ActiveForm());
        lines = dialog.Tasks->LineCount();
        // Copied out as text, because the dialog and its table are gone when the click or key
        // press that opened it returns.
        word = Cp1250ToUtf8(dialog.Tasks->Cell(2, 1)) + " | " + Cp1250ToUtf8(dialog.Tasks->Cell(2, 2));
        EXPECT_TRUE(m_backend->SaveFormPng(dialog, out + "host_training_tasks.png"));
        m_backend->Press(VK_ESCAPE);
    });
    WORD key = VK_RETURN;
    table.KeyDown(key, {});
    // The counter starts at 0, so this also fails if Enter opened no dialog.
    EXPECT_EQ(lines, 5);
    // Task 3 of the journal: the word asked for, then the three wrong answers in the order they
    // were given.
    EXPECT_EQ(word, "góra | gura » gor_ » gróa");

    // The profile of the last trainings: the words wrong at least twice.
    std::vector<std::string> words;
    m_backend->Schedule(200, [&] {
        auto& dialog = dynamic_cast<TErrorProfileDialog&>(*Screen->ActiveForm());
        for (int l = 0; l < dialog.Words->LineCount(); ++l)
            words.push_back(
                Cp1250ToUtf8(dialog.Words->Cell(l, 0)) + " " + Cp1250ToUtf8(dialog.Words->Cell(l, 1)));
        EXPECT_TRUE(m_backend->SaveFormPng(dialog, out + "host_error_profile.png"));
        m_backend->Press(VK_ESCAPE);
    });
    m_window->ProfileButton->Click();
    // The three wrong answers for "góra", in two trainings with the same journal, make 6. The
    // others were wrong once in the journal and so count 2, just enough to be listed.
    EXPECT_EQ(words, (std::vector<std::string> { "góra 6", "chleb 2", "rzeka 2", "żaba 2" }));

    // The report: a note typed into its box is kept for those days and ends the PDF.
    m_backend->SetStartTime(EncodeDate(2026, 3, 20));
    m_backend->Schedule(200, [&] {
        auto& dialog = dynamic_cast<TReportDialog&>(*Screen->ActiveForm());
        m_backend->TypeText("Dobrze");
        // In the note box Enter starts a new line instead of pressing the default button. The
        // stored note, checked at the end, therefore has two lines.
        m_backend->Press(VK_RETURN);
        m_backend->TypeText("ó i rz");
        // A second step, scheduled from within the dialog, gives it time to take in the typed text
        // before the picture is made and OK is pressed.
        m_backend->Schedule(100, [&] {
            EXPECT_TRUE(m_backend->SaveFormPng(dialog, out + "host_report_dialog.png"));
            dialog.OkButton->Click();
        });
    });
    m_window->ReportButton->Click();
    std::filesystem::path pdf = m_root / "Dokumenty" / "raport-Jan-2026-03-20.pdf";
    EXPECT_EQ(Slurp(pdf).substr(0, 5), "%PDF-");
    // The note is kept under the range of days of the report. It begins with the first training,
    // day 1, which is 2026-03-03, and ends with the simulated today.
    EXPECT_EQ(ResultsStore(DatabaseFile()).ReportNote("Jan", "2026-03-03 – 2026-03-20"), "Dobrze\nó i rz");
}

TEST_F(HostWindow, ADamagedDatabaseIsReportedAndLeftAloneWhileTrainingsGoOn)
{
    const std::string damaged = "these are not the pages of a database, but a therapist's notes\n";
    {
        // Written before the session is opened. The inner scope closes the stream, so the whole
        // text is on disk by then.
        std::ofstream(DatabaseFile(), std::ios::binary) << damaged;
    }
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Jan")));
    ASSERT_EQ(m_backend->MessageBoxes().size(), 1u);
    // The box has to name the file in question, so that the user knows which one is meant.
    EXPECT_NE(m_backend->MessageBoxes()[0].text.find(DatabaseFile().string()), std::string::npos);
    EXPECT_NE(m_backend->MessageBoxes()[0].text.find("w pliku zapasowym"), std::string::npos);

    m_backend->Schedule(2000, [this] { m_backend->Press(VK_ESCAPE); });
    m_window->TrainingButton->Click();
    // The store cannot hold the training, but the table still lists it.
    EXPECT_EQ(m_window->Results->RowCount(), 1); // this run's training, kept in the outbox
    ASSERT_EQ(m_backend->MessageBoxes().size(), 2u);
    std::filesystem::path outbox = DatabaseFile().parent_path() / "kolaris-outbox.jsonl";
    EXPECT_NE(m_backend->MessageBoxes()[1].text.find(outbox.string()), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(outbox));
    // Byte for byte the same: neither opening the session nor the training wrote to the file.
    EXPECT_EQ(Slurp(DatabaseFile()), damaged);
    // SQLite keeps its write-ahead log beside the database under this suffix. None may appear next
    // to a file that was to be left alone.
    EXPECT_FALSE(std::filesystem::exists(DatabaseFile().string() + "-wal"));
}

TEST_F(HostWindow, ATrainingHeldOffByAForeignLockIsStoredSoonAfterTheLockGoes)
{
    ScopedEnvironment shortWait;
    // Shortens the wait for a busy database to 20 ms, and is set before the session opens the
    // store. The waits are real time, unlike the simulated clock.
    shortWait.Set("KOLARIS_STORE_BUSY_MS", "20");
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Jan")));
    sqlite3* lock = nullptr;
    ASSERT_EQ(sqlite3_open(DatabaseFile().c_str(), &lock), SQLITE_OK);
    // A second connection takes the write lock at once, without changing anything. It is taken
    // after Attach, so that selecting the patient could still be written.
    ASSERT_EQ(sqlite3_exec(lock, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    m_backend->Schedule(2000, [this] { m_backend->Press(VK_ESCAPE); });
    m_window->TrainingButton->Click();
    std::filesystem::path outbox = DatabaseFile().parent_path() / "kolaris-outbox.jsonl";
    ASSERT_EQ(m_backend->MessageBoxes().size(), 1u);
    const auto& told = m_backend->MessageBoxes()[0];
    EXPECT_NE(told.text.find(outbox.string()), std::string::npos);
    EXPECT_EQ(m_window->Results->RowCount(), 1) << "shown while it waits";
    {
        // The box as the window shows it: its long path and reason stay inside it.
        MessageBoxForm box(told.text, told.caption, told.flags);
        // The box is built again from the recorded text and shown directly, because the test's
        // message boxes are answered without a window of their own. A long path must wrap inside
        // the client area and push the button below the text.
        box.Show();
        EXPECT_LE(box.TextLabel().Left() + box.TextLabel().Width(), box.ClientRect().Right);
        EXPECT_GE(box.Button(0).Top(), box.TextLabel().Top() + box.TextLabel().Height());
        EXPECT_TRUE(
            m_backend->SaveFormPng(box, std::string(ZAP_TEST_OUTPUT_DIR) + "/host_outbox_message.png"));
        box.Hide();
    }
    // While the lock holds, the window's retries give up at once and leave it waiting.
    m_backend->Advance(10000);
    // After ten simulated seconds of retries the training must still be in the outbox: a failed
    // attempt may not drop it.
    EXPECT_TRUE(std::filesystem::exists(outbox));

    sqlite3_exec(lock, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(lock);
    // The window has to deliver by itself within 3.5 simulated seconds of the lock going; nothing
    // is clicked here.
    m_backend->Advance(3500);
    EXPECT_FALSE(std::filesystem::exists(outbox));
    EXPECT_EQ(ResultsStore(DatabaseFile()).History("Jan", "Gapfill").size(), 1u);
    // The count stays at 1. A training both waiting and stored would show as 2 if the window added
    // the two lists without dropping the delivered one.
    EXPECT_EQ(m_window->Results->RowCount(), 1) << "from the store now, once";
}

TEST_F(HostWindow, ATrainingTheStoreRefusesIsSetAsideWithABoxNamingItsFile)
{
    std::filesystem::create_directories(DatabaseFile().parent_path());
    // A temporary store, made and closed in this statement, creates the database with its tables.
    // The trigger below needs the trainings table to be there.
    ResultsStore { DatabaseFile() };
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DatabaseFile().c_str(), &db), SQLITE_OK);
    // The trigger makes the insert of a training ending at level 99 fail and lets others through.
    // This is a refusal that no retry can cure, unlike a lock.
    ASSERT_EQ(sqlite3_exec(db,
                  "CREATE TRIGGER level_99 BEFORE INSERT ON trainings WHEN NEW.LevelStop = 99"
                  " BEGIN SELECT RAISE(ABORT, 'level 99 is refused here'); END",
                  nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    const Outbox outbox(DatabaseFile().parent_path() / Outbox::FileName);
    std::string reason;
    // The refused training is put in first, so the delivery has to get past it to reach the one
    // with level 3.
    for (int level : { 99, 3 }) {
        OutboxRecord record { "Jan", "Gapfill", {}, {} };
        // The level is added as days, so the two trainings have different start times as well as
        // different ids.
        record.Training.Record.StartTime = EncodeDate(2026, 4, 1) + level;
        record.Training.Record.LevelStop = level;
        record.Training.Id = "training-" + std::to_string(level);
        ASSERT_TRUE(outbox.Append(record, reason)) << reason;
    }

    // Both records were waiting before the session opened. Attach delivers them and reports the
    // refusal without a training being run.
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Jan")));
    ASSERT_EQ(m_backend->MessageBoxes().size(), 1u);
    const auto& told = m_backend->MessageBoxes()[0];
    EXPECT_NE(told.text.find(outbox.RefusedFile().string()), std::string::npos) << told.text;
    EXPECT_NE(told.text.find("level 99 is refused here"), std::string::npos) << told.text;
    MessageBoxForm box(told.text, told.caption, told.flags);
    box.Show();
    EXPECT_LE(box.TextLabel().Left() + box.TextLabel().Width(), box.ClientRect().Right);
    EXPECT_TRUE(m_backend->SaveFormPng(box, std::string(ZAP_TEST_OUTPUT_DIR) + "/host_refused_message.png"));
    box.Hide();
    EXPECT_EQ(m_window->Results->RowCount(), 1) << "the other one, stored";
    // Not told again, nor tried again, by the window's later deliveries.
    m_backend->Advance(10000);
    // Ten more seconds of the window's timers bring no second box, so the refused record is no
    // longer among those waiting.
    EXPECT_EQ(m_backend->MessageBoxes().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(outbox.RefusedFile()));
}

TEST_F(HostWindow, WhileTheServerIsAwayTheStatusLineCountsWhatWaitsAndItIsSentOnceItAnswers)
{
    PostgresServer server;
    const std::string database = server.CreateDatabase();
    // The session is built here rather than by Patient, which opens the SQLite file. The outbox
    // path is given explicitly, since a server address has no folder to put it in.
    m_patient.emplace(StoreAddress::Parse(server.Conninfo(database)), "Gapfill",
        std::vector<std::filesystem::path> { m_folders->AppData() / "kolaris-outbox.jsonl" });
    m_patient->Select("Jan");
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, *m_patient));
    const std::string store
        = "Baza wyników: PostgreSQL host=" + server.SocketFolder() + " dbname=" + database + " user=postgres";
    EXPECT_EQ(Cp1250ToUtf8(m_window->StoreLabel->Caption()), store);

    // Stopped only after Attach, so the window starts connected and loses the server while it
    // runs.
    server.Stop();
    for (int n = 0; n < 2; ++n) {
        m_backend->Schedule(2000, [this] { m_backend->Press(VK_ESCAPE); });
        m_window->TrainingButton->Click();
    }
    // The wording follows Polish plurals: two are "2 treningi czekają", while a single one, in the
    // test below, is "1 trening czeka".
    EXPECT_EQ(Cp1250ToUtf8(m_window->StoreLabel->Caption()), store + " – 2 treningi czekają na wysłanie");
    EXPECT_EQ(m_window->Results->RowCount(), 2) << "shown while they wait";
    m_window->PaintPicture();
    EXPECT_TRUE(
        m_backend->SaveFormPng(*m_window, std::string(ZAP_TEST_OUTPUT_DIR) + "/host_server_away.png"));

    server.Start();
    // A little over a minute of simulated time, enough for the window's next attempt to reach the
    // server.
    m_backend->Advance(61000);
    EXPECT_EQ(Cp1250ToUtf8(m_window->StoreLabel->Caption()), store);
    // Asked of the server directly, past the session. If the count is wrong, the session's own
    // problem text is printed with it.
    EXPECT_EQ(server.Query("SELECT count(*) FROM trainings", database), "2") << m_patient->Problem();
    // Two and not four: the delivered trainings are no longer added as waiting ones.
    EXPECT_EQ(m_window->Results->RowCount(), 2) << "from the server now, once each";
}

TEST_F(HostWindow, WhileTheServerIsAwayTheWindowTrainsFromTheWorkstationsCopyAndSaysSoOnce)
{
    PostgresServer server;
    const std::string database = server.CreateDatabase();
    const StoreAddress address = StoreAddress::Parse(server.Conninfo(database));
    // Used for both sessions below, which makes them the same workstation: what the first one
    // copies, the second one finds.
    const std::vector<std::filesystem::path> outboxes { m_folders->AppData() / "kolaris-outbox.jsonl" };
    {
        // Writes straight to the server, as another workstation would. This store and the session
        // below are closed at the end of the scope, before the server stops.
        ResultsStore room(address);
        room.AddTraining("Anna", "Gapfill", Training(0, 6, 30, "GapfillEPoziom=4; "));
        room.AddTraining("Anna", "Gapfill", Training(1, 8, 45, "GapfillEPoziom=5; "));
        room.AddTraining("Bogdan", "Gapfill", Training(1, 5, 20, "GapfillEPoziom=9; "));
        // Anna was chosen here while the server answered, Bogdan only in another room.
        PatientSession here(address, "Gapfill", outboxes);
        here.Select("Anna");
        // Reading Anna's figures while the server answers gives the workstation its copy of her
        // history. Bogdan is never selected in this session, so his history is not copied.
        here.Figures();
    }
    server.Stop();
    // This session starts with the server already away and has nothing but the copy to go by.
    m_patient.emplace(address, "Gapfill", outboxes);
    m_patient->Select("");
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, *m_patient));
    ASSERT_EQ(m_backend->MessageBoxes().size(), 1u);
    const std::string told = Cp1250ToUtf8(m_backend->MessageBoxes()[0].text);
    // The first lines are compared as a prefix, because the text goes on with details that vary
    // from run to run.
    EXPECT_EQ(told.rfind("Serwer bazy wyników nie odpowiada.\n\nDane pacjentów", 0), 0u) << told;
    EXPECT_NE(told.find("mogą być nieaktualne"), std::string::npos) << told;
    {
        const auto& call = m_backend->MessageBoxes()[0];
        MessageBoxForm box(call.text, call.caption, call.flags);
        box.Show();
        EXPECT_LE(box.TextLabel().Left() + box.TextLabel().Width(), box.ClientRect().Right);
        EXPECT_TRUE(
            m_backend->SaveFormPng(box, std::string(ZAP_TEST_OUTPUT_DIR) + "/host_server_away_message.png"));
        box.Hide();
    }
    ASSERT_TRUE(m_window->ServerLabel->Visible());
    const std::string away = Cp1250ToUtf8(m_window->ServerLabel->Caption());
    // The caption carries the time of the copy, which differs between runs, so only its fixed
    // beginning and the word before the hour are checked.
    EXPECT_EQ(away.rfind("Serwer niedostępny – dane pacjentów z ", 0), 0u) << away;
    EXPECT_NE(away.find(", godz. "), std::string::npos) << away;

    // Anna, this workstation's last, with her copied history and settings; Bogdan's settings
    // came with the list.
    EXPECT_EQ(Cp1250ToUtf8(m_window->Caption()), "Zapelnik - Pisanie – Anna");
    EXPECT_EQ(m_window->PatientList->Items().Count(), 2);
    EXPECT_EQ(m_window->Results->RowCount(), 2);
    // Anna's two trainings stored 4 and then 5; the later one counts.
    EXPECT_EQ(PanelText("GapfillEPoziom"), "5");
    EXPECT_EQ(Cp1250ToUtf8(m_window->ResultsLabel->Caption()).rfind("Historia treningów z kopii", 0), 0u);
    m_window->PatientList->ChooseItem(m_window->PatientList->Items().IndexOf("Bogdan"));
    EXPECT_EQ(PanelText("GapfillEPoziom"), "9");
    // Bogdan's training is of day 1, so its last level is 2 + 1 / 2 = 2. The level is known
    // although the history itself is not.
    EXPECT_EQ(Cp1250ToUtf8(m_window->ResultsLabel->Caption()),
        "Historia treningów niedostępna – serwer nie odpowiada (ostatni trening zakończył się na poziomie "
        "2).");
    m_window->PatientList->ChooseItem(m_window->PatientList->Items().IndexOf("Anna"));

    m_backend->Schedule(2000, [this] { m_backend->Press(VK_ESCAPE); });
    // The training runs on the copied settings and ends in the outbox. It adds no second box,
    // because the outage was already told at Attach.
    m_window->TrainingButton->Click();
    EXPECT_EQ(m_backend->MessageBoxes().size(), 1u) << "said once";
    // The copy's newest trainings would make a partial export or report.
    m_window->ExportButton->Click();
    // The export answers with a box instead of its dialog, so no key had to be scheduled to close
    // one.
    ASSERT_EQ(m_backend->MessageBoxes().size(), 2u);
    EXPECT_NE(Cp1250ToUtf8(m_backend->MessageBoxes()[1].text).find("całej historii"), std::string::npos);
    // Two trainings from the copy and the one that waits.
    EXPECT_EQ(m_window->Results->RowCount(), 3);
    EXPECT_NE(
        Cp1250ToUtf8(m_window->StoreLabel->Caption()).find("1 trening czeka na wysłanie"), std::string::npos);
    m_window->PaintPicture();
    EXPECT_TRUE(
        m_backend->SaveFormPng(*m_window, std::string(ZAP_TEST_OUTPUT_DIR) + "/host_server_away_copy.png"));

    server.Start();
    m_backend->Advance(61000);
    EXPECT_FALSE(m_window->ServerLabel->Visible());
    EXPECT_EQ(Cp1250ToUtf8(m_window->ResultsLabel->Caption()), "Historia treningów (najnowsze na górze):");
    // Three trainings were put in before the outage and one arrived from the outbox: 4 for both
    // patients. Anna's table below shows her 3.
    EXPECT_EQ(server.Query("SELECT count(*) FROM trainings", database), "4") << m_patient->Problem();
    EXPECT_EQ(m_window->Results->RowCount(), 3) << "from the server now";
    EXPECT_EQ(m_backend->MessageBoxes().size(), 2u);
}

TEST_F(HostWindow, AServerStoreThatCannotBeOpenedIsNamedAsAServer)
{
    PostgresServer server;
    const std::string database = server.CreateDatabase();
    // A table of some other program makes this a database the store must not take over. The server
    // itself answers, which tells this case from an outage.
    server.Execute("CREATE TABLE recipes(name TEXT);", database);
    m_patient.emplace(StoreAddress::Parse(server.Conninfo(database)), "Gapfill",
        std::vector<std::filesystem::path> { m_folders->AppData() / "kolaris-outbox.jsonl" });
    m_patient->Select("Jan");
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, *m_patient));
    ASSERT_EQ(m_backend->MessageBoxes().size(), 1u);
    const std::string told = Cp1250ToUtf8(m_backend->MessageBoxes()[0].text);
    // The text speaks of the database on the server being left untouched. The word for a file,
    // looked for next, would be wrong here.
    EXPECT_NE(told.find("Baza na serwerze pozostaje nietknięta."), std::string::npos) << told;
    EXPECT_EQ(told.find("Plik"), std::string::npos) << told;
    EXPECT_FALSE(m_window->ServerLabel->Visible()) << "the server answers; it is not ours";
}

TEST_F(HostWindow, OwnWordsAreAddedChangedCopiedAndTakenAwayThroughTheStoreAndTheNextTrainingHasThem)
{
    // Writes the archive again with a picture added, before Attach lets the module read it. The
    // own word further down refers to this picture by name.
    Archive().Add("fot\\pies.jpg", SolidJpeg(120, 90, 200, 150, 40)).Write((m_root / "kol_Gapfill.dat").string());
    // Storing an empty list of words enters Ewa as a patient, which gives the copy a destination.
    ResultsStore(DatabaseFile()).SetOwnWords("Ewa", {});
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Jan")));
    ScopedEnvironment environment;
    environment.Set("XDG_PICTURES_DIR", (m_root / "Obrazy").c_str());
    std::filesystem::create_directories(m_root / "Obrazy");
    std::filesystem::path chooserFolder;
    const std::filesystem::path photo = m_root / "Obrazy" / "apteka.jpg";
    // The stream is a temporary, closed at the end of the statement, so the picture is complete
    // before the chooser opens it.
    std::ofstream(photo, std::ios::binary) << SolidJpeg(800, 600, 30, 120, 200);
    const std::filesystem::path ownText = m_folders->AppData() / "Orvane" / "Kolaris" / "own-words" / "kol_Gapfill.txt";
    const std::string out = std::string(ZAP_TEST_OUTPUT_DIR) + "/";
    // Opens the store anew at each call and so shows what was saved, not what the dialog holds. A
    // word with its own picture is marked "+jpg".
    auto stored = [this](const std::string& patient) {
        std::vector<std::string> lines;
        for (const OwnWord& word : ResultsStore(DatabaseFile()).OwnWords(patient))
            lines.push_back(TOwnWordsDialog::LineText(word) + (word.Picture.empty() ? "" : " +jpg"));
        return lines;
    };
    // Looks for the active form when called, so it must be called from a step that runs while the
    // editor is open.
    auto editor = [] { return &dynamic_cast<TOwnWordEditDialog&>(*Screen->ActiveForm()); };
    auto type = [](TEdit* edit, const char* text) { edit->SetText(Utf8ToCp1250(text)); };
    // Filled while the dialogs are open and checked after the window's click has returned.
    std::vector<std::string> lines, material;
    std::string shipped;
    m_backend->Schedule(200, [&] {
        // The dialogs nest: for each one a step is scheduled first and the button that opens it is
        // clicked next. The click returns when the inner dialog closes, so this lambda reads from
        // top to bottom in the order things happen.
        auto& list = dynamic_cast<TOwnWordsDialog&>(*Screen->ActiveForm());
        // A word of level 3 with a photo of the therapist's.
        m_backend->Schedule(200, [&] {
            TOwnWordEditDialog* e = editor();
            type(e->AnswerEdit, "apteka");
            type(e->CaptionEdit, "apteka");
            // The entry's index is the level; entry 0 is the own set only.
            e->LevelBox->ChooseItem(3);
            type(e->SentenceEdits[0], "Lekarstwa kupuję w ....");
            type(e->SentenceEdits[2], "Idę do ... po syrop.");
            // The three dots become one underscore for each letter of the answer: "apteka" gives
            // six.
            EXPECT_EQ(Cp1250ToUtf8(e->SentencePreviews[2]->Caption()), "Pacjent zobaczy: Idę do _ _ _ _ _ _ po syrop.");
            // The photo from the chooser, which opens in the pictures folder.
            m_backend->Schedule(200, [&] {
                auto& chooser = dynamic_cast<TFileChooser&>(*Screen->ActiveForm());
                // Noted before anything is opened, so it is the folder the chooser started in.
                chooserFolder = chooser.Folder();
                chooser.OpenFolder(chooser.Folder(), "apteka.jpg");
                chooser.ActivateMarked();
            });
            e->FileButton->Click();
            EXPECT_TRUE(m_backend->SaveFormPng(*e, out + "host_own_word_edit.png"));
            m_backend->Press(VK_RETURN);
        });
        list.AddButton->Click();
        // The text for the module is written as soon as the editor is accepted, while the list is
        // still open. A copy is taken after each change, because the next one replaces the file.
        material.push_back(Slurp(ownText));
        // A word of the own set only, with a shipped picture, not yet active.
        m_backend->Schedule(200, [&] {
            TOwnWordEditDialog* e = editor();
            type(e->AnswerEdit, "Burek");
            type(e->SentenceEdits[0], "Na spacer idę z ....");
            e->ActiveBox->SetChecked(false);
            // The name is typed with the focus in the box, as a user would, instead of being set
            // as its text.
            e->ShippedBox->SetFocus();
            m_backend->TypeText("pies");
            // The short delay lets the editor check the typed name and load the preview. The
            // pointer e is captured by value, because the lambda that declares it has returned by
            // the time this one runs.
            m_backend->Schedule(100, [&, e] {
                EXPECT_EQ(
                    Cp1250ToUtf8(e->CaptionIssue->Caption()), "bez podpisu pomoc „podpis obrazka” nic nie pokaże");
                EXPECT_EQ(e->CaptionIssue->Font().Color(), TOwnWordEditDialog::kWarningColor);
                EXPECT_EQ(Cp1250ToUtf8(e->PictureIssue->Caption()), "");
                EXPECT_NE(e->PicturePreview->Picture().Graphic(), nullptr) << "the shipped picture's preview";
                EXPECT_TRUE(e->OkButton->Enabled()) << "a warning does not refuse the word";
                EXPECT_TRUE(m_backend->SaveFormPng(*e, out + "host_own_word_shipped.png"));
                e->OkButton->Click();
            });
        });
        list.AddButton->Click();
        for (int i = 0; i < list.WordsList->Items().Count(); ++i)
            lines.push_back(Cp1250ToUtf8(list.WordsList->Items()[i]) + (list.WordsList->Picture(i) ? " +picture" : ""));
        // The word added last is at the back. It keeps the name of the shipped picture, not its
        // bytes.
        shipped = ResultsStore(DatabaseFile()).OwnWords("Jan").back().ShippedPicture;
        list.PaintPicture();
        EXPECT_TRUE(m_backend->SaveFormPng(list, out + "host_own_words.png"));

        // The first word changed: another answer and the own set only; it keeps its photo.
        list.WordsList->ChooseItem(0);
        m_backend->Schedule(200, [&] {
            TOwnWordEditDialog* e = editor();
            // The sentence was typed into the third field with the second left empty. Saved and
            // opened again, the sentences have closed up, and it stands in the second.
            EXPECT_EQ(Cp1250ToUtf8(e->SentenceEdits[1]->Text()), "Idę do ... po syrop.");
            type(e->AnswerEdit, "sklep");
            type(e->CaptionEdit, "sklep");
            type(e->SentenceEdits[0], "Chleb kupuję w ....");
            type(e->SentenceEdits[1], "Idę do ... po mleko.");
            e->LevelBox->ChooseItem(0);
            m_backend->Press(VK_RETURN);
        });
        // Enter on the marked word opens its editor, like a button would.
        WORD key = VK_RETURN;
        list.WordsList->KeyDown(key, {});
        material.push_back(Slurp(ownText));

        // Copied to the other patient of the store, then the inactive word taken away.
        m_backend->Schedule(200, [&] {
            auto& choice = dynamic_cast<TPatientChoiceDialog&>(*Screen->ActiveForm());
            // Only Ewa is offered; the patient whose words are being copied is not in the choice.
            EXPECT_EQ(choice.PatientBox->Items().Count(), 1);
            m_backend->Press(VK_RETURN);
        });
        // Moved to the own set, the changed word now stands behind "Burek". Index 1 is therefore
        // "sklep", the word to copy, and index 0 the inactive one to take away.
        list.WordsList->ChooseItem(1);
        list.CopyButton->Click();
        list.WordsList->ChooseItem(0);
        // The answer has to be queued before the click, because the question is asked and answered
        // inside it.
        m_backend->QueueMessageBoxAnswer(IDNO);
        list.DeleteButton->Click();
        EXPECT_EQ(list.WordsList->Items().Count(), 2) << "not taken away without a yes";
        m_backend->QueueMessageBoxAnswer(IDYES);
        list.DeleteButton->Click();
        list.CloseButton->Click();
    });
    m_window->OwnWordsButton->Click();

    EXPECT_EQ(chooserFolder, m_root / "Obrazy");
    EXPECT_EQ(shipped, "pies");
    EXPECT_EQ(lines, (std::vector<std::string> { "apteka – poziom 3 +picture", "Burek – własny zestaw (nieaktywne) +picture" }));
    ASSERT_EQ(material.size(), 2u);
    // Level 3 gets its own section with an exercise of two sentences, one for each field filled
    // in. The byte \xEA is "ę" in CP1250.
    EXPECT_NE(material[0].find("POZIOM 3\nCWICZENIE 2 wlasne_1 / apteka\n1. Lekarstwa kupuj\xEA w ... . apteka"),
        std::string::npos)
        << material[0];
    EXPECT_EQ(material[1].find("apteka"), std::string::npos) << "the changed word in place of the first";
    EXPECT_NE(material[1].find("1. Chleb kupuj\xEA w ... . sklep"), std::string::npos) << material[1];
    // The one active word left belongs to the own set only, so no level section is written.
    // "Burek" is inactive and brings none either.
    EXPECT_EQ(material[1].find("POZIOM"), std::string::npos) << material[1];
    EXPECT_EQ(stored("Jan"), (std::vector<std::string> { "sklep – własny zestaw +jpg" }));
    // The copy took the photo along with the word.
    EXPECT_EQ(stored("Ewa"), (std::vector<std::string> { "sklep – własny zestaw +jpg" }));
    ASSERT_FALSE(m_backend->MessageBoxes().empty());
    // The first box recorded is the notice of the copy; the two questions about deleting came
    // after it.
    EXPECT_EQ(Cp1250ToUtf8(m_backend->MessageBoxes()[0].text), "Wyraz „sklep” dodano do własnych słów pacjenta Ewa.");
}

TEST_F(HostWindow, ClosingTheWindowUnderTheOwnWordsEditorKeepsTheWordTakenAndClosesAfterIt)
{
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Jan")));
    // Closed, the program's main window ends the program, and its modal loops with it: the
    // word being made would be lost.
    bool closed = false, closedUnderEditor = false;
    // Only notes that the close went through; the window is still deleted in TearDown.
    m_window->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    m_backend->Schedule(200, [&] {
        auto& list = dynamic_cast<TOwnWordsDialog&>(*Screen->ActiveForm());
        m_backend->Schedule(200, [&] {
            auto& editor = dynamic_cast<TOwnWordEditDialog&>(*Screen->ActiveForm());
            editor.AnswerEdit->SetText("kot");
            editor.SentenceEdits[0]->SetText("Mam ....");
            // The title bar's close button of the main window, while the word is being made.
            Application->SetMainForm(m_window);
            // The request comes while two modal dialogs are open above the window. It has to be
            // held back until the own words are done, since carrying it out now would end their
            // loops.
            Application->CloseRequested(*m_window);
            // Not the main form after this, the window's later close only hides it.
            Application->SetMainForm(nullptr);
            // Worked out at once, inside the editor's loop. Afterwards the window is expected to
            // be closed and the editor hidden, so the difference could no longer be seen.
            closedUnderEditor = closed || Application->Terminated() || !editor.Visible();
            // If the editor was closed after all, nothing is clicked and the expectations at the
            // end report it.
            if (editor.Visible())
                editor.OkButton->Click();
        });
        list.AddButton->Click();
        if (list.Visible())
            list.CloseButton->Click();
    });
    m_window->OwnWordsButton->Click();

    EXPECT_FALSE(closedUnderEditor) << "the window waits for the therapist's word";
    EXPECT_TRUE(closed) << "and closes after it";
    std::vector<std::string> answers;
    for (const OwnWord& word : ResultsStore(DatabaseFile()).OwnWords("Jan"))
        answers.push_back(word.Answer);
    EXPECT_EQ(answers, std::vector<std::string> { "kot" });
}

TEST_F(HostWindow, TheSettingsDialogHoldsTheModulesPanelWhileItShows)
{
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("")));
    TPanel* panel = m_module->GetPanelAddress();
    ASSERT_NE(panel, nullptr);
    // The panel is lent to the dialog by changing its parent. The parent it had before is noted,
    // to be compared when the dialog has closed.
    TWinControl* home = panel->Parent();
    std::string parentWhileOpen;
    m_backend->Schedule(500, [&] {
        // The name is copied, because the dialog may no longer exist when the click returns.
        parentWhileOpen = panel->Parent()->Name();
        m_backend->Press(VK_RETURN); // the dialog's default button
    });
    m_window->SettingsButton->Click();
    EXPECT_EQ(parentWhileOpen, "HostSettingsDialog");
    EXPECT_EQ(panel->Parent(), home);
}

TEST_F(HostWindow, TheSettingsDialogCancelsWithEscAndKeepsWithOk)
{
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Jan")));
    TPanel* panel = m_module->GetPanelAddress();
    auto* sound = dynamic_cast<TCheckBox*>(PanelSettings::FindControl(panel, "GapfillCkInformacjaSluchowa"));
    auto* level = dynamic_cast<TEdit*>(PanelSettings::FindControl(panel, "GapfillEPoziom"));
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(level, nullptr);
    // The starting values are read, not assumed, so the test does not depend on the module's
    // defaults.
    const bool soundAtStart = sound->Checked();
    const AnsiString levelAtStart = level->Text();

    // Changed, then cancelled three ways: "Anuluj", Esc and the title bar's close button.
    std::vector<std::function<void(THostSettingsDialog&)>> cancels = {
        [](THostSettingsDialog& dialog) { dialog.CancelButton->Click(); },
        [this](THostSettingsDialog&) { m_backend->Press(VK_ESCAPE); },
        [](THostSettingsDialog& dialog) { Application->CloseRequested(dialog); },
    };
    // The lambda may refer to the loop's variable, since the click at the end of the pass returns
    // only after it has run and the dialog has closed.
    for (auto& cancel : cancels) {
        m_backend->Schedule(500, [&] {
            auto* dialog = dynamic_cast<THostSettingsDialog*>(Screen->FindForm("HostSettingsDialog"));
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->ModalOwner(), m_window);
            PanelSettings settings(panel, dialog->OkButton);
            // The opposite of the starting state, so the cancel really has something to put back.
            settings.Apply("GapfillCkInformacjaSluchowa", soundAtStart ? "0" : "1");
            settings.Apply("GapfillEPoziom", "7");
            cancel(*dialog);
        });
        m_window->SettingsButton->Click();
        // The controls belong to the panel, which outlives the dialog, so their state can be read
        // after it has closed.
        EXPECT_EQ(sound->Checked(), soundAtStart);
        EXPECT_EQ(level->Text(), levelAtStart);
    }

    m_backend->Schedule(500, [&] {
        auto* dialog = dynamic_cast<THostSettingsDialog*>(Screen->FindForm("HostSettingsDialog"));
        PanelSettings(panel, dialog->OkButton).Apply("GapfillEPoziom", "7");
        dialog->OkButton->Click();
    });
    m_window->SettingsButton->Click();
    // The same change as in the cancelled passes, now accepted: it shows that Apply worked there
    // and the cancel undid it.
    EXPECT_EQ(level->Text(), "7");
}

TEST_F(HostWindow, CancellingTheSettingsPutsBackTheSetChosenToo)
{
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Jan")));
    TPanel* panel = m_module->GetPanelAddress();
    auto* sets = dynamic_cast<TCheckBox*>(PanelSettings::FindControl(panel, "GapfillCkZestawy"));
    auto* set = dynamic_cast<TComboBox*>(PanelSettings::FindControl(panel, "GapfillCBKategoria"));
    ASSERT_NE(sets, nullptr);
    ASSERT_NE(set, nullptr);
    // The starting state has to differ from what is chosen below in both controls, or putting it
    // back could not be told from never changing it.
    ASSERT_FALSE(sets->Checked());
    const int setAtStart = set->ItemIndex();
    ASSERT_NE(Cp1250ToUtf8(set->Text()), "Jedzenie");

    // The set box is enabled only while "Zestawy" is ticked.
    m_backend->Schedule(500, [&] {
        auto* dialog = dynamic_cast<THostSettingsDialog*>(Screen->FindForm("HostSettingsDialog"));
        ASSERT_NE(dialog, nullptr);
        PanelSettings settings(panel, dialog->OkButton);
        // The tick comes first: until it is set the box of sets is disabled and its setting cannot
        // be applied.
        settings.Apply("GapfillCkZestawy", "1");
        settings.Apply("GapfillCBKategoria", "Jedzenie");
        dialog->CancelButton->Click();
    });
    m_window->SettingsButton->Click();
    EXPECT_FALSE(sets->Checked());
    EXPECT_EQ(set->ItemIndex(), setAtStart);
    // The box is disabled again, so putting back the tick also brought back the state that depends
    // on it.
    EXPECT_FALSE(set->Enabled());
}

TEST_F(HostWindow, ACloseRequestOnTheTrainingIsTheUsersBreak)
{
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Jan")));
    // The training's form is found by name when the step runs, since it exists only while the
    // training does.
    m_backend->Schedule(2000, [] { Application->CloseRequested(*Screen->FindForm("GapfillFormMain")); });
    m_window->TrainingButton->Click();
    ASSERT_EQ(HostResults::All().size(), 1u);
    EXPECT_EQ(HostResults::All()[0].Record.UsrBreak, 1);
}

TEST_F(HostWindow, ClosingTheWindowDuringATrainingEndsItFirstAndKeepsItsResults)
{
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Jan")));
    bool closed = false;
    m_window->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    // The title bar's close button of the main window closes it (the main form's close
    // request is its Close).
    m_backend->Schedule(2000, [this, &closed] {
        // The close is remembered and not carried out yet: the training form is still visible and
        // OnClose has not been called when Close returns. The training must end first, for its
        // results to arrive.
        m_window->Close();
        EXPECT_TRUE(Screen->FindForm("GapfillFormMain")->Visible());
        EXPECT_FALSE(closed);
    });
    m_window->TrainingButton->Click();
    EXPECT_TRUE(closed);
    ASSERT_EQ(HostResults::All().size(), 1u);
    // The training counts as broken off by the user, just as when its own form is closed.
    EXPECT_EQ(HostResults::All()[0].Record.UsrBreak, 1);
    EXPECT_EQ(m_window->Results->RowCount(), 1);
}

TEST_F(HostWindow, ResizesItsTableAndPaintsAtTheScaleFactor)
{
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Jan")));
    m_window->SetClientWidth(1400);
    m_window->SetClientHeight(700);
    // A margin of 12 is kept on both sides: 1400 - 24 = 1376.
    EXPECT_EQ(m_window->Results->Width(), 1400 - 24);
    EXPECT_EQ(m_window->Chart->Width(), 1400 - 24);
    EXPECT_EQ(m_window->Chart->Top() + m_window->Chart->Height(), 700 - 12 - 24)
        << "the chart takes the room left above the status line";
    // The status line ends 12 above the bottom edge, at 688, and the chart 24 higher, at 664.
    EXPECT_EQ(m_window->StoreLabel->Top() + m_window->StoreLabel->Height(), 700 - 12);
    EXPECT_GT(m_window->Results->Height(), 200) << "and the table grows with the window";

    Application->SetPixelScale(2);
    m_window->SetClientWidth(600);
    m_window->SetClientHeight(300);
    m_window->PaintPicture();
    std::string png = std::string(ZAP_TEST_OUTPUT_DIR) + "/host_main_window_scale2.png";
    EXPECT_TRUE(m_backend->SaveFormPng(*m_window, png));
    const FormPicture& picture = m_window->Picture();
    // The picture is kept in device pixels, so at scale 2 it is twice as wide as the form's
    // logical width.
    EXPECT_EQ(picture.PixelWidth(), 2 * m_window->Width());
    // The table's white body starts twice as far in: a pixel just inside it is white, one
    // just outside is the window's face.
    TPoint body = m_window->Results->ClientOrigin();
    // Logical positions are doubled to reach device pixels. The point lies 4 pixels inside the
    // table's left edge and 60 below its top, which is 30 logical units and below the heading.
    int x = 2 * (body.x - m_window->Left()) + 4, y = 2 * (body.y - m_window->Top()) + 60;
    auto pixel = [&](int px, int py) {
        cairo_surface_t* surface = picture.Surface();
        // Cairo asks for a flush before the pixels are read directly. The stride is used for the
        // row's start, since rows may be longer than the width, and the mask drops the top byte,
        // which is not a colour.
        cairo_surface_flush(surface);
        auto* row = cairo_image_surface_get_data(surface) + py * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const std::uint32_t*>(row)[px] & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(x, y), 0xFFFFFFu);
    EXPECT_NE(pixel(2 * (body.x - m_window->Left()) - 6, y), 0xFFFFFFu);
    // The scale belongs to the shared Application, so it is put back for the tests that follow.
    Application->SetPixelScale(0);
}

TEST_F(HostWindow, OnA1024x768ScreenTheHistorysLastColumnCanBeScrolledTo)
{
    {
        ResultsStore store(DatabaseFile());
        for (int day = 0; day < 12; ++day)
            store.AddTraining("Jan", "Gapfill", Training(day, 7, 40.5f, ""));
    }
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Jan")));
    // kolaris opens its window at most nine tenths of the screen.
    m_window->SetClientWidth(1024 * 9 / 10);
    // Integer division gives a window of 921 by 691.
    m_window->SetClientHeight(768 * 9 / 10);
    TResultsTable& table = *m_window->Results;
    const int last = static_cast<int>(TResultsTable::Headings().size()) - 1;
    table.MouseDown(mbLeft, {}, 10, 30);
    // Limited to one press for each column, so the loop ends even if scrolling stops short. The
    // expectation after it then fails.
    for (int press = 0; press < last && table.LastVisibleColumn() < last; ++press) {
        WORD key = VK_RIGHT;
        table.KeyDown(key, {});
    }
    EXPECT_EQ(table.LastVisibleColumn(), last);
    // The first column stays in place while the others scroll, so its width is added to those from
    // FirstColumn on. The sum has to fit, or the last column would be cut off.
    int shown = table.ColumnWidth(0);
    for (int c = table.FirstColumn(); c <= last; ++c)
        shown += table.ColumnWidth(c);
    EXPECT_LE(shown, table.ClientWidth()) << "the last column shows whole";
    for (const TButton* button : { m_window->NewPatientButton, m_window->ExportButton, m_window->ProfileButton,
             m_window->ReportButton, m_window->OwnWordsButton })
        EXPECT_LE(button->Left() + button->Width(), m_window->ClientWidth()) << "the button shows whole";
    m_window->PaintPicture();
    EXPECT_TRUE(
        m_backend->SaveFormPng(*m_window, std::string(ZAP_TEST_OUTPUT_DIR) + "/host_main_window_1024.png"));
    WORD key = VK_LEFT;
    // The key is assigned again for each press, so a handler that clears it cannot spoil the next
    // one. Presses beyond the start must do no harm.
    for (int press = 0; press < last; ++press)
        table.KeyDown(key = VK_LEFT, {});
    // Scrolled all the way back, the first movable column is 1, because column 0 is the fixed one.
    EXPECT_EQ(table.FirstColumn(), 1);
}

TEST_F(HostWindow, AScrollOfTheHistoryRepaintsTheTableAlone)
{
    {
        ResultsStore store(DatabaseFile());
        // Thirty trainings on twelve days give more lines than the table shows at once, so Down
        // and Page Down have somewhere to go.
        for (int day = 0; day < 30; ++day)
            store.AddTraining("Jan", "Gapfill", Training(day % 12, 7, 40.5f, ""));
    }
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Jan")));
    m_window->SetClientWidth(1024 * 9 / 10); // so that the columns scroll too
    // Gets the paint caused by Attach and the resize out of the way, so PaintPending below returns
    // just the areas a key press made dirty.
    Application->ProcessMessages();
    TResultsTable& table = *m_window->Results;
    for (WORD pressed : { VK_DOWN, VK_NEXT, VK_RIGHT }) {
        const std::pair<int, int> shown { table.TopRow(), table.FirstColumn() };
        WORD key = pressed;
        table.KeyDown(key, {});
        // The view has to have moved; without a scroll the checks on the painted areas would prove
        // nothing.
        EXPECT_NE(std::make_pair(table.TopRow(), table.FirstColumn()), shown) << pressed;
        std::vector<TRect> painted = m_window->PaintPending();
        const TRect tableArea = table.AreaInForm(*m_window);
        const TRect chartArea = m_window->Chart->AreaInForm(*m_window);
        EXPECT_FALSE(painted.empty()) << pressed;
        for (const TRect& area : painted) {
            // The intersection equals the area only if the area lies wholly inside the table.
            EXPECT_EQ(area.Intersect(tableArea), area) << pressed;
            EXPECT_TRUE(area.Intersect(chartArea).IsEmpty()) << pressed;
        }
    }
}

TEST_F(HostWindow, WithoutSoundTheWindowSaysSo)
{
    class SilentPlayer : public SoundPlayer {
    public:
        void Stop() override { }
        // The device fails to open and Problem gives the reason, which the log line below must
        // repeat.
        bool Open() override { return false; }
        std::string Problem() const override { return "no device here"; }

    protected:
        bool Play(const std::optional<WaveSound>&, const std::string&, bool) override { return false; }
    };
    // Set before Attach, where the window finds out whether there is sound. The previous player is
    // kept, because the current one is shared by the whole process.
    auto previous = SoundPlayer::SetCurrent(std::make_unique<SilentPlayer>());
    // Hidden until Attach has tried the sound, so the label seen afterwards is due to that.
    EXPECT_FALSE(m_window->SoundLabel->Visible());
    ASSERT_TRUE(m_window->Attach(*m_module, HostOptions {}, Patient("Jan")));
    EXPECT_TRUE(m_window->SoundLabel->Visible());
    EXPECT_EQ(Cp1250ToUtf8(m_window->SoundLabel->Caption()), THostMainForm::kNoSoundText);
    EXPECT_NE(m_folders->LogText().find("Brak urządzenia dźwiękowego – dźwięki są wyłączone: no device here"),
        std::string::npos);
    // A training runs on without sound.
    m_backend->Schedule(2000, [this] { m_backend->Press(VK_ESCAPE); });
    m_window->TrainingButton->Click();
    EXPECT_EQ(HostResults::All().size(), 1u);
    // Puts the earlier player back for the tests that follow.
    SoundPlayer::SetCurrent(std::move(previous));
}

TEST_F(HostWindow, AModuleThatCannotRunSaysSoAndKeepsTheButtonsOff)
{
    // The library is already loaded; what it lacks is its material. So Attach fails, not the
    // loading of the module.
    std::filesystem::remove(m_root / "kol_Gapfill.dat");
    EXPECT_FALSE(m_window->Attach(*m_module, HostOptions {}, Patient("")));
    EXPECT_FALSE(m_window->TrainingButton->Enabled());
    EXPECT_FALSE(m_window->SettingsButton->Enabled());
    ASSERT_EQ(m_backend->MessageBoxes().size(), 1u);
    // The patient's name is in the title even so.
    EXPECT_EQ(Cp1250ToUtf8(m_window->Caption()), "Zapelnik - Pisanie – Pacjent");
}

TEST(ModuleLibrary, AMissingModuleIsAClearError)
{
    try {
        ModuleLibrary missing("/nonexistent/kol_Gapfill.so");
        // Reached only if the constructor did not throw, which would otherwise let the test pass.
        // An exception of another type is not caught here, and the test framework reports it as a
        // failure.
        ADD_FAILURE() << "loaded a missing module";
    } catch (const ModuleError& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/kol_Gapfill.so"), std::string::npos);
    }
}

} // namespace
