#include "screen/Mainform.h"

// The automatic run mode (Ctrl+F11): the form answers its tasks itself through the
// on-screen keyboard, one step per tick of TimerTics, while TimerSec rests. For each empty
// cell it puts the highlight on the first key, moves it key by key until it shows the
// expected letter and chooses it, so the letter is typed through the ordinary press
// notifier. A filled task stays two seconds, is recorded and the next one is drawn.

#include "controlbar/Untcontrolpanel.h"
#include "module/log/Log.h"
#include "screen/AutoSteps.h"
#include "screen/Kbdpanel.h"
#include "toolkit/Keys.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TShape.h"
#include "toolkit/TTimer.h"

void TGapfillFormMain::StartAutoMode()
{
    TimerTics->SetInterval(AutoStartInterval);
    TimerTics->SetEnabled(true);
    AutoStep = AutoStepNextTask;
    AutoDoneShown = false;
    Context.Task.Stan = StateAutomatic;
    AutoUp = true;
    if (!KeyboardAidOn()) {
        // The mode types on the full keyboard; it stays on for the rest of this training.
        CProperties& settings = Context.Settings;
        settings.Litery = true;
        settings.Samogloski = false;
        settings.Rozsypanka = false;
        if (Keyboard != nullptr)
            FreeKeyboard();
        // The resize abandons the task on the screen and the layout makes the keyboard and
        // empties the screen; the first tick records the abandoned task and draws the next.
        FormResize(this);
        LayoutScreen();
    }
    // TimerSec rests while the mode runs. Left running, a tick of it before the mode's first
    // one would draw a task of its own from the start state the resize left.
    TimerSec->SetEnabled(false);
}

bool TGapfillFormMain::AutoModeRunning() const
{
    return TimerTics->Enabled();
}

void TGapfillFormMain::StopAutoModeAtNextTick()
{
    AutoStep = AutoStepStop;
}

void TGapfillFormMain::StopAutoMode()
{
    // Every click calls this, running mode or not: only a running mode has a screen to give back.
    const bool running = AutoModeRunning();
    TimerTics->SetEnabled(false);
    TimerSec->SetEnabled(true);
    // Stopped before its first tick, the mode leaves the task on the screen as it was,
    // to be answered; TimerSec would wait in the mode's own state for ever.
    if (Context.Task.Stan == StateAutomatic)
        Context.Task.Stan = StateAnswering;
    if (running && AutoDoneShown)
        HideAutoTaskDone();
}

void TGapfillFormMain::HideAutoTaskDone()
{
    // Stopped while the finished task was on show: the task goes back to being answered,
    // with its bar and cursor as the patient left them, or it could never be handed in.
    AutoDoneShown = false;
    // As a new task starts: the status gone, TAK and NIE back, the clock only with a limit.
    Bar->ShowStatus(ControlPanel::StatusNone);
    Bar->RestoreControls(true);
    Bar->SetButtonVisible(false, "PGotowe");
    if (Context.Settings.CzasReakcji == CProperties::NoLimit)
        Bar->HideClock();
    HideMarks();
    // The focus goes back to the cells, so the click that stopped the mode types nothing.
    FocusKeyboard(false);
    ShowCursor();
    if (Keyboard != nullptr)
        ColorCursorFrame(false);
}

void TGapfillFormMain::TimerTicsTimer(TObject*)
{
    // A tick that comes after the form closed has no bar to show anything on.
    if (!InTraining()) {
        TimerTics->SetEnabled(false);
        return;
    }
    Bar->SetClockFraction(1.0f - AutoPhase);
    const AutoSwing swing = SwingClock({ AutoPhase, AutoUp });
    AutoPhase = swing.Phase;
    AutoUp = swing.Up;
    switch (AutoStep) {
    case AutoStepStop:
        StopAutoMode();
        return;
    case AutoStepNextTask:
        AutoNextTask();
        return;
    case AutoStepTakeLetter:
        AutoTakeLetter();
        return;
    case AutoStepEnterKeyboard:
        AutoEnterKeyboard();
        return;
    case AutoStepCompare:
        AutoCompare();
        return;
    case AutoStepChoose:
        AutoChoose();
        return;
    case AutoStepKeyRight:
        AutoKeyRight();
        return;
    case AutoStepRowDown:
        AutoRowDown();
        return;
    default:
        return;
    }
}

void TGapfillFormMain::AutoNextTask()
{
    AutoStep = AutoStepTakeLetter;
    AutoDoneShown = false;
    const CProperties& settings = Context.Settings;
    TimerTics->SetInterval(AutoTypingInterval(settings.Litery, settings.Rozsypanka));
    // The task on the screen is recorded as it stands: no check ran, so as not correct.
    TimerSec->SetEnabled(true);
    FinishTask();
    // With no task left the end screen runs on TimerSec and the mode ends; otherwise
    // TimerSec rests again while the mode types.
    const bool end = Context.Task.Stan == StateEnd;
    TimerSec->SetEnabled(end);
    if (end)
        TimerTics->SetEnabled(false);

    if (settings.Poziom != AutoLevel)
        AutoTasksInLevel = 0;
    AutoLevel = settings.Poziom;
    AutoInfo(4, settings.Poziom + 1);
    AutoInfo(5, ++AutoTaskTotal);
    AutoInfo(6, ++AutoTasksInLevel);
    AutoInfo(7, AutoLevel + 1);
}

