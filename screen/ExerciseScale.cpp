/*
 * Turns screen size and desktop scale into one layout factor, keeping no state.
 */
#include "screen/ExerciseScale.h"

#include <algorithm>

double ExerciseScale(int width, int height, double desktopScale)
{
    // The smaller ratio keeps both directions fitting: 2560 x 1080 gives min(1.33, 1) = 1.
    const double bySize = std::min(
        static_cast<double>(width) / kDesignScreenWidth, static_cast<double>(height) / kDesignScreenHeight);
    return std::max({ 1.0, desktopScale, bySize });
}
