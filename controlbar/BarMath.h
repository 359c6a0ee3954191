#pragma once
// The bar's geometry multiplies pixel counts by single-precision and double constants and
// truncates. The products are formed exactly (in extended precision, which holds the
// product of a 32-bit integer and a 53-bit constant without rounding), so that 50 x 0.06f
// truncates to 2 and 100 x 0.42 to 41, as the stored constants imply.

#include <cmath>

/// trunc(a * b), with the product formed exactly.
inline int TruncProduct(long double a, long double b)
{
    return static_cast<int>(std::trunc(a * b));
}

/// trunc of an expression already formed in extended precision.
inline int TruncExact(long double x)
{
    return static_cast<int>(std::trunc(x));
}
