#pragma once
// Toolkit-internal: writes Cairo pictures as PNG files quickly, for snapshots of the screen
// and pictures of forms that tests and scripted runs take many of.

#include <cairo.h>

#include <string>

/// Writes the picture to path as an 8-bit PNG: RGB for an RGB24 image surface (with a palette
/// when it has at most 256 colours), RGBA (straight alpha) for an ARGB32 one, with a fast
/// compression level and row filter; other surfaces go through Cairo's own writer. Every
/// pixel reads back as it was. False when the file cannot be written, in which case nothing
/// is left at path.
bool WriteSurfacePng(cairo_surface_t* surface, const std::string& path);
