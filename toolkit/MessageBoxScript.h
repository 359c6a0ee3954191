#pragma once

#include "toolkit/Types.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

/// One message box asked for.
struct MessageBoxCall {
    AnsiString text;
    AnsiString caption;
    int flags { 0 };
};

/// Message boxes recorded and answered without being shown when an answer is at hand (a
/// queued one first, else AnswerMessageBox); the others are shown as modal forms, which
/// scheduled input can drive.
class MessageBoxScript {
public:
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

    /// Records the box and gives its answer, or nothing to show it.
    std::optional<int> Intercept(const AnsiString& text, const AnsiString& caption, int flags);
    /// Tells OnMessageBoxAnswered.
    void Answered(const AnsiString& text, const AnsiString& caption, int flags, int answer);

private:
    std::vector<MessageBoxCall> m_boxes;
    std::deque<int> m_answers;
};
