// Real windows against bare SDL ones, each kind in child processes on the current display
// (scripts/bench gives it a virtual one with a window manager), several times each:
//   bench_window_start            runs every pair below and prints the ratios of the medians
//                                 and the peak resident sizes
//   start to first frame          a toolkit form (toolkit) and the host's main window with the
//                                 module (host) against a bare SDL window (bare): init, create,
//                                 fill, present (targets: toolkit <= 1.5x, < 40 MiB)
//   click to the training         in the shown host window a click on "Rozpocznij trening"
//                                 until the training's first frame is on the screen (training),
//                                 against a bare SDL window going full screen from a shown one
//                                 until its frame is on the screen (barefull) (target <= 1.5x)
//   key to present                on the training's first task a typed letter (or Backspace)
//                                 until the changed screen is presented (keypress), against a
//                                 bare SDL present of the whole screen (barepresent) (target
//                                 <= 1.3x); the fastest of many presses counts in each
// Each child prints the milliseconds it measured. A frame is on the screen once the window
// was exposed (before that the X server drops it): the bare windows present when created and
// again when exposed, as a careful program does, and stop the clock there.

#include "host/HostMainForm.h"
#include "host/HostOptions.h"
#include "host/ModuleLibrary.h"
#include "host/PatientSession.h"
#include "platform/Paths.h"
#include "testsupport/TempAppData.h"
#include "toolkit/Backend.h"
#include "toolkit/EventSink.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TForm.h"
#include "toolkit/TLabel.h"
#include "toolkit/TScreen.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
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

/// Waits (two seconds at most) until SDL says the window is exposed.
bool WaitExposed(SDL_Window* window)
{
    Uint32 const id = SDL_GetWindowID(window);
    Uint64 const giveUp = SDL_GetTicks64() + 2000;
    SDL_Event event;
    while (SDL_GetTicks64() < giveUp) {
        if (SDL_WaitEventTimeout(&event, 50) && event.type == SDL_WINDOWEVENT && event.window.windowID == id
            && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            return true;
    }
    return false;
}

/// Fills the window with one colour and presents it.
bool Fill(SDL_Window* window)
{
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface)
        return false;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 125, 210, 164));
    return SDL_UpdateWindowSurface(window) == 0;
}

/// A window presented when it is made and again once it is exposed, so its frame is on the
/// screen; false when it could not be made.
bool ShowBare(SDL_Window* window)
{
    if (!Fill(window))
        return false;
    WaitExposed(window);
    return Fill(window);
}

