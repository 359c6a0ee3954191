#include "host/HostMainForm.h"

#include "host/HostResults.h"
#include "host/HostSettingsDialog.h"
#include "host/ModuleLibrary.h"
#include "host/ResultsTable.h"
#include "platform/SoundPlayer.h"
#include "toolkit/Colors.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TLabel.h"
#include "toolkit/TScreen.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kMargin = 12;

/// A NUL-padded field of the module's description as text.
AnsiString Field(const char* chars, std::size_t width)
{
    return AnsiString(chars, strnlen(chars, width));
}

} // namespace

THostMainForm::THostMainForm(TComponent* owner)
    : TForm(owner)
{
    SetName("HostMainForm");
    SetCaption("Kolaris");
    SetBorderStyle(bsSizeable);
    SetPosition(poScreenCenter);
    SetClientWidth(1000);
    SetClientHeight(420);
    Font().SetName("Arial");
    Font().SetHeight(-13);

    GroupLabel = new TLabel(this);
    GroupLabel->SetName("GroupLabel");
    GroupLabel->SetParent(this);
    CodeLabel = new TLabel(this);
    CodeLabel->SetName("CodeLabel");
    CodeLabel->SetParent(this);

    SettingsButton = new TButton(this);
    SettingsButton->SetName("SettingsButton");
    SettingsButton->SetParent(this);
    SettingsButton->SetCaption(Utf8ToCp1250("Ustawienia…"));
    SettingsButton->SetEnabled(false);
    SettingsButton->OnClick = [this](TObject*) { OpenSettings(); };

    TrainingButton = new TButton(this);
    TrainingButton->SetName("TrainingButton");
    TrainingButton->SetParent(this);
    TrainingButton->SetCaption("Rozpocznij trening");
    TrainingButton->SetEnabled(false);
    TrainingButton->OnClick = [this](TObject*) { StartTraining(); };

    SoundLabel = new TLabel(this);
    SoundLabel->SetName("SoundLabel");
    SoundLabel->SetParent(this);
    SoundLabel->SetCaption(Utf8ToCp1250(kNoSoundText));
    SoundLabel->Font().SetColor(clMaroon);
    SoundLabel->SetVisible(false);

    ResultsLabel = new TLabel(this);
    ResultsLabel->SetName("ResultsLabel");
    ResultsLabel->SetParent(this);
    ResultsLabel->SetCaption(Utf8ToCp1250("Wyniki treningów tej sesji:"));

    Results = new TResultsTable(this);
    Results->SetName("Results");
    Results->SetParent(this);

    HostResults::OnReceived = [this](const ReceivedTraining& training) { Received(training); };
    OnResize = [this](TObject*) { Layout(); };
    OnCloseQuery = [this](TObject*, bool& canClose) { CloseQuery(canClose); };
    Layout();
}

THostMainForm::~THostMainForm()
{
    HostResults::OnReceived = nullptr;
}

void THostMainForm::Layout()
{
    GroupLabel->SetBounds(kMargin, kMargin, 400, 20);
    CodeLabel->SetBounds(kMargin, kMargin + 24, 400, 20);
    SettingsButton->SetBounds(kMargin, kMargin + 56, 160, 30);
    TrainingButton->SetBounds(kMargin + 172, kMargin + 56, 180, 30);
    SoundLabel->SetBounds(kMargin + 364, kMargin + 62, std::max(ClientWidth() - 376 - kMargin, 0), 20);
    ResultsLabel->SetBounds(kMargin, kMargin + 100, 400, 20);
    Results->SetBounds(
        kMargin, kMargin + 124, ClientWidth() - 2 * kMargin, ClientHeight() - kMargin * 2 - 124);
}

bool THostMainForm::Attach(ModuleLibrary& module, const HostOptions& options)
{
    m_module = &module;
    m_options = options;

    SCRIPT_INIT info {};
    module.GetScriptInfo(&info);
    AnsiString title = Field(info.Title, sizeof info.Title);
    SetCaption(title);
    Application->SetTitle(title);
    GroupLabel->SetCaption("Grupa: " + Field(info.Group, sizeof info.Group));
    CodeLabel->SetCaption("Kod: " + Field(info.Code, sizeof info.Code));

    if (module.InitializeScriptForms(Application, Screen) != 0) {
        Application->MessageBox(Utf8ToCp1250("Moduł nie może przeprowadzić treningu: nie udało się wczytać "
                                             "materiału ćwiczenia (szczegóły w dzienniku modułu)."),
            Application->Title(), MB_OK | MB_ICONERROR);
        return false;
    }
    module.SetCallbackFunction(&HostResults::Receive);
    SettingsButton->SetEnabled(true);
    TrainingButton->SetEnabled(true);
    CheckSound();
    return true;
}

void THostMainForm::CheckSound()
{
    // The module has already tried the device (and logged why it failed); a training runs
    // on without sound either way.
    SoundLabel->SetVisible(!SoundPlayer::Current().Open());
}

void THostMainForm::CloseQuery(bool& canClose)
{
    if (!Busy())
        return;
    canClose = false;
    m_closeAsked = true;
    if (m_dialog != nullptr) {
        m_dialog->Close();
        return;
    }
    // The training ends as when the patient presses Esc: it says so, hands over its results
    // and closes; the window follows.
    if (TForm* training = Screen->FindForm("GapfillFormMain"); training != nullptr && training->Visible())
        Application->CloseRequested(*training);
}

void THostMainForm::CloseIfAsked()
{
    if (!m_closeAsked)
        return;
    m_closeAsked = false;
    Close();
}

void THostMainForm::OpenSettings()
{
    if (m_module == nullptr || m_module->GetPanelAddress() == nullptr)
        return;
    THostSettingsDialog dialog(nullptr, m_module->GetPanelAddress());
    m_dialog = &dialog;
    dialog.ShowModal();
    m_dialog = nullptr;
    dialog.GiveBack();
    CloseIfAsked();
}

void THostMainForm::StartTraining()
{
    if (m_module == nullptr)
        return;
    if (m_training)
        return;
    m_training = true;
    int shown = m_module->ShowExerForm(m_options.HostParam1, m_options.HostParam2);
    m_training = false;
    // A training on a touch screen hides the pointer and leaves it to the host to bring back.
    Screen->SetCursor(crDefault);
    if (shown != 0 && !m_closeAsked)
        Application->MessageBox(
            Utf8ToCp1250("Trening nie powiódł się."), Application->Title(), MB_OK | MB_ICONERROR);
    CloseIfAsked();
}

void THostMainForm::Received(const ReceivedTraining& training)
{
    Results->AddTraining(training);
}
