// The built host's headless trainings on a server the workstation cannot use yet: the
// reason is said once, however many trainings wait for it.

#include "testsupport/PostgresServer.h"
#include "testsupport/TrainingRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count { 0 };
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST(HeadlessSession, AStoreThatCannotBeOpenedIsToldOnceAndEachTrainingWaitsInTheOutbox)
{
    PostgresServer server(PostgresSettings { "fsync=off" });
    const std::string database = server.CreateDatabase();
    // A workstation's role, which may not make the tables of a schema not made yet.
    server.Execute("CREATE ROLE room LOGIN");
    server.Execute("REVOKE CREATE ON SCHEMA public FROM PUBLIC", database);
    TrainingFolder folder("headless_session_unopened");
    folder.WriteMaterial("POZIOM 1\nPOJEDYNCZE 1 obraz1 / podpis\n1. Tutaj widzimy ... na obrazku. kot\n");
    TrainingRun run = folder.RunWith(
        { "--store", server.Conninfo(database) + " user=room", "--patient", "Anna", "--repeat", "2" },
        "7 key ESCAPE\n7.5 key ESCAPE\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(Count(run.Err, "cannot be opened: permission denied for schema public"), 1u) << run.Err;
    EXPECT_EQ(Count(run.Err, "the training is kept in "), 2u) << run.Err;
}

} // namespace
