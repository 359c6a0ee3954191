#pragma once

#include "settings/Cthispanelcont.h"

class TPanel;

/// The module's settings form. Its panel Panel_Gapfill holds every settings control; the
/// host may embed that panel in its own settings dialog, or show the whole form as a
/// dialog with "&Zastosuj" and "&Anuluj". The form owns the panel and all its controls.
class TGapfillPanelForm : public CThisPanelCont {
public:
    /// owner (may be null) frees the form.
    explicit TGapfillPanelForm(TComponent* owner);

    /// When the form itself is shown: re-selects the set list's item from its text (an
    /// unknown text leaves the first item selected).
    void FormShow(TObject* sender);
    /// When the form closes: every spinner's edit box is brought within its range.
    void FormClose(TObject* sender, TCloseAction& action);

    /// The panel the host embeds; owned by the form, never null.
    TPanel* Panel_Gapfill { nullptr };
};

/// The module's settings form, or null while there is none (the module's initialisation
/// makes it and its finalisation frees it).
extern TGapfillPanelForm* GapfillPanelForm;