bool InitBare()
{
    // The toolkit turns SDL's accelerated framebuffer off; the baselines do the same.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

int Bare()
{
    if (!InitBare() || !ShowBare(SDL_CreateWindow("bare", 0, 0, 800, 600, SDL_WINDOW_SHOWN)))
        return 1;
    std::printf("%.3f\n", ElapsedMs());
    return 0;
}

/// From a shown window to a full-screen one whose frame is on the screen.
int BareFullScreen()
{
    if (!InitBare()
        || !ShowBare(SDL_CreateWindow(
            "bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1100, 700, SDL_WINDOW_SHOWN)))
        return 1;
    double const start = ElapsedMs();
    if (!ShowBare(SDL_CreateWindow("bare full screen", 0, 0, 800, 600, SDL_WINDOW_FULLSCREEN_DESKTOP)))
        return 1;
    std::printf("%.3f\n", ElapsedMs() - start);
    return 0;
}

constexpr int kPresses = 200;

/// One whole frame of the screen's size copied into a full-screen window and put on the
/// screen, as the toolkit presented every change before; the fastest of many.
int BarePresent()
{
    SDL_Window* window = nullptr;
    if (!InitBare() || !ShowBare(window = SDL_CreateWindow("bare", 0, 0, 800, 600, SDL_WINDOW_FULLSCREEN_DESKTOP)))
        return 1;
    SDL_Surface* target = SDL_GetWindowSurface(window);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, SDL_PIXELFORMAT_RGB888);
    if (!frame)
        return 1;
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < kPresses; ++i) {
        SDL_FillRect(frame, nullptr, SDL_MapRGB(frame->format, 125, 210, Uint8(i)));
        double const start = ElapsedMs();
        SDL_BlitSurface(frame, nullptr, target, nullptr);
        SDL_UpdateWindowSurface(window);
        best = std::min(best, ElapsedMs() - start);
    }
    std::printf("%.3f\n", best);
    return 0;
}

/// The SDL backend, watched: it says when a form's frame reaches the screen (a present after
/// the window was exposed), and can hand input to the application at its next look for input.
class WatchedBackend final : public Backend, public EventSink {
public:
    explicit WatchedBackend(std::unique_ptr<Backend> inner)
        : m_inner(std::move(inner))
    {
    }

    std::function<void(TForm&)> OnOnScreen;
    std::function<void(EventSink&)> Inject;

    std::int64_t TickMs() override { return m_inner->TickMs(); }
    TDateTime LocalNow() override { return m_inner->LocalNow(); }
    void Sleep(std::int64_t ms) override { m_inner->Sleep(ms); }
    TSize ScreenSize() override { return m_inner->ScreenSize(); }
    double DesktopScale() override { return m_inner->DesktopScale(); }
    TPoint CursorPos() override { return m_inner->CursorPos(); }
    void SetCursor(TCursor cursor) override { m_inner->SetCursor(cursor); }
    bool PumpEvents(EventSink& sink, bool wait, std::int64_t deadlineMs) override
    {
        m_sink = &sink;
        if (Inject) {
            auto inject = std::move(Inject);
            Inject = nullptr;
            inject(sink);
        }
        return m_inner->PumpEvents(*this, wait, deadlineMs);
    }
    void ShowWindow(TForm& form) override { m_inner->ShowWindow(form); }
    void HideWindow(TForm& form) override { m_inner->HideWindow(form); }
    void DestroyWindow(TForm& form) override { m_inner->DestroyWindow(form); }
    bool PresentsFrames() const override { return true; }
    void Present(TForm& form, const FramePixels& frame) override
    {
        m_inner->Present(form, frame);
        if (m_exposed == &form && OnOnScreen)
            OnOnScreen(form);
    }
    bool IsHeadless() const override { return false; }

    void KeyDown(WORD key, TShiftState shift) override { m_sink->KeyDown(key, shift); }
    void KeyUp(WORD key, TShiftState shift) override { m_sink->KeyUp(key, shift); }
    void KeyChar(char character) override { m_sink->KeyChar(character); }
    void MouseDown(TForm* form, TPoint screen, TMouseButton button, TShiftState shift) override
    {
        m_sink->MouseDown(form, screen, button, shift);
    }
    void MouseUp(TForm* form, TPoint screen, TMouseButton button, TShiftState shift) override
    {
        m_sink->MouseUp(form, screen, button, shift);
    }
    void MouseMove(TForm* form, TPoint screen, TShiftState shift) override { m_sink->MouseMove(form, screen, shift); }
    void FingerDown(TForm* form, TPoint screen, std::int64_t finger) override
    {
        m_sink->FingerDown(form, screen, finger);
    }
    void FingerMove(TForm* form, TPoint screen, std::int64_t finger) override
    {
        m_sink->FingerMove(form, screen, finger);
    }
    void FingerUp(TForm* form, TPoint screen, std::int64_t finger) override { m_sink->FingerUp(form, screen, finger); }
    void CloseRequested(TForm& form) override { m_sink->CloseRequested(form); }
    void Exposed(TForm& form) override
    {
        m_exposed = &form;
        m_sink->Exposed(form);
    }

private:
    std::unique_ptr<Backend> m_inner;
    EventSink* m_sink = nullptr;
    TForm* m_exposed = nullptr; ///< the form whose window was exposed last
};

WatchedBackend& UseWatchedSdl()
{
    auto watched = std::make_unique<WatchedBackend>(CreateSdlBackend());
    WatchedBackend& backend = *watched;
    Application->SetBackend(std::move(watched));
    return backend;
}

/// Prints ms and ends the process at once (what is left to tear down is no part of it).
[[noreturn]] void Report(double ms)
{
    std::printf("%.3f\n", ms);
    std::fflush(stdout);
    std::_Exit(0);
}

int Toolkit()
{
    WatchedBackend& backend = UseWatchedSdl();
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 800, 600);
    form->SetColor(0xA4D27D);
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetCaption("Pierwsza klatka");
    backend.OnOnScreen = [](TForm&) { Report(ElapsedMs()); };
    form->Show();
    Application->RunLoopUntil([] { return false; }, "first frame");
    return 1;
}

/// The host's main window with the module, opened as kolaris opens it, on the watched SDL
/// backend; the stores and the module's log in a folder of their own.
class HostWindow {
public:
    HostWindow()
    {
        SetHostProgramFolder({}); // the module and its archive beside this program
        backend = &UseWatchedSdl();
        m_module = std::make_unique<ModuleLibrary>((HostProgramFolder() / "kol_Gapfill.so").string());
        m_patient = std::make_unique<PatientSession>(
            PatientSession::DefaultFile(), "Gapfill", PatientSession::DefaultOutboxes());
        m_patient->Select("");
        Application->CreateForm(window);
        TSize const screen = window->ScreenExtent();
        window->SetClientWidth(std::min(window->ClientWidth(), screen.cx * 9 / 10));
        window->SetClientHeight(std::min(window->ClientHeight(), screen.cy * 9 / 10));
        window->Attach(*m_module, HostOptions {}, *m_patient);
    }

    /// Clicks "Rozpocznij trening" at the next look for input.
    void ClickTraining()
    {
        TButton* button = window->TrainingButton;
        TPoint const centre = button->ClientToScreen(TPoint(button->Width() / 2, button->Height() / 2));
        backend->Inject = [this, centre](EventSink& sink) {
            sink.MouseDown(window, centre, mbLeft, TShiftState());
            sink.MouseUp(window, centre, mbLeft, TShiftState());
        };
    }

    WatchedBackend* backend = nullptr;
    THostMainForm* window = nullptr;

private:
    TempAppData m_folders { "bench_window_start" };
    std::unique_ptr<ModuleLibrary> m_module;
    std::unique_ptr<PatientSession> m_patient;
};

int Host()
{
    HostWindow host;
    host.backend->OnOnScreen = [](TForm&) { Report(ElapsedMs()); };
    host.window->Show();
    Application->Run();
    return 1;
}

int Training()
{
    HostWindow host;
    double clicked = 0;
    host.backend->OnOnScreen = [&](TForm& form) {
        if (&form != host.window) {
            Report(ElapsedMs() - clicked);
        } else if (clicked == 0) {
            clicked = ElapsedMs();
            host.ClickTraining();
        }
    };
    host.window->Show();
    Application->Run();
    return 1;
}

/// The fastest of kPresses presses of a letter key, each until the screen is presented
/// again; each press is taken back by Backspace (not measured), so every one finds the same
/// open cell.
double FastestPress(EventSink& application)
{
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < kPresses; ++i) {
        double const start = ElapsedMs();
        application.KeyDown(WORD('A'), TShiftState());
        application.KeyChar('a');
        application.KeyUp(WORD('A'), TShiftState());
        Application->ProcessMessages();
        best = std::min(best, ElapsedMs() - start);
        application.KeyDown(VK_BACK, TShiftState());
        application.KeyUp(VK_BACK, TShiftState());
        Application->ProcessMessages();
    }
    return best;
}

