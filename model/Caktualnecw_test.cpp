/*
 * Tests the task on the screen without a form: exercises built in memory go through Ustaw, and the
 * tests read the result through the getters and the public fields. They cover the splitting of
 * answers, the limits of the grid, indexes out of range, the given letters, what Clear resets or
 * keeps, the excluded time and the digraphs.
 */
#include "model/Caktualnecw.h"

#include "testsupport/FixedClock.h"
#include "toolkit/EConvertError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// An exercise whose sentences are given as (before, after, answer).
CCwGapfill Exercise(std::initializer_list<std::array<const char*, 3>> sentences)
{
    CCwGapfill e;
    e.SetNazwaObrazka("kot");
    e.SetPodpis("czarny kot");
    // Texts and answer are added in the same pass, so sentence i of the exercise has answer i.
    for (const auto& s : sentences) {
        e.AddTexts(s[0], s[1]);
        e.AddWyraz(s[2]);
    }
    return e;
}

// The bar after each letter makes the split visible: "kot" as three letters gives "k|o|t|", as one
// piece it would give "kot|". A row the task lacks throws through at().
std::string Letters(const CAktualneCw& task, unsigned row)
{
    std::string joined;
    for (const AnsiString& letter : task.ZnakiWyrazow.at(row).Znaki)
        joined += letter + "|";
    return joined;
}

} // namespace

TEST(CAktualneCw, UstawSplitsAnswersAndMovesAFinalMarkAfterTheGap)
{
    // The answer "!" leaves a sentence without letters but with its mark, while an empty answer
    // keeps the material's own text after the gap.
    struct Case {
        const char* answer;
        const char* letters;
        const char* afterGap;
    } cases[] = {
        { "kot", "k|o|t|", " stoi." }, { "kot!", "k|o|t|", "!" }, { "kot?", "k|o|t|", "?" },
        { "ko?t", "k|o|", "?" }, // whatever follows the mark is dropped
        { "!", "", "!" }, { "", "", " stoi." },
        { "\xA3\xF3\x9F", "\xA3|\xF3|\x9F|", " stoi." }, // CP1250 letters stay single bytes
    };
    for (const Case& c : cases) {
        CAktualneCw task;
        task.Ustaw(Exercise({ { "Na stole ", " stoi.", c.answer } }));
        ASSERT_EQ(task.LiczbaZdan(), 1) << c.answer;
        EXPECT_EQ(task.GetPrzed(0), "Na stole ") << c.answer;
        EXPECT_EQ(task.GetPo(0), c.afterGap) << c.answer;
        EXPECT_EQ(Letters(task, 0), c.letters) << c.answer;
        EXPECT_EQ(task.NazwaObrazka, "kot");
        EXPECT_EQ(task.Podpis, "czarny kot");
    }
}

TEST(CAktualneCw, UstawKeepsTheTaskInsideTheGrid)
{
    CAktualneCw task;
    // Five sentences for four rows: the one starting with "e " must be dropped from all three
    // lists.
    task.Ustaw(Exercise({ { "a ", "", "jeden" }, { "b ", "", "dwa" }, { "c ", "", "trzy" },
        { "d ", "", "cztery" }, { "e ", "", "piec" } }));
    EXPECT_EQ(task.LiczbaZdan(), 4);
    EXPECT_EQ(task.Po.size(), 4u);
    EXPECT_EQ(task.ZnakiWyrazow.size(), 4u);

    // Loading again into the same task also shows that the four earlier sentences are gone, as row
    // 0 now holds the new word. Its first 15 letters end at position 14 with "i".
    task.Ustaw(Exercise({ { "", "", "konstantynopolitanczykowianeczka" } }));
    EXPECT_EQ(task.ZnakiWyrazow[0].Znaki.size(), 15u);
    EXPECT_EQ(task.GetLitera(14, 0), "i");
    EXPECT_EQ(task.GetLitera(15, 0), "");
    EXPECT_EQ(task.Answer(0), "konstantynopoli");
}

TEST(CAktualneCw, OutOfRangeReadsGiveEmptyValues)
{
    CAktualneCw task;
    task.Ustaw(Exercise({ { "Ala ma ", ".", "kota" } }));
    EXPECT_EQ(task.GetPrzed(1), "");
    // As unsigned, -1 becomes the largest value, so the single upper bound in GetPo catches it
    // too.
    EXPECT_EQ(task.GetPo(static_cast<unsigned>(-1)), "");
    EXPECT_EQ(task.GetLitera(0, 0), "k");
    EXPECT_EQ(task.GetLitera(3, 0), "a");
    // Each pair is position, then row: just past the last letter of "kota", before the first, a
    // row too many and a negative row.
    for (auto [position, row] : { std::pair { 4, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } })
        EXPECT_EQ(task.GetLitera(position, row), "") << position << "," << row;
    EXPECT_EQ(task.Answer(0), "kota");
    EXPECT_EQ(task.Answer(1), "");
    EXPECT_EQ(task.Answer(-1), "");
}

