#include "platform/OutputFile.h"
#include "platform/RegularFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

fs::path FreshFolder(const std::string& name)
{
    fs::path folder = fs::temp_directory_path() / ("zap_output_" + name);
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, ec);
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    return folder;
}

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Every name in folder, so a temporary file left behind shows.
std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// A folder no new file can be made in. Permissions do not stop the superuser, so there
/// it is a folder of the kernel's that takes no files from anybody.
fs::path UnwritableFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(folder.c_str(), W_OK) == 0)
        return "/sys";
    return folder;
}

/// One way the program writes a file; true when it was written, else reason says why.
struct Writer {
    const char* name;
    std::function<bool(const fs::path&, std::string&)> write;
};

const std::vector<Writer>& Writers()
{
    static const std::vector<Writer> writers {
        { "whole",
            [](const fs::path& path, std::string& reason) {
                return WriteOutputFile(path, "nowy\n", reason);
            } },
        { "by name",
            [](const fs::path& path, std::string& reason) {
                return WriteOutputFileWith(
                    path,
                    [](const fs::path& temporary) {
                        return static_cast<bool>(std::ofstream(temporary, std::ios::binary) << "nowy\n");
                    },
                    reason, OutputSync::Cached);
            } },
        { "appended",
            [](const fs::path& path, std::string& reason) {
                FileHandle file = OpenRegularFile(path, FileAccess::Append, reason);
                return file && std::fputs("nowy\n", file.get()) >= 0;
            } },
    };
    return writers;
}

} // namespace

// Each of these would block a plain open for good (a FIFO nobody reads), write through a
// link to wherever it points, or leave half a file; each is refused at once, with words,
// and leaves the folder as it was.
TEST(OutputFile, APathThatIsNoRegularFileIsRefusedWithAReasonAndLeavesNothingBehind)
{
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& folder)> make;
        const char* reason;
    };
    const std::vector<Case> cases {
        { "fifo",
            [](const fs::path& folder) {
                EXPECT_EQ(::mkfifo((folder / "out").c_str(), 0600), 0);
                return folder / "out";
            },
            "it is a FIFO, not a regular file" },
        { "folder",
            [](const fs::path& folder) {
                fs::create_directory(folder / "out");
                return folder / "out";
            },
            "it is a folder, not a regular file" },
        { "dangling link",
            [](const fs::path& folder) {
                fs::create_symlink(folder / "nowhere" / "out", folder / "out");
                return folder / "out";
            },
            "it is a symbolic link to nothing" },
        { "device", [](const fs::path&) { return fs::path("/dev/null"); },
            "it is a device, not a regular file" },
        { "unwritable folder",
            [](const fs::path& folder) { return UnwritableFolder(folder / "locked") / "out"; },
            "its folder cannot be written: " },
        { "missing folder", [](const fs::path& folder) { return folder / "missing" / "out"; },
            "its folder does not exist" },
    };
    for (const Writer& writer : Writers()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(writer.name) + " to a " + c.name);
            fs::path folder = FreshFolder("refused");
            fs::path target = c.make(folder);
            std::vector<std::string> before = Names(folder);
            std::string reason;
            EXPECT_FALSE(writer.write(target, reason));
            EXPECT_THAT(reason, HasSubstr(c.reason));
            EXPECT_EQ(Names(folder), before);
            EXPECT_FALSE(fs::exists(folder / "nowhere")) << "written through the link";
        }
    }
}

TEST(OutputFile, AFileIsReplacedWholeKeepingItsModeAndALinkKeepsPointingAtIt)
{
    fs::path folder = FreshFolder("replaced");
    std::ofstream(folder / "real.csv") << "stary\n";
    fs::permissions(
        folder / "real.csv", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(folder / "real.csv", folder / "link.csv");
    for (const char* name : { "real.csv", "link.csv", "new.csv" }) {
        SCOPED_TRACE(name);
        std::string reason;
        EXPECT_TRUE(WriteOutputFile(folder / name, "nowy\n", reason)) << reason;
        EXPECT_EQ(Contents(folder / name), "nowy\n");
    }
    EXPECT_TRUE(fs::is_symlink(folder / "link.csv"));
    EXPECT_EQ(fs::status(folder / "real.csv").permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(folder), (std::vector<std::string> { "link.csv", "new.csv", "real.csv" }));
}

TEST(OutputFile, AWriteThatFailsOrIsNeverCommittedLeavesTheOldFileAndNoTemporaryOne)
{
    fs::path folder = FreshFolder("failed");
    std::ofstream(folder / "shot.png") << "stary\n";
    std::string reason;
    EXPECT_FALSE(WriteOutputFileWith(
        folder / "shot.png",
        [](const fs::path& temporary) {
            std::ofstream(temporary) << "po";
            return false;
        },
        reason));
    EXPECT_EQ(reason, "the file could not be written");
    {
        OutputFile abandoned(folder / "shot.png");
        ASSERT_TRUE(abandoned.Open(reason)) << reason;
        std::fputs("połowa", abandoned.Stream());
    }
    EXPECT_EQ(Contents(folder / "shot.png"), "stary\n");
    EXPECT_EQ(Names(folder), std::vector<std::string> { "shot.png" });
}

TEST(OutputFile, ATargetThatTurnsIntoAFifoWhileBeingWrittenIsNotReplaced)
{
    fs::path folder = FreshFolder("turned");
    OutputFile file(folder / "results.json");
    std::string reason;
    ASSERT_TRUE(file.Open(reason)) << reason;
    ASSERT_EQ(::mkfifo((folder / "results.json").c_str(), 0600), 0);
    EXPECT_FALSE(file.Commit(reason));
    EXPECT_EQ(reason, "it is a FIFO, not a regular file");
    EXPECT_TRUE(fs::is_fifo(folder / "results.json"));
}
