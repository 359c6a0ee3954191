/*
 * Builds the module's settings form in code and looks after it when it is shown and closed. The
 * constructor sets up the window and its one panel, then has Buduj fill that panel, so the
 * controls that FormShow and FormClose work on exist before either handler can run.
 */
#include "settings/Panelcont.h"

#include "settings/Parlist.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TPanel.h"

__attribute__((visibility("default"))) TGapfillPanelForm* GapfillPanelForm = nullptr;

TGapfillPanelForm::TGapfillPanelForm(TComponent* owner)
    : CThisPanelCont(owner)
{
    SetName("GapfillPanelForm");
    SetBorderStyle(bsNone);
    SetClientWidth(608);
    SetClientHeight(408);
    SetCaption(Utf8ToCp1250("Zapelnik - Pisanie: Ustawienia"));
    SetColor(clBlue);
    Font().SetName("Arial");
    Font().SetHeight(-13);
    Font().SetColor(clWindowText);
    SetShowHint(true);
    SetHint("24343");
    OnShow = [this](TObject* sender) { FormShow(sender); };
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };

    Panel_Gapfill = new TPanel(this);
    Panel_Gapfill->SetName("Panel_Gapfill");
    Panel_Gapfill->SetParent(this);
    Panel_Gapfill->SetBounds(0, 0, 608, 408);
    Panel_Gapfill->SetBevelInner(bvLowered);
    Panel_Gapfill->SetBevelOuter(bvLowered);
    Panel_Gapfill->SetParentColor(true);
    Panel_Gapfill->SetShowHint(true);
    Panel_Gapfill->SetHint("fgfgrddf");

    // The form owns every control it builds, so they go with it whoever embeds the panel.
    Buduj(Panel_Gapfill, this, this, false, GroupColour);
}

void TGapfillPanelForm::FormShow(TObject*)
{
    if (CBKategoria == nullptr)
        return;
    // Read before item 0 is selected, because that selection replaces the text.
    const AnsiString text = CBKategoria->Text();
    CBKategoria->SetItemIndex(0);
    const int index = CBKategoria->Items().IndexOf(text);
    if (index >= 0)
        CBKategoria->SetItemIndex(index);
    // Comes last, since an unlisted text can only be there while the list takes free text.
    CBKategoria->SetStyle(csDropDownList);
}

void TGapfillPanelForm::FormClose(TObject*, TCloseAction&)
{
    KorygujPola(this);
}
