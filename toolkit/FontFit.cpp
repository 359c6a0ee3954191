/*
 * Finds a font size by keeping one size known to fit and one known not to, and narrowing the gap
 * until they are neighbours.
 */
#include "toolkit/FontFit.h"

#include <algorithm>
#include <climits>

int LargestFittingSize(int low, int high, int guess, const std::function<bool(int)>& fits)
{
    if (high < low)
        return low - 1;
    // `good` fits (or lies below the range), `bad` does not (or lies above it); the answer is
    // the last good one once they are neighbours.
    int good = low - 1;
    int bad = high + 1;
    int const first = std::clamp(guess, low, high);
    // In the range 1 to 40 with guess 10, where 13 is the largest that fits, the sizes tried are
    // 10, 11, 13, 17, 15 and 14.
    if (fits(first)) {
        good = first;
        for (int step = 1; good < high; step *= 2) {
            int const probe = high - good > step ? good + step : high;
            if (!fits(probe)) {
                bad = probe;
                break;
            }
            good = probe;
        }
    } else {
        bad = first;
        for (int step = 1; bad > low; step *= 2) {
            int const probe = bad - low > step ? bad - step : low;
            if (fits(probe)) {
                good = probe;
                break;
            }
            bad = probe;
        }
    }
    while (bad - good > 1) {
        int const middle = good + (bad - good) / 2;
        if (fits(middle))
            good = middle;
        else
            bad = middle;
    }
    return good;
}

int ProportionalSize(int size, int extent, int room)
{
    if (extent <= 0)
        return std::max(size, 1);
    if (room <= 0)
        return 1;
    // The product is taken in 64 bits: 1000 * 2000000000 / 1 is beyond an int and is cut to
    // INT_MAX.
    long long const scaled = static_cast<long long>(size) * room / extent;
    return static_cast<int>(std::clamp<long long>(scaled, 1, INT_MAX));
}
