#include "toolkit/FormPicture.h"

#include "toolkit/PngWriter.h"

#include <algorithm>

FormPicture::~FormPicture()
{
    if (m_clientCr)
        cairo_destroy(m_clientCr);
    if (m_cr)
        cairo_destroy(m_cr);
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

void FormPicture::EnsureSize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (m_surface && width == m_width && height == m_height)
        return;
    if (m_clientCr)
        cairo_destroy(m_clientCr);
    m_clientCr = nullptr;
    if (m_cr)
        cairo_destroy(m_cr);
    if (m_surface)
        cairo_surface_destroy(m_surface);
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    m_cr = cairo_create(m_surface);
    m_width = width;
    m_height = height;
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
