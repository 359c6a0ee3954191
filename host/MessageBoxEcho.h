#pragma once

#include "toolkit/Types.h"

#include <string>

/// The line a headless run writes to standard error for every message box, so a script's
/// run can be checked for the diagnostics box and for error messages:
///
///     message box: <caption> | <text> | <button pressed>
///
/// caption and text are CP1250 and come out as UTF-8 written out as TerminalText does: a
/// line break (LF, CR LF or CR) becomes "\n", a tab "\t", a backslash "\\" and any other
/// control character "\xNN", so each box stays on one line and text from the material can
/// never steer the terminal. The button is named by its caption
/// ("OK", "Tak", "Anuluj", …), or by its number when no button gives that answer.
std::string MessageBoxEchoLine(const AnsiString& caption, const AnsiString& text, int answer);
