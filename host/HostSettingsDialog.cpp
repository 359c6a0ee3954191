#include "host/HostSettingsDialog.h"

#include "toolkit/SysUtils.h"
#include "toolkit/TButton.h"
#include "toolkit/TPanel.h"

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
    int buttonsTop = panelHeight + 2 * kMargin;
    SetClientWidth(panelWidth + 2 * kMargin);
    SetClientHeight(buttonsTop + kButtonHeight + kMargin);
    OkButton->SetBounds(ClientWidth() - kMargin - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight);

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
        m_loan.emplace(m_panel, this, TPoint(kMargin, kMargin));
}

void THostSettingsDialog::GiveBack()
{
    m_loan.reset();
}
