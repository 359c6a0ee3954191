/*
 * Puts script actions on the backend's virtual clock and carries each out when its time comes.
 * Schedule queues one callback per action, and the callback enters Run, which presses, types,
 * clicks, saves a picture or passes a dialog answer on. Snapshots are also noted in m_snapshotsDue
 * until Run reaches them; TrainingEnded turns those left over into problems, so it must not be
 * called while the training can still reach them.
 */
#include "host/ScriptPlayer.h"

#include "host/TerminalText.h"
#include "host/TrainingFigures.h"
#include "platform/OutputFile.h"
#include "toolkit/PolishKeys.h"
#include "toolkit/Simulation.h"
#include "toolkit/TForm.h"
#include "toolkit/TScreen.h"

#include <utility>

namespace {

TShiftState ShiftOf(const ScriptAction& action)
{
    TShiftState shift;
    if (action.Shift)
        shift << ssShift;
    if (action.Alt)
        shift << ssAlt;
    if (action.Ctrl)
        shift << ssCtrl;
    return shift;
}

} // namespace

ScriptPlayer::ScriptPlayer(Simulation& backend, const TForm* trainingForm, std::filesystem::path snapshotDir)
    : m_backend(backend)
    , m_trainingForm(trainingForm)
    , m_snapshotDir(std::move(snapshotDir))
{
}

// Queued callbacks hold the same flag and test it before they touch the player, so those that come
// later do nothing.
ScriptPlayer::~ScriptPlayer()
{
    *m_alive = false;
}

char ScriptPlayer::KeyChar(WORD key, bool shift, bool alt, bool ctrl)
{
    bool letter = key >= 'A' && key <= 'Z';
    // Alt and Ctrl together act as AltGr and must be tested before the line that refuses either
    // one alone.
    if (alt && ctrl)
        return letter ? AltGrLetter(key, shift) : 0;
    if (alt || ctrl)
        return 0;
    // 'A' is 65 and the lower-case letters lie 32 higher, so without Shift it gives 97, 'a'.
    if (letter)
        return static_cast<char>(shift ? key : key + ('a' - 'A'));
    switch (key) {
    case VK_RETURN:
        return '\r';
    case VK_ESCAPE:
        return '\x1b';
    case VK_BACK:
        return '\b';
    case VK_TAB:
        return '\t';
    case VK_NUMPAD0:
        return '0';
    case VK_MULTIPLY:
        return '*';
    case VK_ADD:
        return '+';
    case VK_SUBTRACT:
        return '-';
    case VK_OEM_COMMA:
        return shift ? '<' : ',';
    case VK_OEM_PERIOD:
        return shift ? '>' : '.';
    case VK_SPACE:
        return ' ';
    default:
        return 0;
    }
}

void ScriptPlayer::Schedule(const std::vector<ScriptAction>& actions)
{
    m_startMs = m_backend.TickMs();
    for (const ScriptAction& action : actions) {
        if (action.What == ScriptAction::Kind::Snapshot)
            m_snapshotsDue.push_back(action);
        // The action is copied into the callback, so the vector may go as soon as Schedule
        // returns.
        m_backend.Schedule(action.AtMs, [this, alive = m_alive, action] {
            if (*alive)
                Run(action);
        });
    }
}

void ScriptPlayer::TrainingEnded()
{
    // Counted from Schedule like the script's own times: a start at tick 1000 and an end at 5500
    // give 4.5.
    const double endedAt = static_cast<double>(m_backend.TickMs() - m_startMs) / 1000.0;
    for (const ScriptAction& snapshot : m_snapshotsDue)
        m_problems.push_back("script line " + std::to_string(snapshot.Line)
            + ": the training ended at second " + PlainNumber(endedAt, 1) + ", before the snapshot "
            + EchoText(snapshot.Text) + " (second "
            + PlainNumber(static_cast<double>(snapshot.AtMs) / 1000.0, 1) + ")");
    // A second call then reports nothing twice.
    m_snapshotsDue.clear();
}

void ScriptPlayer::Run(const ScriptAction& action)
{
    switch (action.What) {
    case ScriptAction::Kind::Key:
        m_backend.Press(
            action.Key, ShiftOf(action), KeyChar(action.Key, action.Shift, action.Alt, action.Ctrl));
        return;
    case ScriptAction::Kind::Text:
        m_backend.TypeText(action.Text);
        return;
    case ScriptAction::Kind::Click:
        m_backend.Click(action.X, action.Y, action.RightButton ? mbRight : mbLeft);
        return;
    case ScriptAction::Kind::Snapshot: {
        // Taken off before the write, so a failed write is reported once and not again by
        // TrainingEnded. A line holds one action, so its number is enough to find the entry.
        std::erase_if(m_snapshotsDue, [&action](const ScriptAction& due) { return due.Line == action.Line; });
        std::filesystem::path file = m_snapshotDir / action.Text;
        std::string reason;
        // Left to the system's cache: a scripted run takes many, and a lost one is taken again.
        auto write
            = [this](const std::filesystem::path& into) { return m_backend.SaveScreenPng(into.string()); };
        if (!WriteOutputFileWith(file, write, reason, OutputSync::Cached))
            m_problems.push_back("script line " + std::to_string(action.Line) + ": cannot write "
                + EchoText(file.string()) + ": " + reason);
        return;
    }
    case ScriptAction::Kind::Dialog:
        Answer(action.Answer);
        return;
    }
}

void ScriptPlayer::Answer(ScriptAction::DialogAnswer answer)
{
    int code = static_cast<int>(answer);
    TForm* active = Screen->ActiveForm();
    // The training form is left out even if it is modal: an answer meant for a box must not become
    // its result.
    if (active != nullptr && active != m_trainingForm && active->Modal()) {
        // Message box answers and modal results share their numbers.
        active->SetModalResult(code);
        return;
    }
    m_backend.QueueMessageBoxAnswer(code);
}
