/*
 * Lists the settings of a panel as tab-separated text. ListSettings first gathers all the controls
 * below the panel, then notes which edit box belongs to which up-down, and only then turns each
 * control into a Line, skipping those that hold no setting. The finished lines are sorted by name
 * and printed. The controls are only read, and the pointers to them are borrowed for the length of
 * the call.
 */
#include "host/SettingsListing.h"

#include "host/PanelSettings.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TUpDown.h"
#include "toolkit/TWinControl.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One row of the output, with the fields in printing order. Describe fills it by position, so
// reordering the fields would mix up the columns.
struct Line {
    std::string Name;
    std::string Kind;
    std::string Value;
    std::string Allowed;
    std::string Note;
};

// Appends all descendants of root, each parent before its children; root itself is not included.
void Collect(TWinControl* root, std::vector<TControl*>& controls)
{
    for (int i = 0; i < root->ControlCount(); ++i) {
        TControl* child = root->Controls(i);
        controls.push_back(child);
        if (auto* container = dynamic_cast<TWinControl*>(child))
            Collect(container, controls);
    }
}

std::string Range(TUpDown& upDown)
{
    return std::to_string(upDown.Min()) + ".." + std::to_string(upDown.Max());
}

/// Why a user could not change the control now; empty when they could.
std::string OutOfReach(TControl& control)
{
    if (PanelSettings::Reachable(control))
        return {};
    // A read-only edit box gets this more exact reason even when it is also hidden or disabled.
    if (auto* edit = dynamic_cast<TEdit*>(&control); edit != nullptr && edit->ReadOnly())
        return "(not settable now: read-only, the panel fills it in)";
    return "(not settable now: hidden or disabled)";
}

/// The line for a control that holds a setting; false for the others.
bool Describe(TControl& control, const std::map<TControl*, TUpDown*>& upDowns, Line& line)
{
    line.Name = control.Name();
    if (auto* box = dynamic_cast<TCheckBox*>(&control)) {
        line = { line.Name, "check", box->Checked() ? "1" : "0", "0|1", {} };
    } else if (auto* radio = dynamic_cast<TRadioButton*>(&control)) {
        line = { line.Name, "radio", radio->Checked() ? "1" : "0", "1 (chooses it)", {} };
    } else if (auto* edit = dynamic_cast<TEdit*>(&control)) {
        // An edit box tied to an up-down shows that range, such as "1..20"; one without shows
        // "text".
        auto upDown = upDowns.find(edit);
        line = { line.Name, "edit", Cp1250ToUtf8(edit->Text()),
            upDown != upDowns.end() ? Range(*upDown->second) : std::string("text"), {} };
    } else if (auto* combo = dynamic_cast<TComboBox*>(&control)) {
        std::string items;
        TStrings& list = combo->Items();
        for (int i = 0; i < list.Count(); ++i)
            items += (i > 0 ? "|" : "") + Cp1250ToUtf8(list[i]);
        line = { line.Name, "combo", Cp1250ToUtf8(combo->Text()), items, {} };
    } else if (auto* upDown = dynamic_cast<TUpDown*>(&control)) {
        std::string edit = upDown->Associate() != nullptr ? upDown->Associate()->Name() : std::string();
        line = { line.Name, "updown", std::to_string(upDown->Position()), Range(*upDown),
            edit.empty() ? std::string("(not settable: no edit box)") : "(set " + edit + " instead)" };
        // Returns early so that the note pointing to the edit box is not overwritten by OutOfReach
        // below.
        return true;
    } else {
        return false;
    }
    line.Note = OutOfReach(control);
    return true;
}

} // namespace

void ListSettings(TWinControl* panel, std::ostream& out)
{
    if (panel == nullptr)
        return;
    std::vector<TControl*> controls;
    Collect(panel, controls);
    // Must be complete before any line is made, because an up-down can come after its edit box in
    // the list. If two up-downs share an edit box, the later one counts.
    std::map<TControl*, TUpDown*> upDowns;
    for (TControl* control : controls) {
        if (auto* upDown = dynamic_cast<TUpDown*>(control);
            upDown != nullptr && upDown->Associate() != nullptr)
            upDowns[upDown->Associate()] = upDown;
    }
    std::vector<Line> lines;
    for (TControl* control : controls) {
        Line line;
        if (Describe(*control, upDowns, line))
            lines.push_back(std::move(line));
    }
    // Compares bytes, so capitals come before small letters; the order of equal names is
    // unspecified.
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.Name < b.Name; });
    for (const Line& line : lines) {
        out << line.Name << '\t' << line.Kind << '\t' << line.Value << '\t' << line.Allowed;
        // The fifth column appears only when there is a note, so a row has four or five fields.
        if (!line.Note.empty())
            out << '\t' << line.Note;
        out << '\n';
    }
}
