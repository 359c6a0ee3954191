#pragma once

#include <stdexcept>
#include <string>

class HeadlessBackend;
class TControl;
class TWinControl;

/// Sets controls of the module's settings panel by name the way a user would, so the
/// panel's own rules run: a check box is clicked when its state differs from the value
/// (0 or 1), a radio button is clicked (value 1), an edit box gets the focus, has its text
/// replaced by typing and is left again, and a combo box gets the item with that text
/// chosen. The panel must be showing (in the host's settings dialog).
class PanelSettings {
public:
    /// panel: the module's settings panel (may be null: then every setting fails).
    /// leaveTo: a control outside the panel that takes the focus after typing.
    PanelSettings(HeadlessBackend& backend, TWinControl* panel, TWinControl* leaveTo);
    /// The same on any backend: an edit box's new text is typed through the application's
    /// input, character by character, as a keyboard layout delivers it.
    PanelSettings(TWinControl* panel, TWinControl* leaveTo);

    /// Sets the control called name (ASCII letter case ignored) to the UTF-8 value.
    /// Throws SettingError when there is no such control, it cannot be set by a user
    /// (hidden, disabled, a kind without a value), or the value does not fit it.
    void Apply(const std::string& name, const std::string& value);

    /// The control called name among root's controls at any depth, or null.
    static TControl* FindControl(const TWinControl* root, const std::string& name);

private:
    /// Types the text into the focused control.
    void Type(const std::string& utf8);

    HeadlessBackend* m_backend; ///< null: typed through the application
    TWinControl* m_panel;
    TWinControl* m_leaveTo;
};

/// A --set the panel cannot take; the message names the control and the reason.
class SettingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
