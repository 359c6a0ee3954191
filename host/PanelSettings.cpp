/*
 * Sets one named control through the actions a user would take. Apply finds the control, refuses
 * it unless it is reachable, then tries the control kinds in turn; the branch that matches either
 * acts and returns or throws. Every failure is a SettingError whose message opens with the setting
 * as given. Only Type depends on which constructor was used.
 */
#include "host/PanelSettings.h"

#include "toolkit/HeadlessBackend.h"
#include "toolkit/Keys.h"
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

/// Whether a user could reach the control: it and every parent up to the root shows and
/// is enabled.
bool Reachable(const TControl& control)
{
    for (const TControl* c = &control; c != nullptr; c = c->Parent()) {
        if (!c->Visible() || !c->Enabled())
            return false;
    }
    return true;
}

std::string Describe(const std::string& name, const std::string& value)
{
    return "--set " + name + "=" + value + ": ";
}

bool ReadSwitch(const std::string& value, bool& on)
{
    if (value == "1" || value == "0") {
        on = value == "1";
        return true;
    }
    return false;
}

} // namespace

PanelSettings::PanelSettings(HeadlessBackend& backend, TWinControl* panel, TWinControl* leaveTo)
    : m_backend(&backend)
    , m_panel(panel)
    , m_leaveTo(leaveTo)
{
}

PanelSettings::PanelSettings(TWinControl* panel, TWinControl* leaveTo)
    : m_backend(nullptr)
    , m_panel(panel)
    , m_leaveTo(leaveTo)
{
}

void PanelSettings::Type(const std::string& utf8)
{
    // Delete removes the text Apply has selected. It matters most for an empty value, where no
    // character follows that would replace the selection.
    if (m_backend != nullptr) {
        m_backend->Press(VK_DELETE);
        m_backend->TypeText(utf8);
        return;
    }
    Application->KeyDown(VK_DELETE, {});
    Application->KeyUp(VK_DELETE, {});
    // CP1250 has one byte per character, so each KeyChar delivers a whole one; looping over the
    // UTF-8 would split "ż" into two.
    for (char c : Utf8ToCp1250(utf8))
        Application->KeyChar(c);
}

// Searches depth first: a child is compared before its own children, and its whole subtree before
// the next sibling. With duplicate names the first match wins, and root itself is never matched.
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
    const std::string what = Describe(name, value);
    if (m_panel == nullptr)
        throw SettingError(what + "the module has no settings panel");
    TControl* control = FindControl(m_panel, name);
    if (control == nullptr)
        throw SettingError(what + "the settings panel has no control of that name");
    if (!Reachable(*control))
        throw SettingError(what + "the control is hidden or disabled, so a user could not change it");

    if (auto* box = dynamic_cast<TCheckBox*>(control)) {
        bool on = false;
        if (!ReadSwitch(value, on))
            throw SettingError(what + "a check box takes 0 or 1");
        // A click flips the box, so clicking one already in the wanted state would undo it.
        if (box->Checked() != on)
            box->Click();
        return;
    }
    if (auto* radio = dynamic_cast<TRadioButton*>(control)) {
        if (value != "1")
            throw SettingError(what + "a radio button is set by choosing it (=1)");
        radio->Click();
        return;
    }
    if (auto* edit = dynamic_cast<TEdit*>(control)) {
        AnsiString text;
        // Checked before the box is touched, so a refused value leaves the old text in place; the
        // converted text itself is not used.
        if (!TryUtf8ToCp1250(value, text))
            throw SettingError(what + "the value holds characters the panel cannot show");
        // The focus comes first because typing goes to the focused control.
        edit->SetFocus();
        edit->SelectAll();
        Type(value);
        // Moving the focus away makes the edit's exit handler run, as when a user leaves the box.
        if (m_leaveTo != nullptr)
            m_leaveTo->SetFocus();
        return;
    }
    if (auto* combo = dynamic_cast<TComboBox*>(control)) {
        AnsiString text;
        // Items are held in CP1250, so the value is converted before the search; one that does not
        // convert ends in the same error as an unknown item.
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
