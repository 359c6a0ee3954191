/*
 * Checks the own-words file by writing small files into a temporary folder, reading them and
 * comparing both the words and the Polish refusal texts. Two of the tests also write the words out
 * and read them again, which holds reader and writer to the same columns. The refusal texts are
 * compared as whole strings where possible, so a change of wording in the reader or the checks it
 * calls shows up here.
 */
#include "host/OwnWordsFile.h"

#include "host/OwnPicture.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TestJpeg.h"
#include "testsupport/TestPng.h"
#include "toolkit/TJPEGImage.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Binary mode keeps the CRLF and the image bytes as given. The stream is a temporary, so the file
// is closed before the next statement reads it.
void Write(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(OwnWordsFileTest, APictureIsReadAsItsBytesSayWhateverItsNameSays)
{
    // The picture chooser shows a phone's JPEG saved under .png; the word must take it too.
    TempFolder folder("own_words_misnamed");
    // JPEG bytes under a .png name. At 64 x 48 the picture already fits the box, so the width
    // checked below is the original one.
    Write(folder.Root() / "zdjecie.png", SolidJpeg(64, 48, 30, 160, 30));
    std::string jpeg;
    EXPECT_EQ(ReadOwnPicture(folder.Root() / "zdjecie.png", "zdjecie.png", jpeg), "");
    TJPEGImage kept;
    kept.LoadFromMemory(jpeg.data(), jpeg.size());
    EXPECT_EQ(kept.Width(), 64);
}

TEST(OwnWordsFileTest, BadLinesAreRefusedWithTheirNumberAndTheGoodOnesKept)
{
    TempFolder folder("own_words");
    const std::filesystem::path pictures = folder.Root() / "zdjecia";
    std::filesystem::create_directories(pictures);
    Write(pictures / "dom.jpg", SolidJpeg(1024, 600, 200, 30, 30));
    Write(pictures / "tekst.png", "to nie jest obrazek");
    // 20000 x 20000 is 400 million pixels, far over the limit of 16 megapixels.
    Write(pictures / "ogromny.png", PngHeaderOnly(20000, 20000));
    const std::string file = folder.Path("słowa.tsv");
    // The first "dom" line ends in CRLF and the others in LF, so both ends are met in one file.
    // Both "kot" lines are refused for their own sentences, not as a repeated answer.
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
    // 1024 x 600 is halved to fit 512 x 512, giving 512 x 300. The colour gets a tolerance of 4
    // since JPEG is lossy.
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
    // The export's own folder serves as the pictures folder, because the writer puts "dom.jpg"
    // beside the text.
    OwnWordsImport again = ReadOwnWordsFile(out, folder.Root() / "eksport");
    EXPECT_TRUE(again.Refused.empty());
    ASSERT_EQ(again.Words.size(), 2u);
    // The word without an own picture must match whole. The other one's photo goes through the
    // JPEG step again, so its bytes are not compared, only that there are some.
    EXPECT_EQ(again.Words[1], dog);
    EXPECT_EQ(again.Words[0].Sentences, house.Sentences);
    EXPECT_FALSE(again.Words[0].Picture.empty());
}

TEST(OwnWordsFileTest, TheActiveColumnIsOptionalAndComesBackAsItWas)
{
    TempFolder folder("own_words_active");
    const std::string file = folder.Path("słowa.tsv");
    // The first line's fifth field is a sentence, not "tak" or "nie", so it stays a sentence and
    // the word is active. In the third, "nie" is taken off and two sentences remain.
    Write(file,
        "dom\tdom\t3\t-\tMieszkamy w starym ....\n" // written before the column: active
        "kot\tkot\t1\t-\ttak\tMój ... śpi.\n"
        "las\tlas\t-\t-\tnie\tIdę do ....\tW ... rosną grzyby.\n");
    OwnWordsImport read = ReadOwnWordsFile(file, folder.Root());
    // The message after the macro is evaluated only on failure, so front() is not called on an
    // empty list.
    ASSERT_TRUE(read.Refused.empty()) << read.Refused.front();
    ASSERT_EQ(read.Words.size(), 3u);
    const bool active[] = { true, true, false };
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(read.Words[i].Active, active[i]) << read.Words[i].Answer;
    EXPECT_EQ(read.Words[2].Sentences, (std::vector<std::string> { "Idę do ....", "W ... rosną grzyby." }));

    const std::string out = folder.Path("eksport.tsv");
    std::string reason;
    ASSERT_TRUE(WriteOwnWordsFile(out, read.Words, reason)) << reason;
    // No word here has an own picture, so the lists can be compared whole. The first word now
    // comes back through a written "tak".
    EXPECT_EQ(ReadOwnWordsFile(out, folder.Root()).Words, read.Words);
}

// A file that cannot be opened is reported in Problem, not as a refused line; the wording is left
// open.
TEST(OwnWordsFileTest, AFileThatCannotBeReadSaysWhy)
{
    OwnWordsImport read = ReadOwnWordsFile("/nonexistent/słowa.tsv", "/nonexistent");
    EXPECT_NE(read.Problem, "");
    EXPECT_TRUE(read.Words.empty());
}

} // namespace
