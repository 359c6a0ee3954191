/*
 * Runs material texts through LoadMaterial and compares what comes out: the return value, the
 * categories and exercises, and the whole log. Most tests build a Loaded, which converts a UTF-8
 * text to Windows-1250, writes it into an archive in a temporary folder, loads it and keeps the
 * material and the log after archive and folder are gone. The tests about missing, oversized or
 * oddly named archives do these steps by hand. Two parameterised tests, one for the grammar and
 * one for the limits, put their cases next to good exercises, so that a reader that lost its place
 * shows up in the picture names. Logs are compared entire, so an extra message fails a test just
 * as a missing one does.
 */
#include "material/MaterialLoader.h"

#include "material/Resdatfile.h"
#include "model/Cvektorkategorii.h"
#include "testsupport/LoggingFolder.h"
#include "testsupport/TestArchive.h"
#include "toolkit/SysUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/resource.h>

namespace {

using testing::ElementsAre;

// Log lines are compared as Windows-1250 bytes, so both are converted once here. StartLine is
// expected even when the text is then refused for its size, but not when the archive has no such
// member or cannot be opened.
const AnsiString StartLine = Utf8ToCp1250("Rozpoczęcie ładowania zasobów.");
// Expected only when the material holds at least one exercise; a result of 1 alone does not
// promise this line.
const AnsiString EndLine = Utf8ToCp1250("Ładowanie zasobów zakończone pomyślnie.");

// Loads a material text given in UTF-8 from an archive written for the test.
struct Loaded {
    // Load returns 0 or 1, so -1 can match neither if the constructor did not get as far as the
    // load.
    int result = -1;
    CVektorKategorii material;
    std::vector<AnsiString> log;

    // The order matters: the logging folder must exist before the archive is written and loaded,
    // and the messages must be fetched before the folder goes out of scope. The archive is a local
    // as well, so whatever a test reads from material afterwards has to live without it.
    explicit Loaded(const std::string& textUtf8)
    {
        LoggingFolder folder;
        // The text is stored in the archive's encoding, Windows-1250, so the character limits
        // tested below count one byte for each Polish letter.
        TestArchive().Add("kol_Gapfill.txt", Utf8ToCp1250(textUtf8)).Write(folder.Path("a.dat"));
        RESDATFILE archive(folder.Path("a.dat"));
        result = LoadMaterial(archive, material);
        log = folder.LogMessages();
    }

    // Finds the first category of that name. The name is given in UTF-8 and converted for each
    // comparison, as Nazwa holds Windows-1250.
    const CKategoria& Category(const std::string& nameUtf8) const
    {
        for (const CKategoria& category : material.Kategorie) {
            if (category.Nazwa == Utf8ToCp1250(nameUtf8))
                return category;
        }
        // A name that is not found gives an empty category, so a comparison of its exercises fails
        // with a readable difference. It is static because the function returns a reference, which
        // must stay valid after the call.
        static const CKategoria none;
        return none;
    }

