// mkarchive's output read back with the module's own reader: what the build packs is
// what the exercise finds, under any letter case, with the right kinds and bytes.
#include "material/Resdatfile.h"
#include "testsupport/TempFolder.h"
#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

// Each test writes member files and a manifest into its own temporary folder, runs the mkarchive
// program on them as a child process and judges the outcome by its exit code. The first test then
// opens the archive through RESDATFILE and checks the count, kinds and bytes of the members. The
// second checks that a refused manifest leaves no output file, not even an older one.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Gives the tool's exit code, or -1 when it could not be started or was ended by a signal, so
// neither case can pass for the 0 or 1 the tests expect.
int RunMkarchive(const fs::path& output, const fs::path& manifest)
{
    std::string tool = std::string(ZAP_BIN_DIR) + "/mkarchive";
    std::string out = output.string(), list = manifest.string();
    char* argv[] = { tool.data(), out.data(), list.data(), nullptr };
    // Its refusals are expected here; keep them off the test's output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    // Waiting here means the archive is finished before the caller opens it or checks that it is
    // gone.
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ArchiveReadback : public testing::Test {
protected:
    void Write(const std::string& name, const std::string& contents)
    {
        // The unnamed stream closes at the end of the statement, so the contents are on disk
        // before the tool starts.
        std::ofstream(m_dir / name, std::ios::binary) << contents;
    }

    TempFolder m_folder { "archive_readback" };
    // Initialised from m_folder, so it must stay declared after it.
    const fs::path m_dir { m_folder.Root() };
};

TEST_F(ArchiveReadback, ReaderFindsEveryMemberWithItsKindAndBytes)
{
    Write("text", "POZIOM 1\n");
    Write("picture", std::string("\xFF\xD8 jpeg", 7));
    Write("tile", "BM tile");
    Write("other", "?");
    Write("empty", "");
    // Names in UTF-8, as the build writes them; the reader sees CP1250.
    Write("members.manifest",
        "kol_Gapfill.txt\ttext\n"
        "fot\\\xC5\xBB\xC3\xB3\xC5\x82w.JPG\tpicture\n" // fot\Żółw.JPG
        "std\\clock_0_00.bmp\ttile\n"
        "notes.dat\tother\n"
        "minął czas.wav\tempty\n");
    ASSERT_EQ(RunMkarchive(m_dir / "out.dat", m_dir / "members.manifest"), 0);

    RESDATFILE archive((m_dir / "out.dat").string());
    ASSERT_EQ(archive.Error(), 0);
    EXPECT_EQ(archive.Entries().size(), 5u);
    struct Case {
        const char* utf8Lookup;
        std::uint8_t type;
        std::string bytes;
    };
    const Case cases[] = {
        { "KOL_GAPFILL.TXT", ResText, "POZIOM 1\n" },
        { "fot\\żółw.jpg", ResJpeg, std::string("\xFF\xD8 jpeg", 7) },
        { "STD\\Clock_0_00.BMP", ResBitmap, "BM tile" },
        { "notes.dat", ResByExtension, "?" },
        { "MINĄŁ CZAS.WAV", ResWave, "" },
    };
    for (const Case& c : cases) {
        int index = archive.FindEntry(Utf8ToCp1250(c.utf8Lookup));
        // Stops the test before a -1 could be used as a subscript below.
        ASSERT_GE(index, 0) << c.utf8Lookup;
        EXPECT_EQ(archive.Entries()[index].type, c.type) << c.utf8Lookup;
        std::string bytes(archive.MemberSize(index), '\0');
        ASSERT_TRUE(archive.ReadMember(index, bytes.data())) << c.utf8Lookup;
        EXPECT_EQ(bytes, c.bytes) << c.utf8Lookup;
    }
    // Letter case is folded but accents are not: plain "zolw" must not match "żółw".
    EXPECT_EQ(archive.FindEntry("fot\\zolw.jpg"), -1);
}

TEST_F(ArchiveReadback, RefusedManifestLeavesNoArchive)
{
    Write("a", "1");
    // Present only for the first manifest; in the second pass an out.dat could come only from that
    // run, if the first left none.
    Write("out.dat", "an older archive");
    const char* manifests[] = {
        "fot\\dom.jpg\ta\nFOT\\Dom.jpg\ta\n", // refused while reading the manifest
        "kol_Gapfill.txt\tmissing-file\n",    // refused while writing
    };
    for (const char* manifest : manifests) {
        Write("bad.manifest", manifest);
        EXPECT_EQ(RunMkarchive(m_dir / "out.dat", m_dir / "bad.manifest"), 1) << manifest;
        EXPECT_FALSE(fs::exists(m_dir / "out.dat")) << manifest;
    }
}

} // namespace
