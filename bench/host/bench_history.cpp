// The host's main window with years of trainings, for a patient with 10, 200 and 10,000
// stored trainings, each against the same with 10 in the same run:
//   first frame    kolaris started on the current display with that patient, to its first
//                  frame: the process runs with --quit-after-ms 1, so it ends right after
//                  that frame (scripts/bench runs this under xvfb-run); the counts take
//                  turns, and the fastest of 15 runs of each counts
//   table scroll   an arrow key on the history table until the loop has painted it
//   chart repaint  the progress chart invalidated until the loop has painted it
//   export         "Eksport CSV…" into a file
// The last three run in this process on the headless backend, in a window of 921 x 540 (nine
// tenths of a 1024 x 600 screen), so that the table scrolls at 10 trainings too. Targets at
// 10,000 ÷ 10: first frame <= 1.5, table scroll <= 2 and under 16 ms; the export of 10,000
// under a second. The stores are made once, in /dev/shm when it is there, so that writing
// them does not wait for a disk.

#include "bench/BenchRatio.h"
#include "host/HostMainForm.h"
#include "host/HostOptions.h"
#include "host/HostReports.h"
#include "host/ModuleLibrary.h"
#include "host/PatientSession.h"
#include "host/ProgressChart.h"
#include "host/ReceivedTraining.h"
#include "host/ResultsStore.h"
#include "host/ResultsTable.h"
#include "platform/Paths.h"
#include "testsupport/LongHistory.h"
#include "toolkit/Keys.h"
#include "toolkit/Simulation.h"
#include "toolkit/TApplication.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kPatient = "Anna Nowak";
constexpr const char* kModule = "Gapfill";
constexpr int kWidth = 921;
constexpr int kHeight = 540;

std::filesystem::path Folder()
{
    static const std::filesystem::path folder = [] {
        std::filesystem::path base
            = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::filesystem::path made = base / ("bench_history_" + std::to_string(getpid()));
        std::filesystem::create_directories(made / "appdata" / "Orvane" / "Kolaris");
        // The module's log goes here, not into the user's folder.
        setenv("APPDATA", (made / "appdata").c_str(), 1);
        return made;
    }();
    return folder;
}

/// The application-data folder of a patient with count trainings.
std::filesystem::path AppData(int count)
{
    return Folder() / ("appdata_" + std::to_string(count));
}

/// The store of a patient with count trainings, made on first use where kolaris looks for it.
std::filesystem::path Store(int count)
{
    std::filesystem::path file = AppData(count) / "Orvane" / "Kolaris" / "kolaris.db";
    std::filesystem::create_directories(file.parent_path());
    if (std::filesystem::exists(file))
        return file;
    ResultsStore store(file);
    std::vector<TRN_RESULTS> history = LongHistory(count);
    ReceivedTraining training;
    for (auto r = history.rbegin(); r != history.rend(); ++r) {
        training.Record = *r;
        // The newest one's settings go into the panel when the window opens.
        training.Props = r + 1 == history.rend() ? "GapfillEPoziom=4; " : LongSettingsText();
        store.AddTraining(kPatient, kModule, training);
    }
    store.SelectPatient(kPatient);
    return file;
}

/// The module, loaded once, as kolaris loads it from its own folder.
ModuleLibrary& Module()
{
    static ModuleLibrary module((HostProgramFolder() / "kol_Gapfill.so").string());
    return module;
}

/// The main window showing a patient's history, as kolaris opens it.
class Window {
public:
    explicit Window(int count)
        : m_session(Store(count), kModule)
    {
        m_session.Select(kPatient);
        m_window = new THostMainForm(nullptr);
        m_window->SetClientWidth(kWidth);
        m_window->SetClientHeight(kHeight);
        m_attached = m_window->Attach(Module(), HostOptions {}, m_session);
        m_window->Show();
        Application->ProcessMessages();
    }
    ~Window()
    {
        delete m_window;
        Module().FinalizeScriptForms();
    }

    bool Attached() const { return m_attached; }
    THostMainForm& Form() { return *m_window; }
    PatientSession& Session() { return m_session; }

    /// The window of count trainings, kept while the benchmarks of one count run.
    static Window& Of(int count)
    {
        if (s_count != count) {
            s_current.reset();
            s_current = std::make_unique<Window>(count);
            s_count = count;
        }
        return *s_current;
    }
    /// Ends the window kept, while the module is still loaded.
    static void End()
    {
        s_current.reset();
        s_count = -1;
    }

private:
    PatientSession m_session;
    THostMainForm* m_window = nullptr;
    bool m_attached = false;
    static inline std::unique_ptr<Window> s_current;
    static inline int s_count { -1 };
};

/// One run of kolaris to its first frame: the time it took and the processor time it used.
struct Run {
    double WallMs { 0 };
    double CpuMs { 0 };
};

