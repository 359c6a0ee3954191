/*
 * Checks the archive reader and the stream built on it against real files written to a temporary
 * folder. Well-formed archives come from TestArchive, while broken directories are put together
 * byte by byte with Entry and Count. Many tests also count log lines, since a refused archive or
 * left-out entries must give exactly one and a sound archive none. Sounds go to a recording player
 * swapped in by PlayWaveTest, and PictureTest prepares one archive of good and undecodable
 * pictures for its tests.
 */
#include "material/Resdatfile.h"

#include "material/Memistream.h"
#include "platform/RecordingSoundPlayer.h"
#include "testsupport/HeadlessTest.h"
#include "testsupport/LoggingFolder.h"
#include "testsupport/TestArchive.h"
#include "testsupport/TestJpeg.h"
#include "toolkit/EInvalidGraphic.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TBitmap.h"
#include "toolkit/TImage.h"
#include "toolkit/TJPEGImage.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <typeinfo>

namespace {

using testing::HasSubstr;

// Reads unformatted, so spaces, line ends and NUL bytes all arrive in the result. It uses the
// stream up: a second call on the same stream gives an empty string.
std::string StreamText(memistream& stream)
{
    return std::string(std::istreambuf_iterator<char>(stream.Stream()), {});
}

TEST(RESDATFILE, FindsMembersInAnyLetterCase)
{
    LoggingFolder folder;
    // Names chosen so that byte order, prefixes and CP1250 letters above 0x7F all matter.
    const AnsiString names[]
        = { "kol_Gapfill.txt", "fot\\dom.jpg", "a", "ab", "B", Utf8ToCp1250("ŁÓDŹ.jpg"), Utf8ToCp1250("żaba"),
              "std\\clock_0_00.bmp", Utf8ToCp1250("Proszę wpisać brakujące litery.wav"), "~" };
    TestArchive archive;
    for (const AnsiString& name : names)
        archive.Add(name, "data of " + name);
    archive.Write(folder.Path("a.dat"));

    RESDATFILE reader(folder.Path("a.dat"));
    ASSERT_EQ(reader.Error(), 0);
    for (const AnsiString& name : names) {
        // The stored spelling and both foldings must reach the same member; the data carries the
        // stored name, so a hit on a wrong entry shows up in the text.
        for (const AnsiString& asked : { name, LowerCase(name), UpperCase(name) }) {
            int index = reader.FindEntry(asked);
            ASSERT_GE(index, 0) << Cp1250ToUtf8(asked);
            memistream stream(reader, asked, false);
            EXPECT_EQ(StreamText(stream), "data of " + name);
        }
    }
    EXPECT_EQ(reader.FindEntry(Utf8ToCp1250("łódź.jpg")), reader.FindEntry(Utf8ToCp1250("ŁÓDŹ.JPG")));
    // These are near misses for the binary search: the empty name, beginnings of stored names such
    // as "fot\", and "abc", which extends the stored "ab". A lookup that skipped the final
    // equality test would return a neighbour.
    for (const char* missing : { "", "kol_gapfill", "abc", "fot\\", "zz" })
        EXPECT_EQ(reader.FindEntry(missing), -1) << missing;
    // Opening an intact archive and missing a lookup must not write to the log.
    EXPECT_TRUE(folder.LogMessages().empty());
}

TEST(RESDATFILE, KindComesFromTheLowerCasedExtensionOnlyWhenStoredAs255)
{
    LoggingFolder folder;
    struct Case {
        const char* name;
        // The type written to the directory; 255 asks the reader to work the kind out from the
        // name.
        std::uint8_t stored;
        // The type expected in Entries(). It equals stored for values other than 255, even an
        // unknown 7, and 255 remains when the extension says nothing.
        std::uint8_t recorded;
    } cases[] = {
        { "fot\\x.JPEG", 255, ResJpeg },
        { "fot\\y.jpg", 255, ResJpeg },
        { "t.TXT", 255, ResText },
        { "s.wav", 255, ResWave },
        { "b.Bmp", 255, ResBitmap },
        { "d.dat", 255, 255 },
        { "noextension", 255, 255 },
        { "folder.jpg\\noextension", 255, 255 },
        { "j.jpg.txt", 255, ResText },
        { "w.wav", ResText, ResText },
        { "odd.jpg", 7, 7 },
    };
    TestArchive archive;
    for (const Case& c : cases)
        archive.Add(c.name, "x", c.stored);
    archive.Write(folder.Path("a.dat"));

    RESDATFILE reader(folder.Path("a.dat"));
    for (const Case& c : cases) {
        int index = reader.FindEntry(c.name);
        ASSERT_GE(index, 0) << c.name;
        EXPECT_EQ(reader.Entries()[index].type, c.recorded) << c.name;
    }
}

TEST(RESDATFILE, AnArchiveThatIsNoRegularFileIsRefusedWithoutBlocking)
{
    LoggingFolder folder;
    ASSERT_EQ(::mkfifo(folder.Path("fifo.dat").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.Path("folder.dat"));
    for (const char* name : { "fifo.dat", "folder.dat" }) {
        RESDATFILE reader(folder.Path(name)); // a FIFO would block a plain open for ever
        EXPECT_EQ(reader.Error(), -1) << name;
        // The reader is in its error state, yet a loose file does not need the archive. The path
        // must be refused here too, which shows as the single NUL byte of a missing file.
        memistream loose(reader, folder.Path(name), true);
        EXPECT_EQ(loose.Size(), 1) << "read as missing: " << name;
    }
    auto messages = folder.LogMessages();
    // Two lines for four attempts: the archives are logged, the loose reads are not.
    ASSERT_EQ(messages.size(), 2u);
    // The expected text is in CP1250, where \x94 is the closing quote, \xEA is ę and \xE6 is ć.
    // The character after each escape is no hex digit, which is what ends the escape.
    EXPECT_THAT(messages[0], HasSubstr("fifo.dat\x94 nie daje si\xEA otworzy\xE6: not a regular file."));
    EXPECT_THAT(messages[1], HasSubstr("folder.dat\x94 nie daje si\xEA otworzy\xE6: not a regular file."));
}

TEST(RESDATFILE, EmptyAndMissingArchives)
{
    LoggingFolder folder;
    TestArchive().Write(folder.Path("empty.dat"));

    RESDATFILE empty(folder.Path("empty.dat"));
    // An archive with a directory of no entries is valid, unlike a file of no bytes, which is
    // rejected further down.
    EXPECT_EQ(empty.Error(), 0);
    EXPECT_EQ(empty.FindEntry("kol_Gapfill.txt"), -1);

    RESDATFILE missing(folder.Path("nothing-here.dat"));
    EXPECT_EQ(missing.Error(), -1);
    EXPECT_EQ(missing.FindEntry("kol_Gapfill.txt"), -1);
    // No sound buffer exists for an archive that did not open, so PlayWave has to return on the
    // failed lookup before it uses one.
    EXPECT_EQ(missing.PlayWave("_ping_dobrze.wav", SND_ASYNC, false), -1);
    memistream stream(missing, "kol_Gapfill.txt", false);
    EXPECT_EQ(stream.Size(), 1);
    EXPECT_EQ(StreamText(stream), std::string(1, '\0'));
    // The log names the file and says why it did not open.
    ASSERT_EQ(folder.LogMessages().size(), 1u);
    // The path and the reason reach the log as CP1250, so the line is turned back into UTF-8 to
    // compare it whole.
    EXPECT_EQ(Cp1250ToUtf8(folder.LogMessages()[0]),
        "Archiwum „" + folder.Path("nothing-here.dat")
            + "” nie daje się otworzyć: No such file or directory.");
}

// A directory entry written by hand, so a test can break any field of it.
std::string Entry(const std::string& name, std::uint32_t offset, std::uint32_t size)
{
    std::string entry;
    // The word the reader skips at the start of an entry.
    TestArchive::PutU32(entry, 0);
    entry += name;
    entry += '\0';
    TestArchive::PutU32(entry, offset);
    TestArchive::PutU32(entry, size);
    // Four bytes for the type, of which the reader takes the first; 255 leaves the kind to the
    // name. An entry is thus the name's length plus 17 bytes long.
    TestArchive::PutU32(entry, 255);
    return entry;
}

// The first four bytes of an archive. Nothing ties the number to the entries that follow, so a
// test can make it disagree with them.
std::string Count(std::uint32_t count)
{
    std::string bytes;
    TestArchive::PutU32(bytes, count);
    return bytes;
}

TEST(RESDATFILE, RejectsADirectoryOutsideTheBytesItHas)
{
    // 22 bytes: 5 of name and 17 fixed. Its one byte of data at offset 0 lies inside the file, so
    // the directory itself is what gets refused.
    std::string oneEntry = Entry("a.txt", 0, 1);
    std::string bigDirectory = Count(20000);
    for (int i = 0; i < 20000; ++i)
        bigDirectory += Entry("name-" + std::to_string(i), 0, 0);

    // The cases fail at different checks. Count(3) before two entries needs 3 * 17 = 51 bytes
    // where 44 follow, so it is refused before any entry is read. "NameWithoutEnd" and
    // "FieldsCutShort" pass that check with 44 and 19 bytes against 17 and fail inside ReadEntry.
    struct Case {
        const char* what;
        std::string bytes;
        const char* fault;
    } cases[] = {
        { "EmptyFile", "", "katalog sięga poza koniec pliku" },
        { "ShorterThanTheCount", "\x01\x00", "katalog sięga poza koniec pliku" },
        { "NegativeCount", Count(0xFFFFFFFF) + oneEntry, "ujemna liczba pozycji katalogu" },
        { "CountPastTheEntries", Count(3) + oneEntry + oneEntry, "katalog sięga poza koniec pliku" },
        { "HugeCount", Count(0x7FFFFFFF) + oneEntry, "katalog sięga poza koniec pliku" },
        { "NameWithoutEnd", Count(1) + std::string(4, '\0') + std::string(40, 'n'),
            "katalog sięga poza koniec pliku" },
        { "FieldsCutShort", Count(1) + oneEntry.substr(0, oneEntry.size() - 3),
            "katalog sięga poza koniec pliku" },
        { "DirectoryPastTheFirst256KiB", bigDirectory, "katalog nie mieści się w pierwszych 262144 bajtach" },
    };
    // The file must exceed the limit, or the reader would blame the end of the file rather than
    // the first 262144 bytes.
    ASSERT_GT(bigDirectory.size(), RESDATFILE::DirectoryLimit);

    for (const Case& c : cases) {
        // A new folder for each case keeps the log to the one line that case should write.
        LoggingFolder folder;
        TestArchive::WriteFile(folder.Path("broken.dat"), c.bytes);

        RESDATFILE reader(folder.Path("broken.dat"));

        EXPECT_EQ(reader.Error(), -1) << c.what;
        // Entries read before the fault was met must be gone as well.
        EXPECT_TRUE(reader.Entries().empty()) << c.what;
        EXPECT_EQ(reader.FindEntry("a.txt"), -1) << c.what;
        EXPECT_EQ(reader.PlayWave("a.txt", SND_ASYNC, false), -1) << c.what;
        auto messages = folder.LogMessages();
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_THAT(messages[0], HasSubstr(folder.Path("broken.dat"))) << c.what;
        EXPECT_THAT(messages[0], HasSubstr(Utf8ToCp1250(c.fault))) << c.what;
    }
}

TEST(RESDATFILE, LeavesOutEntriesWhoseDataLiesPastTheEnd)
{
    LoggingFolder folder;
    // Count, four entries, then 10 bytes of data.
    std::string directory = Count(5) + Entry("good.txt", 0, 0) + Entry("past.wav", 1000, 1)
        + Entry("long.txt", 0, 0) + Entry("huge.jpg", 0, 0x7FFFFFFF) + Entry("negative.txt", 0, 0xFFFFFFF6);
    // The first pass over the directory serves to measure it: the fields have fixed width, so
    // filling in real offsets does not change its length. The names take 44 bytes, hence data is 4
    // + 44 + 5 * 17 = 133 and the file ends at 143.
    std::uint32_t data = static_cast<std::uint32_t>(directory.size());
    // "good.txt" ends at 133 + 10 = 143, exactly the end, and stays. "past.wav" and "long.txt"
    // both end at 144, one byte too far. 0xFFFFFFF6 is -10 as a signed size, which counts as 0, so
    // "negative.txt" stays too.
    directory = Count(5) + Entry("good.txt", data, 10) + Entry("past.wav", data + 10, 1)
        + Entry("long.txt", data + 5, 6) + Entry("huge.jpg", data, 0x7FFFFFFF)
        + Entry("negative.txt", data, 0xFFFFFFF6);
    TestArchive::WriteFile(folder.Path("a.dat"), directory + "0123456789");

    RESDATFILE reader(folder.Path("a.dat"));

    ASSERT_EQ(reader.Error(), 0);
    EXPECT_EQ(reader.Entries().size(), 2u);
    for (const char* name : { "past.wav", "long.txt", "huge.jpg" })
        EXPECT_EQ(reader.FindEntry(name), -1) << name;
    memistream good(reader, "good.txt", false);
    EXPECT_EQ(StreamText(good), "0123456789");
    // A negative stored size reads as an empty member.
    memistream negative(reader, "negative.txt", false);
    EXPECT_EQ(negative.Size(), 0);
    EXPECT_EQ(StreamText(negative), "");

    auto messages = folder.LogMessages();
    // Three entries are left out but one line is written; it gives the count and the first one in
    // directory order, not in name order.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], HasSubstr(folder.Path("a.dat")));
    EXPECT_THAT(messages[0],
        HasSubstr(Utf8ToCp1250("pominięto pozycje wskazujące poza koniec pliku (3, pierwsza: „past.wav”)")));
}

TEST(memistream, HoldsTheMemberOrTheLooseFile)
{
    LoggingFolder folder;
    TestArchive().Add("kol_Gapfill.txt", "POZIOM 1\nx").Add("zero.txt", "").Write(folder.Path("a.dat"));
    TestArchive::WriteFile(folder.Path("loose.txt"), "luzem");
    RESDATFILE reader(folder.Path("a.dat"));

    memistream member(reader, "KOL_GAPFILL.TXT", false);
    EXPECT_EQ(member.Size(), 10);
    EXPECT_EQ(StreamText(member), "POZIOM 1\nx");

    memistream zero(reader, "zero.txt", false);
    // An empty member has size 0 and ends at once, which tells it apart from a missing one with
    // its single NUL byte.
    EXPECT_EQ(zero.Size(), 0);
    EXPECT_EQ(zero.Stream().get(), std::char_traits<char>::eof());

    memistream loose(reader, folder.Path("loose.txt"), true);
    EXPECT_EQ(loose.Size(), 5);
    EXPECT_EQ(StreamText(loose), "luzem");
    // A loose file's bytes are followed by a NUL that Size() does not count, so index 5 is
    // readable though the size is 5.
    EXPECT_EQ(loose.Data()[5], '\0');

    memistream missingFile(reader, folder.Path("none.txt"), true);
    EXPECT_EQ(StreamText(missingFile), std::string(1, '\0'));
    memistream missingMember(reader, "none.txt", false);
    EXPECT_EQ(StreamText(missingMember), std::string(1, '\0'));
}

TEST(memistream, ReleaseHandsTheBytesOverWithoutTheirCopy)
{
    LoggingFolder folder;
    TestArchive().Add("kol_Gapfill.txt", "POZIOM 1\nx").Write(folder.Path("a.dat"));
    TestArchive::WriteFile(folder.Path("loose.txt"), "luzem");
    RESDATFILE reader(folder.Path("a.dat"));

    memistream member(reader, "kol_Gapfill.txt", false);
    // Remembered before the release so the address can be compared afterwards: the same address
    // means the buffer was moved, not copied.
    const char* held = member.Data();
    std::vector<char> bytes = member.Release();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "POZIOM 1\nx");
    EXPECT_EQ(bytes.data(), held);
    // The stream must forget the bytes it gave away; otherwise it would go on reading memory that
    // now belongs to the caller.
    EXPECT_EQ(member.Size(), 0);
    EXPECT_EQ(member.Stream().get(), std::char_traits<char>::eof());

    // A loose file's NUL after its bytes is not handed over.
    memistream loose(reader, folder.Path("loose.txt"), true);
    bytes = loose.Release();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "luzem");
}

