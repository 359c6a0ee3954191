// The patient's own words trained by the built host and module: imported from a word list,
// handed to the module before the training, drawn like the shipped exercises.
#include "host/OwnMaterial.h"

#include "testsupport/CommandOutput.h"
#include "testsupport/TrainingRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The stream is a temporary that closes at the end of the statement, so the file is complete
// before the program is started on it.
void WriteText(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

/// Imports the word list (lines of the import format) for the patient; the command's output.
std::string Import(const TrainingFolder& folder, const std::string& patient, const std::string& lines,
    const fs::path& pictures)
{
    const fs::path list = fs::path(folder.Path()) / "words.tsv";
    WriteText(list, lines);
    // Error output is joined to normal output and the exit code is added as a last line, so a test
    // compares messages and result as one string. The quotes keep a name with a space, such as Ewa
    // Lis, one argument.
    return CommandOutput("APPDATA='" + folder.AppData() + "' '" + folder.Path() + "/kolaris' --patient '"
        + patient + "' --import-words '" + list.string() + "' --pictures '" + pictures.string()
        + "' 2>&1; echo \"exit=$?\"");
}

/// A script that answers each of count tasks wrong ("q"), with no corrections: a task shows
/// at 6 and every 11 s after; a snapshot of each is taken as it waits for the answer.
std::string WrongAnswers(int count)
{
    std::string script;
    for (int k = 0; k < count; ++k) {
        // Task 0 is due at 6, so its snapshot is at 6.2, the wrong letter at 6.5 and RETURN at
        // 6.6; task 1 follows at 17.2, 17.5 and 17.6. The snapshot must come before the letter to
        // show the task still unanswered.
        const std::string s = std::to_string(6 + 11 * k);
        script
            += s + ".2 snapshot task" + std::to_string(k) + "\n" + s + ".5 text q\n" + s + ".6 key RETURN\n";
    }
    // The time at which one more task would be due: for two tasks 28, so the ESCAPE keys fall at
    // 28.5 and 28.7.
    const std::string end = std::to_string(6 + 11 * count);
    return script + end + ".5 key ESCAPE\n" + end + ".7 key ESCAPE\n";
}

/// The letters of a UTF-8 word.
std::size_t Letters(const std::string& word)
{
    // In UTF-8 every byte of a letter after its first has 10 as its top bits, and those are not
    // counted: "ogród" has 6 bytes and 5 letters.
    return static_cast<std::size_t>(
        std::count_if(word.begin(), word.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

} // namespace

TEST(OwnMaterial, TheOwnSetOfAnImportedListTrainsExactlyItsWordsWithTheirPictures)
{
    TrainingFolder folder("own_words_set");
    folder.UseRealArchive();
    const fs::path pictures = fs::path(folder.Path()) / "photos";
    fs::create_directories(pictures);
    // Five photos serve ten words, so each is used twice: word 5, "wnuczka", takes the first one
    // again.
    const std::vector<std::string> photos { "grzyb", "tort", "kredka", "tramwaj", "lampion" };
    for (const std::string& photo : photos)
        fs::copy_file(
            fs::path(ZAP_SOURCE_DIR) / "assets/pictures" / (photo + ".jpg"), pictures / (photo + ".jpg"));
    const std::vector<std::string> words { "apteka", "ulica", "ogród", "kościół", "rower", "wnuczka",
        "szachy", "mleko", "piekarnia", "lekarz" };
    std::string lines;
    // One tab-separated line per word. The "-" in the third column gives no level, so these words
    // belong to the own set alone.
    for (std::size_t i = 0; i < words.size(); ++i)
        lines += words[i] + "\t" + words[i] + "\t-\t" + photos[i % photos.size()]
            + ".jpg\tDziś widzę ... z bliska.\n";
    EXPECT_EQ(Import(folder, "Ewa Lis", lines, pictures), "Zaimportowano 10 wyrazów, odrzucono 0.\nexit=0\n");

    // The category is chosen by the name shown to the user, while the journal checked below has
    // the token from the material's header.
    TrainingRun run = folder.RunFor("Ewa Lis", WrongAnswers(10),
        { "GapfillCkZestawy=1", "GapfillCBKategoria=Własne słowa", "GapfillELiczbaPoprawek=0" });
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Number("Total"), 10);
    // Every answer was the single letter "q", so a task counted as right would mean that the
    // script and the tasks had drifted apart in time.
    EXPECT_EQ(run.Number("Incorrect"), 10);
    const nlohmann::json journal = nlohmann::json::parse(run.Journal);
    const nlohmann::json& tasks = journal["tasks"];
    // Checked before indexing, and stops the test when the journal is too short. Entries beyond
    // the ten are allowed and not looked at.
    ASSERT_GE(tasks.size(), 10u) << run.Journal;
    // A multiset keeps repeats: a word drawn twice in place of another would spoil the comparison
    // with the list, whatever the order of drawing.
    std::multiset<std::string> drawn;
    for (std::size_t k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const nlohmann::json& task = tasks[k];
        const std::string answer = task["sentences"][0]["answer"];
        drawn.insert(answer);
        EXPECT_EQ(task["set"], "WLASNE_SLOWA");
        // The sentence is split at the dots and keeps the spaces on both sides of the gap.
        EXPECT_EQ(task["sentences"][0]["before"], "Dziś widzę ");
        EXPECT_EQ(task["sentences"][0]["after"], " z bliska.");
        EXPECT_TRUE(task["aids"]["picture"]);
        // The cells the patient filled are the word's own: one per letter.
        EXPECT_EQ(task["checks"][0]["rows"][0]["cells"].size(), Letters(answer));
        // The names are those WrongAnswers gave its snapshots, so a missing file means that the
        // step of that task did not run.
        EXPECT_TRUE(fs::exists(fs::path(folder.Path()) / "shots" / ("task" + std::to_string(k) + ".png")));
    }
    EXPECT_EQ(drawn, std::multiset<std::string>(words.begin(), words.end()));

    // Kept in the store like any task: the tasks' export lists every word.
    const fs::path exported = fs::path(folder.Path()) / "tasks.csv";
    // A new run of the program with the same app data, so the words it lists were read back from
    // the store on disk.
    CommandOutput("APPDATA='" + folder.AppData() + "' '" + folder.Path()
        + "/kolaris' --patient 'Ewa Lis' --export-tasks '" + exported.string() + "' 2>&1");
    std::ifstream in(exported, std::ios::binary);
    const std::string csv((std::istreambuf_iterator<char>(in)), {});
    for (const std::string& word : words)
        EXPECT_NE(csv.find(word), std::string::npos) << word << "\n" << csv;
}

TEST(OwnMaterial, TheImportAsksTheExerciseForWhatOnlyItCanJudge)
{
    TrainingFolder folder("own_words_exercise_check");
    folder.UseRealArchive();
    // Three lines with one outcome each: a sentence too long for the screen, a picture name the
    // exercise does not know, and a sound word. The third shows that refused lines do not stop the
    // import.
    const std::string lines = "prezent\tprezent\t-\tkot\tWczoraj przedpołudniem sympatyczniejsza sąsiadka "
                              "przyniosła niespodziewanie przepięknie zapakowany ....\n"
                              "pies\tpies\t-\tnieznany\tMój ... szczeka.\n"
                              "dom\tdom\t-\tdom\tMój ... stoi przy lesie.\n";
    const std::string list = (fs::path(folder.Path()) / "words.tsv").string();
    // Each message names the list file and the line. The exit code is 10 although one word was
    // taken in, so a partly refused list can be told from a clean import.
    EXPECT_EQ(Import(folder, "Ewa Lis", lines, folder.Path()),
        list + ": linia 1: zdanie 1 jest za długie na ekran 1024 × 768 (krótsze zdanie albo krótszy wyraz)\n"
            + list + ": linia 2: obrazka „nieznany” nie ma wśród obrazków ćwiczenia\n"
            + "Zaimportowano 1 wyraz, odrzucono 2.\nexit=10\n");
}

TEST(OwnMaterial, AnOwnWordOfALevelIsDrawnAmongThatLevelsShippedExercises)
{
    // Level 3 holds one shipped exercise and the patient's own word: the level's block of
    // a seeded training draws both, each once, and no other.
    TrainingFolder folder("own_words_level");
    // Levels 1 and 2 hold other words, so an exercise drawn from the wrong level would show in the
    // answers.
    folder.WriteMaterial("POZIOM 1\nPOJEDYNCZE 1 obraz1 / kot\n1. Tutaj widzimy ... na obrazku. kot\n"
                         "POZIOM 2\nPOJEDYNCZE 1 obraz2 / las\n1. Tutaj widzimy ... na obrazku. las\n"
                         "POZIOM 3\nPOJEDYNCZE 1 obraz3 / sok\n1. Tutaj widzimy ... na obrazku. sok\n");
    // The third column puts the word in level 3, and the "-" in the fourth gives it no picture.
    EXPECT_EQ(Import(folder, "Jan Nowak", "dom\tdom\t3\t-\tMój ... stoi przy lesie.\n", folder.Path()),
        "Zaimportowano 1 wyraz, odrzucono 0.\nexit=0\n");
    TrainingRun run
        = folder.RunFor("Jan Nowak", WrongAnswers(2), { "GapfillEPoziom=3", "GapfillELiczbaPoprawek=0" });
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const nlohmann::json tasks = nlohmann::json::parse(run.Journal)["tasks"];
    ASSERT_GE(tasks.size(), 2u) << run.Journal;
    // Two draws can fill a set of two only if they differ, so equality with the expected set also
    // proves that neither word came twice.
    std::set<std::string> drawn;
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(tasks[k]["level"], 3);
        drawn.insert(tasks[k]["sentences"][0]["answer"].get<std::string>());
    }
    EXPECT_EQ(drawn, (std::set<std::string> { "sok", "dom" }));
}

TEST(OwnMaterial, TheTextPutsEveryWordInTheOwnSetAndAWordOfALevelInItsLevelToo)
{
    // Its level puts it in the text twice, with the same picture name both times. Its sentences
    // have a full stop and an exclamation mark right after the gap, each to be moved apart.
    OwnWord shelf { "półka", "półka", 5, { "Książki stoją na ....", "Na ...! leży kurz" }, "", "", true };
    OwnWord tea { "herbata", "herbata", 0, { "Piję ...,gdy pada." }, "jpeg", "", true };
    // Inactive, and placed before tea: it must take no number, so tea is wlasne_2 and not
    // wlasne_3. Its level 2 must not leave a header without exercises either.
    OwnWord gone { "kot", "kot", 2, { "To jest ...." }, "", "", false };
    // Has no picture of its own, so it is named by the shipped one instead of wlasne_3.
    OwnWord shipped { "okno", "okno", 0, { "Otwieram ... rano." }, "", "okno", true };
    // Compared as a whole, since the order counts too: levels first, then the own set with every
    // active word in list order.
    EXPECT_EQ(OwnMaterial::Text({ shelf, gone, tea, shipped }),
        "# Własne słowa pacjenta.\n"
        "POZIOM 5\n"
        "CWICZENIE 2 wlasne_1 / półka\n1. Książki stoją na ... . półka\n2. Na ... ! leży kurz półka\n"
        "KATEGORIA WLASNE_SLOWA\n"
        "CWICZENIE 2 wlasne_1 / półka\n1. Książki stoją na ... . półka\n2. Na ... ! leży kurz półka\n"
        "CWICZENIE 1 wlasne_2 / herbata\n1. Piję ... ,gdy pada. herbata\n"
        "CWICZENIE 1 okno / okno\n1. Otwieram ... rano. okno\n");
}
