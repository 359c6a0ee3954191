#pragma once

#include "toolkit/Types.h"

/// Shows a message box as a modal form (MessageBoxForm) and returns the button pressed:
/// IDOK, IDCANCEL, IDYES or IDNO (Esc = Cancel, or OK for a box with only OK). The
/// application asks for the box through this function only, and knows no form of it.
int RunModalMessageBox(const AnsiString& text, const AnsiString& caption, int flags);