int Keypress()
{
    HostWindow host;
    bool started = false;
    host.backend->OnOnScreen = [&](TForm& form) {
        if (&form != host.window) {
            host.backend->OnOnScreen = nullptr;
            // The start instruction shows for about six seconds, then the first task.
            Application->RunUntilTick(Application->TickMs() + 7000);
            Report(FastestPress(*Application));
        } else if (!started) {
            started = true;
            host.ClickTraining();
        }
    };
    host.window->Show();
    Application->Run();
    return 1;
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

/// The median of runs children of kind; false when one fails. peakKb: the largest peak.
bool MedianOf(const char* self, const char* kind, int runs, double& median, long& peakKb)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        Sample sample;
        if (!RunChild(self, kind, sample)) {
            std::fprintf(stderr, "bench_window_start: '%s' failed (is there a display?)\n", kind);
            return false;
        }
        times.push_back(sample.ms);
        peakKb = std::max(peakKb, sample.peakKb);
    }
    median = Median(times);
    return true;
}

/// Prints measured against baseline (and the target when there is one); false when missed.
bool PrintRatio(const char* what, const char* measured, double ms, const char* baseline, double baseMs, double target)
{
    double const ratio = ms / baseMs;
    std::printf("%s: %s %.2f ms, %s %.2f ms, ratio %.2f", what, measured, ms, baseline, baseMs, ratio);
    if (target > 0)
        std::printf(" (target <= %.1f: %s)", target, ratio <= target ? "met" : "MISSED");
    std::printf("\n");
    return target <= 0 || ratio <= target;
}

int Compare(const char* self)
{
    constexpr int kRuns = 7;
    double bare = 0, toolkit = 0, host = 0, bareFull = 0, training = 0, barePresent = 0, keypress = 0;
    long barePeak = 0, toolkitPeak = 0, hostPeak = 0, unused = 0;
    if (!MedianOf(self, "bare", kRuns, bare, barePeak) || !MedianOf(self, "toolkit", kRuns, toolkit, toolkitPeak)
        || !MedianOf(self, "host", kRuns, host, hostPeak) || !MedianOf(self, "barefull", kRuns, bareFull, unused)
        || !MedianOf(self, "training", kRuns, training, unused)
        || !MedianOf(self, "barepresent", 3, barePresent, unused) || !MedianOf(self, "keypress", 3, keypress, unused))
        return 1;
    bool met = PrintRatio("start to first frame", "toolkit", toolkit, "bare SDL", bare, 1.5);
    PrintRatio("start to first frame", "host window", host, "bare SDL", bare, 0);
    double const toolkitMb = toolkitPeak / 1024.0;
    std::printf("peak resident size: toolkit %.1f MiB, host window %.1f MiB, bare SDL %.1f MiB (toolkit target < 40 "
                "MiB: %s)\n",
        toolkitMb, hostPeak / 1024.0, barePeak / 1024.0, toolkitMb < 40 ? "met" : "MISSED");
    met = PrintRatio("click to the training's first frame", "host", training, "bare SDL going full screen",
              bareFull, 1.5)
        && met;
    met = PrintRatio("key to present", "training", keypress, "bare SDL present of the screen", barePresent, 1.3)
        && met;
    return met ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    std::string kind = argc > 1 ? argv[1] : "";
    if (kind == "bare")
        return Bare();
    if (kind == "toolkit")
        return Toolkit();
    if (kind == "host")
        return Host();
    if (kind == "barefull")
        return BareFullScreen();
    if (kind == "training")
        return Training();
    if (kind == "barepresent")
        return BarePresent();
    if (kind == "keypress")
        return Keypress();
    return Compare("/proc/self/exe");
}
