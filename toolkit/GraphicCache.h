#pragma once
// Toolkit-internal: a graphic's pixels as a Cairo surface, and its last scaled copy, so a
// picture drawn again at the same size is only copied.

#include <cairo.h>

#include <cstdint>
#include <vector>

class GraphicCache {
public:
    /// Copies the 0x00RRGGBB pixels; with `transparent` the colour of the bottom-left pixel is
    /// left out when drawing.
    GraphicCache(const std::vector<std::uint32_t>& pixels, int width, int height, bool transparent);
    ~GraphicCache();
    GraphicCache(const GraphicCache&) = delete;
    GraphicCache& operator=(const GraphicCache&) = delete;

    /// The picture at its own size; null when empty.
    cairo_surface_t* Original() const { return m_original; }
    /// The picture scaled to width x height (made once per size change).
    cairo_surface_t* Scaled(int width, int height);

private:
    std::vector<std::uint32_t> m_argb;
    cairo_surface_t* m_original { nullptr };
    cairo_surface_t* m_scaled { nullptr };
    int m_scaledWidth { 0 };
    int m_scaledHeight { 0 };
    bool m_transparent { false };
};
