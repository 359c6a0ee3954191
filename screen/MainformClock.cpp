// The clocks of a training: the training time with its pauses, the task's working time
// without the excluded ticks, the share of the reaction time left for the bar clock, the
// planned length, and the bar's info texts built from them.
#include "screen/Mainform.h"

#include "controlbar/Untcontrolpanel.h"
#include "model/Mytime.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

#include <algorithm>

bool TGapfillFormMain::TrainingTimeOver(TDateTime now) const
{
    return OverLimit(
        now - Context.TrainingStart, MinutesToTime(Context.Settings.CzasTreningu) + Context.PauseTotal);
}

TDateTime TGapfillFormMain::TaskWorkingTime(TDateTime now) const
{
    const CAktualneCw& task = Context.Task;
    return TimeSinceStart(task.CzasStartu, now) - task.CzasDodatkowy;
}

float TGapfillFormMain::ReactionTimeLeft(TDateTime worked) const
{
    return static_cast<float>(1.0 - SekundyCzasu(worked) / (Context.Settings.CzasReakcji * 60.0));
}

TDateTime TGapfillFormMain::PlannedTime() const
{
    const int minutes = Context.Settings.CzasTreningu;
    return minutes >= 60 ? SekundyNaCzas(3600) : MinutesToTime(minutes);
}

void TGapfillFormMain::RefreshStatus()
{
    std::int32_t correct = 0;
    std::int32_t wrong = 0;
    Context.CountAnswers(correct, wrong);
    const TDateTime elapsed = TimeSinceStart(DisplayStart, Now()) - Context.Task.CzasDodatkowy;
    // Once the planned time is used up the time left stays at zero instead of counting up
    // again while the last task runs to its end.
    const TDateTime left = std::max(PlannedTime() - elapsed, TDateTime(0));
    Bar->SetInfoText(2, TimeToStr(elapsed));
    Bar->SetInfoText(3, TimeToStr(left));
    const CProperties& settings = Context.Settings;
    const AnsiString level
        = settings.Zestaw ? "Kat." + IntToStr(settings.Kategoria + 1) : IntToStr(settings.Poziom + 1);
    Bar->SetInfoText(4, level);
    Bar->SetInfoText(7, level);
    Bar->SetInfoText(5, IntToStr(correct));
    Bar->SetInfoText(6, IntToStr(wrong));
}
