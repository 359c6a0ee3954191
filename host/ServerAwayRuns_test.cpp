// Headless trainings of the built host on a server of the test's own that goes away and
// comes back: while it is away the patient and the settings come from the workstation's
// copy (or from a training still waiting in the outbox, which is newer), each training
// waits in the outbox, and the run says the data may be out of date; once the server
// answers, every waiting training arrives once and the copy is refreshed.

#include "host/ServerCache.h"
#include "host/StoreAddress.h"
#include "testsupport/PostgresServer.h"
#include "testsupport/TrainingRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kAwayLine
    = "the server cannot be reached; the patients' data are this workstation's copy of ";

TEST(ServerAwayRuns, TrainingsGoOnFromTheWorkstationsCopyAndArriveOnceWhenTheServerIsBack)
{
    PostgresServer server;
    const std::string database = server.CreateDatabase();
    const std::string store = server.Conninfo(database);
    TrainingFolder folder("server_away_runs");
    folder.WriteMaterial("POZIOM 1\nPOJEDYNCZE 1 obraz1 / podpis\n1. Tutaj widzimy ... na obrazku. kot\n"
                         "POZIOM 2\nPOJEDYNCZE 1 obraz2 / podpis\n1. Tutaj widzimy ... na obrazku. dom\n"
                         "POZIOM 3\nPOJEDYNCZE 1 obraz3 / podpis\n1. Tutaj widzimy ... na obrazku. las\n");
    const std::vector<std::string> anna { "--store", store, "--patient", "Anna Nowak" };
    // The first task shows (its level written into the settings), then Esc closes the pace
    // box and ends the training.
    const std::string giveUp = "7 key ESCAPE\n7.5 key ESCAPE\n";
    // Each training on a day of its own, as a patient trains: the settings carried over are
    // those of the training that ended last.
    int day = 5;
    auto next = [&day](std::vector<std::string> options) {
        options.insert(options.end(), { "--start-time", "2026-01-0" + std::to_string(day++) + " 09:00:00" });
        return options;
    };

    // Right answers climb to level 3, which the settings carry to the next training.
    TrainingRun first = folder.RunWith(next(anna),
        "6.5 text kot\n6.6 key RETURN\n10.5 text dom\n10.6 key RETURN\n15 key ESCAPE\n15.5 key ESCAPE\n");
    ASSERT_EQ(first.ExitCode, 0) << first.Err;
    EXPECT_EQ(first.Err.find(kAwayLine), std::string::npos) << first.Err;
    const fs::path copy = fs::path(folder.AppData()) / "Orvane" / "Kolaris" / ServerCache::FileName;
    EXPECT_TRUE(fs::exists(copy));

    server.Stop();
    struct Away {
        const char* Name;
        std::vector<std::string> Options;
        const char* Level; ///< the settings' level the training starts at
    };
    const Away away[] = {
        { "the copy's settings", anna, "GapfillEPoziom=3;" },
        { "a setting of the run",
            { "--store", store, "--patient", "Anna Nowak", "--set", "GapfillEPoziom=2" },
            "GapfillEPoziom=2;" },
        // No --patient: this workstation's last; the outbox's newest training beats the copy.
        { "the outbox's settings", { "--store", store }, "GapfillEPoziom=2;" },
    };
    for (const Away& run : away) {
        SCOPED_TRACE(run.Name);
        TrainingRun done = folder.RunWith(next(run.Options), giveUp);
        EXPECT_EQ(done.ExitCode, 0) << done.Err;
        EXPECT_NE(done.Json["Props"].find(run.Level), std::string::npos) << done.Json["Props"];
        EXPECT_NE(done.Err.find(kAwayLine), std::string::npos) << done.Err;
        EXPECT_NE(done.Err.find("the training is kept in "), std::string::npos) << done.Err;
    }

    // A history query reads the server alone: no empty table that would pass for a history,
    // and no claim that the workstation lacks the copy it has.
    TrainingRun query
        = folder.RunWith({ "--store", store, "--patient", "Anna Nowak", "--history-table" }, "");
    EXPECT_EQ(query.ExitCode, 8) << query.Err;
    EXPECT_EQ(query.Out, "");
    EXPECT_NE(query.Err.find("the history and the reports are read from the server alone"), std::string::npos)
        << query.Err;
    EXPECT_EQ(query.Err.find("no copy"), std::string::npos) << query.Err;

    server.Start();
    TrainingRun back = folder.RunWith(next(anna), giveUp);
    EXPECT_EQ(back.ExitCode, 0) << back.Err;
    EXPECT_EQ(back.Err.find(kAwayLine), std::string::npos) << back.Err;
    EXPECT_NE(back.Json["Props"].find("GapfillEPoziom=2;"), std::string::npos) << back.Json["Props"];
    EXPECT_EQ(server.Query("SELECT count(*) FROM trainings", database), "5");
    EXPECT_EQ(server.Query("SELECT count(DISTINCT training_id) FROM trainings", database), "5");
    EXPECT_FALSE(fs::exists(fs::path(folder.AppData()) / "Orvane" / "Kolaris" / "kolaris-outbox.jsonl"));

    ServerCache refreshed(copy, StoreAddress::Parse(store).Name());
    std::optional<CarryOver> carried = refreshed.Carried("Anna Nowak", "Gapfill");
    ASSERT_TRUE(carried.has_value());
    EXPECT_NE(carried->Settings.find("GapfillEPoziom=2;"), std::string::npos) << carried->Settings;
    EXPECT_EQ(refreshed.Figures("Anna Nowak", "Gapfill").size(), 5u);
}

} // namespace
