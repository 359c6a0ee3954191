/*
 * Owns one Cairo image surface and two contexts that draw on it, one for the whole picture and one
 * clipped to a client area. EnsureSize must have run before ClientContext. Each rebuild drops both
 * contexts, so pointers handed out earlier end with it.
 */
#include "toolkit/FormPicture.h"

#include "toolkit/PngWriter.h"

#include <algorithm>
#include <cmath>

FormPicture::~FormPicture()
{
    if (m_clientCr)
        cairo_destroy(m_clientCr);
    if (m_cr)
        cairo_destroy(m_cr);
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

bool FormPicture::HasSize(int width, int height, double scale) const
{
    // Uses the same lower bounds as EnsureSize, so asking for 0 x 0 matches the 1 x 1 picture made
    // for it.
    return m_surface && std::max(width, 1) == m_width && std::max(height, 1) == m_height
        && std::max(scale, 0.25) == m_scale;
}

bool FormPicture::EnsureSize(int width, int height, double scale)
{
    if (HasSize(width, height, scale))
        return false;
    width = std::max(width, 1);
    height = std::max(height, 1);
    scale = std::max(scale, 0.25);
    if (m_clientCr)
        cairo_destroy(m_clientCr);
    // Left set, the destroyed context would be handed out again for an unchanged key.
    m_clientCr = nullptr;
    if (m_cr)
        cairo_destroy(m_cr);
    if (m_surface)
        cairo_surface_destroy(m_surface);
    // Rounded up so that a partial pixel has room: 101 units at scale 1.5 give 152 pixels.
    m_surface = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, int(std::ceil(width * scale)), int(std::ceil(height * scale)));
    cairo_surface_set_device_scale(m_surface, scale, scale);
    m_cr = cairo_create(m_surface);
    m_width = width;
    m_height = height;
    m_scale = scale;
    return true;
}

bool FormPicture::WritePng(const std::string& path) const
{
    if (!m_surface)
        return false;
    return WriteSurfacePng(m_surface, path);
}

cairo_t* FormPicture::ClientContext(int x, int y, int width, int height)
{
    int key[4] = { x, y, width, height };
    if (m_clientCr && std::equal(key, key + 4, m_clientKey))
        return m_clientCr;
    if (m_clientCr)
        cairo_destroy(m_clientCr);
    m_clientCr = cairo_create(m_surface);
    cairo_translate(m_clientCr, x, y);
    cairo_rectangle(m_clientCr, 0, 0, width, height);
    cairo_clip(m_clientCr);
    cairo_new_path(m_clientCr);
    std::copy(key, key + 4, m_clientKey);
    return m_clientCr;
}
