#include "host/PanelSnapshot.h"

#include "host/PanelSettings.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TWinControl.h"

#include <algorithm>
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
    auto differs = [panel](const std::pair<std::string, std::string>& pair) {
        TControl* control = PanelSettings::FindControl(panel, pair.first);
        return control == nullptr || ValueOf(*control) != pair.second;
    };
    bool changed = false;
    auto restore = [&](const std::pair<std::string, std::string>& pair) {
        if (!differs(pair))
            return;
        try {
            settings.Apply(pair.first, pair.second);
            changed = true;
        } catch (const SettingError&) {
            // Out of reach for now; a later round may find it enabled.
        }
    };
    // A control hangs on one before it in the panel (the set box on "Zestawy"): putting that
    // one back first could disable the other while it still differs. So the first round runs
    // from the last control to the first, and later rounds forwards, for as long as they
    // change something (a rule may undo a value put back earlier).
    std::for_each(m_values.rbegin(), m_values.rend(), restore);
    for (std::size_t round = 0; changed && round < m_values.size(); ++round) {
        changed = false;
        std::for_each(m_values.begin(), m_values.end(), restore);
    }
    std::vector<std::string> failed;
    for (const auto& pair : m_values) {
        if (differs(pair))
            failed.push_back(pair.first + "=" + pair.second);
    }
    return failed;
}
