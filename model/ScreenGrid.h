#pragma once

#include "model/Cpolozenia.h"
#include "model/TaskControls.h"

#include <array>

class CProperties;

/// Which on-screen keyboard the task has, as far as the layout is concerned.
enum class KeyboardKind {
    None,         ///< no keyboard (no letter aid, or it could not be made)
    Full,         ///< the whole alphabet, along the top of the screen (Litery)
    BelowPicture, ///< vowels or the letter scramble, between the picture and the rows
};

/// The keyboard kind for the settings: Full when Litery is on, BelowPicture when
/// Samogloski or Rozsypanka is, None when none is or no keyboard exists.
KeyboardKind KeyboardKindFor(const CProperties& settings, bool keyboardExists);

/// Where the keyboard area, the picture square and the four sentence rows stand on a form
/// of W x H pixels. Computed before every task, so a new form size takes effect with the
/// next task. Single-sentence mode gives the picture and the row H / 6 more room.
struct ScreenGrid {
    /// Rows are spaced by this many row heights.
    static constexpr float RowSpacing = 0.87f;

    int ParentTop = 0; ///< keyboard area (PParent); Full and None only
    int ParentLeft = 0;
    int ParentWidth = 0;
    int ParentHeight = 0; ///< all kinds; BelowPicture is placed after the draw
    CPolozenia Obrazek;   ///< the picture square (Width = Height)
    std::array<CPolozenia, TaskControls::SentenceRows> SentenceRows; ///< the sentence rows
    std::array<int, TaskControls::SentenceRows> CellTops {};         ///< top of each row's letter boxes

    /// The grid of a W x H form. Sizes never go negative on a tiny form. `textPercent`
    /// (the text size, 100 and up) makes the keyboard area that much taller, so its keys
    /// and their letters grow with the text; the picture gives up the room.
    static ScreenGrid Compute(int W, int H, KeyboardKind keyboard, bool single, int textPercent = 100);

    /// The height of the keyboard area below the picture: H / 14, times the text size.
    static int BelowPictureHeight(int H, int textPercent) { return H * textPercent / 1400; }
    /// The height of the full keyboard's area at the top: H / 8, times the text size.
    static int FullKeyboardHeight(int H, int textPercent) { return H * textPercent / 800; }

    /// Places the keyboard area, the picture (CPolozenia::Zastosuj) and its frame (shown
    /// exactly when `picture`), and empties and hides every control of every row, with the
    /// letter boxes at their row's box top.
    void Apply(const TaskControls& controls, KeyboardKind keyboard, bool picture) const;
};
