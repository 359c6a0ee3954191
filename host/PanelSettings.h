#pragma once

#include <stdexcept>
#include <string>
#include <vector>

class TControl;
class TWinControl;

/// Sets controls of the module's settings panel by name the way a user would, so the
/// panel's own rules run: a check box is clicked when its state differs from the value
/// (0 or 1), a radio button is clicked (value 1), an edit box gets the focus, has its text
/// replaced by typing and is left again, and a combo box gets the item with that text
/// chosen. The keys go through the application as a keyboard's would, on any backend. The
/// panel must be showing on the active form (the host's settings dialog or main window).
class PanelSettings {
public:
    /// panel: the module's settings panel (may be null: then every setting fails).
    /// leaveTo: a control outside the panel, on the same form, that takes the focus after typing.
    PanelSettings(TWinControl* panel, TWinControl* leaveTo);

    /// Sets the control called name (ASCII letter case ignored) to the UTF-8 value.
    /// Throws SettingError when there is no such control, it cannot be set by a user
    /// (hidden, disabled, a kind without a value), or the value does not fit it.
    void Apply(const std::string& name, const std::string& value);

    /// Applies a stored settings text (the panel's parameter text, "name=value; ...")
    /// control by control. Controls a user cannot change now are tried again after the
    /// others, since a choice may enable them; what stays out of reach (hidden, disabled,
    /// read-only), up-down controls (their edit box carries the value), unchosen radio
    /// buttons and edit boxes that show the value already are skipped silently. Returns a note for each pair
    /// that could not be applied for another reason (a control the panel no longer has, a value that does not
    /// fit).
    std::vector<std::string> ApplyStored(const std::string& text);

    /// The control called name among root's controls at any depth, or null.
    static TControl* FindControl(const TWinControl* root, const std::string& name);

    /// Whether a user could reach the control: it and every parent up to the form shows and
    /// is enabled, and an edit box is not read-only.
    static bool Reachable(const TControl& control);

private:
    /// Apply, with what as the start of every message.
    void ApplyPair(const std::string& name, const std::string& value, const std::string& what);

    TWinControl* m_panel;
    TWinControl* m_leaveTo;
};

/// A --set the panel cannot take; the message names the control and the reason, the setting
/// in it written out and cut as EchoText does, ready for the terminal.
class SettingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
