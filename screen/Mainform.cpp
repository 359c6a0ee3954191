#include "screen/Mainform.h"

#include "model/Mytime.h"
#include "module/ClosingLine.h"
#include "module/SendResults.h"
#include "module/log/Log.h"
#include "platform/Random.h"
#include "platform/SoundPlayer.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TScreen.h"
#include "toolkit/TTimer.h"

#include <algorithm>
#include <cmath>

namespace {

// States of the training's state machine (CAktualneCw::Stan) that this form drives.
constexpr std::int32_t StanOdpowiedz = 0;       // answering
constexpr std::int32_t StanMiedzyZadaniami = 4; // a message between tasks
constexpr std::int32_t StanOpoznienie = 7;      // the reaction time ran out
constexpr std::int32_t StanKoniec = 8;          // end of training shown
constexpr std::int32_t StanStart = 10;          // start countdown

constexpr TColor FormColor = 10801789; // RGB 125, 210, 164

/// Seconds since 1970 on the application's clock, so a headless run draws the same tasks
/// every time.
std::uint32_t CalendarSeconds()
{
    constexpr double UnixEpoch = 25569.0; // 1970-01-01 as a day count
    return static_cast<std::uint32_t>(std::llround((Now() - UnixEpoch) * 86400.0));
}

} // namespace

__attribute__((visibility("default"))) TGapfillFormMain* GapfillFormMain = nullptr;

TGapfillFormMain::TGapfillFormMain(TComponent* owner)
    : TForm(owner)
{
    CreateComponents();
    m_displayStart = 0;
    m_materialFailed = false;
    if (Context.LoadMaterial() != 1) {
        m_materialFailed = true;
        return;
    }
    Context.CheckResources();
    TimerSec->SetEnabled(false);
    m_losowane.fill(0);
    m_rowSpacing = 0.87f;
    Srand(CalendarSeconds());
}

TGapfillFormMain::~TGapfillFormMain()
{
    // The timers and labels belong to the form, which frees them before the context goes.
    DestroyComponents();
}

void TGapfillFormMain::CreateComponents()
{
    SetName("GapfillFormMain");
    SetBorderStyle(bsNone);
    SetClientWidth(791);
    SetClientHeight(498);
    SetColor(FormColor);
    Font().SetName("Arial");
    Font().SetHeight(-37);
    SetCaption("GapfillFormMain");
    SetKeyPreview(true);

    LInfo = new TLabel(this);
    LInfo->SetName("LInfo");
    LInfo->SetParent(this);
    LInfo->SetAutoSize(false);
    LInfo->SetBounds(0, 0, 791, 82);
    LInfo->SetAlignment(taCenter);
    LInfo->SetLayout(tlCenter);
    LInfo->Font().SetName("Arial");
    LInfo->Font().SetHeight(-17);
    LInfo->SetCaption("LInfo");

    CenterPanel = new TPanel(this);
    CenterPanel->SetName("CenterPanel");
    CenterPanel->SetParent(this);
    CenterPanel->SetAlign(alClient);
    CenterPanel->SetBevelOuter(bvNone);
    CenterPanel->SetColor(FormColor);
    CenterPanel->SetCaption("");

    TimerSec = new TTimer(this);
    TimerSec->SetName("TimerSec");
    TimerSec->SetEnabled(false);
    TimerSec->SetInterval(1000);
    TimerSec->OnTimer = [this](TObject* sender) { TimerSecTimer(sender); };

    TimerOpoznienie = new TTimer(this);
    TimerOpoznienie->SetName("TimerOpoznienie");
    TimerOpoznienie->SetInterval(150);
    TimerOpoznienie->SetEnabled(true);
    TimerOpoznienie->OnTimer = [this](TObject* sender) { TimerOpoznienieTimer(sender); };

    OnShow = [this](TObject* sender) { FormShow(sender); };
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
    OnKeyDown = [this](TObject* sender, WORD& key, TShiftState shift) { FormKeyDown(sender, key, shift); };
    OnResize = [this](TObject* sender) { FormResize(sender); };
    OnPaint = [this](TObject* sender) { FormPaint(sender); };
}

void TGapfillFormMain::FormShow(TObject*)
{
    if (m_materialFailed) {
        Close();
        return;
    }
    Context.StartTraining();
    m_tempo = 1;
    m_displayStart = Time();
    // A training starts unbroken; without this an Esc of the previous one would be
    // reported again.
    m_userBreak = false;
    if (WindowState() == wsMaximized)
        FormResize(this);
    else
        SetWindowState(wsMaximized);
    Context.SpisanieUstawien();
    CenterPanel->Hide();
    // On a touch screen the pointer only gets in the way; the host restores it if it wants.
    if (Context.Settings.Ekran)
        Screen->SetCursor(crNone);
    m_trainingOver = false;
    // The pace divides countdowns; a settings panel without a chosen pace means slow.
    m_tempo = std::clamp(Context.Settings.Tempo, 1, 3);
    m_startLevel = Context.Settings.Poziom + 1;
    m_losowane.fill(0);
    InfoFont();
    LInfo->SetCaption(Utf8ToCp1250("Proszę wpisać brakujące litery."));
    if (Context.Settings.InformacjaSluchowa)
        Context.Archive.PlayWave(Utf8ToCp1250("Proszę wpisać brakujące litery.wav"), SND_ASYNC, false);
    Context.Task.Odliczanie = 5;
    Context.Task.Stan = StanStart;
    TimerSec->SetEnabled(true);
}

void TGapfillFormMain::FormClose(TObject*, TCloseAction&)
{
    TimerSec->SetEnabled(false);
    DeliverResults();
}

void TGapfillFormMain::FormKeyDown(TObject*, WORD& key, TShiftState)
{
    if (key != VK_ESCAPE || m_trainingOver)
        return;
    key = 0;
    m_userBreak = true;
    if (Context.Task.Stan == StanKoniec) {
        Close();
        return;
    }
    InfoFont();
    ShowMessageScreen("KONIEC TRENINGU", 7);
    Context.Task.Stan = StanKoniec;
}

void TGapfillFormMain::FormResize(TObject*)
{
    if (GapfillFormMain == nullptr || !GapfillFormMain->Visible())
        return;
    if (m_materialFailed) {
        Close();
        return;
    }
    LInfo->SetWidth(Width());
    LInfo->SetTop((Height() - LInfo->Height()) / 2);
    // Whatever the task was doing, it starts again when the countdown next runs out.
    Context.Task.Stan = StanStart;
}

void TGapfillFormMain::FormPaint(TObject*)
{
    if (!TimerSec->Enabled())
        Context.DrawnIndex = 0;
}

void TGapfillFormMain::TimerSecTimer(TObject*)
{
    CAktualneCw& task = Context.Task;
    switch (task.Stan) {
    case StanStart:
        CenterPanel->Hide();
        if (--task.Odliczanie >= 0)
            return;
        // The tasks themselves come with the exercise screen; until then the training
        // waits on its message line for Esc.
        task.Stan = StanOdpowiedz;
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
    if (Context.Task.Stan != StanOpoznienie)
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
    Context.Task.Odliczanie = n / m_tempo;
}

void TGapfillFormMain::DeliverResults()
{
    Context.CloseBlock();
    Context.FinishResults();
    const TRN_RESULTS& results = Context.Results;
    double percent = Context.Settings.MinLiczbaZadan > results.Total ? 0.0 : 99.0;
    LogWrite(GapfillLogName, ClosingLine(results, percent, m_userBreak));
    SendResults(Context, HostCallback, percent, m_userBreak);
}
