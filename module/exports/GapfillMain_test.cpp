/*
 * Drives the module's exported functions the way a host does, from creating the forms through
 * trainings to freeing them. The archive has to be written before InitializeScriptForms, which
 * loads the material, and the callback set after it, because it is kept in the exercise form.
 * ShowExerForm blocks until the training's form closes, so key presses and checks meant for a
 * running training are scheduled on the backend beforehand. Records delivered to the callback are
 * collected in s_received, and the module's log is read back through LogLines.
 */
#include "module/records/GapfillExports.h"

#include "screen/Mainform.h"
#include "settings/Panelcont.h"
#include "testsupport/ShellFixture.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TScreen.h"

#include <gmock/gmock.h>

#include <array>
#include <cstring>
#include <fstream>
#include <regex>

namespace {

// The forms are freed before the base fixture takes down its own part. A test may finalize by
// itself as well, since a second FinalizeScriptForms finds null pointers and deletes nothing.
class ShellExports : public ShellFixture {
protected:
    void TearDown() override
    {
        FinalizeScriptForms();
        ShellFixture::TearDown();
    }
};

// Pins the binary layout the host reads: three texts at offsets 0, 50 and 130 in a record of 160
// bytes. The expected array starts as zeros, so the rest of each text field must be zero too, not
// merely ended by one.
TEST_F(ShellExports, ScriptInfoFillsExactlyItsHundredSixtyBytes)
{
    GetScriptInfo(nullptr);

    std::array<unsigned char, 200> buffer;
    // 0xAA differs from the zero padding, so a byte the export fails to write shows up inside the
    // record, and a byte written too far shows up in the 40 that follow it.
    buffer.fill(0xAA);
    GetScriptInfo(reinterpret_cast<SCRIPT_INIT*>(buffer.data()));

    std::array<unsigned char, 160> expected {};
    std::memcpy(&expected[0], "Pisanie", 7);
    std::memcpy(&expected[50], "Zapelnik - Pisanie", 18);
    std::memcpy(&expected[130], "Gapfill", 7);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(buffer[i], expected[i]) << "byte " << i;
    for (std::size_t i = expected.size(); i < buffer.size(); ++i)
        ASSERT_EQ(buffer[i], 0xAA) << "written past the record at byte " << i;
}

// Without an exercise form there is nowhere to keep a callback and nothing to show, so both calls
// answer -1. Initialising with a null application or screen is refused before the toolkit's
// globals are touched, which is why no form exists afterwards.
TEST_F(ShellExports, WithoutFormsEveryExportRefusesHarmlessly)
{
    EXPECT_EQ(GetExerFormAddress(), nullptr);
    EXPECT_EQ(GetPropFormAddress(), nullptr);
    EXPECT_EQ(GetPanelAddress(), nullptr);
    EXPECT_EQ(ShowExerForm(1, 2), -1);
    EXPECT_EQ(SetCallbackFunction(&Receive), -1);
    EXPECT_EQ(InitializeScriptForms(nullptr, Screen), -1);
    EXPECT_EQ(InitializeScriptForms(Application, nullptr), -1);
    EXPECT_EQ(GetExerFormAddress(), nullptr);
    FinalizeScriptForms();
    FinalizeScriptForms();
    EXPECT_TRUE(s_received.empty());
}

TEST_F(ShellExports, InitializeCreatesBothFormsInTheHostsApplicationAndFinalizeFreesThem)
{
    WriteArchive(Material());
    // Taken before the forms exist, to compare with later: creating them must leave the host's
    // main form in place, and freeing them must bring the component count back to this number.
    // ShowHint is switched on so that its being off after the initialisation can be seen as a
    // change.
    TForm* hostMain = Application->MainForm();
    int hostComponents = Application->ComponentCount();
    Application->SetShowHint(true);

    ASSERT_EQ(InitializeScriptForms(Application, Screen), 0);
    ASSERT_NE(GetExerFormAddress(), nullptr);
    ASSERT_NE(GetPropFormAddress(), nullptr);
    EXPECT_EQ(GetExerFormAddress(), GapfillFormMain);
    EXPECT_EQ(GetPropFormAddress(), GapfillPanelForm);
    EXPECT_EQ(GetPanelAddress(), GapfillPanelForm->Panel_Gapfill);
    EXPECT_NE(GetPanelAddress(), nullptr);
    EXPECT_EQ(GapfillFormMain->Owner(), Application);
    EXPECT_EQ(GapfillPanelForm->Owner(), Application);
    EXPECT_FALSE(Application->ShowHint());
    EXPECT_EQ(Application->MainForm(), hostMain) << "a module form became the host's main form";
    EXPECT_FALSE(GapfillFormMain->MaterialFailed);
    EXPECT_EQ(SetCallbackFunction(&Receive), 0);

    FinalizeScriptForms();
    EXPECT_EQ(GetExerFormAddress(), nullptr);
    EXPECT_EQ(GetPropFormAddress(), nullptr);
    EXPECT_EQ(GetPanelAddress(), nullptr);
    FinalizeScriptForms();
    EXPECT_EQ(Application->ComponentCount(), hostComponents);
}

// InitializeScriptForms finalizes first, so the old pair of forms leaves the application before
// the new pair joins it. An equal component count shows that nothing of the first pair stayed
// behind.
TEST_F(ShellExports, ASecondInitializeReplacesTheFormsOfTheFirst)
{
    WriteArchive(Material());
    ASSERT_EQ(InitializeScriptForms(Application, Screen), 0);
    int components = Application->ComponentCount();
    ASSERT_EQ(InitializeScriptForms(Application, Screen), 0);
    EXPECT_EQ(Application->ComponentCount(), components);
    EXPECT_NE(GetPanelAddress(), nullptr);
}

TEST_F(ShellExports, AnOwnMaterialJoinsAfterTheShippedSetsAndGoesAgainWithoutItsFolder)
{
    // The shipped levels and sets in their places, so the own set is the tenth set.
    std::string material = Material();
    // Material() brings level 1 itself, so the loop starts at 2. Levels 1 to 23 and the nine sets
    // below make the 32 categories asserted further down, and an own set becomes number 33, at
    // index 32.
    for (int level = 2; level <= 23; ++level)
        material += "POZIOM " + std::to_string(level) + "\n";
    for (const char* set : { "LUDZIE", "OWOCE_I_WARZYWA", "JEDZENIE", "DOM", "KLIMAT", "UBRANIA", "TRANSPORT",
             "PRZEDMIOTY_ROZNE", "OKRESLENIA" })
        material += std::string("KATEGORIA ") + set + "\n";
    WriteArchive(material);
    ASSERT_EQ(InitializeScriptForms(Application, Screen), 0);
    // Reference and pointer both follow the live forms, so the sizes below are those left by the
    // latest SetOwnMaterial. They may be used only as long as these forms exist; initialising
    // again would destroy them.
    const std::vector<CKategoria>& categories = GapfillFormMain->Context.Categories.Kategorie;
    TComboBox* sets = GapfillPanelForm->CBKategoria;
    ASSERT_EQ(categories.size(), 32u);

    const std::size_t logged = LogLines().size();
    // No folder now and none before is the early return of SetOwnMaterial: it answers 0 without
    // loading, hence the unchanged number of log lines.
    EXPECT_EQ(SetOwnMaterial(1, nullptr), 0);
    EXPECT_EQ(LogLines().size(), logged) << "no own words, nothing read again";
    const std::filesystem::path own = m_root / "own";
    EXPECT_EQ(SetOwnMaterial(2, own.c_str()), -1) << "a format the module does not read";
    // The folder does not exist yet, so loading it fails and the export loads the shipped material
    // again on its own. The caller gets -1, yet the 32 categories and nine sets still stand.
    EXPECT_EQ(SetOwnMaterial(1, own.c_str()), -1) << "a folder without its text";
    EXPECT_EQ(categories.size(), 32u);
    EXPECT_EQ(sets->Items().Count(), 9);

    std::filesystem::create_directories(own);
    // The same exercise is given twice on purpose: under POZIOM 1 it joins the shipped exercise of
    // that level, making two, and under a new KATEGORIA it opens a category of its own.
    std::ofstream(own / "kol_Gapfill.txt", std::ios::binary)
        << Utf8ToCp1250("POZIOM 1\nCWICZENIE 1 wlasne_1 / dom\n1. Mój ... stoi. dom\n"
                        "KATEGORIA WLASNE_SLOWA\nCWICZENIE 1 wlasne_1 / dom\n1. Mój ... stoi. dom\n");
    ASSERT_EQ(SetOwnMaterial(1, own.c_str()), 0);
    // Its pictures are checked as the shipped ones are when the module starts: the folder
    // has no photo of the word, nor has the archive.
    const std::vector<std::string> lines = LogLines();
    // The resource check runs after the loading, so its list ends the log. Both numbers count from
    // 1: the own exercise is number 2 of level 1, behind the shipped one, and number 1 of category
    // 33.
    EXPECT_THAT(std::vector<std::string>(lines.end() - 4, lines.end()),
        testing::ElementsAre(testing::EndsWith("Lista brakujących zasobów:"), "Poziom: 1\t1:\tfot\\stół.jpg",
            "Poziom: 1\t2:\tfot\\wlasne_1.jpg", "Poziom: 33\t1:\tfot\\wlasne_1.jpg"));
    ASSERT_EQ(categories.size(), 33u);
    EXPECT_EQ(categories[0].Cwiczenia.size(), 2u);
    EXPECT_EQ(categories[32].Nazwa, "WLASNE_SLOWA");
    ASSERT_EQ(sets->Items().Count(), 10);
    EXPECT_EQ(Cp1250ToUtf8(sets->Items()[9]), "Własne słowa");
    ASSERT_EQ(SetOwnMaterial(1, own.c_str()), 0) << "read again, not added twice";
    EXPECT_EQ(categories[0].Cwiczenia.size(), 2u);
    EXPECT_EQ(sets->Items().Count(), 10);

    // The own set is the chosen one when it goes. Index 9 would then lie past the nine remaining
    // items, so the choice has to fall back to the first.
    sets->SetItemIndex(9);
    EXPECT_EQ(SetOwnMaterial(1, nullptr), 0);
    EXPECT_EQ(categories.size(), 32u);
    EXPECT_EQ(categories[0].Cwiczenia.size(), 1u);
    EXPECT_EQ(sets->Items().Count(), 9);
    EXPECT_EQ(sets->ItemIndex(), 0);
}

TEST_F(ShellExports, TheOwnWordChecksAnswerFromTheExercisesLayoutAndArchive)
{
    // Each member serves a later case: pictures in both folders a task's picture is sought in, one
    // with Polish letters in its name, a sound that must not be listed as a picture, and the two
    // word lists behind the warning about another form of the noun.
    TestArchive archive;
    archive.Add("kol_Gapfill.txt", Material());
    archive.Add("fot\\kot.jpg", "x").Add(Utf8ToCp1250("fot\\żółw.jpg"), "x").Add("v:\\dom.jpg", "x");
    archive.Add("std_dobrze.wav", "x");
    archive.Add("kol_Gapfill_leksykon.txt",
        "N\tklucz\tklucz\t0\tklucz=sg.nom.m3 klucza=sg.gen.m3 kluczy=pl.gen.m3\n");
    archive.Add("kol_Gapfill_luka.txt", "gen\tbez\nstrip\t. ,\n");
    archive.Write((m_root / "kol_Gapfill.dat").string());
    EXPECT_EQ(CheckOwnExercise(1, "kot", "Na dachu siedzi ...."), nullptr) << "no exercise form yet";
    ASSERT_EQ(InitializeScriptForms(Application, Screen), 0);

    const std::string longWords
        = "Wczoraj przedpołudniem sympatyczniejsza sąsiadka przyniosła niespodziewanie "
          "przepięknie zapakowany ...";
    // Fourteen single letters and the gap make 15 words, one more than the 14 the refusal names.
    const std::string tooMany = "A b c d e f g h i j k l m n ...";
    const struct {
        const char* name;
        std::int32_t version;
        const char* answer;
        std::string sentences;
        // The export writes one line a sentence: empty when it fits, "!" and the reason when
        // refused, "?" and the text for a warning. Three sentences with only the second refused
        // therefore give "\n!...\n\n", and the line end after the last sentence adds no fourth
        // verdict.
        const char* verdicts; ///< null: the module answers none
    } cases[] = {
        { "fits", 1, "kot", "Na dachu siedzi ....", "\n" },
        { "the longest answer fits in a short sentence", 1, "konstantynopola", "Jadę do ....", "\n" },
        { "too long for 1024 x 768", 1, "niespodziewanka", longWords,
            "!jest za długie na ekran 1024 × 768 (krótsze zdanie albo krótszy wyraz)\n" },
        { "each sentence its own line", 1, "kot", "Mój ... śpi.\n" + tooMany + "\nTo jest ....\n",
            "\n!ma za dużo wyrazów (najwyżej 14 razem z luką „...”)\n\n" },
        { "a word longer than the material's", 1, "kot", "Ten ... jest najdziwaczniejszyzwierzak.",
            "!ma wyraz dłuższy niż 19 znaków: „najdziwaczniejszyzwierzak.”\n" },
        { "outside the code page", 1, "kot", "Mój ... ☺", "!ma znak spoza polskiego alfabetu\n" },
        { "longer than a line of the material", 1, "kot", "Mój ..." + std::string(1000, ' ') + "śpi.",
            "!jest dłuższe, niż wiersz materiału mieści (998 znaków)\n" },
        { "another form of the noun fits: a warning", 1, "klucza", "Nie wejdę bez ....",
            "?dopuszcza też formę „kluczy” (liczba mnoga): dodaj słowo, które rozstrzyga liczbę, np. „dwa”, "
            "„wszystkie”, „ten”, „swojego”\n" },
        { "another version", 2, "kot", "Na dachu siedzi ....", nullptr },
    };
    for (const auto& c : cases) {
        const char* verdicts = CheckOwnExercise(c.version, c.answer, c.sentences.c_str());
        if (c.verdicts == nullptr) {
            EXPECT_EQ(verdicts, nullptr) << c.name;
            continue;
        }
        // A null must stop the test here, as a std::string cannot be built from it. The text
        // belongs to the module and is overwritten by the next check, so it is compared within the
        // same pass.
        ASSERT_NE(verdicts, nullptr) << c.name;
        EXPECT_EQ(std::string(verdicts), c.verdicts) << c.name;
    }

    // The shipped pictures an own word may name: the task pictures of the archive, nothing
    // else of it; a name not among them is unknown.
    ASSERT_NE(GetShippedPictures(1), nullptr);
    // Names come without folder or extension, and "dom" stands first although it was added after
    // the other two, so the order is not that of adding.
    EXPECT_EQ(std::string(GetShippedPictures(1)), "dom\nkot\nżółw\n");
    EXPECT_EQ(GetShippedPictures(2), nullptr);
    // Each of them handed out as the archive keeps it, for a preview.
    const struct {
        std::int32_t version;
        const char* name;
        const char* bytes; ///< null: none handed out
    } pictures[] = {
        { 1, "kot", "x" },
        { 1, "żółw", "x" },
        { 1, "DOM", "x" },
        { 1, "pies", nullptr },
        { 1, "std_dobrze", nullptr },
        { 2, "kot", nullptr },
    };
    for (const auto& p : pictures) {
        // The bytes are a picture, not a text with an end mark, so their length has to come from
        // size. Were it left at -1, the conversion to std::size_t would give a huge length and
        // std::string would throw.
        std::int32_t size { -1 };
        const char* bytes = GetShippedPicture(p.version, p.name, &size);
        EXPECT_EQ(bytes == nullptr ? std::string("(none)") : std::string(bytes, std::size_t(size)),
            p.bytes == nullptr ? "(none)" : p.bytes)
            << p.name;
    }
}

// A failed initialisation still leaves both forms in place, because the -1 is returned after they
// were made. The host can thus set its callback, show the form and get a record with its own
// values and no tasks.
TEST_F(ShellExports, UnreadableMaterialFailsInitialisationButTheFormStillClosesAndReports)
{
    struct Case {
        const char* Name;
        bool WriteIt;
        std::string Material;
    };
    const Case cases[] = {
        { "no archive", false, "" },
        { "archive without material", true, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        s_received.clear();
        // Clears away the archive of an earlier pass, so that the first case really has none;
        // removing a file that does not exist is no error.
        std::filesystem::remove(m_root / "kol_Gapfill.dat");
        if (c.WriteIt)
            WriteArchive(c.Material);
        EXPECT_EQ(InitializeScriptForms(Application, Screen), -1);
        ASSERT_NE(GetExerFormAddress(), nullptr);
        EXPECT_TRUE(GapfillFormMain->MaterialFailed);
        EXPECT_TRUE(m_backend->MessageBoxes().empty()) << "the log has the reason, not a dialog";

        ASSERT_EQ(SetCallbackFunction(&Receive), 0);
        EXPECT_EQ(ShowExerForm(5, 6), 0);
        EXPECT_FALSE(GapfillFormMain->Visible());
        ASSERT_EQ(s_received.size(), 1u);
        EXPECT_EQ(s_received[0].Record.Total, 0);
        EXPECT_EQ(s_received[0].Record.HostParam1, 5);
        FinalizeScriptForms();
    }
}

// Here the material loads, so MaterialFailed stays false and the refusal comes from HasExercises
// instead. The log's last line must give the reason, with no message of success and no list of
// missing resources before it.
TEST_F(ShellExports, AMaterialWithoutAnyExerciseMakesTheModuleUnusable)
{
    const char* materials[] = {
        "# nothing but a comment\n",
        "POZIOM 1\rPOJEDYNCZE 1 kot\rTen ... mruczy. kot\r", // CR-only line ends: one long line
        "",
    };
    for (const char* material : materials) {
        SCOPED_TRACE(material);
        // Built with TestArchive directly so that the empty text is still a member of the archive,
        // unlike the case "archive without material" above.
        TestArchive().Add("kol_Gapfill.txt", material).Write((m_root / "kol_Gapfill.dat").string());
        EXPECT_EQ(InitializeScriptForms(Application, Screen), -1);
        ASSERT_NE(GetExerFormAddress(), nullptr);
        EXPECT_FALSE(GapfillFormMain->MaterialFailed) << "the material itself loaded";
        ASSERT_FALSE(LogLines().empty());
        EXPECT_THAT(LogLines().back(), testing::EndsWith(" > Materiał nie zawiera żadnego ćwiczenia."));
        // The refusal is the loading's end: nothing before it says the loading went well.
        EXPECT_THAT(LogLines(), testing::Not(testing::Contains(testing::HasSubstr("zakończone pomyślnie"))));
        EXPECT_THAT(LogLines(), testing::Not(testing::Contains(testing::HasSubstr("Lista brakujących"))));
        FinalizeScriptForms();
    }
}

TEST_F(ShellExports, ACountThatIsNoNumberRefusesItsExerciseOnlyAndTheModuleStarts)
{
    // A count that is not a number, in one of the levels that read their sentence count.
    std::string material;
    for (int level = 1; level <= 20; ++level)
        material += "POZIOM " + std::to_string(level) + "\n";
    material
        += "CWICZENIE cztery kot\n1. Mruczy ... kot\n2. Śpi ... kot\nPOJEDYNCZE 1 pies\nSzczeka ... pies\n";
    WriteArchive(material);

    TForm* hostMain = Application->MainForm();
    EXPECT_EQ(InitializeScriptForms(Application, Screen), 0);
    EXPECT_EQ(Application->MainForm(), hostMain);
    EXPECT_TRUE(m_backend->MessageBoxes().empty());
    EXPECT_THAT(LogLines(),
        testing::Contains(testing::EndsWith(
            " > Materiał, linia 21: liczba zdań „cztery” nie jest liczbą - ćwiczenie pominięte.")));
    ASSERT_NE(GapfillFormMain, nullptr);
    EXPECT_EQ(GapfillFormMain->Context.Categories.Kategorie.at(19).Cwiczenia.size(), 1u);
    FinalizeScriptForms();
}

// Every test starts with fresh forms and the callback set. The assertions in SetUp are fatal, so a
// test body does not run on forms that failed to start.
class ShellTraining : public ShellExports {
protected:
    void SetUp() override
    {
        ShellExports::SetUp();
        WriteArchive(Material());
        ASSERT_EQ(InitializeScriptForms(Application, Screen), 0);
        ASSERT_EQ(SetCallbackFunction(&Receive), 0);
    }
};

// Shows the record of a training no task has touched: LevelStart 100 and MinTime 60 stand high,
// LevelStop and MaxTime at zero. The negative host value must come back with its sign.
TEST_F(ShellTraining, EscBeforeAnyTaskDeliversTheEmptyTrainingOnce)
{
    TDateTime shown = Now();
    PressEscAt({ 2 });
    ASSERT_EQ(ShowExerForm(11, -12), 0);

    EXPECT_FALSE(GapfillFormMain->Visible());
    ASSERT_EQ(s_received.size(), 1u);
    const TRN_RESULTS& r = s_received[0].Record;
    EXPECT_EQ(r.HostParam1, 11);
    EXPECT_EQ(r.HostParam2, -12);
    EXPECT_EQ(r.Total, 0);
    EXPECT_EQ(r.Correct, 0);
    EXPECT_EQ(r.Incorrect, 0);
    EXPECT_EQ(r.LevelStart, 100);
    EXPECT_EQ(r.LevelStop, 0);
    EXPECT_FLOAT_EQ(r.MinTime, 60.0f);
    EXPECT_FLOAT_EQ(r.MaxTime, 0.0f);
    EXPECT_FLOAT_EQ(r.Score, 0.0f);
    EXPECT_FLOAT_EQ(r.AvgTime, 0.0f);
    EXPECT_EQ(r.UsrBreak, 1);
    EXPECT_DOUBLE_EQ(r.Percent, 0.0) << "three tasks are the minimum of a complete training";
    // Dates count in days, so 1.0 / 86400 allows a difference of one second.
    EXPECT_NEAR(r.StartTime, shown, 1.0 / 86400);
    // Esc at second 2 shows the end screen for 7 / Tempo + 1 more ticks.
    int tempo = GapfillFormMain->Context.Settings.Tempo;
    // (the tick falling together with the key press counts as the first.)
    double seconds = r.CzasPracy * 86400;
    // The division is in whole numbers: with a Tempo of 2, 7 / 2 is 3, and the time must lie
    // between 4.99 and 6.01 seconds.
    EXPECT_GE(seconds, 2 + 7 / tempo - 0.01) << "tempo " << tempo;
    EXPECT_LE(seconds, 2 + 7 / tempo + 1 + 0.01) << "tempo " << tempo;
    EXPECT_EQ(s_received[0].Script, "");

    // The record is started afresh once the host has read it.
    EXPECT_EQ(GapfillFormMain->Context.Results.Total, 0);
    EXPECT_TRUE(GapfillFormMain->Context.Results.Props.IsNull());
}

TEST_F(ShellTraining, ASecondEscOnTheEndScreenClosesAtOnce)
{
    PressEscAt({ 2, 3 });
    std::int64_t start = m_backend->TickMs();
    ASSERT_EQ(ShowExerForm(0, 0), 0);
    // The second Esc falls at second 3, so the training has to end on that key press without
    // waiting for the end screen's remaining ticks. It must not deliver the record a second time
    // either.
    EXPECT_LE(m_backend->TickMs() - start, 3000);
    EXPECT_EQ(s_received.size(), 1u);
}

TEST_F(ShellTraining, EveryTrainingReturnsItsOwnHostValuesAndBreakFlag)
{
    PressEscAt({ 1 });
    ASSERT_EQ(ShowExerForm(1, 2), 0);
    // The next training ends without Esc: its record must not carry the old break.
    m_backend->Schedule(3000, [] { GapfillFormMain->Close(); });
    ASSERT_EQ(ShowExerForm(30, 40), 0);

    ASSERT_EQ(s_received.size(), 2u);
    EXPECT_EQ(s_received[0].Record.HostParam1, 1);
    EXPECT_EQ(s_received[0].Record.HostParam2, 2);
    EXPECT_EQ(s_received[0].Record.UsrBreak, 1);
    EXPECT_EQ(s_received[1].Record.HostParam1, 30);
    EXPECT_EQ(s_received[1].Record.HostParam2, 40);
    EXPECT_EQ(s_received[1].Record.UsrBreak, 0);
}

TEST_F(ShellTraining, WithoutACallbackTheTrainingStillRunsAndItsResultsAreDropped)
{
    // Null is a valid callback: the export answers 0 because the form exists, and the training
    // then has no one to report to.
    ASSERT_EQ(SetCallbackFunction(nullptr), 0);
    PressEscAt({ 2 });
    EXPECT_EQ(ShowExerForm(0, 0), 0);
    EXPECT_TRUE(s_received.empty());
    EXPECT_EQ(GapfillFormMain->Context.Results.LevelStart, 100);
}

TEST_F(ShellTraining, AShowDuringATrainingIsRefusedAndLeavesItsRecordAlone)
{
    int nested = 0;
    // Runs while the outer ShowExerForm is still blocking. The form is visible, so the call is
    // refused before InitResults, and 98 and 99 do not replace the 1 and 2 of the running
    // training. Starting from 0, nested proves with its -1 that the call took place.
    m_backend->Schedule(1000, [&] { nested = ShowExerForm(98, 99); });
    PressEscAt({ 2 });
    ASSERT_EQ(ShowExerForm(1, 2), 0);
    EXPECT_EQ(nested, -1);
    ASSERT_EQ(m_backend->MessageBoxes().size(), 1u);
    EXPECT_EQ(m_backend->MessageBoxes()[0].text, Utf8ToCp1250("Trening już trwa."));
    ASSERT_EQ(s_received.size(), 1u);
    EXPECT_EQ(s_received[0].Record.HostParam1, 1);
    EXPECT_EQ(s_received[0].Record.HostParam2, 2);
    EXPECT_EQ(s_received[0].Record.UsrBreak, 1);
}

TEST_F(ShellTraining, TheShownFormCoversTheScreenWithItsMessageLine)
{
    // Expectations inside a scheduled function say nothing if it is not run, so this flag, tested
    // at the end, shows that it was.
    bool checked = false;
    m_backend->Schedule(1000, [&] {
        checked = true;
        EXPECT_TRUE(GapfillFormMain->Visible());
        EXPECT_EQ(GapfillFormMain->BorderStyle(), bsNone);
        EXPECT_EQ(GapfillFormMain->WindowState(), wsMaximized);
        EXPECT_EQ(GapfillFormMain->Width(), Screen->Width());
        EXPECT_EQ(GapfillFormMain->Height(), Screen->Height());
        EXPECT_TRUE(GapfillFormMain->LInfo->Visible());
        EXPECT_FALSE(GapfillFormMain->CenterPanel->Visible());
        EXPECT_EQ(GapfillFormMain->LInfo->Caption(), Utf8ToCp1250("Proszę wpisać brakujące litery."));
    });
    // Schedule takes milliseconds and PressEscAt seconds: this looks one second after the Esc,
    // while the end screen is up.
    m_backend->Schedule(3000, [] { EXPECT_EQ(GapfillFormMain->LInfo->Caption(), "KONIEC TRENINGU"); });
    PressEscAt({ 2 });
    ASSERT_EQ(ShowExerForm(0, 0), 0);
    EXPECT_TRUE(checked);
}

// The first training, without the touch option, is the comparison: the pointer stays as it was.
// The second leaves crNone even after the form has closed, so the test puts the cursor back
// itself.
TEST_F(ShellTraining, ATouchScreenTrainingHidesThePointerForGood)
{
    auto* touch = dynamic_cast<TCheckBox*>(GapfillPanelForm->FindComponent("GapfillCkEkran"));
    ASSERT_NE(touch, nullptr);
    Screen->SetCursor(crDefault);
    PressEscAt({ 2 });
    ASSERT_EQ(ShowExerForm(0, 0), 0);
    EXPECT_EQ(Screen->Cursor(), crDefault);

    touch->SetChecked(true);
    PressEscAt({ 2 });
    ASSERT_EQ(ShowExerForm(0, 0), 0);
    EXPECT_EQ(Screen->Cursor(), crNone);
    Screen->SetCursor(crDefault);
}

TEST_F(ShellTraining, TheClosingLineIsLogged)
{
    PressEscAt({ 2 });
    ASSERT_EQ(ShowExerForm(0, 0), 0);
    std::vector<std::string> lines = LogLines();
    auto closing = std::find_if(lines.begin(), lines.end(),
        [](const std::string& line) { return line.find("Zamknięcie: ") != std::string::npos; });
    ASSERT_NE(closing, lines.end());
    // The minutes are fixed at 00 because the training ends within seconds; only the seconds vary
    // with Tempo.
    EXPECT_TRUE(std::regex_search(*closing,
        std::regex("> Zamknięcie: Ekranow=0;CzasPracy=00:00:[0-9][0-9];"
                   "Percent=0;UsrBreak=1;Props=")))
        << *closing;
    // "Script=;" is eight characters long, so this asks for an empty script at the very end of the
    // line.
    EXPECT_EQ(closing->substr(closing->size() - 8), "Script=;") << *closing;
}

} // namespace
