#include "host/HostSettingsDialog.h"

#include "toolkit/SysUtils.h"
#include "toolkit/TButton.h"
#include "toolkit/TPanel.h"

namespace {

constexpr int Margin = 8;
constexpr int ButtonWidth = 90;
constexpr int ButtonHeight = 28;

} // namespace

THostSettingsDialog::THostSettingsDialog(TComponent* owner, TPanel* panel)
    : TForm(owner)
    , m_panel(panel)
{
    SetName("HostSettingsDialog");
    SetCaption(Utf8ToCp1250("Ustawienia ćwiczenia"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);

    OkButton = new TButton(this);
    OkButton->SetName("OkButton");
    OkButton->SetParent(this);
    OkButton->SetCaption("OK");
    OkButton->SetDefault(true);
    OkButton->SetModalResult(mrOk);

    // Sized for the panel before it shows, so that it is centred as it will be seen.
    int panelWidth = panel != nullptr ? panel->Width() : 0;
    int panelHeight = panel != nullptr ? panel->Height() : 0;
    int buttonsTop = panelHeight + 2 * Margin;
    SetClientWidth(panelWidth + 2 * Margin);
    SetClientHeight(buttonsTop + ButtonHeight + Margin);
    OkButton->SetBounds(ClientWidth() - Margin - ButtonWidth, buttonsTop, ButtonWidth, ButtonHeight);

    OnShow = [this](TObject*) { Embed(); };
    OnClose = [this](TObject*, TCloseAction&) { GiveBack(); };
}

THostSettingsDialog::~THostSettingsDialog()
{
    // A windowed control destroys what is still placed on it: the panel must leave first.
    GiveBack();
}

void THostSettingsDialog::Embed()
{
    if (!m_loan && m_panel != nullptr)
        m_loan.emplace(m_panel, this, TPoint(Margin, Margin));
}

void THostSettingsDialog::GiveBack()
{
    m_loan.reset();
}
