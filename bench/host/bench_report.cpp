// The PDF report of a patient's trainings, each with the journal of five tasks (right,
// corrected, wrong, timed out, skipped), for 10,000 trainings against 10 in the same run:
// the trainings and their tasks read from the store, the error profile gathered, the two
// pages with the progress chart drawn and the file written. Target: the report of 10,000
// under 2 seconds. The stores are made once, in /dev/shm when it is there.

#include "bench/BenchRatio.h"
#include "host/HostReports.h"
#include "host/PatientSession.h"
#include "host/ReceivedTraining.h"
#include "host/ResultsStore.h"
#include "testsupport/LongHistory.h"
#include "testsupport/SourceFile.h"
#include "toolkit/TApplication.h"

#include <filesystem>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

constexpr const char* kPatient = "Anna Nowak";
constexpr const char* kModule = "Gapfill";

std::filesystem::path Folder()
{
    static const std::filesystem::path folder = [] {
        std::filesystem::path base
            = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::filesystem::path made = base / ("bench_report_" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

/// The patient's session on a store of count trainings, made on first use.
PatientSession& Session(int count)
{
    static std::map<int, std::unique_ptr<PatientSession>> sessions;
    std::unique_ptr<PatientSession>& session = sessions[count];
    if (session)
        return *session;
    const std::filesystem::path file = Folder() / ("kolaris_" + std::to_string(count) + ".db");
    {
        ResultsStore store(file);
        const std::string journal = ReadSourceFile("host/testdata/journal-five-tasks.json");
        std::vector<TRN_RESULTS> history = LongHistory(count);
        ReceivedTraining training;
        training.Journal = journal;
        for (auto r = history.rbegin(); r != history.rend(); ++r) {
            training.Record = *r;
            training.Id = "bench-" + std::to_string(history.rend() - r);
            store.AddTraining(kPatient, kModule, training);
        }
    }
    session = std::make_unique<PatientSession>(file, kModule, std::vector<std::filesystem::path> {},
        ResultsStore::Use::Query);
    session->Select(kPatient);
    return *session;
}

void BM_Report(benchmark::State& state, int count)
{
    PatientSession& session = Session(count);
    const std::string file = (Folder() / "report.pdf").string();
    std::string reason;
    for (auto _ : state) {
        if (!HostReports::WriteReport(session, std::nullopt, std::nullopt, file, reason))
            state.SkipWithError(("the report could not be written: " + reason).c_str());
    }
}

ZAP_BENCHMARK_CAPTURE(BM_Report, 10, 10)->Unit(benchmark::kMillisecond);
ZAP_BENCHMARK_CAPTURE(BM_Report, 10000, 10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    Application->UseHeadless();
    BenchRatio reporter;
    RunBenchmarks(argc, argv, reporter);
    bool met = reporter.Print("BM_Report/10000", "BM_Report/10");
    met &= reporter.PrintUnder("BM_Report/10000", 2.0);
    std::filesystem::remove_all(Folder());
    return met ? 0 : 1;
}
