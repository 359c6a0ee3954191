/*
 * Runs the file helpers and the data folder lookup against real temporary folders. The lookup is
 * steered through $APPDATA, $XDG_DATA_HOME and $HOME, in that order of precedence, and the tests
 * compare the folder returned, the problem text and the remaining candidates. Environment
 * variables belong to the whole process, so each Paths test holds a SavedEnvironment while it
 * changes them.
 */
#include "platform/Files.h"
#include "platform/Paths.h"

#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TempFolder.h"
#include "toolkit/DateTime.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

/// Gives the variables the data folder reads back as they were.
class SavedEnvironment : public ScopedEnvironment {
public:
    // A variable added to the lookup has to be listed here too, or a test's change to it would
    // leak into later tests.
    SavedEnvironment()
        : ScopedEnvironment { "APPDATA", "XDG_DATA_HOME", "HOME" }
    {
    }
};

} // namespace

TEST(Files, CreatesListsAndDeletes)
{
    const TempFolder folder("zap_files_test");
    const auto& root = folder.Root();
    EXPECT_TRUE(CreateFolder(root / "a"));
    // The second call finds the folder in place and still gives true, since the result tells
    // whether the folder exists, not whether this call made it.
    EXPECT_TRUE(CreateFolder(root / "a"));
    EXPECT_FALSE(CreateFolder(root / "x" / "y")) << "only one level is created";

    // Two of the four names must not match: other.log lacks the prefix, and kol_Gapfill.txt has
    // neither the underscore after Gapfill nor the .log ending.
    for (const char* name :
        { "kol_Gapfill_20260101.log", "kol_Gapfill_20260102.log", "other.log", "kol_Gapfill.txt" })
        std::ofstream(root / "a" / name) << "x";
    TDateTime when = EncodeDate(2026, 1, 2) + EncodeTime(10, 30, 0, 0);
    ASSERT_TRUE(SetFileModified(root / "a" / "kol_Gapfill_20260102.log", when));

    auto found = ListFiles(root / "a", "kol_Gapfill_*.log");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, "kol_Gapfill_20260101.log");
    EXPECT_EQ(found[1].name, "kol_Gapfill_20260102.log");
    // Times are day counts, so 1/86400 allows a difference of one second.
    EXPECT_NEAR(found[1].modified, when, 1.0 / 86400.0);

    EXPECT_TRUE(FileExists(found[0].path));
    EXPECT_TRUE(DeleteFile(found[0].path));
    EXPECT_FALSE(FileExists(found[0].path));
    EXPECT_FALSE(DeleteFile(found[0].path));
    EXPECT_TRUE(ListFiles(root / "missing", "*").empty());
}

TEST(Paths, AppDataFollowsTheEnvironment)
{
    SavedEnvironment saved;
    const TempFolder folder("zap_paths_test");
    const auto& root = folder.Root();
    setenv("APPDATA", root.c_str(), 1);
    EXPECT_EQ(AppDataFolder(), root);
    EXPECT_EQ(AppDataProblem(), "");
    // $APPDATA has to go first, because while it is set it takes precedence over $XDG_DATA_HOME.
    unsetenv("APPDATA");
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    EXPECT_EQ(AppDataFolder(), root);
    unsetenv("XDG_DATA_HOME");

    EXPECT_FALSE(HostProgramFolder().empty());
    SetHostProgramFolder(root);
    EXPECT_EQ(HostProgramFolder(), root);
    // An empty path drops the override, so the lookup gives its own folder again and later tests
    // do not get the temporary one.
    SetHostProgramFolder({});
    EXPECT_NE(HostProgramFolder(), root);
}

