#pragma once

#include "toolkit/Backend.h"
#include "toolkit/Keys.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TControl;
class TForm;

/// The backend for tests and scripted runs: a virtual clock that moves only when told to
/// (or when a loop waits for its next timer or scheduled action), a screen of a set size,
/// input injected by the caller and delivered at once, pictures written as PNG files, and
/// message boxes recorded and answered without being shown when an answer is at hand.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(int screenWidth = 1920, int screenHeight = 1080);
    ~HeadlessBackend() override;

    // Clock
    /// The local date-time at virtual tick 0. Default 2026-01-05 09:00:00.
    void SetStartTime(TDateTime start) { m_start = start; }
    /// Lets ms pass, firing timers and scheduled actions in time order as they fall due.
    void Advance(std::int64_t ms);
    /// Steps from one timer or scheduled action to the next until condition() holds (true)
    /// or limitMs have passed (false). Raises EIdleLoop when nothing is left to step to.
    bool RunUntil(const std::function<bool()>& condition, std::int64_t limitMs);
    /// Runs action when the clock reaches now + delayMs (in any loop, modal ones too).
    void Schedule(std::int64_t delayMs, std::function<void()> action);
    /// How long a loop may go on without its end in virtual time before it raises EIdleLoop.
    void SetLoopLimitMs(std::int64_t ms) { m_loopLimitMs = ms; }
    /// Whether a scheduled action is still waiting.
    bool HasScheduled() const { return !m_scheduled.empty(); }
    std::int64_t LoopLimitMs() const { return m_loopLimitMs; }

    void SetScreenSize(int width, int height) { m_screen = TSize(width, height); }

    // Keyboard: each call delivers its events at once.
    void KeyDown(WORD key, TShiftState shift = {});
    void KeyUp(WORD key, TShiftState shift = {});
    void Char(char cp1250);
    /// Down, the character when not 0, up.
    void Press(WORD key, TShiftState shift = {}, char cp1250 = 0);
    /// Types UTF-8 text as a Polish keyboard would: letters and digits on their keys (Shift
    /// for capitals), Polish letters as AltGr (Ctrl+Alt) + the base letter, space, and a
    /// few punctuation keys. Characters without a key arrive as characters only.
    void TypeText(std::string_view utf8);

    // Mouse, in screen coordinates.
    void MouseDown(int x, int y, TMouseButton button = mbLeft, TShiftState shift = {});
    void MouseUp(int x, int y, TMouseButton button = mbLeft, TShiftState shift = {});
    void MouseMove(int x, int y, TShiftState shift = {});
    void Click(int x, int y, TMouseButton button = mbLeft);
    /// Clicks the centre of a showing control.
    void ClickControl(const TControl& control, TMouseButton button = mbLeft);

    // Pictures
    /// Paints the form and writes its client area; false when the file cannot be written.
    bool SaveFormPng(TForm& form, const std::string& path);
    /// Paints every showing form onto the screen (desktop colour behind) and writes it.
    bool SaveScreenPng(const std::string& path);

    // Message boxes
    struct MessageBoxCall {
        AnsiString text;
        AnsiString caption;
        int flags { 0 };
    };
    /// Every message box asked for, in order.
    const std::vector<MessageBoxCall>& MessageBoxes() const { return m_boxes; }
    void ClearMessageBoxes() { m_boxes.clear(); }
    /// The next box gets this answer without being shown (answers are used first-in first-out).
    void QueueMessageBoxAnswer(int answer) { m_answers.push_back(answer); }
    /// Asked when no answer is queued; return 0 to show the box as a modal form instead.
    std::function<int(const MessageBoxCall& call)> AnswerMessageBox;
    /// Told of every box once it has its answer (queued, from AnswerMessageBox, or a button
    /// of the shown box).
    std::function<void(const MessageBoxCall& call, int answer)> OnMessageBoxAnswered;

    // Backend
    std::int64_t TickMs() override { return m_now; }
    TDateTime LocalNow() override;
    void Sleep(std::int64_t ms) override;
    TSize ScreenSize() override { return m_screen; }
    TPoint CursorPos() override { return m_cursorPos; }
    void SetCursor(TCursor cursor) override { m_cursor = cursor; }
    TCursor CurrentCursor() const { return m_cursor; }
    bool PumpEvents(EventSink& sink, bool wait, std::int64_t deadlineMs) override;
    void ShowWindow(TForm&) override { }
    void HideWindow(TForm&) override { }
    void DestroyWindow(TForm&) override { }
    bool PresentsFrames() const override { return false; }
    void Present(TForm&, const FramePixels&) override { }
    std::optional<int> InterceptMessageBox(
        const AnsiString& text, const AnsiString& caption, int flags) override;
    void MessageBoxAnswered(
        const AnsiString& text, const AnsiString& caption, int flags, int answer) override;
    bool IsHeadless() const override { return true; }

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
    std::int64_t m_loopLimitMs { 24LL * 3600 * 1000 };
    std::vector<Scheduled> m_scheduled;
    std::uint64_t m_sequence { 0 };
    std::vector<MessageBoxCall> m_boxes;
    std::deque<int> m_answers;
};
