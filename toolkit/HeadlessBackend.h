#pragma once
// Toolkit-internal: code outside the toolkit asks the application for the Simulation
// (TApplication::UseHeadless, TApplication::Headless) and makes one with CreateSimulatedBackend.

#include "toolkit/Backend.h"
#include "toolkit/Simulation.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class TControl;
class TForm;

/// The backend for tests and scripted runs: a virtual clock that moves only when told to
/// (or when a loop waits for its next timer or scheduled action), a screen of a set size,
/// input injected by the caller and delivered at once, pictures written as PNG files, and
/// message boxes recorded and answered without being shown when an answer is at hand.
class HeadlessBackend : public Backend, public Simulation {
public:
    HeadlessBackend(int screenWidth = 1920, int screenHeight = 1080);
    ~HeadlessBackend() override;

    // VirtualClock
    void SetStartTime(TDateTime start) override { m_start = start; }
    void Advance(std::int64_t ms) override;
    bool RunUntil(const std::function<bool()>& condition, std::int64_t limitMs) override;
    void Schedule(std::int64_t delayMs, std::function<void()> action) override;
    void SetLoopLimitMs(std::int64_t ms) override { m_loopLimitMs = ms; }
    bool HasScheduled() const override { return !m_scheduled.empty(); }
    std::int64_t LoopLimitMs() const override { return m_loopLimitMs; }

    // InjectedInput
    void KeyDown(WORD key, TShiftState shift = {}) override;
    void KeyUp(WORD key, TShiftState shift = {}) override;
    void Char(char cp1250) override;
    void Press(WORD key, TShiftState shift = {}, char cp1250 = 0) override;
    void TypeText(std::string_view utf8) override;
    void MouseDown(int x, int y, TMouseButton button = mbLeft, TShiftState shift = {}) override;
    void MouseUp(int x, int y, TMouseButton button = mbLeft, TShiftState shift = {}) override;
    void MouseMove(int x, int y, TShiftState shift = {}) override;
    void MouseWheel(int x, int y, int notches, TShiftState shift = {}) override;
    void Click(int x, int y, TMouseButton button = mbLeft) override;
    void ClickControl(const TControl& control, TMouseButton button = mbLeft) override;
    void TouchDown(int x, int y, std::int64_t finger = 0) override;
    void TouchUp(int x, int y, std::int64_t finger = 0) override;
    void TapControl(const TControl& control) override;

    // SimulatedScreen
    void SetScreenSize(int width, int height) override { m_screen = TSize(width, height); }
    bool SaveFormPng(TForm& form, const std::string& path) override;
    bool SaveScreenPng(const std::string& path) override;
    AnsiString WindowTitle(const TForm& form) const override;
    TCursor CurrentCursor() const override { return m_cursor; }

    // Backend
    std::int64_t TickMs() override { return m_now; }
    TDateTime LocalNow() override;
    void Sleep(std::int64_t ms) override;
    TSize ScreenSize() override { return m_screen; }
    TPoint CursorPos() override { return m_cursorPos; }
    void SetCursor(TCursor cursor) override { m_cursor = cursor; }
    bool PumpEvents(EventSink& sink, bool wait, std::int64_t deadlineMs) override;
    void ShowWindow(TForm& form) override;
    void HideWindow(TForm&) override { }
    void DestroyWindow(TForm& form) override { m_titles.erase(&form); }
    bool PresentsFrames() const override { return false; }
    void Present(TForm&, const FramePixels&) override { }
    std::optional<int> InterceptMessageBox(
        const AnsiString& text, const AnsiString& caption, int flags) override
    {
        return Intercept(text, caption, flags);
    }
    void MessageBoxAnswered(const AnsiString& text, const AnsiString& caption, int flags, int answer) override
    {
        Answered(text, caption, flags, answer);
    }
    bool IsHeadless() const override { return true; }
    Simulation* GetSimulation() override { return this; }

private:
    struct Scheduled {
        std::int64_t due;
        std::uint64_t sequence;
        std::function<void()> action;
    };
    EventSink& Sink();
    bool RunNextScheduled(std::int64_t limit);

    std::int64_t m_now { 0 };
    TDateTime m_start;
    TSize m_screen;
    TPoint m_cursorPos;
    TCursor m_cursor { 0 };
    std::map<const TForm*, AnsiString> m_titles; ///< each window's title
    std::int64_t m_loopLimitMs { 24LL * 3600 * 1000 };
    std::vector<Scheduled> m_scheduled;
    std::uint64_t m_sequence { 0 };
};
