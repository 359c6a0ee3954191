/*
 * Checks the diary against real files: the fixture points the application-data folder into a
 * temporary one and stops the clock, and the tests built on it call the log functions and look at
 * what is left on disk. LogInit has to come before LogWrite and LogCleanup, which both return at
 * once while the name's folder is missing. Expected lines rest on the clock standing at 10:11:12
 * on 2026-12-22 until SetTime moves it, as that fixes both the file's name and the line's prefix.
 */
#include "module/log/Log.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TempFolder.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Puts the application-data folder, the host's folder and the clock under the test's
// control and gives all three back afterwards.
class LogTest : public testing::Test {
protected:
    // Makes the base folder by hand, because LogInit creates only Log and the name's folder below
    // it; without the base every line would be dropped. The host's folder is there so that tests
    // can check that no Log turns up in it.
    void SetUp() override
    {
        fs::create_directories(m_root / "appdata" / "Orvane" / "Kolaris");
        setenv("APPDATA", (m_root / "appdata").c_str(), 1);
        fs::create_directories(m_root / "host");
        SetHostProgramFolder(m_root / "host");
        SetTime(2026, 12, 22, 10, 11, 12);
    }

    // The host's folder and the clock are set outside the fixture object and would outlive it, so
    // they are reset here; the environment is left to m_environment.
    void TearDown() override
    {
        SetHostProgramFolder({});
        SetClockSource({});
    }

    void SetTime(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second)
    {
        // A TDateTime counts days, so the time of day is added as a fraction: 12:00:00 would add
        // 0.5.
        m_now = EncodeDate(year, month, day) + EncodeTime(hour, minute, second, 0);
        // The closure holds its own copy of the time rather than the fixture's pointer, and the
        // clock stands still until the next SetTime.
        TDateTime now = m_now;
        SetClockSource([now] { return now; });
    }

    fs::path Base() const { return m_root / "appdata" / "Orvane" / "Kolaris"; }
    fs::path Folder() const { return Base() / "Log" / "kol_Gapfill"; }

    // Reads in binary, so UTF-8 bytes and line ends compare exactly. A missing file gives an empty
    // text.
    static std::string Read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

    // Names all three variables, though SetUp changes only APPDATA, because one test unsets them
    // all.
    ScopedEnvironment m_environment { "APPDATA", "XDG_DATA_HOME", "HOME" };
    // Must stay declared before m_root, which is initialised from it.
    TempFolder m_folder { "log_test" };
    const fs::path m_root { m_folder.Root() };
    TDateTime m_now = 0;
};

TEST_F(LogTest, LinesGoToOneFilePerDay)
{
    LogInit(GapfillLogName);
    LogWrite(GapfillLogName, "pierwsza");
    SetTime(2026, 12, 22, 23, 59, 59);
    LogWrite(GapfillLogName, "druga");
    SetTime(2026, 12, 23, 0, 0, 0);
    LogWrite(GapfillLogName, "trzecia");

    EXPECT_EQ(Read(Folder() / "2026-12-22.log"), "10:11:12 > pierwsza\n23:59:59 > druga\n");
    EXPECT_EQ(Read(Folder() / "2026-12-23.log"), "00:00:00 > trzecia\n");
}

TEST_F(LogTest, MessagesAreRewrittenAndWrittenAsUtf8)
{
    // The word removed is "Gapfill", the name without "kol_". In "GapGapfillfill" the match at
    // index 3 is cut and the joined "Gap" and "fill" stay; in "a;  b" only the first blank after
    // the semicolon goes.
    struct Case {
        const char* message;
        const char* written;
    } cases[] = {
        { "a; b;c", "a;b;c" }, { "x GAPFILL y gapfill z", "x  y  z" }, { "kol_Gapfill.dat", "kol_.dat" },
        { "GapGapfillfill", "Gapfill" }, // removal does not rescan what it joined
        { "a;  b", "a; b" }, { "", "" },
        // A quoted citation stands whole: a path keeps its "gapfill" and its "; ".
        { "Archiwum \x84/My gapfill; copy/kol_Gapfill.dat\x94 gapfill; x",
            "Archiwum „/My gapfill; copy/kol_Gapfill.dat” ;x" },
        { "\x84gapfill\x94 gapfill \x84gapfill", "„gapfill”  „" }, // a quote left open quotes nothing
    };
    // All cases share one file under a stopped clock, so a single comparison also checks their
    // order, and that an empty message still gets its line.
    LogInit(GapfillLogName);
    std::string expected;
    for (const Case& c : cases) {
        LogWrite(GapfillLogName, c.message);
        expected += std::string("10:11:12 > ") + c.written + "\n";
    }
    // The source text is UTF-8 while LogWrite takes CP1250, so the letters make the trip both
    // ways.
    LogWrite(GapfillLogName, Utf8ToCp1250("Ładowanie zasobów zakończone pomyślnie."));
    expected += "10:11:12 > Ładowanie zasobów zakończone pomyślnie.\n";

    EXPECT_EQ(Read(Folder() / "2026-12-22.log"), expected);
}

