#pragma once

#include "toolkit/Types.h"

/// The caption of a button, check box, label, … as it is drawn: a single '&' marks the
/// next character as the accelerator and is not drawn; "&&" draws one '&'; a '&' at the
/// very end is dropped.
AnsiString StripAccelChars(const AnsiString& caption);
