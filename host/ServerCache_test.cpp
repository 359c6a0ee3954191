// The workstation's copy of a server: what one server's copy keeps comes back whole and
// never under another server's name, a patient keeps only the newest trainings, and a file
// that is no copy of ours is made anew.

#include "host/ServerCache.h"

#include "testsupport/TempFolder.h"
#include "toolkit/DateTime.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Each day adds 1.0 to the date, so a higher day is a newer training. The score 12.5 is exact in
// binary and can be compared with == after its way through JSON.
TRN_RESULTS Started(int day, int levelStop)
{
    TRN_RESULTS record {};
    record.StartTime = EncodeDate(2026, 5, 1) + day + EncodeTime(9, 0, 0, 0);
    record.LevelStop = levelStop;
    record.Score = 12.5f;
    return record;
}

// Two caches with different store names share one file, and the first is closed and reopened to
// show that its data comes from disk.
TEST(ServerCache, EachServersCopyComesBackWholeAndApartFromTheOthers)
{
    TempFolder folder("server_cache");
    const std::filesystem::path file = folder.Root() / ServerCache::FileName;
    // Constructing it does not touch the file; that happens at its first Keep, while first has the
    // file open.
    ServerCache second(file, "PostgreSQL host=b dbname=kolaris");
    // The length 7 is given because the picture has a zero byte in third place, where a plain C
    // string would end. It checks that binary data survives.
    const OwnWord word { "Burek", "pies", 3, { "To jest ... .", "Mój ... szczeka." },
        std::string("\xff\xd8\0jpeg", 7), "", false };
    {
        ServerCache first(file, "PostgreSQL host=a dbname=kolaris");
        // Opening and creating the file does not count as a refresh.
        EXPECT_FALSE(first.Refreshed().has_value());
        ASSERT_TRUE(
            first.KeepCarryOvers("Gapfill", { { "Jan", "GapfillEPoziom=4; ", 4 }, { "Ewa", "", 0 } }));
        ASSERT_TRUE(first.KeepOwnWords("Jan", { word }));
        ASSERT_TRUE(first.KeepLastPatient("Ewa"));
        ASSERT_TRUE(second.KeepCarryOvers("Gapfill", { { "Olga", "x", 1 } }));
        // 25 is below the 64 that force a write, so these are all still in memory when the loop
        // ends.
        for (int day = 0; day < 25; ++day)
            ASSERT_TRUE(first.KeepTraining("Jan", "Gapfill", Started(day, day), "GapfillEPoziom=9; "))
                << first.Problem();
        // This read flushes the 25 and trims them to days 5 to 24.
        EXPECT_EQ(first.Figures("Jan", "Gapfill").size(), ServerCache::KeptTrainings) << "held ones read too";
        ASSERT_TRUE(first.KeepTraining("Jan", "Gapfill", Started(25, 25), "GapfillEPoziom=10; "));
    } // the training held is written as the copy closes

    ServerCache again(file, "PostgreSQL host=a dbname=kolaris");
    EXPECT_EQ(again.Patients(), (std::vector<std::string> { "Ewa", "Jan" }));
    EXPECT_EQ(again.LastPatient(), "Ewa");
    // Both halves come from the last training, replacing the settings and the level 4 kept at the
    // start.
    EXPECT_EQ(again.Carried("Jan", "Gapfill"), (CarryOver { "Jan", "GapfillEPoziom=10; ", 25 }));
    EXPECT_FALSE(again.Carried("Jan", "Other").has_value());
    EXPECT_EQ(again.OwnWords("Jan"), std::vector<OwnWord> { word });
    std::vector<TRN_RESULTS> figures = again.Figures("Jan", "Gapfill");
    ASSERT_EQ(figures.size(), ServerCache::KeptTrainings) << "the newest only";
    // Only the day decides StartTime, so the level 0 passed here does not matter.
    EXPECT_EQ(figures.front().StartTime, Started(25, 0).StartTime);
    // Days 0 to 25 make 26 trainings; the newest 20 are days 6 to 25, and each level equals its
    // day.
    EXPECT_EQ(figures.back().LevelStop, 6);
    EXPECT_EQ(figures.front().Score, 12.5f);
    EXPECT_TRUE(again.Refreshed().has_value());

    // The other store sees only its own patient, although Jan's rows lie in the same tables.
    EXPECT_EQ(second.Patients(), std::vector<std::string> { "Olga" });
    EXPECT_TRUE(second.OwnWords("Jan").empty());
    EXPECT_EQ(second.LastPatient(), "");
}

TEST(ServerCache, AFileThatIsNoCopyOfOursIsMadeAnew)
{
    TempFolder folder("server_cache");
    const std::filesystem::path file = folder.Root() / ServerCache::FileName;
    // SQLite refuses this text as a database, so the first attempt fails, the file is deleted and
    // the second attempt builds the tables.
    std::ofstream(file, std::ios::binary) << "not a database at all, but long enough to be read as one";
    ServerCache cache(file, "PostgreSQL host=a");
    EXPECT_TRUE(cache.KeepPatients({ "Jan" })) << cache.Problem();
    EXPECT_EQ(cache.Patients(), std::vector<std::string> { "Jan" });
    // The remaking is reported although both calls succeeded, since Problem() keeps the last
    // message.
    EXPECT_NE(cache.Problem().find(file.string()), std::string::npos) << cache.Problem();
}

} // namespace
