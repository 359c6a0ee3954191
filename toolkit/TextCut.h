#pragma once
// Cutting a text that is too wide for its room, with an ellipsis where it was cut.

#include "toolkit/TextCode.h"

#include <cstddef>
#include <string>

class TCanvas;

/// Which end of a text gives way.
enum class CutEnd {
    Tail, ///< the end goes: "Apteka przy ul…"
    Head, ///< the beginning goes, as for a path: "…/Obrazy/Wakacje"
};

/// The text as it fits `room` pixels in the canvas's font: unchanged when it fits, else cut at
/// `end` with an ellipsis ("…" in the text's code) in place of what went, never inside a
/// UTF-8 character. The longest text that fits is found by halving, so a long text costs a
/// few measurements only.
std::string CutToWidth(
    TCanvas& canvas, const std::string& text, int room, TextCode code, CutEnd end = CutEnd::Tail);

/// The nearest place at or before `at` where a character of `text` starts (any place in CP1250).
std::size_t CharStart(const std::string& text, std::size_t at, TextCode code);
