/*
 * Drives the writing functions against real files and checks both the answer and what is left on
 * disc. One test crosses a table of ways to write with a table of bad targets, giving each pair a
 * fresh folder. The others replace good files, fail or abandon a write halfway, and change the
 * target between Open and Commit. Old files hold "stary" and successful writers put "nowy", so
 * reading a target back shows which text it holds, while folder listings expose a leftover
 * temporary file.
 */
#include "platform/OutputFile.h"
#include "platform/RegularFile.h"
#include "testsupport/BadOutputTargets.h"
#include "testsupport/TempFolder.h"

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

// Reads through a symbolic link, as a plain open does. A file that cannot be opened gives the same
// empty string as an empty one, so the tests compare with text that is not empty.
std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// One way the program writes a file; true when it was written, else reason says why.
struct Writer {
    const char* name;
    std::function<bool(const fs::path&, std::string&)> write;
};

// The first two entries go through OutputFile and its rename; the third appends in place through
// OpenRegularFile, so the same refusals are checked on both routes.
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
                        // The stream converts to true only if it opened and took the text, and
                        // that becomes the writer's answer.
                        return static_cast<bool>(std::ofstream(temporary, std::ios::binary) << "nowy\n");
                    },
                    reason, OutputSync::Cached);
            } },
        { "appended",
            [](const fs::path& path, std::string& reason) {
                FileHandle file = OpenRegularFile(path, FileAccess::Append, reason);
                // A null handle ends the expression before fputs, leaving the reason from
                // OpenRegularFile for the test to read.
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
    std::vector<BadOutputTarget> cases = BadOutputTargets();
    // This one ignores the offered path. A plain write to /dev/null would succeed, so only a check
    // of the file's kind can refuse it.
    cases.push_back({ "device", [](const fs::path&) { return fs::path("/dev/null"); },
        "it is a device, not a regular file" });
    cases.push_back(
        { "missing folder", [](const fs::path& target) { return target.parent_path() / "missing" / "out"; },
            "its folder does not exist" });
    for (const Writer& writer : Writers()) {
        for (const BadOutputTarget& c : cases) {
            SCOPED_TRACE(std::string(writer.name) + " to a " + c.name);
            const TempFolder scratch("zap_output_refused");
            const fs::path& folder = scratch.Root();
            fs::create_directory(folder / "in");
            fs::path target = c.make(folder / "in" / "out");
            // Listed after make has run, so whatever it placed there counts as already present and
            // only the writer's own traces make a difference.
            std::vector<std::string> before = FolderNames(folder / "in");
            std::string reason;
            EXPECT_FALSE(writer.write(target, reason));
            EXPECT_THAT(reason, HasSubstr(c.reason));
            EXPECT_EQ(FolderNames(folder / "in"), before);
            EXPECT_FALSE(fs::exists(folder / "in" / "nowhere")) << "written through the link";
        }
    }
}

TEST(OutputFile, AFileIsReplacedWholeKeepingItsModeAndALinkKeepsPointingAtIt)
{
    const TempFolder scratch("zap_output_replaced");
    const fs::path& folder = scratch.Root();
    std::ofstream(folder / "real.csv") << "stary\n";
    // Mode 0640 differs from the 0644 asked for a new file, so the check below can tell a kept
    // mode from a default one.
    fs::permissions(
        folder / "real.csv", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(folder / "real.csv", folder / "link.csv");
    for (const char* name : { "real.csv", "link.csv", "new.csv" }) {
        SCOPED_TRACE(name);
        std::string reason;
        EXPECT_TRUE(WriteOutputFile(folder / name, "nowy\n", reason)) << reason;
        EXPECT_EQ(Contents(folder / name), "nowy\n");
    }
    // Renaming over the link itself would have left a regular file under this name.
    EXPECT_TRUE(fs::is_symlink(folder / "link.csv"));
    EXPECT_EQ(fs::status(folder / "real.csv").permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(FolderNames(folder), (std::vector<std::string> { "link.csv", "new.csv", "real.csv" }));
}

TEST(OutputFile, AWriteThatFailsOrIsNeverCommittedLeavesTheOldFileAndNoTemporaryOne)
{
    const TempFolder scratch("zap_output_failed");
    const fs::path& folder = scratch.Root();
    std::ofstream(folder / "shot.png") << "stary\n";
    std::string reason;
    EXPECT_FALSE(WriteOutputFileWith(
        folder / "shot.png",
        [](const fs::path& temporary) {
            // Two bytes do reach the temporary file, so it is the returned false, not an empty
            // file, that keeps it from replacing the target.
            std::ofstream(temporary) << "po";
            return false;
        },
        reason));
    EXPECT_EQ(reason, "the file could not be written");
    {
        // The inner scope ends without Commit, so the destructor has run before the folder is
        // examined.
        OutputFile abandoned(folder / "shot.png");
        ASSERT_TRUE(abandoned.Open(reason)) << reason;
        std::fputs("połowa", abandoned.Stream());
    }
    EXPECT_EQ(Contents(folder / "shot.png"), "stary\n");
    EXPECT_EQ(FolderNames(folder), std::vector<std::string> { "shot.png" });
}

TEST(OutputFile, ATargetThatTurnsIntoAFifoWhileBeingWrittenIsNotReplaced)
{
    const TempFolder scratch("zap_output_turned");
    const fs::path& folder = scratch.Root();
    OutputFile file(folder / "results.json");
    std::string reason;
    ASSERT_TRUE(file.Open(reason)) << reason;
    // mkfifo fails on a name already taken, so its success also shows that Open left the target's
    // name free.
    ASSERT_EQ(::mkfifo((folder / "results.json").c_str(), 0600), 0);
    // A rename would replace a FIFO without complaint; only the second look at the target inside
    // Commit prevents it.
    EXPECT_FALSE(file.Commit(reason));
    EXPECT_EQ(reason, "it is a FIFO, not a regular file");
    EXPECT_TRUE(fs::is_fifo(folder / "results.json"));
}