// A valid WAVE image of a few samples of 8-bit mono silence.
std::string Wave()
{
    // 8-bit samples are unsigned, so silence is the middle value 0x80 and not 0.
    std::string samples(64, '\x80');
    std::string wave = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of headers after them plus 64
    // samples make 100, in a file of 108.
    TestArchive::PutU32(wave, static_cast<std::uint32_t>(36 + samples.size()));
    wave += "WAVEfmt ";
    TestArchive::PutU32(wave, 16);
    // PCM, one channel. The length is given because the literal holds NUL bytes, at which a plain
    // conversion would stop.
    wave += std::string("\x01\x00\x01\x00", 4);
    TestArchive::PutU32(wave, 8000);
    // Bytes per second equal samples per second, as a mono 8-bit sample is one byte.
    TestArchive::PutU32(wave, 8000);
    wave += std::string("\x01\x00\x08\x00", 4);
    wave += "data";
    TestArchive::PutU32(wave, static_cast<std::uint32_t>(samples.size()));
    return wave + samples;
}

// Puts a recording player in place of the current one for the length of a test, so that nothing is
// really played and the requests can be read back.
class PlayWaveTest : public testing::Test {
protected:
    void SetUp() override
    {
        auto player = std::make_unique<RecordingSoundPlayer>();
        player->AdvanceClock = nullptr;
        // Taken before the move, since the unique_ptr is empty afterwards. m_player does not own
        // the player and must not be used after TearDown puts the previous one back.
        m_player = player.get();
        m_previous = SoundPlayer::SetCurrent(std::move(player));
    }
    void TearDown() override { SoundPlayer::SetCurrent(std::move(m_previous)); }

