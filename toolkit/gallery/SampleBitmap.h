#pragma once

#include <cstdint>
#include <vector>

/// A 24-bit BMP file image of a smooth colour field with a diagonal band, made in code so the
/// gallery and the paint benchmark need no picture files.
std::vector<std::uint8_t> MakeSampleBitmap(int width, int height);
