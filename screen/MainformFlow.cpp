// The training's state machine: TimerSec advances it once a second, one short function per
// state; TimerOpoznienie runs the clock animation when the reaction time runs out. Also the
// keys that steer the training as a whole (Esc, Pause, numpad + and *), and the hand-over
// of the results when the form closes. The clocks and the bar's counters are in
// MainformClock.cpp.
//
// A state whose countdown starts at k lasts k + 1 ticks: every tick first lowers the
// countdown and acts once it has fallen below 0. The pace (Tempo 1, 2 or 3) divides most
// countdowns, so the fast paces move on sooner.
#include "screen/Mainform.h"

#include "controlbar/Infopanel.h"
#include "controlbar/Untcontrolpanel.h"
#include "model/Mytime.h"
#include "module/context/ClosingLine.h"
#include "module/context/SendResults.h"
#include "module/log/Log.h"
#include "screen/FeedbackTexts.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TTimer.h"

#include <algorithm>

namespace {

/// The settings' minutes that mean "no limit" (23:00:00).
constexpr int kNoLimit = 1380;

/// Clock steps of the time-out animation, and their period.
constexpr int kAnimationSteps = 50;
constexpr int kAnimationIntervalMs = 15;
/// The period TimerOpoznienie rests at between animations.
constexpr int kIdleIntervalMs = 150;

/// The ticks of these states are not the task's working time: pauses, checking delays and
/// result displays are left out of the task clock.
bool ExcludesTime(std::int32_t state)
{
    switch (state) {
    case StatePaused:
    case StateRowsMarked:
    case StateLettersMarked:
    case StateAwaitingCheck:
    case StateCorrectAnswer:
    case StateEnd:
    case StateLevelChange:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---- the one-second tick ---------------------------------------------------------------------

void TGapfillFormMain::TimerSecTimer(TObject*)
{
    // Between trainings there is nothing to drive: a tick that comes after the form has
    // closed (or before it shows) leaves everything as it is.
    if (!InTraining())
        return;
    CAktualneCw& task = Context.Task;
    if (ExcludesTime(task.Stan))
        task.CzasDodatkowy += SekundyNaCzas(1);
    switch (task.Stan) {
    case StateAnswering:
        return TickAnswering();
    case StatePaused:
        return TickPaused();
    case StateRowsMarked:
    case StateLettersMarked:
        return TickResultShown();
    case StateBetweenTasks:
        return TickBetweenTasks();
    case StateAwaitingCheck:
        return TickWaitingToCheck();
    case StateCorrectAnswer:
        return TickCorrectAnswerShown();
    case StateTimeUp:
        return TickTimeOut();
    case StateEnd:
        return TickEndShown();
    case StateCorrection:
        return TickCorrectionPrompt();
    case StateStart:
        return TickStart();
    case StateTrainingTimeUp:
        return TickTrainingTimeOver();
    case StateLevelChange:
        return TickLevelAnnouncement();
    default:
        // 11, 13, 14 and the automatic run mode (20): nothing.
        return;
    }
}

bool TGapfillFormMain::InTraining() const
{
    return Visible() && Bar != nullptr;
}

void TGapfillFormMain::TickAnswering()
{
    const TDateTime now = Now();
    const CProperties& settings = Context.Settings;
    CAktualneCw& task = Context.Task;
    // Past the training time the task still runs to its end; the next message between
    // tasks ends the training.
    if (TrainingTimeOver(now)) {
        if (settings.CzasTreningu == kNoLimit)
            return;
        RefreshStatus();
        return;
    }
    const TDateTime worked = TaskWorkingTime(now);
    const bool timeUp = OverLimit(worked, MinutesToTime(settings.CzasReakcji));
    if (timeUp && settings.CzasReakcji == kNoLimit)
        return;
    Bar->SetClockFraction(ReactionTimeLeft(worked));
    if (timeUp) {
        task.KoniecCzasu = 1;
        StartTimeout();
        return;
    }
    RefreshStatus();
}

void TGapfillFormMain::TickPaused()
{
    // The excluded second is already counted; the training clock leaves out pauses too.
    Context.PauseTotal += SekundyNaCzas(1);
}

void TGapfillFormMain::TickResultShown()
{
    CAktualneCw& task = Context.Task;
    if (--task.Odliczanie >= 0)
        return;
    const bool byLetters = task.Stan == StateLettersMarked;
    if (byLetters)
        HideMarks();
    if (task.Poprawna) {
        ShowMessageScreen("", 0);
        if (!byLetters)
            LDobrzeZle->Hide();
        return;
    }
    ++task.Poprawki;
    if (task.Poprawki > Context.Settings.LiczbaPoprawek) {
        ShowCorrectAnswer(6);
        return;
    }
    InfoFont();
    task.Stan = StateCorrection;
    task.Odliczanie = 3 / Tempo;
    task.KomunikatCzasu = true;
    if (byLetters) {
        PrepareAnalysisCorrection();
    } else {
        PrepareDetectionCorrection();
        HideMarks();
    }
    LDobrzeZle->Hide();
    Context.Steering.Wiersz = task.WierszPowrotu;
    Context.Steering.Kolumna = task.KolumnaPowrotu;
    ShowCursor();
}

void TGapfillFormMain::TickBetweenTasks()
{
    CAktualneCw& task = Context.Task;
    if (--task.Odliczanie >= 0)
        return;
    // Without a limit the training time still ends after 23 hours.
    if (TrainingTimeOver(Now())) {
        CenterPanel->Hide();
        InfoFont();
        LInfo->SetCaption(Utf8ToCp1250("MINĄŁ CZAS TRENINGU"));
        task.Odliczanie = 7 / Tempo;
        task.Stan = StateTrainingTimeUp;
        TrainingOver = true;
        Bar->ShowStatus(ControlPanel::StatusNone);
        return;
    }
    if (Context.Settings.InformacjaZmianyPoziomu && Context.LevelMark != 0) {
        CenterPanel->Hide();
        task.Odliczanie = 7 / Tempo;
        task.Stan = StateLevelChange;
        InfoFont();
        LInfo->SetCaption(LevelChangeText(Context.LevelMark));
        Context.LevelMark = 0;
        return;
    }
    task.Stan = StateAnswering;
    CenterPanel->Show();
    FinishTask();
}

void TGapfillFormMain::TickWaitingToCheck()
{
    CAktualneCw& task = Context.Task;
    if (--task.Odliczanie >= 0)
        return;
    task.Poprawna = Context.Settings.Detekcja ? CheckDetection() : CheckAnalysis();
    PlayFeedback();
}

void TGapfillFormMain::TickCorrectAnswerShown()
{
    if (--Context.Task.Odliczanie < 0)
        ShowMessageScreen("", 0);
}

void TGapfillFormMain::TickTimeOut()
{
    CAktualneCw& task = Context.Task;
    // Without sound the bar message is put up again on every tick.
    if (task.KomunikatCzasu) {
        Bar->ShowStatus(ControlPanel::StatusTimeOut);
        Repaint();
        if (Context.Settings.InformacjaSluchowa) {
            PlayFeedbackSound(FeedbackSound::TimeOut());
            task.KomunikatCzasu = false;
        }
    }
    if (--task.Odliczanie < 0) {
        CenterPanel->Show();
        TimerOpoznienie->SetEnabled(false);
        TimerOpoznienie->SetInterval(kIdleIntervalMs);
        ShowCorrectAnswer(6);
        return;
    }
    Bar->HideClock();
    InfoFont();
    LInfo->SetCaption(Utf8ToCp1250("MINĄŁ CZAS"));
    // From its start value 1 the countdown runs 0, 2, 3, 4, then 0 and out: five ticks.
    task.Odliczanie += 2;
    if (task.Odliczanie > 4)
        task.Odliczanie = 0;
}

void TGapfillFormMain::TickEndShown()
{
    CAktualneCw& task = Context.Task;
    CenterPanel->Hide();
    if (--task.Odliczanie >= 0)
        return;
    task.Stan = StateAnswering;
    Close();
}

void TGapfillFormMain::TickCorrectionPrompt()
{
    CAktualneCw& task = Context.Task;
    --task.Odliczanie;
    if (task.KomunikatCzasu) {
        Bar->ShowStatus(ControlPanel::StatusCorrectPlease);
        Repaint();
        PlayFeedbackSound(FeedbackSound::CorrectPlease());
        task.KomunikatCzasu = false;
    }
    if (task.Odliczanie >= 0)
        return;
    task.Stan = StateAnswering;
    Bar->RestoreControls(true);
}

void TGapfillFormMain::TickStart()
{
    CAktualneCw& task = Context.Task;
    CenterPanel->Hide();
    if (--task.Odliczanie >= 0)
        return;
    LInfo->SetCaption("");
    task.Stan = StateAnswering;
    CenterPanel->Show();
    Bar->Show();
    // Material without a single task that fits the settings ends the training here, instead
    // of leaving the patient in front of an empty screen.
    if (!NextTask())
        ShowEndScreen();
}

void TGapfillFormMain::TickTrainingTimeOver()
{
    CenterPanel->Hide();
    if (--Context.Task.Odliczanie < 0)
        Close();
}

void TGapfillFormMain::TickLevelAnnouncement()
{
    CAktualneCw& task = Context.Task;
    CenterPanel->Hide();
    if (--task.Odliczanie >= 0)
        return;
    task.Stan = StateAnswering;
    CenterPanel->Show();
    FinishTask();
}

// ---- moving on -------------------------------------------------------------------------------

void TGapfillFormMain::FinishTask()
{
    ZapiszWynik(Context.TaskResults, Context.Task, Context.Settings);
    Context.Journal.FinishTask(Context.TaskResults.back());
    if (!NextTask())
        ShowEndScreen();
}

void TGapfillFormMain::ShowEndScreen()
{
    InfoFont();
    ShowMessageScreen("KONIEC TRENINGU", 7);
    Context.Task.Stan = StateEnd;
    // A draw that ends the training stops the timer; the end screen still counts down to
    // closing the form, rather than waiting for an Esc that may never come.
    TimerSec->SetEnabled(true);
}

void TGapfillFormMain::StartTimeout()
{
    CAktualneCw& task = Context.Task;
    task.Stan = StateTimeUp;
    task.Odliczanie = 1;
    task.KomunikatCzasu = true;
    LInfo->SetCaption("");
    for (const char* button : { "PTak", "PNie", "PGotowe" })
        Bar->SetButtonVisible(false, button);
    Bar->ShowClock();
    ClockLevel = 1.0f;
    TimerOpoznienie->SetInterval(kAnimationIntervalMs);
    TimerOpoznienie->SetEnabled(true);
}

void TGapfillFormMain::TimerOpoznienieTimer(TObject*)
{
    // At form creation the timer runs at its idle period; its first tick stops it here.
    if (!InTraining() || Context.Task.Stan != StateTimeUp) {
        TimerOpoznienie->SetEnabled(false);
        return;
    }
    Bar->ShowClock();
    // The count belongs to the task, so the clock empties once per task.
    if (++Context.Task.LicznikOpoznienia <= kAnimationSteps) {
        ClockLevel -= 0.02f;
        Bar->SetClockFraction(ClockLevel);
        return;
    }
    TimerOpoznienie->SetEnabled(false);
    Bar->SetClockFraction(0);
    Bar->HideClock();
}

void TGapfillFormMain::ShowMessageScreen(const AnsiString& text, int n)
{
    CenterPanel->Hide();
    Bar->ShowStatus(ControlPanel::StatusNone);
    LInfo->SetCaption(text);
    Context.Task.Stan = StateBetweenTasks;
    Context.Task.Odliczanie = n / Tempo;
}

void TGapfillFormMain::InfoFont()
{
    LInfo->Font().SetSize(std::min(ClientHeight() / 24, ClientWidth() / 32));
    LInfo->SetTop(ClientHeight() / 3);
}

// ---- keys that steer the training ------------------------------------------------------------

void TGapfillFormMain::EscapeKey()
{
    UserBreak = true;
    Summary->Hide();
    AutoStep = 0;
    if (Context.Task.Stan == StateEnd) {
        Close();
        return;
    }
    ShowEndScreen();
}

void TGapfillFormMain::PauseKey()
{
    CAktualneCw& task = Context.Task;
    if (task.Stan == StatePaused) {
        Summary->Hide();
        task.Stan = task.StanPrzedPauza;
        task.Odliczanie = task.OdliczaniePrzedPauza;
        CenterPanel->Show();
        Bar->RestoreControls(false);
        return;
    }
    if (task.Stan != StateAnswering)
        return;
    // The summary's first level is the level the training started at.
    TRN_RESULTS summary = Context.BlockSummary();
    summary.LevelStart = StartLevel;
    // Before the block's first result the current level is the one of the task on the
    // screen, not the empty record's 0.
    if (summary.Total == 0)
        summary.LevelStop = Context.Settings.Poziom + 1;
    Summary->ShowSummary(summary, PlannedTime());
    Summary->BringToFront();
    ++task.LiczbaPauz;
    task.StanPrzedPauza = task.Stan;
    task.OdliczaniePrzedPauza = task.Odliczanie;
    task.Stan = StatePaused;
    CenterPanel->Hide();
    InfoFont();
    LInfo->SetCaption("PAUZA");
    Bar->ShowStatus(ControlPanel::StatusNone);
}

void TGapfillFormMain::SkipTaskKey()
{
    Context.Journal.SkipTask(Context.Task, Context.Settings);
    if (!NextTask())
        ShowEndScreen();
}

void TGapfillFormMain::TempoKey()
{
    // The dialog answers 0 when no pace is marked; the pace then stays, as a divisor of 0
    // would stop every countdown.
    const int chosen = Bar->AskTempo(Tempo);
    if (chosen < 1 || chosen > 3)
        return;
    Tempo = chosen;
    Context.Settings.Tempo = chosen;
}

// ---- the end of the training -----------------------------------------------------------------

void TGapfillFormMain::DeliverResults()
{
    Context.CloseBlock();
    Context.FinishResults();
    const TRN_RESULTS& results = Context.Results;
    const double percent = Context.Settings.MinLiczbaZadan > results.Total ? 0.0 : 99.0;
    LogWrite(GapfillLogName, ClosingLine(results, percent, UserBreak));
    // The journal is whole before the host hears of the training, so it may ask for it then.
    Context.Journal.Close(Context.Task, Context.Settings);
    SendResults(Context, HostCallback, percent, UserBreak);
}
