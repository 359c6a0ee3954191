#pragma once
// Fitting a text to a room by its font size, with few sizes tried: every size a text is
// measured at is a font to load, so a fit searches from a good first guess instead of
// stepping one point at a time.

#include <functional>

/// The largest size in [low, high] at which `fits` holds, or low - 1 when it holds at none.
/// `fits` must hold at every size below one where it holds (a text's extent grows with its
/// font). Tries `guess` first (moved into the range), then steps away from it in doubling
/// steps and halves the last one, so a guess that is right costs two measurements and a poor
/// one a few more; no size is tried twice.
int LargestFittingSize(int low, int high, int guess, const std::function<bool(int)>& fits);

/// A first guess for LargestFittingSize: the size at which a text that is `extent` long at
/// `size` would be `room` long, as a text grows in proportion to its font. At least 1; a room
/// of nothing gives 1, an empty text `size`.
int ProportionalSize(int size, int extent, int room);
