// Every file the host and the module write, given a path that is no regular file: the run
// is not held up, says which file and why, and leaves no half-written file behind.
#include "testsupport/BadOutputTargets.h"
#include "testsupport/TrainingRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

constexpr const char* kEscScript = "1 snapshot shot.png\n2 key ESCAPE\n";

/// One file the program writes: where it goes inside a folder, the options that send it
/// there, how the run ends when it is refused, and how the refusal begins.
struct OutputKind {
    const char* name;
    std::function<fs::path(const TrainingFolder& folder)> where;
    std::function<std::vector<std::string>(const fs::path& target)> options;
    int exit;
    const char* message;
};

fs::path Outputs(const TrainingFolder& folder)
{
    return fs::path(folder.Path()) / "outputs";
}

const std::vector<OutputKind>& OutputKinds()
{
    static const std::vector<OutputKind> kinds {
        { "results", [](const TrainingFolder& f) { return Outputs(f) / "results.json"; },
            [](const fs::path& target) {
                return std::vector<std::string> { "--results-json", target.string() };
            },
            8, "kolaris: cannot write " },
        { "csv", [](const TrainingFolder& f) { return Outputs(f) / "history.csv"; },
            [](const fs::path& target) {
                return std::vector<std::string> { "--export-csv", target.string() };
            },
            8, "kolaris: cannot write " },
        { "chart", [](const TrainingFolder& f) { return Outputs(f) / "chart.png"; },
            [](const fs::path& target) {
                return std::vector<std::string> { "--chart", target.string() };
            },
            8, "kolaris: cannot write " },
        { "snapshot", [](const TrainingFolder& f) { return Outputs(f) / "shot.png"; },
            [](const fs::path& target) {
                return std::vector<std::string> { "--snapshot-dir", target.parent_path().string() };
            },
            5, "kolaris: script line 1: cannot write " },
        // The day's file of a run that starts on 2026-01-05.
        { "log",
            [](const TrainingFolder& f) {
                return fs::path(f.AppData()) / "Orvane" / "Kolaris" / "Log" / "kol_Gapfill"
                    / "2026-01-05.log";
            },
            [](const fs::path&) { return std::vector<std::string> {}; }, 0,
            "kol_Gapfill: the log file 2026-01-05.log cannot be written: " },
    };
    return kinds;
}

} // namespace

TEST(OutputPaths, EveryOutputRefusesAPathThatIsNoRegularFileAndLeavesNoPartialFile)
{
    TrainingFolder folder("output_paths");
    folder.UseRealArchive();
    for (const OutputKind& kind : OutputKinds()) {
        for (const BadOutputTarget& bad : BadOutputTargets()) {
            SCOPED_TRACE(std::string(kind.name) + " to a " + bad.name);
            std::error_code ignored;
            fs::permissions(Outputs(folder), fs::perms::owner_all, ignored);
            fs::remove_all(Outputs(folder));
            fs::remove_all(folder.AppData());
            fs::path where = kind.where(folder);
            fs::create_directories(where.parent_path());
            fs::path target = bad.make(where);
            // The log's folder is fixed: a superuser's unwritable folder cannot stand in for it.
            if (kind.name == std::string("log") && target != where)
                continue;
            fs::file_type before = fs::symlink_status(target).type();

            TrainingRun run = folder.RunWith(kind.options(target), kEscScript);

            EXPECT_EQ(run.ExitCode, kind.exit) << run.Err;
            EXPECT_THAT(
                run.Err, HasSubstr(kind.message + (kind.name == std::string("log") ? "" : target.string())));
            EXPECT_THAT(run.Err, HasSubstr(bad.reason));
            EXPECT_EQ(fs::symlink_status(target).type(), before) << "the path was replaced";
            for (const std::string& name : FolderNames(target.parent_path()))
                EXPECT_EQ(name.find(".part"), std::string::npos) << "a temporary file was left: " << name;
            EXPECT_FALSE(fs::exists(where.parent_path() / "nowhere")) << "written through the link";
            fs::permissions(where.parent_path(), fs::perms::owner_all, ignored);
        }
    }
}
