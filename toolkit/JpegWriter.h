#pragma once
// Writes pictures as JPEG files' bytes, scaled to fit a box: the therapist's own pictures
// are kept that way, whatever file they came from.

#include <string>
#include <vector>

class TGraphic;

/// The JPEG file of a width x height picture given as rows of R, G, B bytes, top row first,
/// at the quality given, with `exif` as its APP1 marker's contents when that is not empty.
std::string EncodeJpegRgb(int width, int height, const std::vector<unsigned char>& rgb, int quality = 75,
    const std::vector<unsigned char>& exif = {});

/// The picture as a JPEG file (quality 90), scaled down (never up) to fit a box x box square
/// with its proportions kept; empty for an empty picture.
std::string JpegFitting(const TGraphic& picture, int box);
