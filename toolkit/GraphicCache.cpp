/*
 * Converts a graphic's pixels once into a Cairo surface and keeps a single resized copy beside it.
 * The surfaces belong to the cache, so callers must not destroy them. A scaled surface stays valid
 * only until Scaled is asked for another size.
 */
#include "toolkit/GraphicCache.h"

GraphicCache::GraphicCache(const std::vector<std::uint32_t>& pixels, int width, int height, bool transparent)
    : m_transparent(transparent)
{
    // A size that does not match the pixel count leaves both surfaces null, and Scaled then
    // returns null as well.
    if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * std::size_t(height))
        return;
    m_argb.resize(pixels.size());
    // The colour of the bottom-left pixel is the see-through one, as for old bitmaps.
    std::uint32_t key = pixels[std::size_t(height - 1) * std::size_t(width)] & 0xFFFFFF;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        std::uint32_t p = pixels[i] & 0xFFFFFF;
        // Alpha is either 0 or 255, so the values already suit Cairo's premultiplied format:
        // 0x102030 becomes 0xFF102030, and a key pixel becomes 0.
        m_argb[i] = transparent && p == key ? 0 : (0xFF000000u | p);
    }
    // Cairo uses this buffer without copying it, so m_argb must not be resized while m_original
    // exists.
    m_original = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(m_argb.data()),
        transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height, width * 4);
}

GraphicCache::~GraphicCache()
{
    if (m_scaled)
        cairo_surface_destroy(m_scaled);
    if (m_original)
        cairo_surface_destroy(m_original);
}

cairo_surface_t* GraphicCache::Scaled(int width, int height)
{
    if (!m_original || width <= 0 || height <= 0)
        return nullptr;
    if (m_scaled && m_scaledWidth == width && m_scaledHeight == height)
        return m_scaled;
    if (m_scaled)
        cairo_surface_destroy(m_scaled);
    m_scaled
        = cairo_image_surface_create(m_transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height);
    m_scaledWidth = width;
    m_scaledHeight = height;
    cairo_t* cr = cairo_create(m_scaled);
    double sx = double(width) / cairo_image_surface_get_width(m_original);
    double sy = double(height) / cairo_image_surface_get_height(m_original);
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, m_original, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    // Padding repeats the border pixels, so the filter does not blend the picture's edges with
    // transparency.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return m_scaled;
}
