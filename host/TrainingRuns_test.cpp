// Whole trainings of the built host on archives with known answers. Each expectation is
// worked out by hand from the training's clock, which the headless host runs virtually
// from 0 at the call of ShowExerForm:
//
// - TimerSec ticks on every whole second. The start instruction takes six ticks, so the
//   first task shows at second 6 (its clock starts then).
// - The settings panel's defaults: normal pace (Tempo 2), check by rows (detection), two
//   corrections, one sentence per task, no reaction-time limit, 30 minutes of training,
//   no sounds, no level announcements, at least 3 tasks for a full percent.
// - A state with countdown k lasts k + 1 ticks. With Tempo 2: Enter (countdown 1/2 = 0)
//   is checked at the next tick; the verdict stays two ticks (3/2 = 1); the message
//   between tasks one tick; so a right answer handed in half a second after its task
//   showed at s moves on to the next task at s + 4. A correction prompt lasts two ticks
//   (3/2), the correct answer seven (6 in one-sentence mode), "MINĄŁ CZAS" five, and
//   "KONIEC TRENINGU" four (7/2 = 3), after which the form closes.
// - Script actions fall between ticks (at fractions of a second), so none races a tick.
// - Ticks of the states 1, 2, 3, 5, 6, 8 and 15 are left out of the task's working time.
#include "host/ResultsStore.h"
#include "host/TaskJournal.h"
#include "testsupport/CommandOutput.h"
#include "testsupport/SourceFile.h"
#include "testsupport/TrainingRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr double kSecond = 1.0 / 86400;

/// One level per answer, each holding one exercise of one sentence.
std::string OneTaskPerLevel(const std::vector<std::string>& answers)
{
    std::string material = "# one single-sentence exercise per level\n";
    for (std::size_t i = 0; i < answers.size(); ++i) {
        material += "POZIOM " + std::to_string(i + 1) + "\n";
        material += "POJEDYNCZE 1 obraz" + std::to_string(i + 1) + " / podpis\n";
        material += "1. Tutaj widzimy ... na obrazku. " + answers[i] + "\n";
    }
    return material;
}

/// The closing line's items up to Props, which carries the whole parameter text.
std::string ClosingCounts(const TrainingRun& run)
{
    std::vector<std::string> lines = run.LogLines("Zamknięcie: ");
    if (lines.size() != 1) {
        ADD_FAILURE() << lines.size() << " closing lines\n" << run.Err;
        return "";
    }
    return lines[0].substr(0, lines[0].find("Props="));
}

/// A folder name for a case of a table.
std::string FolderFor(const std::string& test, const std::string& name)
{
    std::string folder = test + "_" + name;
    for (char& c : folder) {
        if (c == ' ')
            c = '_';
    }
    return folder;
}

/// The run ended well and no error box (a refused setting, a failure) came up.
void ExpectClean(const TrainingRun& run)
{
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    for (const std::string& box : run.MessageBoxes())
        EXPECT_NE(box.rfind("Błąd |", 0), 0u) << box;
}

