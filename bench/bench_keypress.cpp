// A key press on the exercise screen until the screen is painted again, against one full
// paint of the same screen, in the same process. The training runs on the real material
// on the headless clock; the clock stands still while measuring, so no tick interferes.
// Prints key press and paint / paint alone.

#include "bench/BenchRatio.h"
#include "module/records/GapfillExports.h"
#include "platform/Paths.h"
#include "screen/Mainform.h"
#include "testsupport/TempAppData.h"
#include "toolkit/Keys.h"
#include "toolkit/Simulation.h"
#include "toolkit/TApplication.h"
#include "toolkit/TScreen.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

/// One training on the screen, showing its first task, for the whole program.
class Training {
public:
    Training()
    {
        // The real material is the archive beside the program.
        SetHostProgramFolder({});
        m_backend = &Application->UseHeadless();
        m_backend->SetScreenSize(1920, 1080);
        m_ready = InitializeScriptForms(Application, Screen) == 0;
        if (!m_ready) {
            std::fprintf(
                stderr, "bench_keypress: the module does not start (no archive beside the program?)\n");
            return;
        }
        GapfillFormMain->Show();
        m_backend->Advance(6500); // the start instruction, then the first task
    }

    bool Ready() const { return m_ready; }
    Simulation& Headless() { return *m_backend; }
    TForm& Form() { return *GapfillFormMain; }

    static Training& Get()
    {
        static Training training;
        return training;
    }

private:
    // The module's log goes to a folder of its own, not the user's.
    TempAppData m_folders { "bench_keypress" };
    Simulation* m_backend = nullptr;
    bool m_ready = false;
};

void BM_FullPaint(benchmark::State& state)
{
    Training& training = Training::Get();
    if (!training.Ready()) {
        state.SkipWithError("no training");
        return;
    }
    for (auto _ : state) {
        training.Form().SetNeedsPaint();
        training.Form().PaintPicture();
    }
}

void BM_KeyPressToScreen(benchmark::State& state)
{
    Training& training = Training::Get();
    if (!training.Ready()) {
        state.SkipWithError("no training");
        return;
    }
    // A letter typed into the cursor cell and the screen painted; then, not measured, the
    // letter erased again, so every press finds the same open cell.
    for (auto _ : state) {
        training.Headless().Press('A');
        training.Form().PaintPicture();
        state.PauseTiming();
        training.Headless().Press(VK_BACK);
        training.Headless().Press(VK_BACK);
        state.ResumeTiming();
    }
}

ZAP_BENCHMARK(BM_FullPaint)->Unit(benchmark::kMillisecond);
ZAP_BENCHMARK(BM_KeyPressToScreen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    BenchRatio reporter;
    RunBenchmarks(argc, argv, reporter);
    return reporter.Print("BM_KeyPressToScreen", "BM_FullPaint") ? 0 : 1;
}
