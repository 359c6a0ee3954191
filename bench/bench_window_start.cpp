// Start to first frame of a real window, against a bare SDL window in the same run.
//   bench_window_start            runs both kinds as child processes, several times each, on
//                                 the current display, and prints the ratio of the medians and
//                                 the peak resident size of each (targets: <= 1.5x, < 40 MiB)
//   bench_window_start bare       one bare SDL window: init, create, fill, present, exit
//   bench_window_start toolkit    one toolkit form shown and painted on the SDL backend, exit
// Each child prints the milliseconds from its start to its first presented frame.

#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"
#include "toolkit/TLabel.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kStart = Clock::now();

double ElapsedMs()
{
    return std::chrono::duration<double, std::milli>(Clock::now() - kStart).count();
}

int Bare()
{
    // The toolkit turns SDL's accelerated framebuffer off; the baseline does the same.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 800, 600, SDL_WINDOW_SHOWN);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface)
        return 1;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 125, 210, 164));
    SDL_UpdateWindowSurface(window);
    std::printf("%.3f\n", ElapsedMs());
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

int Toolkit()
{
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 800, 600);
    form->SetColor(0xA4D27D);
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetCaption("Pierwsza klatka");
    form->Show();
    Application->PaintForm(*form);
    std::printf("%.3f\n", ElapsedMs());
    delete form;
    return 0;
}

struct Sample {
    double ms = 0;
    long peakKb = 0;
};

bool RunChild(const char* self, const char* kind, Sample& sample)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], 1);
        close(pipeFds[0]);
        execl(self, self, kind, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    char text[64] = {};
    ssize_t got = read(pipeFds[0], text, sizeof text - 1);
    close(pipeFds[0]);
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    sample.ms = std::atof(text);
    sample.peakKb = usage.ru_maxrss;
    return true;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int Compare(const char* self)
{
    constexpr int kRuns = 7;
    std::vector<double> bare, toolkit;
    long barePeak = 0, toolkitPeak = 0;
    for (int i = 0; i < kRuns; ++i) {
        Sample b, t;
        if (!RunChild(self, "bare", b) || !RunChild(self, "toolkit", t)) {
            std::fprintf(stderr, "bench_window_start: a window could not be opened (is there a display?)\n");
            return 1;
        }
        bare.push_back(b.ms);
        toolkit.push_back(t.ms);
        barePeak = std::max(barePeak, b.peakKb);
        toolkitPeak = std::max(toolkitPeak, t.peakKb);
    }
    double ratio = Median(toolkit) / Median(bare);
    double toolkitMb = toolkitPeak / 1024.0;
    std::printf("start to first frame: toolkit %.1f ms, bare SDL %.1f ms, ratio %.2f (target <= 1.5: %s)\n",
        Median(toolkit), Median(bare), ratio, ratio <= 1.5 ? "met" : "MISSED");
    std::printf("peak resident size: toolkit %.1f MiB, bare SDL %.1f MiB (target < 40 MiB: %s)\n", toolkitMb,
        barePeak / 1024.0, toolkitMb < 40 ? "met" : "MISSED");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string kind = argc > 1 ? argv[1] : "";
    if (kind == "bare")
        return Bare();
    if (kind == "toolkit")
        return Toolkit();
    return Compare("/proc/self/exe");
}
