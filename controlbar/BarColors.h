#pragma once
// The control bar's own colour, shared with the tool that draws the clock and speaker
// bitmaps: those pictures sit on the bar, so their background must be the bar's colour.

#include "toolkit/Colors.h"

/// RGB 133, 170, 211 (toolkit byte order 0x00BBGGRR).
inline constexpr TColor kBarColor = 0xD3AA85;
