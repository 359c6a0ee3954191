/*
 * Records the values of a panel's named controls and later puts back those that differ. Take walks
 * the control tree and stores what ValueOf reads; Restore compares with the same ValueOf and makes
 * its changes through PanelSettings, so both sides must keep to one text form per control kind.
 */
#include "host/PanelSnapshot.h"

#include "host/PanelSettings.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TWinControl.h"

#include <optional>

namespace {

/// The control's value as PanelSettings takes it; nothing for a control without one (or a
/// radio button that is not chosen: choosing another is how it gets unchosen).
std::optional<std::string> ValueOf(const TControl& control)
{
    if (auto* box = dynamic_cast<const TCheckBox*>(&control))
        return std::string(box->Checked() ? "1" : "0");
    if (auto* radio = dynamic_cast<const TRadioButton*>(&control))
        return radio->Checked() ? std::optional<std::string>("1") : std::nullopt;
    if (auto* edit = dynamic_cast<const TEdit*>(&control))
        return Cp1250ToUtf8(edit->Text());
    if (auto* combo = dynamic_cast<const TComboBox*>(&control)) {
        if (combo->ItemIndex() < 0)
            return std::nullopt;
        // Items() is called on a non-const combo box here, hence the cast; the item is only read.
        return Cp1250ToUtf8(const_cast<TComboBox*>(combo)->Items()[combo->ItemIndex()]);
    }
    return std::nullopt;
}

void Collect(const TWinControl& parent, std::vector<std::pair<std::string, std::string>>& values)
{
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const TControl* child = parent.Controls(i);
        // A nameless control could not be found again by Restore, but its children are still
        // visited below.
        if (!child->Name().empty()) {
            if (std::optional<std::string> value = ValueOf(*child))
                values.emplace_back(child->Name(), *value);
        }
        if (auto* container = dynamic_cast<const TWinControl*>(child))
            Collect(*container, values);
    }
}

} // namespace

PanelSnapshot PanelSnapshot::Take(const TWinControl* panel)
{
    PanelSnapshot snapshot;
    if (panel != nullptr)
        Collect(*panel, snapshot.m_values);
    return snapshot;
}

std::vector<std::string> PanelSnapshot::Restore(const TWinControl* panel, PanelSettings& settings) const
{
    // Works on a copy, so the snapshot stays whole and can be restored again.
    std::vector<std::pair<std::string, std::string>> pending = m_values;
    while (!pending.empty()) {
        std::vector<std::pair<std::string, std::string>> later;
        for (const auto& [name, value] : pending) {
            TControl* control = PanelSettings::FindControl(panel, name);
            // An empty optional equals no string, so a radio button that has lost its choice
            // counts as changed. Controls already right are skipped, which spares their handlers a
            // needless run.
            if (control != nullptr && ValueOf(*control) == value)
                continue;
            try {
                settings.Apply(name, value);
            } catch (const SettingError&) {
                later.emplace_back(name, value);
            }
        }
        // A round in which every setting failed would only repeat itself. Any other round shortens
        // the list, so the loop ends: if B is disabled until A is checked, B fails in round one
        // and succeeds in round two.
        if (later.size() == pending.size())
            break;
        pending = std::move(later);
    }
    std::vector<std::string> failed;
    for (const auto& [name, value] : pending) {
        TControl* control = PanelSettings::FindControl(panel, name);
        if (control == nullptr || ValueOf(*control) != value)
            failed.push_back(name + "=" + value);
    }
    return failed;
}
