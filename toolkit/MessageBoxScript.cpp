/*
 * Keeps a log of requested message boxes and finds each an answer, from the queue first and then
 * from the callback.
 */
#include "toolkit/MessageBoxScript.h"

std::optional<int> MessageBoxScript::Intercept(const AnsiString& text, const AnsiString& caption, int flags)
{
    m_boxes.push_back({ text, caption, flags });
    // A queued 0 is returned as an answer; only the callback's 0 means that the box is shown.
    if (!m_answers.empty()) {
        int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    if (AnswerMessageBox) {
        int answer = AnswerMessageBox(m_boxes.back());
        if (answer != 0)
            return answer;
    }
    return std::nullopt;
}

void MessageBoxScript::Answered(const AnsiString& text, const AnsiString& caption, int flags, int answer)
{
    if (OnMessageBoxAnswered)
        OnMessageBoxAnswered({ text, caption, flags }, answer);
}
