#pragma once
// The settings panel's state as a list of name=value pairs, and the range correction of
// the spinners' edit boxes when the settings form closes.

#include "toolkit/Types.h"

#include <utility>
#include <vector>

class TWinControl;

/// One parameter: first the control's (prefixed) name, second its value as text.
using PARAM = std::pair<AnsiString, AnsiString>;

/// An ordered list of parameters.
using LPAR = std::vector<PARAM>;

/// Clears list and fills it with one pair per value-bearing control found in container at
/// any depth: edit box (text), spinner (position), combo box (text), check box and radio
/// button ("1"/"0"), radio group (selected index). The class must match exactly, so a
/// class derived from one of these is not listed; panels and group boxes contribute their
/// controls only. The order is unspecified: ParametryNaTekst sorts. A null container gives
/// an empty list.
void ZbierzParametry(TWinControl* container, LPAR& list);

/// Sorts list by name (byte-wise ascending, stable for equal names) and writes text as
/// "name=value; " for each pair, so a non-empty text ends with "; ". Values are written
/// as they are, without escaping.
void ParametryNaTekst(LPAR& list, AnsiString& text);

/// Brings the text of every spinner's associated edit box in container (at any depth)
/// within the spinner's range: above the maximum shows the maximum, below the minimum the
/// minimum. Empty texts and texts that are not a number are left as they are.
void KorygujPola(TWinControl* container);
