#pragma once

#include "host/PanelLoan.h"
#include "host/PanelSnapshot.h"
#include "toolkit/TForm.h"

#include <optional>

class TButton;
class TPanel;

/// The host's settings dialog. While it shows, it holds the module's settings panel (moved
/// in from the module's settings form); when it closes or is destroyed, the panel goes back
/// where it came from, so the module's form frees it as its owner. "OK" keeps the changes;
/// "Anuluj", Esc and the title bar's close button put every control back as it was when the
/// dialog opened, through the panel's controls by name, so that the panel's rules run.
class THostSettingsDialog : public TForm {
public:
    /// panel is the module's Panel_Gapfill; the dialog never owns it.
    THostSettingsDialog(TComponent* owner, TPanel* panel);
    ~THostSettingsDialog() override;

    /// The panel is moved in.
    void Embed();
    /// The panel goes back to its own parent, with its bounds and visibility. Harmless when
    /// it is not embedded.
    void GiveBack();
    /// The panel stands on the dialog now.
    bool Embedded() const { return m_loan.has_value(); }

    TButton* OkButton = nullptr;
    TButton* CancelButton = nullptr;

private:
    /// Puts the panel's controls back as they were at Embed.
    void RestorePanel();

    TPanel* m_panel;
    std::optional<PanelLoan> m_loan;
    PanelSnapshot m_atOpening;
};
