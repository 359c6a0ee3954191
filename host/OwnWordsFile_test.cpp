#include "host/OwnWordsFile.h"

#include "host/OwnWordCheck.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TestJpeg.h"
#include "testsupport/TestPng.h"
#include "toolkit/TJPEGImage.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

void Write(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(OwnWordCheckTest, EachBadInputIsRefusedWithItsReason)
{
    const OwnWord good { "apteka", "apteka", 3, { "Lekarstwa kupuję w ....", "Idę do ... po syrop." } };
    struct Case {
        const char* name;
        OwnWord word;
        const char* fault; ///< "" when the word may be trained
    };
    auto with = [&good](auto change) {
        OwnWord word = good;
        change(word);
        return word;
    };
    const Case cases[] = {
        { "good", good, "" },
        { "Polish letters, own set only", with([](OwnWord& w) { w = { "żółw", "żółw", 0, { "Mój ... je sałatę." } }; }), "" },
        { "fifteen letters", with([](OwnWord& w) { w.Answer = "konstantynopola"; }), "" },
        { "no gap", with([](OwnWord& w) { w.Sentences[1] = "Idę do apteki."; }), "zdanie 2 nie ma luki „...”" },
        { "two gaps", with([](OwnWord& w) { w.Sentences[0] = "W ... kupuję ...."; }), "zdanie 1 ma więcej niż jedną lukę „...”" },
        { "digits in the answer", with([](OwnWord& w) { w.Answer = "apteka2"; }), "wyraz do wpisania może mieć tylko litery" },
        { "a space in the answer", with([](OwnWord& w) { w.Answer = "ap teka"; }), "wyraz do wpisania może mieć tylko litery" },
        { "no answer", with([](OwnWord& w) { w.Answer.clear(); }), "brak wyrazu do wpisania" },
        { "longer than the cells", with([](OwnWord& w) { w.Answer = "konstantynopolab"; }), "wyraz do wpisania dłuższy niż 15 liter" },
        { "repeated sentence", with([](OwnWord& w) { w.Sentences[1] = w.Sentences[0]; }), "zdanie 2 powtarza zdanie 1" },
        { "answer given away", with([](OwnWord& w) { w.Sentences[1] = "Ta Apteka jest blisko, idę do ...."; }), "zdanie 2 zdradza odpowiedź słowem „Apteka”" },
        { "level too high", with([](OwnWord& w) { w.Level = 24; }), "poziom 24 poza zakresem 1..23" },
        { "no sentence", with([](OwnWord& w) { w.Sentences.clear(); }), "liczba zdań 0 poza zakresem 1..4" },
        { "five sentences", with([](OwnWord& w) { w.Sentences = { "A ....", "B ....", "C ....", "D ....", "E ...." }; }), "liczba zdań 5 poza zakresem 1..4" },
        { "a letter the material cannot hold", with([](OwnWord& w) { w.Sentences[0] = "Kupuję ... ☺"; }), "zdanie 1 ma znak spoza polskiego alfabetu" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(OwnWordFault(c.word), c.fault) << c.name;
}

TEST(OwnWordsFileTest, BadLinesAreRefusedWithTheirNumberAndTheGoodOnesKept)
{
    TempFolder folder("own_words");
    const std::filesystem::path pictures = folder.Root() / "zdjecia";
    std::filesystem::create_directories(pictures);
    Write(pictures / "dom.jpg", SolidJpeg(1024, 600, 200, 30, 30));
    Write(pictures / "tekst.png", "to nie jest obrazek");
    Write(pictures / "ogromny.png", PngHeaderOnly(20000, 20000));
    const std::string file = folder.Path("słowa.tsv");
    Write(file,
        "# wyraz\tpodpis\tpoziom\tobrazek\tzdania\n"
        "dom\tnasz dom\t3\tdom.jpg\tMieszkamy w starym ....\tNasz ... ma ogród.\r\n"
        "\n"
        "Burek\tpies\t-\tpies\tNa spacer idę z ....\n"
        "kot2\tkot\t1\t-\tMój ... śpi.\n"
        "kot\tkot\t1\t-\tMój kot śpi.\n"
        "kot\tkot\t1\t-\tMój ... i ... śpią.\n"
        "okno\tokno\t1\ttekst.png\tOtwórz ....\n"
        "most\tmost\t1\togromny.png\tIdę przez ....\n"
        "las\tlas\t1\tbrak.jpg\tIdę do ....\n"
        "rower\trower\tpięć\t-\tJadę na ....\n"
        "sok\tsok\t2\n"
        "dom\tdom\t1\t-\tInny ....\n");

    OwnWordsImport read = ReadOwnWordsFile(file, pictures);
    ASSERT_EQ(read.Problem, "");
    const std::vector<std::string> refused {
        "linia 5: wyraz do wpisania może mieć tylko litery",
        "linia 6: zdanie 1 nie ma luki „...”",
        "linia 7: zdanie 1 ma więcej niż jedną lukę „...”",
        "linia 8: obrazek „tekst.png”: Nieprawidłowy obraz PNG: to nie jest plik PNG",
        "linia 9: obrazek „ogromny.png”: Nieprawidłowy obraz PNG: obraz 20000x20000 większy niż 16 megapikseli",
        "linia 11: poziom „pięć” nie jest liczbą 1..23 ani „-”",
        "linia 12: za mało pól (wyraz, podpis, poziom, obrazek, zdania – oddzielone tabulatorem)",
        "linia 13: wyraz „dom” był już w pliku",
    };
    ASSERT_EQ(read.Refused.size(), refused.size() + 1);
    for (std::size_t i = 0, r = 0; i < read.Refused.size(); ++i) {
        if (read.Refused[i].rfind("linia 10: obrazka „brak.jpg” nie można przeczytać", 0) == 0)
            continue;
        EXPECT_EQ(read.Refused[i], refused.at(r++));
    }

    ASSERT_EQ(read.Words.size(), 2u);
    const OwnWord& house = read.Words[0];
    EXPECT_EQ(house.Answer, "dom");
    EXPECT_EQ(house.Caption, "nasz dom");
    EXPECT_EQ(house.Level, 3);
    EXPECT_EQ(house.Sentences, (std::vector<std::string> { "Mieszkamy w starym ....", "Nasz ... ma ogród." }));
    // The photo is kept as a JPEG scaled into 512 x 512, its proportions kept.
    TJPEGImage kept;
    kept.LoadFromMemory(house.Picture.data(), house.Picture.size());
    EXPECT_EQ(kept.Width(), 512);
    EXPECT_EQ(kept.Height(), 300);
    EXPECT_NEAR(int(kept.PixelAt(256, 150) >> 16), 200, 4);
    const OwnWord& dog = read.Words[1];
    EXPECT_EQ(dog.Level, 0);
    EXPECT_EQ(dog.ShippedPicture, "pies");
    EXPECT_TRUE(dog.Picture.empty());

    // Written out and read again, the words come back as they were kept.
    const std::string out = folder.Path("eksport/słowa.tsv");
    std::filesystem::create_directories(folder.Root() / "eksport");
    std::string reason;
    ASSERT_TRUE(WriteOwnWordsFile(out, read.Words, reason)) << reason;
    OwnWordsImport again = ReadOwnWordsFile(out, folder.Root() / "eksport");
    EXPECT_TRUE(again.Refused.empty());
    ASSERT_EQ(again.Words.size(), 2u);
    EXPECT_EQ(again.Words[1], dog);
    EXPECT_EQ(again.Words[0].Sentences, house.Sentences);
    EXPECT_FALSE(again.Words[0].Picture.empty());
}

TEST(OwnWordsFileTest, AFileThatCannotBeReadSaysWhy)
{
    OwnWordsImport read = ReadOwnWordsFile("/nonexistent/słowa.tsv", "/nonexistent");
    EXPECT_NE(read.Problem, "");
    EXPECT_TRUE(read.Words.empty());
}

} // namespace
