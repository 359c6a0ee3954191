#pragma once

#include "model/Caktualnecw.h"
#include "toolkit/Colors.h"
#include "toolkit/TFont.h"

#include <array>

class TImage;
class TLabel;
class TShape;
class TWinControl;

/// The controls of the exercise form that the task layout places, handed over by the form
/// (which creates and owns them all; nothing here owns). One entry per sentence row, and
/// per row one entry per letter cell. A null entry is skipped, so a form that has not made
/// its cells yet is laid out without them.
struct TaskControls {
    static constexpr int SentenceRows = CAktualneCw::MaxSentences;
    static constexpr int CellsPerRow = CAktualneCw::MaxLetters;
    /// The colour of a cell's frame: the input cursor while the on-screen keyboard does not
    /// have the focus, and every frame at rest (RGB 255, 232, 48).
    static constexpr TColor CursorFrameColor = RGB(255, 232, 48);
    template <class T>
    using Grid = std::array<std::array<T*, CellsPerRow>, SentenceRows>;

    std::array<TLabel*, SentenceRows> LZdanie {}; ///< text before the gap, right-justified
    std::array<TShape*, SentenceRows> SWyraz {};  ///< frame around the whole gap
    std::array<TLabel*, SentenceRows> LSpec {};   ///< text after the gap
    Grid<TShape> Kratki {};                       ///< the letter boxes
    Grid<TLabel> EtykietyLiter {};                ///< the letter inside each box
    Grid<TShape> Podswietlenia {};                ///< the cursor frame around each box
    TImage* Image = nullptr;                      ///< the task picture
    TShape* RamkaObrazka = nullptr;               ///< the frame behind the picture
    TWinControl* PParent = nullptr;               ///< the panel that holds the on-screen keyboard
    TLabel* LWyraz = nullptr;                     ///< the picture caption
    TWinControl* CenterPanel = nullptr;           ///< the panel the boxes and frames stand on
    int Width = 0;                                ///< the form's outer width (W)
    int Height = 0;                               ///< the form's outer height (H)
    TFont Font;                                   ///< the form's font (name and size)
};