    RecordingSoundPlayer* m_player = nullptr;
    std::unique_ptr<SoundPlayer> m_previous;
};

TEST_F(PlayWaveTest, EverySoundStopsTheOneBeforeIt)
{
    LoggingFolder folder;
    TestArchive().Add("_ping_dobrze.wav", Wave()).Add("broken.wav", "RIFF").Write(folder.Path("a.dat"));
    TestArchive::WriteFile(folder.Path("loose.wav"), Wave());
    RESDATFILE reader(folder.Path("a.dat"));

    EXPECT_EQ(reader.PlayWave("_ping_dobrze.wav", SND_ASYNC, false), 1);
    // PlayWave stops the player once it has found the member, even when nothing is playing yet, so
    // the count follows the archive sounds started.
    EXPECT_EQ(m_player->StopCount(), 1);
    EXPECT_EQ(reader.PlayWave("_PING_DOBRZE.WAV", SND_SYNC, false), 1);
    EXPECT_EQ(m_player->StopCount(), 2);
    // The member is found but its four bytes are no playable sound, which gives 0; a missing one
    // gives -1.
    EXPECT_EQ(reader.PlayWave("broken.wav", SND_ASYNC, false), 0);
    EXPECT_EQ(reader.PlayWave("missing.wav", SND_ASYNC, false), -1);
    EXPECT_EQ(reader.PlayWave(folder.Path("loose.wav"), SND_ASYNC, true), 1);
    EXPECT_EQ(reader.PlayWave(folder.Path("none.wav"), SND_ASYNC, true), -1);

    // Six calls give five requests: "missing.wav" is turned away at the lookup and does not reach
    // the player, while the missing loose file is the player's to refuse.
    ASSERT_EQ(m_player->Requests().size(), 5u);
    EXPECT_TRUE(m_player->Requests()[0].async);
    EXPECT_FALSE(m_player->Requests()[1].async);
    EXPECT_TRUE(m_player->Requests()[1].played);
    EXPECT_FALSE(m_player->Requests()[2].played);
}

} // namespace

