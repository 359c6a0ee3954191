#pragma once
// The orientation a camera records in a photo's Exif block, and turning the pixels upright.
// Phones store the sensor's rows as they come and only note how the phone was held.

#include <cstddef>
#include <cstdint>
#include <vector>

/// The orientation (1 to 8, as the Exif tag numbers them) in the contents of a JPEG APP1
/// marker starting "Exif\0\0"; 1 (upright) when the block is absent, damaged or says nothing.
int ExifOrientation(const std::uint8_t* data, std::size_t size);

/// Turns a width x height picture (row by row) so that it shows upright for the given Exif
/// orientation; width and height are swapped for orientations 5 to 8. Others leave it as is.
void ApplyOrientation(int orientation, int& width, int& height, std::vector<std::uint32_t>& pixels);
