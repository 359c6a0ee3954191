#include "host/HostSettingsDialog.h"

#include "host/FormControls.h"
#include "host/PanelSettings.h"
#include "host/TerminalText.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TButton.h"
#include "toolkit/TPanel.h"

#include <iostream>

namespace {

constexpr int kMargin = 8;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 28;

} // namespace

THostSettingsDialog::THostSettingsDialog(TComponent* owner, TPanel* panel)
    : TForm(owner)
    , m_panel(panel)
{
    SetName("HostSettingsDialog");
    SetCaption(Utf8ToCp1250("Ustawienia ćwiczenia"));
    SetBorderStyle(bsDialog);
    // Over the window it was opened from (the screen's centre when there is none).
    SetPosition(poOwnerFormCenter);

    OkButton = MakeOkButton(this);
    OkButton->SetModalResult(mrOk);
    CancelButton = MakeCancelButton(this);

    // Sized for the panel before it shows, so that it is centred as it will be seen.
    int panelWidth = panel != nullptr ? panel->Width() : 0;
    int panelHeight = panel != nullptr ? panel->Height() : 0;
    int buttonsTop = panelHeight + 2 * kMargin;
    SetClientWidth(panelWidth + 2 * kMargin);
    SetClientHeight(buttonsTop + kButtonHeight + kMargin);
    PlaceOkCancel(OkButton, CancelButton, ClientWidth(), buttonsTop, kButtonWidth, kMargin);

    OnShow = [this](TObject*) { Embed(); };
    OnClose = [this](TObject*, TCloseAction&) {
        // A modal close without "OK" (Anuluj, Esc, the title bar) is a cancel.
        if (Modal() && ModalResult() != mrOk)
            RestorePanel();
        GiveBack();
    };
}

THostSettingsDialog::~THostSettingsDialog()
{
    // A windowed control destroys what is still placed on it: the panel must leave first.
    GiveBack();
}

void THostSettingsDialog::Embed()
{
    if (m_loan || m_panel == nullptr)
        return;
    m_loan.emplace(m_panel, this, TPoint(kMargin, kMargin));
    m_atOpening = PanelSnapshot::Take(m_panel);
}

void THostSettingsDialog::RestorePanel()
{
    if (!m_loan)
        return;
    PanelSettings settings(m_panel, OkButton);
    for (const std::string& setting : m_atOpening.Restore(m_panel, settings))
        std::cerr << "kolaris: cancelling the settings could not put back " << TerminalText(setting) << "\n";
}

void THostSettingsDialog::GiveBack()
{
    m_loan.reset();
}