void TGapfillFormMain::AutoTakeLetter()
{
    // A task with nothing left to type (every letter given) is done as it is.
    if (IsComplete()) {
        ShowAutoTaskDone();
        return;
    }
    AutoStep = AutoStepEnterKeyboard;
    const CSterowanie& cursor = Context.Steering;
    AutoLetter = LowerCase(Context.Task.GetLitera(cursor.Kolumna, cursor.Wiersz));
    Bar->SetInfoText(2, AutoLetter);
    AutoRowDone = false;
    AutoComparisons = 0;
    // AutoKey keeps the key of the previous letter.
}

void TGapfillFormMain::AutoEnterKeyboard()
{
    AutoStep = AutoStepCompare;
    if (!Context.Settings.Klawiatura) {
        // Keys do not steer the keyboard: the mode could never type, so it stops.
        StopAutoModeAtNextTick();
        return;
    }
    if (!PoolEmpty && Keyboard != nullptr)
        Context.Task.NawigacjaPanelu = true;
    if (!AutoSteersKeyboard()) {
        // No keyboard (its making failed) or nothing left on it to choose.
        StopAutoModeAtNextTick();
        return;
    }
    Keyboard->Activate();
    Keyboard->ResetHighlight();
}

void TGapfillFormMain::AutoCompare()
{
    if (Keyboard == nullptr) {
        StopAutoModeAtNextTick();
        return;
    }
    if (++AutoComparisons > AutoMaxComparisons) {
        LogWrite(GapfillLogName,
            Utf8ToCp1250("Tryb automatyczny zatrzymany: brak klawisza dla litery \"") + AutoLetter + "\"");
        StopAutoModeAtNextTick();
        return;
    }
    const CProperties& settings = Context.Settings;
    const AutoComparison result = CompareAutoKey(LowerCase(Keyboard->CurrentLetter()), AutoLetter, AutoKey,
        AutoRowDone, settings.Litery, settings.Rozsypanka);
    AutoStep = result.Next;
    AutoKey = result.Key;
    AutoRowDone = result.RowDone;
    if (result.ResetHighlight)
        Keyboard->ResetHighlight();
}

void TGapfillFormMain::AutoChoose()
{
    AutoStep = AutoStepTakeLetter;
    // The keyboard raises its press notifier; BPressNotifierClick types the key's letter
    // into the cursor cell, moves the cursor on and takes the keyboard's focus away.
    if (AutoSteersKeyboard())
        Keyboard->KeyDown(VK_INSERT, AutoShift);
    AutoInfo(3, ++AutoKeystrokes);
    if (IsComplete())
        ShowAutoTaskDone();
}

void TGapfillFormMain::AutoKeyRight()
{
    AutoStep = AutoStepCompare;
    if (!AutoSteersKeyboard())
        return;
    Keyboard->KeyDown(VK_RIGHT, AutoShift);
    // Activate re-arms the keyboard, which takes a held key only once.
    Keyboard->Activate();
}

void TGapfillFormMain::AutoRowDown()
{
    AutoStep = AutoStepCompare;
    if (!AutoSteersKeyboard())
        return;
    Keyboard->ResetHighlight();
    Keyboard->KeyDown(VK_DOWN, AutoShift);
    Keyboard->Activate();
}

void TGapfillFormMain::ShowAutoTaskDone()
{
    AutoStep = AutoStepNextTask;
    AutoDoneShown = true;
    TimerTics->SetInterval(AutoShowDoneInterval);
    AutoPhase = 0.0f;
    if (CurFrame != nullptr)
        CurFrame->Hide();
    if (Context.Settings.InformacjaWzrokowa) {
        Bar->ShowStatus(ControlPanel::StatusDoneRight);
    } else {
        for (const char* button : { "PGotowe", "PTak", "PNie" })
            Bar->SetButtonVisible(false, button);
    }
    for (int r = 0; r < RowsInUse(); ++r)
        MarkGap(r, false);
}

bool TGapfillFormMain::AutoSteersKeyboard() const
{
    return Context.Task.NawigacjaPanelu && Keyboard != nullptr;
}

void TGapfillFormMain::AutoInfo(int row, std::int32_t value)
{
    Bar->SetInfoText(row, IntToStr(value));
}

bool TGapfillFormMain::IsComplete() const
{
    for (int r = 0; r < RowsInUse(); ++r) {
        for (int c = 0; c < CellsInUse(r); ++c) {
            const TLabel* cell = EtykietyLiter[r][c];
            if (cell == nullptr || cell->Caption().size() != Context.Task.GetLitera(c, r).size())
                return false;
        }
    }
    return true;
}
