#pragma once

#include <string>
#include <utility>
#include <vector>

class PanelSettings;
class TWinControl;

/// The values of a settings panel's named controls at one moment, as NAME=VALUE pairs that
/// PanelSettings takes (check boxes 0/1, the chosen radio buttons 1, edit texts and combo
/// box items in UTF-8). Restoring puts them back control by control, as --set does, so the
/// panel's own rules run, and only where a value has changed.
class PanelSnapshot {
public:
    /// The values of every named check box, radio button, edit box and combo box under panel
    /// (none when panel is null), in the panel's order.
    static PanelSnapshot Take(const TWinControl* panel);

    /// Sets every control whose value differs from the snapshot back to it through settings:
    /// first from the panel's last control to its first, so that a control is put back while
    /// the one it hangs on still enables it, then forwards again until a round changes
    /// nothing. Returns the NAME=VALUE texts that could not be restored (empty when all were).
    std::vector<std::string> Restore(const TWinControl* panel, PanelSettings& settings) const;

    /// The NAME=VALUE pairs taken, in the panel's order.
    const std::vector<std::pair<std::string, std::string>>& Values() const { return m_values; }

private:
    std::vector<std::pair<std::string, std::string>> m_values;
};
