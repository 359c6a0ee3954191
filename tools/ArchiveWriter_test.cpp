/*
 * Checks the archive byte for byte, along with the rules for types, names, size and manifests,
 * using real files in a temporary folder. Tests queue members through Add or AddManifest, then
 * call Write and read the result back as a string to compare with hand-built bytes. Refusals show
 * in a false return, the error text or a missing output file.
 */
#include "tools/ArchiveWriter.h"

#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class ArchiveWriterTest : public testing::Test {
protected:
    fs::path File(const std::string& name, const std::string& contents)
    {
        std::ofstream(m_dir / name, std::ios::binary) << contents;
        return m_dir / name;
    }
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    }

    // Must stay declared before m_dir, whose initialiser calls Root() on it.
    TempFolder m_folder { "archivewriter" };
    const fs::path m_dir { m_folder.Root() };
};

std::string Le32(std::uint32_t v)
{
    // Braces build the string from a character list, so zero bytes are kept: 86 becomes 56 00 00
    // 00 in hex.
    return { char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24) };
}

TEST_F(ArchiveWriterTest, WritesCountEntriesAndDataInOrder)
{
    ArchiveWriter writer;
    ASSERT_TRUE(writer.Add("kol_Gapfill.txt", File("a.txt", "abc")));
    // A Polish letter is stored as its single CP1250 byte (ł = 0xB3).
    ASSERT_TRUE(writer.Add("std\\_g\xC5\x82.bmp", File("b.bmp", "")));
    ASSERT_TRUE(writer.Add("x.dat", File("c", "Z")));
    ASSERT_TRUE(writer.Write(m_dir / "out.dat"));

    std::string expected = Le32(3);
    // An entry takes its name plus 17 bytes: a four-byte zero, the name's terminator, then offset,
    // size and type at four bytes each. Data therefore starts at 4 + 32 + 28 + 22 = 86.
    const std::uint32_t data = 4 + (15 + 17) + (11 + 17) + (5 + 17);
    expected += Le32(0) + "kol_Gapfill.txt" + '\0' + Le32(data) + Le32(3) + Le32(1);
    // The empty file takes no room, so the next entry has the same offset, 89.
    expected += Le32(0) + "std\\_g\xB3.bmp" + '\0' + Le32(data + 3) + Le32(0) + Le32(4);
    expected += Le32(0) + "x.dat" + '\0' + Le32(data + 3) + Le32(1) + Le32(255);
    expected += "abcZ";
    EXPECT_EQ(Read(m_dir / "out.dat"), expected);
    EXPECT_EQ(writer.DirectoryBytes(), data);
}

TEST_F(ArchiveWriterTest, TypeFollowsTheLowerCasedExtensionOfTheLastPart)
{
    const std::pair<const char*, int> cases[] = {
        { "fot\\x.JPEG", 2 },
        { "fot\\x.jpg", 2 },
        { "a.TXT", 1 },
        { "minął czas.wav", 3 },
        { "std\\clock_0_00.Bmp", 4 },
        { "a.png", 255 },
        { "noextension", 255 },
        { "dir.jpg\\file", 255 },
    };
    for (auto [name, type] : cases)
        EXPECT_EQ(ArchiveWriter::TypeFromName(name), type) << name;
}

TEST_F(ArchiveWriterTest, RefusesNamesTheReaderCouldNotServe)
{
    fs::path source = File("s", "x");
    struct Case {
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        { "Fot\\Dom.jpg", "fot\\dom.JPG" },                                         // ASCII case
        { "\xC5\x81\xC3\xB3\x64\xC5\xBA.jpg", "\xC5\x82\xC3\xB3\x64\xC5\xBA.jpg" }, // Łódź / łódź
        { "a.wav", "\xE2\x86\x92.wav" }, // an arrow has no CP1250 byte
        { "a.wav", "" },
    };
    for (const Case& c : cases) {
        ArchiveWriter writer;
        // The first name must be accepted, so that the refusal below concerns the second.
        ASSERT_TRUE(writer.Add(c.first, source)) << c.first;
        EXPECT_FALSE(writer.Add(c.second, source)) << c.second;
        EXPECT_FALSE(writer.Error().empty());
    }
}

TEST_F(ArchiveWriterTest, FailedWriteLeavesNoArchiveNotEvenAnOldOne)
{
    fs::path target = File("out.dat", "old archive");
    ArchiveWriter missingSource;
    // Add accepts a path that does not exist; the failure comes only in Write.
    ASSERT_TRUE(missingSource.Add("a.txt", m_dir / "does-not-exist"));
    EXPECT_FALSE(missingSource.Write(target));
    EXPECT_FALSE(fs::exists(target));

    // 262144 bytes hold the count and entries of total size 262140; one byte more is refused.
    fs::path source = File("s", "x");
    ArchiveWriter fits, tooBig;
    // 262140 / 117 gives 2240 entries, which bring the directory to 4 + 2240 * 117 = 262084 bytes
    // and leave 60.
    const std::size_t nameLength = 100, entries = (262140 / (nameLength + 17));
    for (std::size_t i = 0; i < entries; ++i) {
        std::string name = std::to_string(i);
        name.resize(nameLength, '_');
        ASSERT_TRUE(fits.Add(name, source));
        ASSERT_TRUE(tooBig.Add(name, source));
    }
    std::size_t rest = 262144 - fits.DirectoryBytes();
    ASSERT_GE(rest, 18u);
    // With 60 bytes left, names of 43 and 44 characters end at 262144 and 262145 bytes.
    ASSERT_TRUE(fits.Add(std::string(rest - 17, 'f'), source));
    ASSERT_TRUE(tooBig.Add(std::string(rest - 16, 'f'), source));
    EXPECT_EQ(fits.DirectoryBytes(), 262144u);
    EXPECT_TRUE(fits.Write(target));
    // Must follow the successful Write, which leaves an archive at target for this failure to
    // remove.
    EXPECT_FALSE(tooBig.Write(target));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_NE(tooBig.Error().find("262144"), std::string::npos);
}

TEST_F(ArchiveWriterTest, ManifestTakesRelativeFilesFromItsFolderAndNamesBadLines)
{
    fs::create_directories(m_dir / "sub");
    File("sub/one.txt", "1");
    // The relative path resolves against sub, the manifest's own folder; the second is absolute.
    // The comment, blank line and CR must not cause an error.
    File("sub/m.manifest",
        "# comment\n\nkol_Gapfill.txt\tone.txt\r\nfot\\b.jpg\t" + (m_dir / "sub/one.txt").string() + "\n");
    ArchiveWriter writer;
    ASSERT_TRUE(writer.AddManifest(m_dir / "sub/m.manifest")) << writer.Error();
    ASSERT_TRUE(writer.Write(m_dir / "out.dat")) << writer.Error();
    EXPECT_EQ(Read(m_dir / "out.dat").substr(writer.DirectoryBytes()), "11");

    File("bad.manifest", "a.txt\tx\nno tab here\n");
    ArchiveWriter bad;
    EXPECT_FALSE(bad.AddManifest(m_dir / "bad.manifest"));
    EXPECT_NE(bad.Error().find("bad.manifest:2"), std::string::npos) << bad.Error();

    File("dup.manifest", "a.txt\tx\nA.TXT\ty\n");
    ArchiveWriter dup;
    EXPECT_FALSE(dup.AddManifest(m_dir / "dup.manifest"));
    EXPECT_NE(dup.Error().find("dup.manifest:2"), std::string::npos) << dup.Error();
}

} // namespace