/// Runs kolaris with the patient of count trainings to its first frame; false when it fails.
bool FirstFrame(int count, Run& run)
{
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        setenv("APPDATA", AppData(count).c_str(), 1);
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        const std::string program = (HostProgramFolder() / "kolaris").string();
        execl(program.c_str(), program.c_str(), "--patient", kPatient, "--quit-after-ms", "1", nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    if (child <= 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0)
        return false;
    run.WallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    run.CpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    return true;
}

/// For each count, the fastest of rounds runs to kolaris's first frame (the fastest counts,
/// as with the other benchmarks), in time and in processor time, the counts taking turns so
/// that all see the machine in the same state; empty without a display or when kolaris fails.
std::map<int, Run> FastestFirstFrames(const std::vector<int>& counts, int rounds)
{
    if (getenv("DISPLAY") == nullptr)
        return {};
    std::map<int, Run> fastest;
    Run run;
    for (int count : counts) {
        Store(count);
        // Once first, so that no run pays for a cold page cache.
        if (!FirstFrame(count, fastest[count]))
            return {};
    }
    for (int round = 0; round < rounds; ++round) {
        for (int count : counts) {
            if (!FirstFrame(count, run))
                return {};
            fastest[count].WallMs = std::min(fastest[count].WallMs, run.WallMs);
            fastest[count].CpuMs = std::min(fastest[count].CpuMs, run.CpuMs);
        }
    }
    return fastest;
}

/// Prints the first frames against the one of 10 trainings; false when a target is missed.
bool PrintFirstFrames()
{
    constexpr int kRounds = 15;
    std::map<int, Run> fastest = FastestFirstFrames({ 10, 200, 10000 }, kRounds);
    if (fastest.empty()) {
        std::printf("first frame: not measured (needs a display and a working kolaris; scripts/bench runs "
                    "this under xvfb-run)\n");
        return false;
    }
    for (auto [count, run] : fastest)
        std::printf(
            "first frame of kolaris with %d trainings: %.1f ms, %.1f ms of processor time (fastest of %d)\n",
            count, run.WallMs, run.CpuMs, kRounds);
    // The time waits on the display server too, which other work on the machine slows; the
    // processor time is kolaris's own.
    bool met = true;
    for (int count : { 200, 10000 }) {
        for (auto [what, of] :
            { std::pair { "time", &Run::WallMs }, std::pair { "processor time", &Run::CpuMs } }) {
            double ratio = fastest[count].*of / (fastest[10].*of);
            std::printf("ratio first frame %d / 10, %s = %.2f", count, what, ratio);
            if (count == 10000) {
                met &= ratio <= 1.5;
                std::printf(" (target <= 1.5: %s)", ratio <= 1.5 ? "met" : "MISSED");
            }
            std::printf("\n");
        }
    }
    return met;
}

void BM_TableScroll(benchmark::State& state, int count)
{
    Window& window = Window::Of(count);
    TResultsTable& table = *window.Form().Results;
    Simulation& simulation = Application->UseHeadless();
    simulation.ClickControl(table);
    simulation.Press(VK_HOME);
    Application->ProcessMessages();
    bool down = true;
    for (auto _ : state) {
        // Down and up in turn, so that every press moves the table.
        simulation.Press(down ? VK_DOWN : VK_UP);
        Application->ProcessMessages();
        down = !down;
    }
    if (table.TopRow() > 1)
        state.SkipWithError("the table did not scroll by one line");
}

void BM_ChartRepaint(benchmark::State& state, int count)
{
    Window& window = Window::Of(count);
    for (auto _ : state) {
        window.Form().Chart->Invalidate();
        Application->ProcessMessages();
    }
}

void BM_Export(benchmark::State& state, int count)
{
    Window& window = Window::Of(count);
    const std::string file = (Folder() / "export.csv").string();
    std::string reason;
    for (auto _ : state) {
        if (!HostReports::WriteHistoryCsv(window.Session(), file, reason, false))
            state.SkipWithError(("the export could not be written: " + reason).c_str());
    }
}

ZAP_BENCHMARK_CAPTURE(BM_TableScroll, 10, 10)->Unit(benchmark::kMillisecond);
ZAP_BENCHMARK_CAPTURE(BM_ChartRepaint, 10, 10)->Unit(benchmark::kMillisecond);
ZAP_BENCHMARK_CAPTURE(BM_Export, 10, 10)->Unit(benchmark::kMillisecond);
ZAP_BENCHMARK_CAPTURE(BM_TableScroll, 200, 200)->Unit(benchmark::kMillisecond);
ZAP_BENCHMARK_CAPTURE(BM_ChartRepaint, 200, 200)->Unit(benchmark::kMillisecond);
ZAP_BENCHMARK_CAPTURE(BM_Export, 200, 200)->Unit(benchmark::kMillisecond);
ZAP_BENCHMARK_CAPTURE(BM_TableScroll, 10000, 10000)->Unit(benchmark::kMillisecond);
ZAP_BENCHMARK_CAPTURE(BM_ChartRepaint, 10000, 10000)->Unit(benchmark::kMillisecond);
ZAP_BENCHMARK_CAPTURE(BM_Export, 10000, 10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    Application->UseHeadless().SetScreenSize(1024, 600);
    BenchRatio reporter;
    RunBenchmarks(argc, argv, reporter);
    Window::End();
    bool met = PrintFirstFrames();
    met &= reporter.Print("BM_TableScroll/200", "BM_TableScroll/10");
    met &= reporter.Print("BM_TableScroll/10000", "BM_TableScroll/10", 2.0);
    met &= reporter.PrintUnder("BM_TableScroll/10000", 0.016);
    met &= reporter.Print("BM_ChartRepaint/200", "BM_ChartRepaint/10");
    met &= reporter.Print("BM_ChartRepaint/10000", "BM_ChartRepaint/10");
    met &= reporter.PrintUnder("BM_Export/10000", 1.0);
    std::filesystem::remove_all(Folder());
    return met ? 0 : 1;
}