namespace {

// A 2 x 1 picture encoded as JPEG.
std::string Jpeg()
{
    // Three bytes for each of the two pixels. The width of 2 tells this picture apart from the
    // 1-pixel bitmap in the tests below.
    return EncodeJpeg(2, 1, { 255, 0, 0, 0, 0, 255 });
}

// A 1 x 1 uncompressed 24-bit bitmap.
std::string Bitmap()
{
    std::string bmp = "BM";
    // The file size: 14 bytes of file header, 40 of info header and 4 of pixel data, 58 in all.
    // The pixels therefore start at 54, written two fields later.
    TestArchive::PutU32(bmp, 14 + 40 + 4);
    TestArchive::PutU32(bmp, 0);
    TestArchive::PutU32(bmp, 14 + 40);
    TestArchive::PutU32(bmp, 40);
    TestArchive::PutU32(bmp, 1);
    TestArchive::PutU32(bmp, 1);
    // One plane and 0x18 = 24 bits per pixel, again with an explicit length because of the NUL
    // bytes.
    bmp += std::string("\x01\x00\x18\x00", 4);
    // Six zero fields complete the 40-byte info header: 16 bytes are written before them and 24
    // here.
    for (int field = 0; field < 6; ++field)
        TestArchive::PutU32(bmp, 0);
    // Blue, green and red of the one pixel, then a byte that pads the row to a multiple of four.
    return bmp + std::string("\x10\x20\x30\x00", 4);
}

// Gives its tests an open archive with good, undecodable and empty pictures, and two loose files
// beside it.
class PictureTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        TestArchive()
            .Add("fot\\dom.jpg", Jpeg())
            .Add("bad.jpg", "not a picture")
            .Add("zero.jpg", "")
            .Add("std\\zegar.bmp", Bitmap())
            .Add("bad.bmp", "BM")
            .Write(m_folder.Path("a.dat"));
        TestArchive::WriteFile(m_folder.Path("loose.jpg"), Jpeg());
        TestArchive::WriteFile(m_folder.Path("loose.bmp"), Bitmap());
        // Opened last, because the reader takes in the directory at construction and the archive
        // has to be written by then.
        m_reader = std::make_unique<RESDATFILE>(m_folder.Path("a.dat"));
    }

    // Declared before m_reader, so it is destroyed after it and the reader closes its file while
    // the folder object still exists.
    LoggingFolder m_folder;
    std::unique_ptr<RESDATFILE> m_reader;
};

