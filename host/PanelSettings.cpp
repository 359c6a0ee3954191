/*
 * Sets controls of a settings panel by name through clicks, typing and choices, so that the
 * panel's handlers run. Both ways in meet in ApplyPair, which finds the control, checks that it
 * can be reached and then acts by its kind, throwing when it cannot. A single setting passes the
 * exception on; a stored text catches it, tries unreachable controls again and turns other
 * failures into notes. That split rests on OutOfReach being a type of its own.
 */
#include "host/PanelSettings.h"

#include "host/SettingsText.h"
#include "host/TerminalText.h"
#include "toolkit/KeyboardTyping.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TUpDown.h"
#include "toolkit/TWinControl.h"

#include <strings.h>

namespace {

std::string Describe(const std::string& name, const std::string& value)
{
    return "--set " + EchoText(name + "=" + value) + ": ";
}

// Strict on purpose of the message: "tak" or an empty value gives false and leaves on as it was.
bool ReadSwitch(const std::string& value, bool& on)
{
    if (value == "1" || value == "0") {
        on = value == "1";
        return true;
    }
    return false;
}

} // namespace

/// Thrown for a pair that a user cannot change at the moment, so a stored text may try it
/// again once the other controls are set.
class OutOfReach : public SettingError {
public:
    using SettingError::SettingError;
};

bool PanelSettings::Reachable(const TControl& control)
{
    if (auto* edit = dynamic_cast<const TEdit*>(&control); edit != nullptr && edit->ReadOnly())
        return false;
    // Starts at the control itself and ends past the topmost parent, so a check box in a hidden or
    // disabled group is out of reach although its own flags are set.
    for (const TControl* c = &control; c != nullptr; c = c->Parent()) {
        if (!c->Visible() || !c->Enabled())
            return false;
    }
    return true;
}

PanelSettings::PanelSettings(TWinControl* panel, TWinControl* leaveTo)
    : m_panel(panel)
    , m_leaveTo(leaveTo)
{
}

// Searches depth first and returns the first match; a child is compared before its own children,
// and root itself is not compared. The null test lets ApplyStored call this without a panel.
TControl* PanelSettings::FindControl(const TWinControl* root, const std::string& name)
{
    if (root == nullptr)
        return nullptr;
    for (int i = 0; i < root->ControlCount(); ++i) {
        TControl* child = root->Controls(i);
        if (strcasecmp(child->Name().c_str(), name.c_str()) == 0)
            return child;
        if (auto* container = dynamic_cast<TWinControl*>(child)) {
            if (TControl* found = FindControl(container, name))
                return found;
        }
    }
    return nullptr;
}

void PanelSettings::Apply(const std::string& name, const std::string& value)
{
    ApplyPair(name, value, Describe(name, value));
}

void PanelSettings::ApplyPair(const std::string& name, const std::string& value, const std::string& what)
{
    if (m_panel == nullptr)
        throw SettingError(what + "the module has no settings panel");
    TControl* control = FindControl(m_panel, name);
    if (control == nullptr)
        throw SettingError(what + "the settings panel has no control of that name");
    // Tested before the kind, so a hidden control of any kind counts as out of reach. To a caller
    // of Apply it is still a SettingError.
    if (!Reachable(*control))
        throw OutOfReach(
            what + "the control is hidden, disabled or read-only, so a user could not change it");

    if (auto* box = dynamic_cast<TCheckBox*>(control)) {
        bool on = false;
        if (!ReadSwitch(value, on))
            throw SettingError(what + "a check box takes 0 or 1");
        // A click toggles the box, so clicking one that already has the wanted state would undo
        // it.
        if (box->Checked() != on)
            box->Click();
        return;
    }
    if (auto* radio = dynamic_cast<TRadioButton*>(control)) {
        // Clicking can only choose a radio button; it is unchosen by choosing another, so "0" has
        // no action here.
        if (value != "1")
            throw SettingError(what + "a radio button is set by choosing it (=1)");
        radio->Click();
        return;
    }
    if (auto* edit = dynamic_cast<TEdit*>(control)) {
        AnsiString text;
        // The conversion serves as a test before the box is touched, so a value that does not fit
        // leaves the old text in place. The typing below takes the UTF-8 value.
        if (!TryUtf8ToCp1250(value, text))
            throw SettingError(what + "the value holds characters the panel cannot show");
        edit->SetFocus();
        edit->SelectAll();
        KeyboardTyping keyboard(*Application);
        // Needed for an empty value: typing nothing over the selection would leave the old text.
        keyboard.Press(VK_DELETE);
        keyboard.TypeText(value);
        // Taking the focus away runs the edit box's exit handler, where a panel may act on the
        // finished text.
        if (m_leaveTo != nullptr)
            m_leaveTo->SetFocus();
        return;
    }
    if (auto* combo = dynamic_cast<TComboBox*>(control)) {
        AnsiString text;
        // The items are in CP1250, so the value is converted before the search; one that cannot be
        // converted counts as not found.
        int index = TryUtf8ToCp1250(value, text) ? combo->Items().IndexOf(text) : -1;
        if (index < 0) {
            std::string items;
            for (int i = 0; i < combo->Items().Count(); ++i)
                items += (i > 0 ? ", " : "") + Cp1250ToUtf8(combo->Items()[i]);
            throw SettingError(what + "the combo box has no such item (it has: " + items + ")");
        }
        combo->ChooseItem(index);
        return;
    }
    if (dynamic_cast<TUpDown*>(control) != nullptr)
        throw SettingError(what + "an up-down control follows its edit box; set the edit box instead");
    throw SettingError(what + "a control of this kind has no value to set");
}

std::vector<std::string> PanelSettings::ApplyStored(const std::string& text)
{
    std::vector<std::string> notes;
    std::vector<SettingsPair> waiting;
    for (SettingsPair& pair : ParseSettingsText(text)) {
        // A name without a control gives null, passes the three filters below and becomes a note
        // when ApplyPair throws.
        TControl* control = FindControl(m_panel, pair.Name);
        // The up-down shows what its edit box holds; an unchosen radio button follows the chosen one.
        if (control != nullptr && dynamic_cast<TUpDown*>(control) != nullptr)
            continue;
        if (control != nullptr && dynamic_cast<TRadioButton*>(control) != nullptr && pair.Value != "1")
            continue;
        // An edit box that shows the value already is left alone: typing it again would run
        // the panel's rules on every character typed.
        if (auto* edit = dynamic_cast<TEdit*>(control);
            edit != nullptr && Cp1250ToUtf8(edit->Text()) == pair.Value)
            continue;
        waiting.push_back(std::move(pair));
    }
    // Each round applies what is in reach; a round that sets nothing ends the tries.
    for (bool progress = true; progress && !waiting.empty();) {
        // Set again only by a pair that went in. As each further round needs one, there are at
        // most as many rounds as pairs, plus a last one without success.
        progress = false;
        std::vector<SettingsPair> later;
        for (SettingsPair& pair : waiting) {
            try {
                ApplyPair(pair.Name, pair.Value,
                    "the stored setting " + EchoText(pair.Name + "=" + pair.Value) + ": ");
                progress = true;
            } catch (const OutOfReach&) {
                // This handler must stand before the one for SettingError, its base class, or a
                // control still waiting to be enabled would become a note at once.
                later.push_back(std::move(pair));
            } catch (const SettingError& error) {
                notes.push_back(error.what());
            }
        }
        waiting = std::move(later);
    }
    // Pairs still in waiting are those that stayed out of reach; they are dropped without a note.
    return notes;
}
