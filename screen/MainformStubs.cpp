#include "screen/Mainform.h"

// Interim definitions of the form's input, flow and automatic-mode handlers, so the form
// links and a training still starts, waits on its instruction and ends with Esc. Each is
// deleted here when its real one lands in MainformInput.cpp, MainformCheck.cpp,
// MainformFlow.cpp or MainformAuto.cpp.

#include "controlbar/ControlPanel.h"
#include "model/Mytime.h"
#include "module/ClosingLine.h"
#include "module/SendResults.h"
#include "module/log/Log.h"
#include "toolkit/Keys.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TTimer.h"

#include <algorithm>

// ---- input ---------------------------------------------------------------------------------

void TGapfillFormMain::FormKeyDown(TObject*, WORD& key, TShiftState)
{
    if (key != VK_ESCAPE || TrainingOver)
        return;
    key = 0;
    UserBreak = true;
    if (Context.Task.Stan == StanKoniec) {
        Close();
        return;
    }
    Bar->ShowStatus(ControlPanel::StatusNone);
    InfoFont();
    ShowMessageScreen("KONIEC TRENINGU", 7);
    Context.Task.Stan = StanKoniec;
}

void TGapfillFormMain::FormKeyUp(TObject*, WORD&, TShiftState) { }
void TGapfillFormMain::LabelMouseDown(TObject*, TMouseButton, TShiftState, int, int) { }
void TGapfillFormMain::BPressNotifierClick(TObject*) { }
void TGapfillFormMain::BEscapeNotifierClick(TObject*) { }
void TGapfillFormMain::BActiveNotifierClick(TObject*) { }
void TGapfillFormMain::SBGotoweClick(TObject*) { }
void TGapfillFormMain::SBNieClick(TObject*) { }
void TGapfillFormMain::SBTakClick(TObject*) { }

// ---- training flow ---------------------------------------------------------------------------

void TGapfillFormMain::TimerSecTimer(TObject*)
{
    CAktualneCw& task = Context.Task;
    switch (task.Stan) {
    case StanStart:
        CenterPanel->Hide();
        if (--task.Odliczanie >= 0)
            return;
        LInfo->SetCaption("");
        task.Stan = StanOdpowiedz;
        CenterPanel->Show();
        Bar->Show();
        if (NextTask())
            return;
        // Nothing to draw at all: the training ends as it does when the tasks run out. The
        // draw stopped the timer; the end screen needs it to close.
        TimerSec->SetEnabled(true);
        InfoFont();
        ShowMessageScreen("KONIEC TRENINGU", 7);
        task.Stan = StanKoniec;
        Bar->ShowStatus(ControlPanel::StatusNone);
        return;
    case StanKoniec:
        task.CzasDodatkowy += SekundyNaCzas(1);
        CenterPanel->Hide();
        if (--task.Odliczanie >= 0)
            return;
        task.Stan = StanOdpowiedz;
        Close();
        return;
    default:
        return;
    }
}

void TGapfillFormMain::TimerOpoznienieTimer(TObject*)
{
    if (Context.Task.Stan != StanMinalCzas)
        TimerOpoznienie->SetEnabled(false);
}

void TGapfillFormMain::InfoFont()
{
    LInfo->Font().SetSize(std::min(ClientHeight() / 24, ClientWidth() / 32));
    LInfo->SetTop(ClientHeight() / 3);
}

void TGapfillFormMain::ShowMessageScreen(const AnsiString& text, int n)
{
    CenterPanel->Hide();
    LInfo->SetCaption(text);
    Context.Task.Stan = StanMiedzyZadaniami;
    Context.Task.Odliczanie = n / Tempo;
}

void TGapfillFormMain::DeliverResults()
{
    Context.CloseBlock();
    Context.FinishResults();
    const TRN_RESULTS& results = Context.Results;
    double percent = Context.Settings.MinLiczbaZadan > results.Total ? 0.0 : 99.0;
    LogWrite(GapfillLogName, ClosingLine(results, percent, UserBreak));
    SendResults(Context, HostCallback, percent, UserBreak);
}

// ---- automatic run mode ----------------------------------------------------------------------

void TGapfillFormMain::TimerTicsTimer(TObject*) { }
