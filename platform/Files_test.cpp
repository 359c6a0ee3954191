#include "platform/Files.h"
#include "platform/Paths.h"

#include "toolkit/DateTime.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace {

std::filesystem::path freshFolder(const char* name)
{
    auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

TEST(Files, CreatesListsAndDeletes)
{
    auto root = freshFolder("zap_files_test");
    EXPECT_TRUE(CreateFolder(root / "a"));
    EXPECT_TRUE(CreateFolder(root / "a"));
    EXPECT_FALSE(CreateFolder(root / "x" / "y")) << "only one level is created";

    for (const char* name :
        { "kol_Gapfill_20260101.log", "kol_Gapfill_20260102.log", "other.log", "kol_Gapfill.txt" })
        std::ofstream(root / "a" / name) << "x";
    TDateTime when = EncodeDate(2026, 1, 2) + EncodeTime(10, 30, 0, 0);
    ASSERT_TRUE(SetFileModified(root / "a" / "kol_Gapfill_20260102.log", when));

    auto found = ListFiles(root / "a", "kol_Gapfill_*.log");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, "kol_Gapfill_20260101.log");
    EXPECT_EQ(found[1].name, "kol_Gapfill_20260102.log");
    EXPECT_NEAR(found[1].modified, when, 1.0 / 86400.0);

    EXPECT_TRUE(FileExists(found[0].path));
    EXPECT_TRUE(DeleteFile(found[0].path));
    EXPECT_FALSE(FileExists(found[0].path));
    EXPECT_FALSE(DeleteFile(found[0].path));
    EXPECT_TRUE(ListFiles(root / "missing", "*").empty());
}

TEST(Paths, AppDataFollowsTheEnvironmentAndNeedsAnExistingFolder)
{
    auto root = freshFolder("zap_paths_test");
    setenv("APPDATA", root.c_str(), 1);
    EXPECT_EQ(AppDataFolder(), root);
    setenv("APPDATA", (root / "missing").c_str(), 1);
    EXPECT_TRUE(AppDataFolder().empty());
    unsetenv("APPDATA");
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    EXPECT_EQ(AppDataFolder(), root);
    unsetenv("XDG_DATA_HOME");

    EXPECT_FALSE(HostProgramFolder().empty());
    SetHostProgramFolder(root);
    EXPECT_EQ(HostProgramFolder(), root);
    SetHostProgramFolder({});
    EXPECT_NE(HostProgramFolder(), root);
}
