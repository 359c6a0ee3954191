#include "settings/Panelcont.h"

#include "toolkit/TPanel.h"

TGapfillPanelForm::TGapfillPanelForm(TComponent* owner)
    : TForm(owner)
{
    SetName("GapfillPanelForm");
    SetClientWidth(608);
    SetClientHeight(408);
    Panel_Gapfill = new TPanel(this);
    Panel_Gapfill->SetName("Panel_Gapfill");
    Panel_Gapfill->SetParent(this);
    Panel_Gapfill->SetBounds(0, 0, 608, 408);
}