    /// The picture names of a category's exercises, in order.
    std::vector<AnsiString> Pictures(const std::string& nameUtf8) const
    {
        // The names are built as strings of their own, so the list can be compared with literals.
        // An unknown category gives an empty list, not an error.
        std::vector<AnsiString> pictures;
        for (const CCwGapfill& exercise : Category(nameUtf8).Cwiczenia)
            pictures.emplace_back(exercise.NazwaObrazka);
        return pictures;
    }
};

// Joins the letter cells of an answer into one string in the material's encoding, so expected
// words with Polish letters need Utf8ToCp1250.
std::string Letters(const CWyraz& word)
{
    return std::string(word.Litery.begin(), word.Litery.end());
}

// One pass over the usual forms. The labels "1.", "b," and "4." are dropped, and the third
// sentence shows that a label may be absent. The gap "..." splits a sentence and its last word is
// the answer: "1. Na ... stoi wazon. stole" gives "Na ", " stoi wazon." and "stole". A header
// without "/" uses its picture name as the caption, and the "\r" before the last line feed does
// not end up in the answer "dom".
TEST(LoadMaterial, ReadsHeadersExercisesAndSentences)
{
    Loaded loaded("# komentarz\n"
                  "KATEGORIA DOM\n"
                  "CWICZENIE 4 stół / duży stół\n"
                  "1. Na ... stoi wazon. stole\n"
                  "b, Kupiliśmy nowy ... stół\n"
                  "Pod ... śpi kot stołem\n"
                  "4. Przy ... stole\n"
                  "\n"
                  "POZIOM 1\n"
                  "POJEDYNCZE 1 czerwony   dom\n"
                  "To jest ... dom\r\n");

    EXPECT_EQ(loaded.result, 1);
    EXPECT_THAT(loaded.log, ElementsAre(StartLine, EndLine));
    // Asserted, not just expected, because the lines below index into the vector and would read
    // past its end if a category were missing.
    ASSERT_EQ(loaded.material.Kategorie.size(), 2u);
    const CKategoria& dom = loaded.material.Kategorie[0];
    EXPECT_EQ(dom.Nazwa, "DOM");
    // Nr counts the headers from 0, whether they are KATEGORIA or POZIOM.
    EXPECT_EQ(dom.Nr, 0);
    EXPECT_EQ(loaded.material.Kategorie[1].Nr, 1);
    ASSERT_EQ(dom.Cwiczenia.size(), 1u);

    const CCwGapfill& table = dom.Cwiczenia[0];
    EXPECT_EQ(table.NazwaObrazka, Utf8ToCp1250("stół"));
    EXPECT_EQ(table.Podpis, Utf8ToCp1250("duży stół"));
    // The space beside the gap belongs to the text, so the text before keeps its trailing space
    // and the text after its leading one. A gap directly followed by the answer leaves an empty
    // text after it, as in the second and fourth sentences.
    EXPECT_THAT(table.Przed, ElementsAre("Na ", Utf8ToCp1250("Kupiliśmy nowy "), "Pod ", "Przy "));
    EXPECT_THAT(table.Po, ElementsAre(" stoi wazon.", "", Utf8ToCp1250(" śpi kot"), ""));
    ASSERT_EQ(table.Wyrazy.size(), 4u);
    EXPECT_EQ(Letters(table.Wyrazy[0]), Utf8ToCp1250("stole"));
    EXPECT_EQ(Letters(table.Wyrazy[2]), Utf8ToCp1250("stołem"));

    const CCwGapfill& house = loaded.material.Kategorie[1].Cwiczenia.at(0);
    EXPECT_EQ(house.NazwaObrazka, "czerwony dom");
    EXPECT_EQ(house.Podpis, "czerwony dom");
    EXPECT_THAT(house.Przed, ElementsAre("To jest "));
    EXPECT_EQ(Letters(house.Wyrazy.at(0)), "dom");
}

// Each text ends in a POJEDYNCZE exercise "end", so a case also shows that reading went on
// at the right line after what it tests.
struct GrammarCase {
    // Also the suffix of the test's name through the lambda at the end of each suite, so it must
    // be unique in its suite and made of letters and digits.
    const char* name;
    std::string text;
    // The category whose pictures are compared. When it is the last one opened, the exercise "end"
    // belongs to it and has to be listed too.
    const char* category;
    std::vector<AnsiString> pictures;   ///< of that category, in order
    // Given in full, in the order they are logged. Line numbers count from the first line of text,
    // since nothing is put before it.
    std::vector<std::string> faults {}; ///< log lines between the start and the end line (UTF-8)
};

class LoadMaterialGrammar : public testing::TestWithParam<GrammarCase> { };

// Compares the log as a whole vector, so the faults must match in number, order and wording. The
// closing line is expected in every case, which holds because each text leaves at least one
// exercise in the material.
TEST_P(LoadMaterialGrammar, ReadsTheRightLines)
{
    const GrammarCase& c = GetParam();
    Loaded loaded(c.text + "POJEDYNCZE 1 end\nkoniec ... end\n");
    EXPECT_EQ(loaded.result, 1);
    std::vector<AnsiString> log { StartLine };
    for (const std::string& fault : c.faults)
        log.push_back(Utf8ToCp1250(fault));
    log.push_back(EndLine);
    EXPECT_EQ(loaded.log, log);
    EXPECT_EQ(loaded.Pictures(c.category), c.pictures);
}

INSTANTIATE_TEST_SUITE_P(Material, LoadMaterialGrammar,
    testing::Values(GrammarCase { "RepeatedHeaderIsOneCategory",
                        "POZIOM 1\nPOJEDYNCZE 1 a\nx a\nPOZIOM 2\nPOZIOM 1\nPOJEDYNCZE 1 b\nx b\n", "1",
                        { "a", "b", "end" } },
        GrammarCase { "OkresleniaReadsTheCount",
            "KATEGORIA OKRESLENIA\nCWICZENIE 2 dom / mały dom\n1. x dom\n2. y dom\n", "OKRESLENIA",
            { "dom", "end" } },
        GrammarCase { "OtherCategoriesReadFour",
            "KATEGORIA DOM\nCWICZENIE 2 dom / mały dom\n1. x dom\n2. y dom\nPOJEDYNCZE 1 skipped\n4. z dom\n",
            "DOM", { "dom", "end" },
            { "Materiał, linia 5: zdanie zaczyna się słowem POJEDYNCZE – czy nie brakuje nagłówka albo nie "
              "ma o jeden za dużo?" } },
        GrammarCase { "PojedynczeReadsOneEvenWithACount",
            "KATEGORIA OKRESLENIA\nPOJEDYNCZE 5 x\n1. jedno x\nPOJEDYNCZE 1 y\n1. drugie y\n", "OKRESLENIA",
            { "x", "y", "end" } },
        GrammarCase { "ExercisesBeforeAnyHeaderAreDropped", "POJEDYNCZE 1 lost\nx lost\nPOZIOM 1\n", "1",
            { "end" },
            { "Materiał, linia 1: ćwiczenie przed pierwszym nagłówkiem POZIOM lub KATEGORIA - ćwiczenie "
              "pominięte." } },
        GrammarCase { "KeywordInsideASentenceLineIsASentence",
            "POZIOM 1\nCWICZENIE 4 a\nx a\nPOZIOM a\nx a\nx a\n", "1", { "a", "end" },
            { "Materiał, linia 4: zdanie zaczyna się słowem POZIOM – czy nie brakuje nagłówka albo nie ma o "
              "jeden za dużo?" } },
        GrammarCase { "AnAnswerWithoutALetterIsRefused",
            "POZIOM 1\nPOJEDYNCZE 1 a\nTo jest ... !\nPOJEDYNCZE 1 b\nTo ... ...\nPOJEDYNCZE 1 c\nLiczba ... "
            "2\nPOJEDYNCZE 1 d\nJest ... dom!\n",
            "1", { "d", "end" },
            { "Materiał, linia 3: wyraz do wpisania nie zawiera żadnej litery - ćwiczenie pominięte.",
                "Materiał, linia 5: wyraz do wpisania nie zawiera żadnej litery - ćwiczenie pominięte.",
                "Materiał, linia 7: wyraz do wpisania nie zawiera żadnej litery - ćwiczenie pominięte." } },
        GrammarCase { "CommentsAndBlankLinesAreSkipped", "POZIOM 1\n\n   \n# x\n#\n", "1", { "end" } }),
    [](const testing::TestParamInfo<GrammarCase>& info) { return info.param.name; });

// The header lines "POZIOM first" .. "POZIOM last", one a line, but for those left out.
std::string Levels(int first, int last, std::vector<int> leftOut = {})
{
    std::string text;
    for (int level = first; level <= last; ++level) {
        if (std::find(leftOut.begin(), leftOut.end(), level) == leftOut.end())
            text += "POZIOM " + std::to_string(level) + "\n";
    }
    return text;
}

std::string Repeated(const std::string& text, int times)
{
    // A count of zero or less gives an empty text.
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// The unrecognised lines 2..101 named one by one, as a material of 103 of them logs.
std::vector<std::string> HundredNamedThenCounted()
{
    std::vector<std::string> faults;
    for (int line = 2; line <= 101; ++line)
        faults.push_back(
            "Materiał, linia " + std::to_string(line) + ": nierozpoznany wiersz „x” – pominięty.");
    faults.push_back("Materiał: pominięto jeszcze 3 nierozpoznanych wierszy.");
    return faults;
}

// The faults of a material that used to go unnoticed: each is logged with its line, and the
// rest of the material still loads.
INSTANTIATE_TEST_SUITE_P(Defects, LoadMaterialGrammar,
    testing::Values(
        GrammarCase { "AllLevelsAndSetsInTheirPlacesSayNothing",
            Levels(1, 23)
                + "KATEGORIA LUDZIE\nKATEGORIA OWOCE_I_WARZYWA\nKATEGORIA JEDZENIE\nKATEGORIA DOM\n"
                  "KATEGORIA KLIMAT\nKATEGORIA UBRANIA\nKATEGORIA TRANSPORT\n"
                  "KATEGORIA PRZEDMIOTY_ROZNE\nKATEGORIA OKRESLENIA\n",
            "OKRESLENIA", { "end" } },
        GrammarCase { "AMissingLevelHeaderNamesTheLevelAndTheLine", Levels(1, 23, { 5 }), "23", { "end" },
            { "Materiał: poziom 5 nie ma nagłówka – poziomy od linii 5 przesunięte („POZIOM 6” jest "
              "poziomem 5)." } },
        GrammarCase { "TwoMissingLevelHeaders", Levels(1, 12, { 3, 4 }), "12", { "end" },
            { "Materiał: poziomy 3–4 nie mają nagłówków – poziomy od linii 3 przesunięte („POZIOM 5” jest "
              "poziomem 3)." } },
        GrammarCase { "AnExtraHeaderIsFoundBetweenTwoLines", Levels(1, 4) + "POZIOM 4a\n" + Levels(5, 23),
            "23", { "end" },
            { "Materiał: o 1 nagłówek za dużo między liniami 4 i 6 – poziomy od linii 6 przesunięte („POZIOM "
              "5” "
              "jest poziomem 6)." } },
        GrammarCase { "AMissingAndAnExtraHeaderPutTheLevelsBack",
            Levels(1, 10, { 5 }) + "POZIOM X\n" + Levels(11, 12), "12", { "end" },
            { "Materiał: poziom 5 nie ma nagłówka – poziomy od linii 5 przesunięte („POZIOM 6” jest poziomem "
              "5).",
                "Materiał: o 1 nagłówek za dużo między liniami 9 i 11 – poziomy od linii 11 znów na swoich "
                "miejscach." } },
        GrammarCase { "AMissingSetHeaderNamesTheSet",
            Levels(1, 23) + "KATEGORIA LUDZIE\nKATEGORIA JEDZENIE\n", "JEDZENIE", { "end" },
            { "Materiał: zestaw OWOCE_I_WARZYWA nie ma nagłówka – zestawy od linii 25 przesunięte "
              "(„KATEGORIA "
              "JEDZENIE” jest zestawem 2)." } },
        GrammarCase { "AMissingLastLevelMovesTheSets", Levels(1, 22) + "KATEGORIA LUDZIE\n", "LUDZIE",
            { "end" },
            { "Materiał: poziom 23 nie ma nagłówka – zestawy od linii 23 przesunięte („KATEGORIA LUDZIE” "
              "jest "
              "poziomem 23)." } },
        GrammarCase { "ARepeatedHeaderMovesTheSentenceCountToOtherLevels",
            Levels(1, 3) + "POZIOM 2\n" + Levels(4, 23) + "CWICZENIE 2 a\nx a\ny a\n", "23", { "a" },
            { "Materiał, linia 20: poziom 19 czyta liczby zdań z nagłówków ćwiczeń, jak poziomy 20–23 ją "
              "czytają, "
              "bo jest 20. nagłówkiem materiału.",
                "Materiał, linia 24: poziom 23 nie czyta liczby zdań z nagłówków ćwiczeń, jak poziomy 20–23 "
                "ją "
                "czytają, bo jest 24. nagłówkiem materiału.",
                // So its exercise of two sentences takes four lines, the next header among them.
                "Materiał, linia 28: zdanie zaczyna się słowem POJEDYNCZE – czy nie brakuje nagłówka albo "
                "nie ma o "
                "jeden za dużo?" } },
        GrammarCase { "UnknownLinesAreNamed", "POZIOM 1\nCWICZENIEX 1 a\npoziom 2\ncwiczenie 4 kot / kot\n",
            "1", { "end" },
            { "Materiał, linia 2: nierozpoznany wiersz „CWICZENIEX 1 a” – pominięty.",
                "Materiał, linia 3: nierozpoznany wiersz „poziom 2” (słowo „POZIOM” pisze się wielkimi "
                "literami) "
                "– pominięty.",
                "Materiał, linia 4: nierozpoznany wiersz „cwiczenie 4 kot / kot” (słowo „CWICZENIE” pisze "
                "się "
                "wielkimi literami) – pominięty." } },
        GrammarCase { "ALongUnknownLineIsCitedByItsStart",
            "POZIOM 1\n" + std::string(50, 'a') + " " + std::string(19, 'b') + "\n", "1", { "end" },
            { "Materiał, linia 2: nierozpoznany wiersz „" + std::string(50, 'a') + " " + std::string(9, 'b')
                + "…” – pominięty." } },
        GrammarCase { "AHundredUnknownLinesAreNamedThenCounted", "POZIOM 1\n" + Repeated("x\n", 103), "1",
            { "end" }, HundredNamedThenCounted() },
        GrammarCase { "AnExerciseUnderAHeaderWithoutANameIsNamed", "POZIOM\nPOJEDYNCZE 1 a\nx a\nPOZIOM 1\n",
            "1", { "end" },
            { "Materiał, linia 2: nagłówek nad ćwiczeniem nie ma nazwy - ćwiczenie pominięte." } },
        GrammarCase { "ACountThatIsNoNumberRefusesItsExerciseOnly",
            "KATEGORIA OKRESLENIA\nCWICZENIE x dom\n1. a dom\n2. b dom\nPOJEDYNCZE 1a kot\nx kot\n"
            "CWICZENIE 2 las\n1. a las\n2. b las\n",
            "OKRESLENIA", { "las", "end" },
            { "Materiał, linia 2: liczba zdań „x” nie jest liczbą - ćwiczenie pominięte.",
                "Materiał, linia 5: liczba zdań „1a” nie jest liczbą - ćwiczenie pominięte." } }),
    [](const testing::TestParamInfo<GrammarCase>& info) { return info.param.name; });

// Keeps the count rule tied to the number of header lines and not to the number of categories. If
// categories were counted, "20" would be the third and "CWICZENIE 1 dom" would want four
// sentences; only three lines follow it, so the exercise would be refused and "kot" swallowed with
// it.
TEST(LoadMaterial, TheTwentiethHeaderLineReadsTheCountEvenWhenHeadersRepeat)
{
    // Header lines 0..18 name only two categories; the 20th header line (index 19) is in
    // the counted range although it makes only the third category.
    std::string text;
    // Nineteen headers alternating between two names, so that "POZIOM 20" is the twentieth header
    // line.
    for (int i = 0; i < 19; ++i)
        text += i % 2 ? "POZIOM 1\n" : "POZIOM 2\n";
    Loaded loaded(text + "POZIOM 20\nCWICZENIE 1 dom\nx dom\nPOJEDYNCZE 1 kot\nx kot\n");
    ASSERT_EQ(loaded.material.Kategorie.size(), 3u);
    EXPECT_EQ(loaded.Pictures("20"), (std::vector<AnsiString> { "dom", "kot" }));
}

// Unusual but accepted forms, each a one-sentence exercise, so the index in ex is the position of
// the pair of lines in the text. The last sentence has no line feed after it and must still be
// read whole.
TEST(LoadMaterial, CaptionsAndSentenceShapes)
{
    Loaded loaded("POZIOM 1\n"
                  "POJEDYNCZE 1 a b / c / d e\nx y\n"
                  "POJEDYNCZE 1 a /\nx y\n"
                  "POJEDYNCZE 1 a\nPrzed ... marker z\n"
                  "POJEDYNCZE 1 a\nonly\n"
                  "POJEDYNCZE 1 a\n1. only\n"
                  "POJEDYNCZE 1 a\nbez luki kot\n"
                  "POJEDYNCZE 1 a\n... kot\n"
                  "POJEDYNCZE 1 last\nno line end last");
    const auto& ex = loaded.Category("1").Cwiczenia;
    // Every form has to be accepted, as one refused exercise would shift the indices used below.
    ASSERT_EQ(ex.size(), 8u);
    // With two slashes the picture name ends at the first and the caption starts after the last,
    // so the "c" between them is in neither.
    EXPECT_EQ(ex[0].NazwaObrazka, "a b");
    EXPECT_EQ(ex[0].Podpis, "d e");
    // A slash with nothing after it means an empty caption. That differs from a header without a
    // slash, where the caption repeats the picture name.
    EXPECT_EQ(ex[1].Podpis, "");
    EXPECT_EQ(ex[2].Po.at(0), " marker");
    // A line of a single word is all answer, with empty text around it. The next exercise shows
    // the same after its label "1." has been taken off.
    EXPECT_EQ(ex[3].Przed.at(0), "");
    EXPECT_EQ(Letters(ex[3].Wyrazy.at(0)), "only");
    EXPECT_EQ(Letters(ex[4].Wyrazy.at(0)), "only");
    // Without a gap marker everything before the last word becomes the text in front, with its
    // trailing space, and the text after the gap is empty.
    EXPECT_EQ(ex[5].Przed.at(0), "bez luki ");
    EXPECT_EQ(ex[5].Po.at(0), "");
    EXPECT_EQ(ex[6].Przed.at(0), "");
    EXPECT_EQ(Letters(ex[7].Wyrazy.at(0)), "last");
}

// Runs of spaces and tabs count as one separator, in headers as well as in sentences, also beside
// the slash and the gap. In the second sentence only the first "..." is the gap; the later one is
// left out and its neighbours are joined, so "i ... za domem" becomes " i za domem".
TEST(LoadMaterial, WordsApartByMoreThanOneSpaceAreJoinedByOne)
{
    Loaded loaded("POZIOM 1\n"
                  "CWICZENIE 4 czarny\tkot  /  mały \t kot\n"
                  "1.  Na\t\tstole ...  stoi   wazon. stole\n"
                  "2. Przed ... i ... za domem dom\n"
                  "3.\tPod ...\tstołem kot\n"
                  "4. Na ... stole kot\n");
    const auto& exercises = loaded.Category("1").Cwiczenia;
    ASSERT_EQ(exercises.size(), 1u);
    const CCwGapfill& cat = exercises[0];
    EXPECT_EQ(cat.NazwaObrazka, "czarny kot");
    EXPECT_EQ(cat.Podpis, Utf8ToCp1250("mały kot"));
    EXPECT_THAT(cat.Przed, ElementsAre("Na stole ", "Przed ", Utf8ToCp1250("Pod "), "Na "));
    EXPECT_THAT(cat.Po, ElementsAre(" stoi wazon.", " i za domem", Utf8ToCp1250(" stołem"), " stole"));
}

// Guards two properties of the shared text store: ordinary lines are served from the bytes of the
// material text without building new strings, and an exercise copied out keeps those bytes alive
// by itself.
TEST(LoadMaterial, TextsAreReadInPlaceAndOutliveTheMaterial)
{
    CCwGapfill copy;
    {
        Loaded loaded("KATEGORIA OKRESLENIA\n"
                      "CWICZENIE 2 czerwony dom / mały dom\n"
                      "1. W ogrodzie rośnie ... obok domu. drzewo\n"
                      "2. ... stoi. Dom\n");
        const CCwGapfill& house = loaded.Category("OKRESLENIA").Cwiczenia.at(0);
        // Asserted because the store is dereferenced on the following lines.
        ASSERT_NE(house.Store(), nullptr);
        // The usual lines need no text of their own: every text is a range of the material's.
        EXPECT_EQ(house.Store()->AddedBytes(), 0u);
        // The pointer check accepts a part that ends exactly at the end of the text, hence "<="
        // for the end. Both texts tested are separated by single spaces in the source, which is
        // what lets them be plain ranges of it.
        std::string_view text = house.Store()->Text();
        for (std::string_view part : { std::string_view(house.NazwaObrazka), std::string_view(house.Po[0]) })
            EXPECT_TRUE(part.data() >= text.data() && part.data() + part.size() <= text.data() + text.size());
        // Taken inside the block because house refers into loaded and is invalid once the block
        // ends.
        copy = house;
    }
    // The material, its archive and the loader are gone; the copy holds the bytes it reads.
    EXPECT_EQ(copy.NazwaObrazka, "czerwony dom");
    // The caption and sentence texts are read only after the block has ended, so these lines would
    // touch freed memory if the copy did not share ownership of the store.
    EXPECT_EQ(copy.Podpis, Utf8ToCp1250("mały dom"));
    EXPECT_EQ(copy.GetPrzed(0), Utf8ToCp1250("W ogrodzie rośnie "));
    EXPECT_EQ(copy.GetPo(0), " obok domu.");
    EXPECT_EQ(copy.GetPrzed(1), "");
    EXPECT_EQ(copy.GetPo(1), " stoi.");
    EXPECT_EQ(Letters(copy.GetWyraz(1)), "Dom");
}

// Both ways of having no text, an archive without the member and a file that cannot be opened,
// give 0 and leave the material empty. Each logs its own reason followed by the general failure
// line, and neither logs StartLine. The two loads share one logging folder, so their four lines
// come in the order of the loop.
TEST(LoadMaterial, WithoutTheMaterialTextNothingLoads)
{
    LoggingFolder folder;
    TestArchive().Add("other.txt", "POZIOM 1\n").Write(folder.Path("a.dat"));
    for (const std::string& path : { folder.Path("a.dat"), folder.Path("missing.dat") }) {
        RESDATFILE archive(path);
        CVektorKategorii material;
        EXPECT_EQ(LoadMaterial(archive, material), 0);
        EXPECT_TRUE(material.Kategorie.empty());
    }
    // The member is named whole, though the rewriting of the log takes "gapfill" out elsewhere.
    EXPECT_THAT(folder.LogMessages(),
        ElementsAre(
            Utf8ToCp1250("Archiwum „" + folder.Path("a.dat") + "” nie zawiera materiału „kol_Gapfill.txt”."),
            Utf8ToCp1250("Wystąpił błąd przy ładowaniu zasobów."),
            Utf8ToCp1250("Archiwum „" + folder.Path("missing.dat")
                + "” nie daje się otworzyć: No such file or directory."),
            Utf8ToCp1250("Wystąpił błąd przy ładowaniu zasobów.")));
}

// The file name itself contains "gapfill" and a Polish letter, so the test fails if either the
// rewriting of the log or the conversion to Windows-1250 damages the path in the message.
TEST(LoadMaterial, AnArchivePathIsLoggedWholeWithItsGapfill)
{
    LoggingFolder folder;
    const std::string path = folder.Path("Mój gapfill.dat");
    TestArchive().Add("other.txt", "POZIOM 1\n").Write(path);
    RESDATFILE archive(path);
    CVektorKategorii material;
    EXPECT_EQ(LoadMaterial(archive, material), 0);
    EXPECT_THAT(folder.LogMessages(),
        ElementsAre(Utf8ToCp1250("Archiwum „" + path + "” nie zawiera materiału „kol_Gapfill.txt”."),
            Utf8ToCp1250("Wystąpił błąd przy ładowaniu zasobów.")));
}

// A header makes a category but no exercise. The result is still 1, because the text was read;
// only the last log line tells that there is nothing to practise.
TEST(LoadMaterial, AMaterialWithoutAnExerciseDoesNotSayItLoadedWell)
{
    Loaded loaded("# tylko komentarz\nPOZIOM 1\n");
    EXPECT_EQ(loaded.result, 1);
    EXPECT_THAT(loaded.log, ElementsAre(StartLine, Utf8ToCp1250("Materiał nie zawiera żadnego ćwiczenia.")));
}

// The archive is written byte by byte because the directory entry has to claim a size for which no
// data is ever supplied.
TEST(LoadMaterial, AGibibyteMemberIsRefusedByItsDirectoryEntryWithoutBeingRead)
{
    // A sparse file: the member's gibibyte costs no disk, but reading it would cost that much
    // memory.
    constexpr std::uint32_t kGibibyte = 1u << 30;
    LoggingFolder folder;
    std::string bytes;
    TestArchive::PutU32(bytes, 1);
    TestArchive::PutU32(bytes, 0);
    bytes += std::string("kol_Gapfill.txt") + '\0';
    // The 12 added bytes are the three 32-bit fields still to be written: offset, size and kind.
    // With 8 bytes at the start and 16 for the name and its NUL, the data begins at 24 + 12 = 36,
    // directly after the directory.
    const std::uint32_t offset = static_cast<std::uint32_t>(bytes.size() + 12);
    TestArchive::PutU32(bytes, offset);
    TestArchive::PutU32(bytes, kGibibyte);
    TestArchive::PutU32(bytes, ResText);
    TestArchive::WriteFile(folder.Path("a.dat"), bytes);
    // Extends the file so that offset plus size is exactly its end, which makes the entry
    // consistent with the file it describes.
    std::filesystem::resize_file(folder.Path("a.dat"), offset + std::uint64_t { kGibibyte });

    RESDATFILE archive(folder.Path("a.dat"));
    // Makes sure that the 0 below comes from the size check and not from an archive that failed to
    // open.
    ASSERT_EQ(archive.Error(), 0);
    CVektorKategorii material;
    EXPECT_EQ(LoadMaterial(archive, material), 0);
    EXPECT_THAT(folder.LogMessages(),
        ElementsAre(StartLine,
            Utf8ToCp1250("Materiał ma 1073741824 bajtów, więcej niż 16 MiB: nie został wczytany.")));
    // On Linux ru_maxrss is the peak of the whole process in kilobytes, so memory used by tests
    // run earlier in the same process counts too. The bound is 512 MiB, half of what reading the
    // member would take; a test that needs more than that would make this one fail if it ran
    // first.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss, 512L * 1024) << "kilobytes at the peak: the member was read";
}

// The text is 16 * 1024 * 1024 + 1 = 16777217 bytes, one over the limit. It starts with a good
// exercise, so a loader that read even its beginning would leave a category behind and fail the
// check for an empty material.
TEST(LoadMaterial, AMaterialTextOverSixteenMebibytesIsRefused)
{
    LoggingFolder folder;
    std::string text = "POZIOM 1\nPOJEDYNCZE 1 a\nx a\n";
    text.resize(16 * 1024 * 1024 + 1, '#');
    TestArchive().Add("kol_Gapfill.txt", text).Write(folder.Path("a.dat"));
    RESDATFILE archive(folder.Path("a.dat"));
    CVektorKategorii material;

    EXPECT_EQ(LoadMaterial(archive, material), 0);
    EXPECT_TRUE(material.Kategorie.empty());
    EXPECT_THAT(folder.LogMessages(),
        ElementsAre(
            StartLine, Utf8ToCp1250("Materiał ma 16777217 bajtów, więcej niż 16 MiB: nie został wczytany.")));
}

// Every case holds one exercise that breaks a limit between two that do not; the bad one
// is refused with one log line, and the good ones show that reading kept its place.
struct LimitCase {
    const char* name;
    std::string bad;
    // Begins with the line number and leaves out the ending " - ćwiczenie pominięte.", which the
    // test appends.
    const char* logged;           ///< UTF-8, without the "Materiał, linia " prefix; null: accepted
    // Complete after the prefix, since a warning by itself refuses nothing and has no such ending.
    const char* warned = nullptr; ///< a line logged before it, in the same form
};

class LoadMaterialLimits : public testing::TestWithParam<LimitCase> { };

// An accepted case must load all three exercises without any message. A refused one must lose just
// the middle exercise and log one refusal, after the warning if the case has one.
TEST_P(LoadMaterialLimits, RefusesTheExerciseAndKeepsReading)
{
    const LimitCase& c = GetParam();
    Loaded loaded(
        "KATEGORIA OKRESLENIA\nPOJEDYNCZE 1 first\nx first\n" + c.bad + "POJEDYNCZE 1 last\nx last\n");

    EXPECT_EQ(loaded.result, 1);
    std::vector<AnsiString> pictures = loaded.Pictures("OKRESLENIA");
    if (!c.logged) {
        EXPECT_THAT(loaded.log, ElementsAre(StartLine, EndLine));
        EXPECT_THAT(pictures, ElementsAre("first", "bad", "last"));
        return;
    }
    EXPECT_THAT(pictures, ElementsAre("first", "last"));
    std::vector<AnsiString> log { StartLine };
    if (c.warned)
        log.push_back(Utf8ToCp1250(std::string("Materiał, linia ") + c.warned));
    log.push_back(Utf8ToCp1250(std::string("Materiał, linia ") + c.logged + " - ćwiczenie pominięte."));
    log.push_back(EndLine);
    EXPECT_EQ(loaded.log, log);
    // Looks through every category, so an exercise with a sentence count outside 1..4 is found
    // even if it was added somewhere other than OKRESLENIA.
    for (const CKategoria& category : loaded.material.Kategorie) {
        for (const CCwGapfill& exercise : category.Cwiczenia) {
            EXPECT_GE(exercise.LiczbaZdan(), 1);
            EXPECT_LE(exercise.LiczbaZdan(), 4);
        }
    }
}

// Fills the middle with spaces up to an exact length: "1. x ..." has 8 characters and "bad" 3, so
// a length of 998 puts 987 spaces between them. The length must be at least that of start and end
// together; otherwise the unsigned subtraction wraps round and the string constructor throws.
std::string Padded(const std::string& start, std::size_t length, const std::string& end)
{
    return start + std::string(length - start.size() - end.size(), ' ') + end;
}

// Limits are tested on both sides of the edge. Label, gap and answer all count as tokens: "1.",
// thirteen letters, "..." and "bad" make 16, and one letter more makes 17. The same limits hold
// for the header, where the keyword, the count and the slash count too. The NUL case passes the
// length 9 explicitly, as a plain literal would stop at the NUL. After "CWICZENIE 5" the five
// sentence lines are skipped up to the next header, while "CWICZENIE 3" with an empty second line
// still takes its third.
INSTANTIATE_TEST_SUITE_P(Material, LoadMaterialLimits,
    testing::Values(LimitCase { "LineOf998CharactersIsRead",
                        "POJEDYNCZE 1 bad\n" + Padded("1. x ...", 998, "bad") + "\n", nullptr },
        LimitCase { "LineOf999Characters", "POJEDYNCZE 1 bad\n" + Padded("1. x ...", 999, "bad") + "\n",
            "5: wiersz dłuższy niż 998 znaków" },
        LimitCase { "LongHeaderLine", Padded("POJEDYNCZE 1 bad", 2000, "x") + "\nx bad\n",
            "4: wiersz dłuższy niż 998 znaków" },
        LimitCase {
            "SixteenTokensAreRead", "POJEDYNCZE 1 bad\n1. a b c d e f g h i j k l m ... bad\n", nullptr },
        LimitCase { "SeventeenTokens", "POJEDYNCZE 1 bad\n1. a b c d e f g h i j k l m n ... bad\n",
            "5: więcej niż 16 wyrazów w wierszu" },
        LimitCase { "SeventeenTokensInTheHeader", "POJEDYNCZE 1 bad / a b c d e f g h i j k l m\nx bad\n",
            "4: więcej niż 16 wyrazów w wierszu" },
        LimitCase { "TokenOf19CharactersIsRead", "POJEDYNCZE 1 bad\nabcdefghijabcdefghi ... bad\n", nullptr },
        LimitCase { "TokenOf20Characters", "POJEDYNCZE 1 bad\nabcdefghijabcdefghij ... bad\n",
            "5: wyraz dłuższy niż 19 znaków" },
        LimitCase { "TokenOf20CharactersInTheHeader", "POJEDYNCZE 1 bad abcdefghijabcdefghij\nx bad\n",
            "4: wyraz dłuższy niż 19 znaków" },
        LimitCase { "AnswerOf15LettersIsRead", "POJEDYNCZE 1 bad\nx abcdefghijabcde\n", nullptr },
        LimitCase { "AnswerOf15LettersAndAMarkIsRead", "POJEDYNCZE 1 bad\nx abcdefghijabcde!\n", nullptr },
        LimitCase { "AnswerOf16Letters", "POJEDYNCZE 1 bad\nx abcdefghijabcdef\n",
            "5: wyraz do wpisania dłuższy niż 15 liter" },
        LimitCase { "EmptySentenceLine", "CWICZENIE 2 bad\nx a\n\n", "6: brak wyrazu do wpisania" },
        LimitCase { "LabelOnly", "POJEDYNCZE 1 bad\n  1.  \n", "5: brak wyrazu do wpisania" },
        LimitCase { "NulEndsTheLine", "POJEDYNCZE 1 bad\n" + std::string("1.\0 x bad", 9) + "\n",
            "5: brak wyrazu do wpisania" },
        LimitCase { "CountAboveFour", "CWICZENIE 5 bad\n1. a\n2. b\n3. c\n4. d\n5. e\n",
            "4: liczba zdań 5 poza zakresem 1..4" },
        LimitCase { "CountZero", "CWICZENIE 0 bad\n", "4: liczba zdań 0 poza zakresem 1..4" },
        LimitCase { "NegativeCount", "CWICZENIE -3 bad\n1. a\n", "4: liczba zdań -3 poza zakresem 1..4" },
        LimitCase { "FaultInAnEarlyLineStillConsumesTheRest", "CWICZENIE 3 bad\n1. x\n\nPOJEDYNCZE 1 no\n",
            "6: brak wyrazu do wpisania",
            "7: zdanie zaczyna się słowem POJEDYNCZE – czy nie brakuje nagłówka albo nie ma o jeden za "
            "dużo?" }),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

TEST(LoadMaterial, TextEndingInsideAnExerciseRefusesIt)
{
    Loaded loaded("POZIOM 1\nPOJEDYNCZE 1 a\nx a\nCWICZENIE 4 cut\n1. x cut\n2. x cut\n");
    EXPECT_EQ(loaded.result, 1);
    EXPECT_EQ(loaded.Pictures("1"), std::vector<AnsiString> { "a" });
    EXPECT_THAT(loaded.log,
        ElementsAre(StartLine,
            Utf8ToCp1250("Materiał, linia 4: tekst kończy się przed ostatnim zdaniem ćwiczenia - ćwiczenie "
                         "pominięte."),
            EndLine));
}

// Category headers are not bound by the exercise limits. The first is 1200 characters long with
// its "x" past the 998 that are read, so its name is just "1" and one message is logged. The
// second has a name of 30 characters, more than the 19 allowed for a token in an exercise, and is
// kept whole without a message.
TEST(LoadMaterial, OverlongCategoryHeadersStillKeepTheLevelNumbers)
{
    Loaded loaded(
        Padded("POZIOM 1", 1200, "x") + "\nPOZIOM " + std::string(30, 'N') + "\nPOJEDYNCZE 1 a\nx a\n");
    ASSERT_EQ(loaded.material.Kategorie.size(), 2u);
    EXPECT_EQ(loaded.material.Kategorie[0].Nazwa, "1");
    EXPECT_EQ(loaded.Pictures(std::string(30, 'N')), std::vector<AnsiString> { "a" });
    EXPECT_THAT(loaded.log,
        ElementsAre(StartLine,
            Utf8ToCp1250("Materiał, linia 1: nagłówek dłuższy niż 998 znaków, przeczytano jego początek."),
            EndLine));
}

} // namespace