TEST(LogQuoted, QuotesATextSoThatItEndsWhereTheTextDoes)
{
    // The expected literal is split after \x84 because a hex escape takes every hex digit that
    // follows: "\x84C" would read as one number.
    EXPECT_EQ(LogQuoted("C:\\kol_Gapfill.dat"),
        "\x84"
        "C:\\kol_Gapfill.dat\x94");
    // A closing quote inside cannot end the citation early, a line feed cannot end the line.
    EXPECT_EQ(LogQuoted("a\x94 b\nc\x1B[2J"),
        "\x84"
        "a\" b\\x0Ac\\x1B[2J\x94");
}

TEST_F(LogTest, AScriptedRunStartedNowWritesUnderTheRealDate)
{
    LogInit(GapfillLogName);
    SetClockStartedNow(true);
    // The day is read on both sides of the write, since midnight may pass in between; if it does,
    // one of the two files may be missing and reads as empty.
    AnsiString before = DateToStr(SystemNow());
    LogWrite(GapfillLogName, "real");
    AnsiString after = DateToStr(SystemNow());
    SetClockStartedNow(false);
    LogWrite(GapfillLogName, "chosen");

    EXPECT_EQ(Read(Folder() / "2026-12-22.log"), "10:11:12 > chosen\n");
    // The real day, whichever side of a midnight the line fell on.
    std::string real = Read(Folder() / (before + ".log")) + Read(Folder() / (after + ".log"));
    EXPECT_NE(real.find(" > real\n"), std::string::npos) << real;
}

TEST_F(LogTest, CleanupDeletesFilesOlderThan92Days)
{
    LogInit(GapfillLogName);
    struct Case {
        const char* file;
        int daysBefore;
        WORD hour, minute, second;
        bool kept;
    } cases[] = {
        { "a.log", 92, 0, 0, 0, true },
        { "b.log", 92, 23, 59, 59, true },
        { "c.log", 93, 23, 59, 59, false },
        { "d.log", 93, 0, 0, 0, false },
        { "e.log", 0, 9, 0, 0, true },
        { "f.txt", 400, 0, 0, 0, true },
    };
    // Age is counted from this midnight and must exceed 92: b.log is about 91.00001 days old and
    // a.log exactly 92, so both stay, while c.log at about 92.00001 goes. f.txt is old enough but
    // does not match *.log.
    TDateTime today = EncodeDate(2026, 12, 22);
    for (const Case& c : cases) {
        std::ofstream(Folder() / c.file) << "x\n";
        ASSERT_TRUE(SetFileModified(
            Folder() / c.file, today - c.daysBefore + EncodeTime(c.hour, c.minute, c.second, 0)));
    }

    LogCleanupAsOf(GapfillLogName, today);

    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(Folder() / c.file), c.kept) << c.file;
}

TEST_F(LogTest, CleanupRunsOnceADay)
{
    LogInit(GapfillLogName);
    TDateTime today = EncodeDate(2026, 12, 22);
    auto oldFile = [&](const char* name) {
        std::ofstream(Folder() / name) << "x\n";
        return SetFileModified(Folder() / name, today - 200);
    };

    ASSERT_TRUE(oldFile("a.log"));
    LogCleanupAsOf(GapfillLogName, today);
    EXPECT_FALSE(fs::exists(Folder() / "a.log"));

    // Equally old, but the first clean-up left a stamp with today's date, so this one returns
    // before listing the folder.
    ASSERT_TRUE(oldFile("b.log"));
    LogCleanupAsOf(GapfillLogName, today);
    EXPECT_TRUE(fs::exists(Folder() / "b.log")) << "the folder was cleaned today already";

    LogCleanupAsOf(GapfillLogName, today + 1);
    EXPECT_FALSE(fs::exists(Folder() / "b.log")) << "a new day cleans again";
}