// The data folder with a temporary home: each folder of $APPDATA, $XDG_DATA_HOME and
// $HOME/.local/share is made private when missing, and without a home there is none.
TEST(Paths, TheDataFolderIsCreatedPrivateWhenMissing)
{
    SavedEnvironment saved;
    const TempFolder folder("zap_home_test");
    const auto& home = folder.Root();
    unsetenv("APPDATA");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", home.c_str(), 1);

    EXPECT_EQ(AppDataFolder(), home / ".local" / "share");
    for (auto folder : { home / ".local", home / ".local" / "share" }) {
        struct stat info { };
        ASSERT_EQ(stat(folder.c_str(), &info), 0) << folder;
        // The mask keeps just the permission bits; 0700 shuts out group and others on the parent
        // as well as on the last folder.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }

    setenv("XDG_DATA_HOME", (home / "data" / "here").c_str(), 1);
    EXPECT_EQ(AppDataFolder(), home / "data" / "here");
    EXPECT_TRUE(std::filesystem::is_directory(home / "data" / "here"));

    // $XDG_DATA_HOME is still set here, so this also shows that $APPDATA wins.
    setenv("APPDATA", (home / "missing" / "appdata").c_str(), 1);
    EXPECT_EQ(AppDataFolder(), home / "missing" / "appdata");
    for (auto folder : { home / "missing", home / "missing" / "appdata" }) {
        struct stat info { };
        ASSERT_EQ(stat(folder.c_str(), &info), 0) << folder;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }

    unsetenv("APPDATA");
    unsetenv("XDG_DATA_HOME");
    // A home that does not exist counts as no home: missing folders are made below a home, but the
    // home itself is not.
    setenv("HOME", (home / "gone").c_str(), 1);
    EXPECT_TRUE(AppDataFolder().empty());
    EXPECT_FALSE(std::filesystem::exists(home / "gone"));
    unsetenv("HOME");
    EXPECT_TRUE(AppDataFolder().empty());
}

// An unusable folder is named with the variable that names it, and the later places of the
// order are not taken instead of it (the store would split) but stay candidates for data
// that must not be lost.
TEST(Paths, AnUnusableDataFolderIsNamedWithItsVariable)
{
    SavedEnvironment saved;
    const TempFolder folder("zap_home_test");
    const std::filesystem::path home = folder.Root();
    std::ofstream(home / "file") << "not a folder";
    // The first three values are names below the temporary home. A null pointer leaves the
    // variable unset, while "" gives the home folder itself, so its .local/share stays a
    // candidate.
    struct Case {
        const char* AppData;
        const char* Xdg;
        const char* Home;
        std::string Problem;
        std::vector<std::filesystem::path> Candidates;
    };
    const std::string h = home.string();
    const Case cases[] = {
        { "file", "xdg", "", "$APPDATA names " + h + "/file, which is not a folder",
            { home / "xdg", home / ".local/share" } },
        { "file/sub", nullptr, "",
            "$APPDATA names " + h + "/file/sub, which does not exist and cannot be made (" + h
                + "/file is not a folder)",
            { home / ".local/share" } },
        { nullptr, "file", "", "$XDG_DATA_HOME names " + h + "/file, which is not a folder",
            { home / ".local/share" } },
        { nullptr, nullptr, "file",
            "no home folder ($HOME names " + h
                + "/file, which is not a folder), and neither $APPDATA nor $XDG_DATA_HOME is set",
            {} },
        { nullptr, nullptr, nullptr,
            "no home folder ($HOME is not set), and neither $APPDATA nor $XDG_DATA_HOME is set", {} },
    };
    // Each case sets or unsets all three variables, so nothing carries over from the case before.
    for (const Case& c : cases) {
        auto set = [&](const char* name, const char* value) {
            if (value == nullptr)
                unsetenv(name);
            else
                setenv(name, (home / value).c_str(), 1);
        };
        set("APPDATA", c.AppData);
        set("XDG_DATA_HOME", c.Xdg);
        set("HOME", c.Home);
        EXPECT_TRUE(AppDataFolder().empty()) << c.Problem;
        EXPECT_EQ(AppDataProblem(), c.Problem);
        EXPECT_EQ(DataFolderCandidates(), c.Candidates) << c.Problem;
    }
}
