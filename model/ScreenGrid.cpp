/*
 * Works out the screen layout of a task from the form size and puts the controls there.
 * KeyboardKindFor turns the settings into a keyboard kind, Compute turns that kind and the form
 * size into plain numbers without touching a control, and Apply writes the numbers to the controls
 * and clears what the previous task left in the rows. Compute and Apply must be given the same
 * kind, because the kind decides which keyboard fields are filled in.
 */
#include "model/ScreenGrid.h"

#include "model/Cproperties.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TShape.h"
#include "toolkit/TWinControl.h"

#include <algorithm>

namespace {

/// The picture's frame stands this far outside the picture on every side.
constexpr int kFrameMargin = 8;

// Clears the caption as well as hiding, so a control shown again later does not bring back old
// text. Null is skipped.
void Empty(TControl* control)
{
    if (control == nullptr)
        return;
    control->SetCaption("");
    control->Hide();
}

} // namespace

KeyboardKind KeyboardKindFor(const CProperties& settings, bool keyboardExists)
{
    if (!keyboardExists)
        return KeyboardKind::None;
    // Litery is tested first, so it wins when several aids are on.
    if (settings.Litery)
        return KeyboardKind::Full;
    if (settings.Samogloski || settings.Rozsypanka)
        return KeyboardKind::BelowPicture;
    return KeyboardKind::None;
}

ScreenGrid ScreenGrid::Compute(int W, int H, KeyboardKind keyboard, bool single, int textPercent)
{
    textPercent = std::max(textPercent, 100);
    const int full = FullKeyboardHeight(H, textPercent);
    const int below = BelowPictureHeight(H, textPercent);
    ScreenGrid grid;
    const int a = single ? H / 6 : 0;
    int side = 0;
    switch (keyboard) {
    case KeyboardKind::None:
        grid.ParentWidth = W;
        grid.ParentHeight = 3;
        // At H = 600 in group mode this is 300 - 3 - 16 = 281; from top 13 the picture ends at
        // 294, above the first row at 305.
        side = H / 2 + a - 3 - 16;
        grid.Obrazek.Top = 3 + 10;
        if (single) {
            grid.Obrazek.Top += H / 20;
            side -= H / 10;
        }
        break;
    case KeyboardKind::Full:
        grid.ParentWidth = W;
        grid.ParentHeight = full;
        side = H / 2 + a - full - 16;
        grid.Obrazek.Top = full + 10;
        break;
    case KeyboardKind::BelowPicture:
        // Width and position stay 0 here, which is why Apply sets just the height for this kind.
        grid.ParentHeight = below;
        side = H / 2 + a - below - 48;
        grid.Obrazek.Top = 16;
        break;
    }
    // A 20 x 20 form with this last kind gives 10 - 1 - 48 = -39, which becomes 0.
    side = std::max(side, 0);
    grid.Obrazek.Width = side;
    grid.Obrazek.Height = side;
    grid.Obrazek.Left = (W - side) / 2 + 8;

    const int u = H / 10;
    for (int r = 0; r < TaskControls::SentenceRows; ++r) {
        CPolozenia& row = grid.SentenceRows[r];
        row.Left = 0;
        row.Width = W;
        row.Height = u;
        // The product is truncated once, after the sum, so rounding does not pile up from row to
        // row. The step is less than u, so neighbouring rows overlap a little.
        row.Top = static_cast<int>(static_cast<float>(r) * RowSpacing * static_cast<float>(u)
            + static_cast<float>(H - 5 * u + 5 + a + a / 3));
        grid.CellTops[r] = row.Top + (u - (u / 2 + 6)) / 4;
    }
    return grid;
}

void ScreenGrid::Apply(const TaskControls& controls, KeyboardKind keyboard, bool picture) const
{
    if (controls.PParent != nullptr) {
        if (keyboard == KeyboardKind::BelowPicture)
            controls.PParent->SetHeight(ParentHeight);
        else
            controls.PParent->SetBounds(ParentLeft, ParentTop, ParentWidth, ParentHeight);
    }
    Obrazek.Zastosuj(controls.Image);
    if (controls.RamkaObrazka != nullptr) {
        const int side = Obrazek.Width + 2 * kFrameMargin;
        controls.RamkaObrazka->SetBounds(Obrazek.Left - kFrameMargin, Obrazek.Top - kFrameMargin, side, side);
        controls.RamkaObrazka->SetVisible(picture);
    }
    for (int r = 0; r < TaskControls::SentenceRows; ++r) {
        Empty(controls.LZdanie[r]);
        Empty(controls.SWyraz[r]);
        Empty(controls.LSpec[r]);
        for (int c = 0; c < TaskControls::CellsPerRow; ++c) {
            Empty(controls.EtykietyLiter[r][c]);
            Empty(controls.Podswietlenia[r][c]);
            // The box is moved even though it is hidden, so it already stands at the right height
            // when shown; its left edge and size are kept.
            if (TShape* box = controls.Kratki[r][c]) {
                box->Hide();
                box->SetTop(CellTops[r]);
            }
        }
    }
}
