#pragma once

#include "toolkit/TForm.h"

class TPanel;

/// The module's settings form. Its panel Panel_Gapfill holds every settings control; the
/// host may embed that panel in its own settings dialog, or show the whole form as a dialog.
/// The form owns the panel and all its controls.
class TGapfillPanelForm : public TForm {
public:
    /// owner (may be null) frees the form.
    explicit TGapfillPanelForm(TComponent* owner);

    /// The panel the host embeds; owned by the form, never null.
    TPanel* Panel_Gapfill { nullptr };
};
