#pragma once

#include "host/ScriptAction.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class Simulation;
class TForm;

/// Plays a script on the headless backend: every action is scheduled on the virtual clock
/// at its second counted from the moment Schedule is called.
///
/// A `dialog` action answers the message box showing at that moment; when none shows, the
/// answer waits for the next one, which then is answered without being shown.
class ScriptPlayer {
public:
    /// trainingForm is the form the training runs in (not a message box); snapshots go into
    /// snapshotDir. Both must outlive the playing.
    ScriptPlayer(Simulation& backend, const TForm* trainingForm, std::filesystem::path snapshotDir);
    /// Actions still scheduled then do nothing when their time comes.
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    /// Schedules every action at its time, counted from now on the backend's clock.
    void Schedule(const std::vector<ScriptAction>& actions);

    /// Called when the training has ended: every snapshot whose time had not come yet is a
    /// problem, as the picture a script names must be there after the run.
    void TrainingEnded();

    /// What went wrong while playing (a snapshot that could not be written, and why; one
    /// the training ended before), in order, ready for the terminal.
    const std::vector<std::string>& Problems() const { return m_problems; }

    /// The CP1250 character a Polish keyboard delivers for the key with these modifiers,
    /// or 0 when the key gives none. Right Alt (Ctrl+Alt) makes the Polish letters.
    static char KeyChar(WORD key, bool shift, bool alt, bool ctrl);

private:
    void Run(const ScriptAction& action);
    void Answer(ScriptAction::DialogAnswer answer);

    Simulation& m_backend;
    const TForm* m_trainingForm;
    std::filesystem::path m_snapshotDir;
    std::vector<std::string> m_problems;
    /// The clock's tick when Schedule was called.
    std::int64_t m_startMs { 0 };
    /// The snapshots scheduled and not taken yet.
    std::vector<ScriptAction> m_snapshotsDue;
    /// Shared with the scheduled actions, which outlive the player in the backend's queue.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