TEST_F(PictureTest, JpegMembersLoadOrRaiseTheGraphicError)
{
    TImage image(nullptr);
    EXPECT_EQ(m_reader->LoadJpeg("FOT\\DOM.JPG", &image, false), 1);
    EXPECT_EQ(image.Picture().Width(), 2);
    ASSERT_TRUE(image.Picture().Graphic());
    // typeid of the dereferenced graphic gives its dynamic type, which shows that the JPEG class
    // was put into the picture.
    EXPECT_EQ(typeid(*image.Picture().Graphic()), typeid(TJPEGImage));

    EXPECT_EQ(m_reader->LoadJpeg("fot\\kot.jpg", &image, false), -1);
    // A failed lookup returns before the picture is touched, so the width is still that of
    // "dom.jpg".
    EXPECT_EQ(image.Picture().Width(), 2);

    for (const char* broken : { "bad.jpg", "zero.jpg" }) {
        EXPECT_THROW(m_reader->LoadJpeg(broken, &image, false), EInvalidGraphic) << broken;
        // The width falls from 2 to 0 because the empty graphic goes in before decoding starts;
        // the old picture must not survive the error.
        EXPECT_EQ(image.Picture().Width(), 0) << broken;
    }

    EXPECT_EQ(m_reader->LoadJpeg(m_folder.Path("loose.jpg"), &image, true), 1);
    EXPECT_EQ(image.Picture().Width(), 2);
    EXPECT_EQ(m_reader->LoadJpeg(m_folder.Path("none.jpg"), &image, true), -1);
    // The member exists, so the -1 here comes from the null image alone.
    EXPECT_EQ(m_reader->LoadJpeg("fot\\dom.jpg", nullptr, false), -1);
}

