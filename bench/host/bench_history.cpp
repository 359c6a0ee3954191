// The host's main window with years of trainings, for a patient with 10, 200 and 10,000
// stored trainings, each against the same with 10 in the same run:
//   first frame    kolaris started on the current display with that patient, to its first
//                  frame: the process runs with --quit-after-ms 1, so it ends right after
//                  that frame (scripts/bench runs this under xvfb-run); the counts take
//                  turns, and the median of 15 runs of each counts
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
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kPatient = "Anna Nowak";
constexpr const char* kModule = "Gapfill";
constexpr int kWidth = 921;
constexpr int kHeight = 540;

/// A settings text as long as the module's panel writes one (names it does not have: only
/// the newest training's text goes into the panel).
std::string SettingsText()
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "GapfillUstawienie" + std::to_string(i) + "=" + std::to_string(i * 7 % 23) + "; ";
    return text;
}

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
        training.Props = r + 1 == history.rend() ? "GapfillEPoziom=4; " : SettingsText();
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

/// Runs kolaris with the patient of count trainings to its first frame; false when it fails.
bool FirstFrame(int count)
{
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
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The median milliseconds to kolaris's first frame for each count, the counts taking turns
/// so that all see the machine in the same state (other work on it comes and goes over
/// seconds); empty without a display or when kolaris fails.
std::map<int, double> FirstFrameMedians(const std::vector<int>& counts, int rounds)
{
    std::map<int, std::vector<double>> times;
    if (getenv("DISPLAY") == nullptr)
        return {};
    for (int count : counts) {
        Store(count);
        FirstFrame(count); // once first, so that no run pays for a cold page cache
    }
    for (int round = 0; round < rounds; ++round) {
        for (int count : counts) {
            auto start = std::chrono::steady_clock::now();
            if (!FirstFrame(count))
                return {};
            times[count].push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::map<int, double> medians;
    for (auto& [count, samples] : times) {
        std::sort(samples.begin(), samples.end());
        medians[count] = samples[samples.size() / 2];
    }
    return medians;
}

/// Prints the first frames against the one of 10 trainings; false when a target is missed.
bool PrintFirstFrames()
{
    std::map<int, double> medians = FirstFrameMedians({ 10, 200, 10000 }, 15);
    if (medians.empty()) {
        std::printf("first frame: not measured (needs a display and a working kolaris; scripts/bench runs "
                    "this under xvfb-run)\n");
        return false;
    }
    for (auto [count, ms] : medians)
        std::printf("first frame of kolaris with %d trainings: %.1f ms (median of 15)\n", count, ms);
    bool met = true;
    for (int count : { 200, 10000 }) {
        double ratio = medians[count] / medians[10];
        std::printf("ratio first frame %d / 10 = %.2f", count, ratio);
        if (count == 10000) {
            met = ratio <= 1.5;
            std::printf(" (target <= 1.5: %s)", met ? "met" : "MISSED");
        }
        std::printf("\n");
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
        if (!HostReports::WriteHistoryCsv(window.Session(), file, reason))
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
