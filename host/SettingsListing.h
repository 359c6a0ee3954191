#pragma once

#include <iosfwd>

class TWinControl;

/// Prints every control of the settings panel that holds a setting, one line each, sorted
/// by name: the name --set takes, its kind, its current value and what it allows, tab
/// separated, in UTF-8, and "(not settable now: ...)" when a user could not change it at
/// the moment. Kinds: check (0|1), radio (1 chooses it), edit (free text, or the range of
/// its up-down), combo (its items), updown (its range; its edit box carries the value).
void ListSettings(TWinControl* panel, std::ostream& out);