TEST_F(PictureTest, BitmapsThatDoNotDecodeGiveZeroAndAnEmptyBitmap)
{
    TImage image(nullptr);
    EXPECT_EQ(m_reader->LoadBitmap("STD\\ZEGAR.BMP", &image, false), 1);
    EXPECT_EQ(image.Picture().Width(), 1);
    // The stored bytes 10 20 30 are blue, green, red, and red ends up in the high byte of the
    // value.
    EXPECT_EQ(image.Picture().Graphic()->PixelAt(0, 0), 0x302010u);

    EXPECT_EQ(m_reader->LoadBitmap("bad.bmp", &image, false), 0);
    ASSERT_TRUE(image.Picture().Graphic());
    EXPECT_EQ(typeid(*image.Picture().Graphic()), typeid(TBitmap));
    EXPECT_TRUE(image.Picture().Graphic()->Empty());

    EXPECT_EQ(m_reader->LoadBitmap("missing.bmp", &image, false), -1);
    EXPECT_EQ(m_reader->LoadBitmap(m_folder.Path("loose.bmp"), &image, true), 1);
    EXPECT_EQ(image.Picture().Width(), 1);
    TestArchive::WriteFile(m_folder.Path("broken.bmp"), "BM");
    // The loose file fails to decode before anything is assigned, so it is LoadBitmap's handler
    // that replaces the 1-pixel picture with the empty bitmap checked next.
    EXPECT_EQ(m_reader->LoadBitmap(m_folder.Path("broken.bmp"), &image, true), 0);
    EXPECT_TRUE(image.Picture().Graphic()->Empty());
    EXPECT_EQ(m_reader->LoadBitmap(m_folder.Path("none.bmp"), &image, true), -1);
}

} // namespace