TEST(TrainingRuns, AllAnswersRightClimbTheLevelsUntilNoneIsLeft)
{
    // Each level is one block of one right answer: 100 % goes up. After level 3 the draw
    // finds no level 4 and the training ends. Tasks show at 6, 10 and 14, the last ends at
    // 18 and the form closes at 22. Every task works 1 s: shown at s, moved on at s + 4,
    // less three excluded ticks (the check and two of the verdict). With the level
    // announcements on, the announcement (four excluded ticks) follows the first task of
    // each new block: tasks show at 6, 10 and 18, and the form closes at 30.
    struct Case {
        const char* Name;
        std::vector<std::string> Settings;
        const char* Script;
        const char* WorkingTime;
    };
    const Case cases[] = {
        { "plain", {},
            "6.5 text kot\n6.6 key RETURN\n10.5 text dom\n10.6 key RETURN\n14.5 text las\n14.6 key RETURN\n",
            "00:00:22" },
        { "announced", { "GapfillCkInformacjaZmianyPoziomu=1" },
            "6.5 text kot\n6.6 key RETURN\n10.5 text dom\n10.6 key RETURN\n16.5 snapshot announced\n"
            "18.5 text las\n18.6 key RETURN\n",
            "00:00:30" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TrainingFolder folder(FolderFor("climb", c.Name));
        folder.WriteMaterial(OneTaskPerLevel({ "kot", "dom", "las" }));
        TrainingRun run = folder.Run(c.Script, c.Settings);
        ExpectClean(run);
        EXPECT_EQ(run.Number("Total"), 3);
        EXPECT_EQ(run.Number("Correct"), 3);
        EXPECT_EQ(run.Number("Incorrect"), 0);
        EXPECT_EQ(run.Number("LevelStart"), 1);
        EXPECT_EQ(run.Number("LevelStop"), 3);
        EXPECT_EQ(run.Number("Score"), 100); // (1 - 0.5) / 1 * 200 in every block
        EXPECT_EQ(run.Number("MinTime"), 1);
        EXPECT_EQ(run.Number("MaxTime"), 1);
        EXPECT_EQ(run.Number("AvgTime"), 1);
        EXPECT_EQ(run.Number("Percent"), 99);
        EXPECT_EQ(run.Number("UsrBreak"), 0);
        EXPECT_EQ(run.LogLines("Ustawienia: "),
            (std::vector<std::string> {
                "LevelStart=1;LevelStop=1;Correct=1;Incorrect=0;Total=1;TimeExp=0;",
                "LevelStart=2;LevelStop=2;Correct=1;Incorrect=0;Total=1;TimeExp=0;",
                "LevelStart=3;LevelStop=3;Correct=1;Incorrect=0;Total=1;TimeExp=0;",
            }));
        EXPECT_EQ(ClosingCounts(run),
            std::string("Ekranow=3;CzasPracy=") + c.WorkingTime + ";Percent=99;UsrBreak=0;");
    }
}

TEST(TrainingRuns, ThePatientsNextTrainingStartsAtTheLevelTheLastOneReached)
{
    // Run 1: "kot" and "dom" right climb from level 1 to 3 (tasks at 6 and 10); the draw of
    // the third task writes level 3 back into the panel, then Esc ends the training. The
    // host keeps that Props as the patient's settings, so run 2 of the same patient starts
    // at level 3 ("las"), and, with no level 4, ends after it. Another patient starts at 1.
    TrainingFolder folder("carry_over");
    folder.WriteMaterial(OneTaskPerLevel({ "kot", "dom", "las" }));

    TrainingRun first = folder.RunFor("Anna Nowak",
        "6.5 text kot\n6.6 key RETURN\n10.5 text dom\n10.6 key RETURN\n15 key ESCAPE\n15.5 key ESCAPE\n");
    ExpectClean(first);
    EXPECT_EQ(first.Number("LevelStart"), 1);
    EXPECT_EQ(first.Number("LevelStop"), 2);
    EXPECT_NE(first.Json["Props"].find("GapfillEPoziom=3;"), std::string::npos) << first.Json["Props"];

    TrainingRun second = folder.RunFor("Anna Nowak", "6.5 text las\n6.6 key RETURN\n");
    ExpectClean(second);
    EXPECT_EQ(second.Number("LevelStart"), 3);
    EXPECT_EQ(second.Number("Correct"), 1);

    TrainingRun other = folder.RunFor("Jan Kowalski",
        "6.5 text kot\n6.6 key RETURN\n10.5 text dom\n10.6 key RETURN\n14.5 text las\n14.6 key RETURN\n");
    ExpectClean(other);
    EXPECT_EQ(other.Number("LevelStart"), 1);
}

TEST(TrainingRuns, CorrectionsAreAskedForUntilTheyRunOutAndThenTheAnswerIsShown)
{
    // "kat" for "kot" is wrong. Checked at 7, the verdict ends at 9 with a correction
    // prompt (10, 11); the task clock restarts at 9 less the 3 s excluded so far, so
    // right at the second try (handed in at 11.6, checked at 12, moved on at 15 after two
    // more excluded verdict ticks) the task worked 15 - 6 - 6 = 3 s, and one right task
    // (there is no level 2) ends the training at 19. By rows the patient types the whole
    // word again; by letters only the wrong one is emptied and the cursor waits on it.
    // Three wrong answers use up both corrections: the clock restarts at 14 - 6 = 8, the
    // correct answer shows from 19 for seven excluded ticks, the task ends at 27 with
    // 27 - 8 - 16 = 3 s, counted wrong with 2 corrections; a wrong block at level 1
    // cannot go down, so the training ends at 31.
    struct Case {
        const char* Name;
        std::vector<std::string> Settings;
        const char* Script;
        int Correct;
        double Score;
        double AvgTime;
        const char* WorkingTime;
    };
    const Case cases[] = {
        { "by rows", {}, "6.5 text kat\n6.6 key RETURN\n11.5 text kot\n11.6 key RETURN\n", 1, 0.5 / 1.2 * 200,
            3, "00:00:19" },
        { "by letters", { "GapfillRBAnaliza=1" },
            "6.5 text kat\n6.6 key RETURN\n10.5 snapshot letters\n11.5 text o\n11.6 key RETURN\n", 1,
            0.5 / 1.2 * 200, 3, "00:00:19" },
        { "used up", {},
            "6.5 text kat\n6.6 key RETURN\n11.5 text kbt\n11.6 key RETURN\n16.5 text kct\n16.6 key RETURN\n"
            "21.5 snapshot answer\n",
            0, -0.5 / 1.4 * 200, 0, "00:00:31" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TrainingFolder folder(FolderFor("corrections", c.Name));
        folder.WriteMaterial(OneTaskPerLevel({ "kot" }));
        TrainingRun run = folder.Run(c.Script, c.Settings);
        ExpectClean(run);
        EXPECT_EQ(run.Number("Total"), 1);
        EXPECT_EQ(run.Number("Correct"), c.Correct);
        EXPECT_EQ(run.Number("Corrections"), c.Correct ? 1 : 2);
        EXPECT_EQ(run.Number("TimeExp"), 0);
        EXPECT_NEAR(run.Number("Score"), c.Score, 1e-4);
        EXPECT_EQ(run.Number("MinTime"), 3);
        EXPECT_EQ(run.Number("MaxTime"), 3);
        EXPECT_EQ(run.Number("AvgTime"), c.AvgTime);
        EXPECT_EQ(run.Number("Percent"), 0); // one task, fewer than 3
        EXPECT_EQ(ClosingCounts(run),
            std::string("Ekranow=1;CzasPracy=") + c.WorkingTime + ";Percent=0;UsrBreak=0;");
    }
}

TEST(TrainingRuns, AReactionTimeThatRunsOutShowsTheAnswerAndCountsAsLate)
{
    // One minute to answer. The task shows at 6; without a pause its working time passes
    // 60 s at the tick of 67 ("MINĄŁ CZAS" 67..72), the answer shows 72..79 (seven
    // excluded ticks), the task ends at 80 and, wrong at level 1, the training at 84.
    // A pause from 10.5 to 20.5 leaves ten ticks out of both clocks, so all of it comes
    // ten seconds later and the record carries the pause.
    struct Case {
        const char* Name;
        const char* Script;
        int Pauses;
        int PauseSeconds;
        const char* WorkingTime;
    };
    const Case cases[] = {
        { "no pause", "30.5 snapshot answering\n70.5 snapshot timeout\n", 0, 0, "00:01:24" },
        { "paused", "10.5 key PAUSE\n15.5 snapshot paused\n20.5 key PAUSE\n", 1, 10, "00:01:34" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TrainingFolder folder(FolderFor("timeout", c.Name));
        folder.WriteMaterial(OneTaskPerLevel({ "kot" }));
        TrainingRun run = folder.Run(c.Script, { "GapfillCkCzasReakcji=1", "GapfillECzasReakcji=1" });
        ExpectClean(run);
        EXPECT_EQ(run.Number("Total"), 1);
        EXPECT_EQ(run.Number("Incorrect"), 1);
        EXPECT_EQ(run.Number("TimeExp"), 1);
        EXPECT_EQ(run.Number("Pauses"), c.Pauses);
        EXPECT_NEAR(run.Number("CzasPrzerw"), c.PauseSeconds * kSecond, 1e-9);
        // No answer in time: the times keep their empty values; the late task scores
        // (0 - 0.5) / (1 + 0.8) * 200.
        EXPECT_EQ(run.Number("MinTime"), 1);
        EXPECT_EQ(run.Number("MaxTime"), 0);
        EXPECT_NEAR(run.Number("Score"), -0.5 / 1.8 * 200, 1e-4);
        EXPECT_EQ(run.LogLines("Ustawienia: "),
            (std::vector<std::string> {
                "LevelStart=1;LevelStop=1;Correct=0;Incorrect=1;Total=1;TimeExp=1;" }));
        EXPECT_EQ(ClosingCounts(run),
            std::string("Ekranow=1;CzasPracy=") + c.WorkingTime + ";Percent=0;UsrBreak=0;");
    }
}

TEST(TrainingRuns, EscDuringAPauseEndsTheTrainingWithoutTheUnfinishedTask)
{
    // Paused at 8.5 (ticks 9..12 paused), Esc at 12.5: "KONIEC TRENINGU" for four ticks,
    // closed at 16. The task was cut short, so nothing is recorded, but the pause time is.
    TrainingFolder folder("esc_in_pause");
    folder.WriteMaterial(OneTaskPerLevel({ "kot" }));
    TrainingRun run
        = folder.Run("8.5 key PAUSE\n10.5 snapshot summary\n12.5 key ESCAPE\n14.5 snapshot ending\n");
    ExpectClean(run);
    EXPECT_EQ(run.Number("Total"), 0);
    EXPECT_EQ(run.Number("UsrBreak"), 1);
    EXPECT_NEAR(run.Number("CzasPrzerw"), 4 * kSecond, 1e-9);
    EXPECT_TRUE(run.LogLines("Ustawienia: ").empty());
    EXPECT_EQ(ClosingCounts(run), "Ekranow=0;CzasPracy=00:00:16;Percent=0;UsrBreak=1;");
}

TEST(TrainingRuns, EscClosesThePaceBoxAndTheNextEscEndsTheTraining)
{
    // Numpad * at 7.5 opens "Przyspieszenie" over the task; Esc at 8.5 closes it and the task
    // goes on; Esc at 9.5 ends the training: "KONIEC TRENINGU" 10..13, closed at 13.
    TrainingFolder folder("pace_box_esc");
    folder.WriteMaterial(OneTaskPerLevel({ "kot" }));
    TrainingRun run = folder.Run("7.5 key MULTIPLY\n8.2 snapshot pace-box\n8.5 key ESCAPE\n9.2 snapshot "
                                 "pace-box-closed\n9.5 key ESCAPE\n");
    ExpectClean(run);
    EXPECT_EQ(run.Number("Total"), 0);
    EXPECT_EQ(run.Number("UsrBreak"), 1);
    EXPECT_EQ(ClosingCounts(run), "Ekranow=0;CzasPracy=00:00:13;Percent=0;UsrBreak=1;");
}

TEST(TrainingRuns, NumpadPlusSkipsTasksWithoutResultsUntilTheLevelIsUsedUp)
{
    // Two exercises on level 1. The diagnostics box (Ctrl+F12) names the exercise on the
    // screen; numpad + at 8.5 shows the other one, at 10.5 the level is used up: an empty
    // block goes down, which level 1 cannot, so the end shows 11..14.
    TrainingFolder folder("skip");
    folder.WriteMaterial("POZIOM 1\n"
                         "POJEDYNCZE 1 kot\n"
                         "1. Na dachu siedzi ... teraz. kot\n"
                         "POJEDYNCZE 1 dom\n"
                         "1. Stoi tam ... babci. dom\n");
    TrainingRun run = folder.Run("7.2 key F12+ctrl\n7.4 dialog cancel\n8.5 key ADD\n"
                                 "9.2 key F12+ctrl\n9.4 dialog cancel\n10.5 key ADD\n");
    ExpectClean(run);
    EXPECT_EQ(run.Number("Total"), 0);
    EXPECT_EQ(run.Number("UsrBreak"), 0);
    EXPECT_TRUE(run.LogLines("Ustawienia: ").empty()) << "an empty block leaves no line";
    EXPECT_EQ(ClosingCounts(run), "Ekranow=0;CzasPracy=00:00:14;Percent=0;UsrBreak=0;");
    std::vector<std::string> boxes = run.MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u) << run.Err;
    // The map of drawn exercises grows by one; the two boxes name both exercises.
    EXPECT_NE(boxes[0].find("Losowane = \\tx"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[1].find("Losowane = \\txx"), std::string::npos) << boxes[1];
    bool firstIsOne = boxes[0].find("Nr ćwicz = \\t1\\n") != std::string::npos;
    EXPECT_NE(boxes[firstIsOne ? 1 : 0].find("Nr ćwicz = \\t2\\n"), std::string::npos) << run.Err;
    // The box has a single button, which the script's answer presses.
    EXPECT_EQ(boxes[0].substr(boxes[0].size() - 5), " | OK");
}

TEST(TrainingRuns, ThematicSetsMoveFromSetToSet)
{
    // 23 empty levels, then five sets; the patient starts on "Dom" (the fourth) and
    // answers right, so the set goes up to "Klimat" (at 10) and, right again, would go
    // beyond the last set: the training ends at 14 and closes at 18. Levels stay where the
    // panel had them (1).
    std::string material;
    for (int level = 1; level <= 23; ++level)
        material += "POZIOM " + std::to_string(level) + "\n";
    for (const char* set : { "Ludzie", "Owoce", "Jedzenie" })
        material += std::string("KATEGORIA ") + set + "\n";
    material += "KATEGORIA Dom\nPOJEDYNCZE 1 stol\n1. W kuchni stoi ... i krzesla. stol\n";
    material += "KATEGORIA Klimat\nPOJEDYNCZE 1 snieg\n1. Zima pada ... na pola. snieg\n";
    TrainingFolder folder("sets");
    folder.WriteMaterial(material);
    TrainingRun run
        = folder.Run("6.5 text stol\n6.6 key RETURN\n10.5 text snieg\n10.6 key RETURN\n11.5 snapshot sets\n",
            { "GapfillCkZestawy=1", "GapfillCBKategoria=Dom" });
    ExpectClean(run);
    EXPECT_EQ(run.Number("Total"), 2);
    EXPECT_EQ(run.Number("Correct"), 2);
    EXPECT_EQ(run.LogLines("Ustawienia: "),
        (std::vector<std::string> {
            "LevelStart=1;LevelStop=1;Correct=1;Incorrect=0;Total=1;TimeExp=0;",
            "LevelStart=1;LevelStop=1;Correct=1;Incorrect=0;Total=1;TimeExp=0;",
        }));
    EXPECT_EQ(ClosingCounts(run), "Ekranow=2;CzasPracy=00:00:18;Percent=0;UsrBreak=0;");
    // The set reached travels in the parameter text, for the next training.
    EXPECT_NE(run.Json["Props"].find("GapfillCBKategoria=Klimat;"), std::string::npos) << run.Json["Props"];
}

TEST(TrainingRuns, TheTaskRunningWhenTheTrainingTimeEndsIsFinishedButNotRecorded)
{
    // Five minutes of training (the panel's least). They are over at the tick of 301, in
    // the middle of the task; it runs on, is answered (handed in at 305.6, checked at 306,
    // verdict until 308), and then "MINĄŁ CZAS TRENINGU" shows from 309 for four ticks:
    // closed at 313. Keys are no longer taken then, so the Esc at 310.5 is not a break.
    TrainingFolder folder("training_time");
    folder.WriteMaterial(OneTaskPerLevel({ "kot", "dom" }));
    TrainingRun run = folder.Run("305.5 text kot\n305.6 key RETURN\n309.5 snapshot over\n310.5 key ESCAPE\n",
        { "GapfillECzasTreningu=5" });
    ExpectClean(run);
    EXPECT_EQ(run.Number("Total"), 0);
    EXPECT_EQ(run.Number("UsrBreak"), 0);
    EXPECT_TRUE(run.LogLines("Ustawienia: ").empty());
    EXPECT_EQ(ClosingCounts(run), "Ekranow=0;CzasPracy=00:05:13;Percent=0;UsrBreak=0;");
}

TEST(TrainingRuns, AtTheSlowPaceEveryDisplayLastsLonger)
{
    // Tempo 1 divides nothing: the check comes on the second tick after Enter (8), the
    // verdict stays four ticks (9..12), the task ends at 13 having worked 7 - 6 = 1 s, and
    // "KONIEC TRENINGU" stays eight ticks: closed at 21.
    TrainingFolder folder("slow");
    folder.WriteMaterial(OneTaskPerLevel({ "kot" }));
    TrainingRun run = folder.Run("6.5 text kot\n6.6 key RETURN\n", { "GapfillCBSzybkosc=wolne" });
    ExpectClean(run);
    EXPECT_EQ(run.Number("Correct"), 1);
    EXPECT_EQ(run.Number("MinTime"), 1);
    EXPECT_EQ(ClosingCounts(run), "Ekranow=1;CzasPracy=00:00:21;Percent=0;UsrBreak=0;");
}

TEST(TrainingRuns, TheRealMaterialRunsWithEachAid)
{
    // Three empty answers use up the corrections (as above: the answer shows from 19, the
    // task ends at 27); Esc at 27.5 ends the training at 31 with that one task, wrong.
    const char* aids[] = { "GapfillCkLitera", "GapfillCkPierwszaSylaba", "GapfillCkBrakujaceLitery",
        "GapfillCkLiteryNaEkranie", "GapfillCkBrakujaceSamogloski", "GapfillCkRozsypankaLiterowa",
        "GapfillCkPodpisObrazka" };
    for (const char* aid : aids) {
        SCOPED_TRACE(aid);
        TrainingFolder folder(std::string("real_") + aid);
        folder.UseRealArchive();
        TrainingRun run = folder.Run(std::string("6.5 snapshot ") + aid
                + "\n6.6 key RETURN\n11.6 key RETURN\n16.6 key RETURN\n27.5 key ESCAPE\n",
            { std::string(aid) + "=1" });
        ExpectClean(run);
        EXPECT_EQ(run.Number("Total"), 1);
        EXPECT_EQ(run.Number("Incorrect"), 1);
        EXPECT_EQ(run.Number("Corrections"), 2);
        EXPECT_EQ(ClosingCounts(run), "Ekranow=1;CzasPracy=00:00:31;Percent=0;UsrBreak=1;");
        EXPECT_NE(run.Json["Props"].find(std::string(aid) + "=1;"), std::string::npos);
    }
}

// The demonstration scripts/run shows, from the start time its script names: answers typed
// as a patient would, some right, one corrected, one wrong, and every snapshot it names made.
TEST(TrainingRuns, TheDemonstrationIsARealisticTrainingWithEverySnapshotItNames)
{
    const std::string script = ReadSourceFile("host/demo.txt");
    std::smatch start;
    ASSERT_TRUE(std::regex_search(script, start, std::regex("--start-time \"([^\"]+)\"")))
        << "host/demo.txt names no start time";
    TrainingFolder folder("demonstration");
    folder.UseRealArchive();
    TrainingRun run = folder.RunWith({ "--patient", "Demo", "--start-time", start[1].str() }, script);
    ExpectClean(run);
    EXPECT_EQ(run.Number("Total"), 5);
    EXPECT_EQ(run.Number("Correct"), 4);
    EXPECT_EQ(run.Number("Incorrect"), 1);
    EXPECT_EQ(run.Number("Corrections"), 3); // one for "lew", two for "auto"
    EXPECT_GT(run.Number("Score"), 0);
    EXPECT_EQ(run.Number("UsrBreak"), 1);
    const std::regex snapshot("^[0-9.]+ snapshot (\\S+)$", std::regex::multiline);
    int named = 0;
    for (auto it = std::sregex_iterator(script.begin(), script.end(), snapshot); it != std::sregex_iterator();
         ++it, ++named)
        EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/shots/" + (*it)[1].str() + ".png")) << (*it)[1];
    EXPECT_GE(named, 5);
}

TEST(TrainingRuns, EveryTaskShownIsStoredWithEachCheckClassified)
{
    // Five exercises on level 1, drawn from the fixed start in the order kot, żaba, chleb,
    // rzeka, góra, with a minute to answer each. "kot" right (shown at 6, on at 10); "zaba"
    // checked at 11, corrected to "żaba" after the prompt (checked at 16, on at 19);
    // "hleb" for "chleb" checked at 20 and, after the prompt, skipped with numpad + at 25.5;
    // "rzeka" left empty until its minute is over (at 86), on at 99; "gura", "gora" and
    // "gróa" for "góra" checked at 100, 105 and 110 use up both corrections: two right and
    // two wrong of four is 50 %, down from level 1 cannot go, so the training ends.
    TrainingFolder folder("journal_kinds");
    folder.WriteMaterial("POZIOM 1\n"
                         "POJEDYNCZE 1 kot\n1. Na dachu siedzi ... teraz. kot\n"
                         "POJEDYNCZE 1 żaba\n1. W stawie skacze ... zielona. żaba\n"
                         "POJEDYNCZE 1 góra\n1. Wysoka ... ma śnieg. góra\n"
                         "POJEDYNCZE 1 rzeka\n1. Przez miasto płynie ... szeroka. rzeka\n"
                         "POJEDYNCZE 1 chleb\n1. Na śniadanie jem ... z masłem. chleb\n");
    TrainingRun run = folder.Run("6.5 text kot\n6.6 key RETURN\n"
                                 "10.5 text zaba\n10.6 key RETURN\n15.5 text żaba\n15.6 key RETURN\n"
                                 "19.5 text hleb\n19.6 key RETURN\n25.5 key ADD\n"
                                 "99.5 text gura\n99.6 key RETURN\n104.5 text gora\n104.6 key RETURN\n"
                                 "109.5 text gróa\n109.6 key RETURN\n",
        { "GapfillCkCzasReakcji=1", "GapfillECzasReakcji=1" });
    ExpectClean(run);
    EXPECT_EQ(run.Number("Total"), 4);
    EXPECT_EQ(run.Number("Correct"), 2);
    EXPECT_EQ(run.Number("TimeExp"), 1);
    EXPECT_EQ(run.Number("Corrections"), 3);

    ResultsStore store(
        std::filesystem::path(folder.AppData() + "/Orvane/Kolaris/kolaris.db"), ResultsStore::Use::Query);
    std::vector<StoredTraining> history = store.History("Pacjent", "Gapfill");
    ASSERT_EQ(history.size(), 1u);
    std::vector<JournalTask> tasks = store.Tasks(history[0].Key);
    struct Shown {
        const char* Answer;
        const char* Verdict;
        bool TimedOut;
        int Corrections;
        std::vector<std::string> Typed; ///< each check's row, an empty cell as a blank
        std::vector<std::string> Kinds;
    };
    const Shown shown[] = {
        { "kot", "correct", false, 0, { "kot" }, { "correct" } },
        { "żaba", "correct", false, 1, { "zaba", "żaba" }, { "diacritic", "correct" } },
        { "chleb", "skipped", false, 1, { "hleb " }, { "ch_h" } },
        { "rzeka", "incorrect", true, 0, {}, {} },
        { "góra", "incorrect", false, 2, { "gura", "gora", "gróa" },
            { "o_u", "diacritic", "transposition" } },
    };
    ASSERT_EQ(tasks.size(), std::size(shown)) << run.Journal;
    for (std::size_t t = 0; t < tasks.size(); ++t) {
        const JournalTask& task = tasks[t];
        const Shown& expected = shown[t];
        SCOPED_TRACE(expected.Answer);
        ASSERT_EQ(task.Sentences.size(), 1u);
        EXPECT_EQ(task.Sentences[0].Answer, expected.Answer);
        EXPECT_EQ(task.Verdict, expected.Verdict);
        EXPECT_EQ(task.TimedOut, expected.TimedOut);
        EXPECT_EQ(task.Corrections, expected.Corrections);
        EXPECT_EQ(task.Level, 1);
        std::vector<std::string> typed, kinds;
        for (const JournalCheck& check : task.Checks) {
            typed.push_back(check.Rows.at(0).Typed());
            kinds.push_back(check.Rows.at(0).Kind);
        }
        EXPECT_EQ(typed, expected.Typed);
        EXPECT_EQ(kinds, expected.Kinds);
    }
    EXPECT_EQ(tasks[0].Shown, 6);
    EXPECT_EQ(tasks[1].Checks.at(0).At, 11);
    EXPECT_EQ(tasks[3].Shown, 25.5);
}

} // namespace

namespace {

TEST(TrainingRuns, ATrainingsTasksGoThroughTheJournalIntoTheStoreAndTheReport)
{
    // "kot" right at once moves on to level 2 at 10; "dom" typed "dam", "dym", "don" uses up
    // both corrections and is counted wrong; Esc then ends the training.
    TrainingFolder folder("journal_report");
    folder.WriteMaterial(OneTaskPerLevel({ "kot", "dom" }));
    TrainingRun run = folder.RunFor("Jan",
        "6.5 text kot\n6.6 key RETURN\n10.5 text dam\n10.6 key RETURN\n15.5 text dym\n15.6 key RETURN\n"
        "20.5 text don\n20.6 key RETURN\n40.5 key ESCAPE\n41.5 key ESCAPE\n");
    ExpectClean(run);
    ASSERT_EQ(run.Number("Total"), 2) << run.Out;
    ASSERT_EQ(run.Number("Correct"), 1);

    ResultsStore store(folder.AppData() + "/Orvane/Kolaris/kolaris.db", ResultsStore::Use::Query);
    std::vector<StoredTraining> history = store.History("Jan", "Gapfill");
    ASSERT_EQ(history.size(), 1u);
    std::vector<JournalTask> tasks = store.Tasks(history[0].Key);
    ASSERT_GE(tasks.size(), 2u);
    EXPECT_EQ(tasks[0].Verdict, "correct");
    EXPECT_EQ(tasks[1].Verdict, "incorrect");
    std::vector<std::string> attempts;
    for (const JournalCheck& check : tasks[1].Checks)
        attempts.push_back(check.Rows.at(0).Typed() + " " + check.Rows.at(0).Kind);
    EXPECT_EQ(
        attempts, (std::vector<std::string> { "dam substitution", "dym substitution", "don substitution" }));

    const std::string pdf = folder.Path() + "/report.pdf";
    CommandOutput("APPDATA='" + folder.AppData() + "' '" + folder.Path()
        + "/kolaris' --patient Jan --start-time '2027-01-04 12:00:00' --report '" + pdf + "'");
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
    for (const char* expected : { "Pacjent: Jan", "Sporządzono: 2027-01-04", "Treningi: 1",
             "Poziom na początku: 1, na końcu:", "dom – błędnie 3×; wpisano: dam, dym, don", "zamiana" })
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " is not in:\n" << text;
}

} // namespace