TEST_F(LogTest, CleanupTakesTheRealDateNotTheApplicationsClock)
{
    LogInit(GapfillLogName);
    // The application's clock stands years back; a file of today (real time) is young
    // whatever that clock says, and one from 400 real days ago is old.
    SetTime(2020, 1, 1, 0, 0, 0);
    TDateTime realToday = std::trunc(SystemNow());
    std::ofstream(Folder() / "young.log") << "x\n";
    std::ofstream(Folder() / "old.log") << "x\n";
    ASSERT_TRUE(SetFileModified(Folder() / "old.log", realToday - 400));

    // Measured from 2020 both ages would be negative and old.log would stay, so its deletion is
    // what proves the real date was used.
    LogCleanup(GapfillLogName);

    EXPECT_TRUE(fs::exists(Folder() / "young.log"));
    EXPECT_FALSE(fs::exists(Folder() / "old.log"));
}

TEST_F(LogTest, RecordsOfSeveralProcessesStayWhole)
{
    LogInit(GapfillLogName);
    const std::string message(
        3000, 'x'); // longer than a pipe's atomic write, shorter than a page cache block
    constexpr int kWriters = 4;
    constexpr int kRecords = 200;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child inherits the stopped clock through fork and leaves by _exit, so it runs
            // neither the fixture's teardown nor the removal of the shared folder.
            for (int i = 0; i < kRecords; ++i)
                LogWrite(GapfillLogName, std::to_string(w) + message);
            ::_exit(0);
        }
        children.push_back(pid);
    }
    // The file is complete only once every writer has ended.
    for (pid_t pid : children)
        ::waitpid(pid, nullptr, 0);

    std::ifstream in(Folder() / "2026-12-22.log");
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
        // 11 characters of "10:11:12 > ", one digit for the writer and 3000 of message make 3012;
        // kWriters must stay at 10 or below to keep that one digit.
        ASSERT_EQ(line.size(), 11 + 1 + message.size()) << "line " << lines;
        EXPECT_EQ(line.substr(12), message) << "line " << lines;
    }
    EXPECT_EQ(lines, kWriters * kRecords);
}

TEST_F(LogTest, AFifoWhereTheDaysFileBelongsDropsTheLineWithoutBlocking)
{
    LogInit(GapfillLogName);
    ASSERT_EQ(::mkfifo((Folder() / "2026-12-22.log").c_str(), 0600), 0);
    LogWrite(GapfillLogName, "nie zawiesza"); // opening a FIFO for writing would wait for a reader
    // Reaching this line shows that the write did not wait; the FIFO must also not have been
    // replaced by a regular file.
    EXPECT_TRUE(fs::is_fifo(Folder() / "2026-12-22.log"));
}

TEST_F(LogTest, WithoutAHomeNothingIsWrittenAnywhere)
{
    for (const char* name : { "APPDATA", "XDG_DATA_HOME", "HOME" })
        unsetenv(name);
    EXPECT_TRUE(LogBaseDir().empty());
    EXPECT_TRUE(LogFolder(GapfillLogName).empty());

    LogInit(GapfillLogName);
    LogWrite(GapfillLogName, "tu");
    LogCleanup(GapfillLogName);

    // Never beside the program, nor in the working folder.
    EXPECT_FALSE(fs::exists(m_root / "host" / "Log"));
    // Joining "Log" to an empty base would give a relative path, which would land here.
    EXPECT_FALSE(fs::exists(fs::current_path() / "Log"));
}

TEST_F(LogTest, WithoutTheBaseFolderNothingIsCreatedAndLinesAreDropped)
{
    // APPDATA still names an existing folder, so unlike the test above the log's path is known and
    // only the base is missing.
    fs::remove_all(m_root / "appdata" / "Orvane");

    LogInit(GapfillLogName);
    LogWrite(GapfillLogName, "zgubiona");
    LogCleanup(GapfillLogName);

    EXPECT_FALSE(fs::exists(m_root / "appdata" / "Orvane"));
    EXPECT_FALSE(fs::exists(m_root / "host" / "Log"));
}

TEST_F(LogTest, AnAppDataPathOfAnyLengthIsUsedWhole)
{
    // Longer than any fixed buffer: the log must neither cut the path nor spill elsewhere.
    fs::path deep = m_root / "appdata";
    // Grows by components of 50 characters, since Linux file systems commonly refuse a single name
    // above 255 bytes.
    while (deep.native().size() < 1200)
        deep /= std::string(50, 'd');
    fs::create_directories(deep / "Orvane" / "Kolaris");
    setenv("APPDATA", deep.c_str(), 1);

    LogInit(GapfillLogName);
    LogWrite(GapfillLogName, "daleko");

    EXPECT_EQ(
        Read(deep / "Orvane" / "Kolaris" / "Log" / "kol_Gapfill" / "2026-12-22.log"), "10:11:12 > daleko\n");
}

} // namespace