TEST(CAktualneCw, GivenLettersAreRecordedOncePerRow)
{
    CAktualneCw task;
    // No exercise is loaded: given letters are bounded by the grid's four rows, not by the
    // sentences of the task.
    task.Odkryj(1, 3);
    task.Odkryj(1, 3);
    task.Odkryj(1, 0);
    task.Odkryj(4, 0); // no such row on the screen
    task.Odkryj(-1, 0);
    // The positions stay in the order they were given, not sorted, and the repeated 3 appears
    // once.
    EXPECT_EQ(task.Odkryte[1], (std::vector<int> { 3, 0 }));
    EXPECT_TRUE(task.CzyOdkryta(1, 3));
    EXPECT_FALSE(task.CzyOdkryta(0, 3));
    EXPECT_FALSE(task.CzyOdkryta(4, 0));
    EXPECT_FALSE(task.CzyOdkryta(-1, 0));
}

TEST(CAktualneCw, ClearResetsTheTaskButKeepsTheStateMachinesSavedValues)
{
    // With a fixed clock the start time can be compared with Now() exactly.
    FixedClock clock(46000.25);
    CAktualneCw task;
    task.Ustaw(Exercise({ { "a ", "", "kot" } }));
    task.Odkryj(0, 1);
    task.CzasDodatkowy = 0.5;
    task.Stan = 7;
    task.LiczbaPauz = 2;
    task.KoniecCzasu = 1;
    task.Poprawna = true;
    task.WierszPowrotu = 1;
    task.NawigacjaPanelu = true;
    task.OpoznienieAnalizy = 9;
    task.Poprawki = 2;
    task.LicznikOpoznienia = 30;
    // These four fields are the kept ones; they get values other than their defaults so that a
    // reset would show.
    task.Odliczanie = 4;
    task.StanPrzedPauza = 3;
    task.OdliczaniePrzedPauza = 2;
    task.KomunikatCzasu = true;
    // Moves the clock away from the time taken by Ustaw, so the check of CzasStartu passes only if
    // Clear reads the clock again.
    clock.AdvanceSeconds(90);

    task.Clear();

    EXPECT_DOUBLE_EQ(task.CzasStartu, Now());
    EXPECT_EQ(task.CzasDodatkowy, 0.0);
    EXPECT_EQ(task.Stan, 0);
    EXPECT_EQ(task.LiczbaPauz, 0);
    EXPECT_EQ(task.KoniecCzasu, 0);
    EXPECT_FALSE(task.Poprawna);
    EXPECT_EQ(task.WierszPowrotu, -1);
    EXPECT_EQ(task.KolumnaPowrotu, -1);
    EXPECT_FALSE(task.NawigacjaPanelu);
    EXPECT_EQ(task.OpoznienieDetekcji, 3);
    EXPECT_EQ(task.OpoznienieAnalizy, 3);
    EXPECT_EQ(task.Poprawki, 0);
    EXPECT_EQ(task.LicznikOpoznienia, 0);
    EXPECT_EQ(task.LiczbaZdan(), 0);
    EXPECT_TRUE(task.ZnakiWyrazow.empty());
    EXPECT_TRUE(task.NazwaObrazka.empty());
    EXPECT_FALSE(task.CzyOdkryta(0, 1));
    EXPECT_EQ(task.Odliczanie, 4);
    EXPECT_EQ(task.StanPrzedPauza, 3);
    EXPECT_EQ(task.OdliczaniePrzedPauza, 2);
    EXPECT_TRUE(task.KomunikatCzasu);
}

TEST(CAktualneCw, DodajCzasAddsTimeTexts)
{
    CAktualneCw task;
    // One second and one minute make 61 seconds, stored as a fraction of a day of 86400 seconds.
    task.DodajCzas("00:00:01");
    task.DodajCzas("0:01:00");
    EXPECT_NEAR(task.CzasDodatkowy, 61.0 / 86400, 1e-12);
    EXPECT_THROW(task.DodajCzas("jutro"), EConvertError);
    // The sum is checked again to show that the rejected text added nothing.
    EXPECT_NEAR(task.CzasDodatkowy, 61.0 / 86400, 1e-12);
}

TEST(CAktualneCw, DwuznakFindsPolishDigraphsInAnyCase)
{
    // The capitals \x8F and \xAF need a LowerCase that knows CP1250, since ASCII rules would leave
    // them unchanged. Two literals are split after the escape because the "e" or "E" that follows
    // would be read as another hex digit.
    struct Case {
        AnsiString text;
        bool found;
        AnsiString firstTwo;
    } cases[] = {
        { "Szafa", true, "Sz" },
        { "cZapla", true, "cZ" },
        { "rzeka", true, "rz" },
        { "CHleb", true, "CH" },
        { "dzwon", true, "dz" },
        { "d\x9Fwig", true, "d\x9F" },
        { "D\x8Fwig", true, "D\x8F" },
        { "d\xBF"
          "em",
            true, "d\xBF" },
        { "D\xAF"
          "EM",
            true, "D\xAF" },
        { "ananas", false, "" },
        { "sa", false, "" },
        { "zs", false, "" },
        { "s", false, "" },
        { "", false, "" },
    };
    for (const Case& c : cases) {
        // Starting from a filled string shows that Dwuznak empties it when there is no digraph,
        // also for texts shorter than two characters.
        AnsiString out = "stale";
        EXPECT_EQ(CAktualneCw::Dwuznak(c.text, out), c.found) << c.text;
        EXPECT_EQ(out, c.firstTwo) << c.text;
    }
}