namespace {

TEST(RESDATFILE, NamesEqualAfterLowerCasingAreOneMember)
{
    // Found by fuzzing: a name stored twice must not make a lookup and a stream disagree.
    LoggingFolder folder;
    TestArchive()
        .Add(Utf8ToCp1250("ŁÓDŹ.txt"), "A")
        .Add(Utf8ToCp1250("łódź.txt"), "BB")
        .Write(folder.Path("a.dat"));
    RESDATFILE reader(folder.Path("a.dat"));

    // The reader does not merge the two: both entries stay, now with equal names.
    ASSERT_EQ(reader.Entries().size(), 2u);
    int index = reader.FindEntry(Utf8ToCp1250("Łódź.TXT"));
    ASSERT_GE(index, 0);
    // Whatever the spelling, the lookup must settle on the same entry. The members have sizes 1
    // and 2, so the size check below would notice a stream that chose the other one.
    EXPECT_EQ(reader.FindEntry(Utf8ToCp1250("łódź.txt")), index);
    memistream stream(reader, Utf8ToCp1250("ŁÓDŹ.TXT"), false);
    EXPECT_EQ(static_cast<std::size_t>(stream.Size()), reader.MemberSize(index));
}

TEST(RESDATFILE, ARejectedArchiveIsLoggedEvenBeforeTheLogWasPrepared)
{
    LoggingFolder folder;
    // Takes the log's folder away, so the line can be written only if the reader prepares the log
    // itself before writing.
    std::filesystem::remove_all(LogFolder(GapfillLogName));
    // One byte cannot hold the four-byte count, which is enough to have the archive rejected.
    TestArchive::WriteFile(folder.Path("broken.dat"), "\x01");

    RESDATFILE reader(folder.Path("broken.dat"));

    EXPECT_EQ(reader.Error(), -1);
    EXPECT_EQ(folder.LogMessages().size(), 1u);
}

} // namespace
