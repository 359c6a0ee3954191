#pragma once
// Toolkit-internal: the picture a form is painted into (the inside of its frame), kept
// between paints so a backend can show it and a test can read it.

#include <cairo.h>

#include <string>

class FormPicture {
public:
    FormPicture() = default;
    ~FormPicture();
    FormPicture(const FormPicture&) = delete;
    FormPicture& operator=(const FormPicture&) = delete;

    /// Makes the picture this size in the form's units (content lost on a change); at least
    /// 1 x 1. With a scale above 1 the picture has scale times as many pixels each way, and
    /// everything drawn on it in the form's units is drawn that much larger (Cairo's device
    /// scale), so text and lines stay sharp on a high-density screen.
    /// Returns true when it made a new, blank picture.
    bool EnsureSize(int width, int height, double scale = 1.0);
    /// Whether the picture exists at this size and scale (EnsureSize would keep it).
    bool HasSize(int width, int height, double scale) const;
    cairo_surface_t* Surface() const { return m_surface; }
    cairo_t* Context() const { return m_cr; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    double Scale() const { return m_scale; }
    /// The picture's size in pixels.
    int PixelWidth() const { return m_surface ? cairo_image_surface_get_width(m_surface) : 0; }
    int PixelHeight() const { return m_surface ? cairo_image_surface_get_height(m_surface) : 0; }
    /// The pixel a form unit maps to (rounded down).
    int ToPixels(int units) const { return int(units * m_scale); }
    /// Writes the picture as it stands; false when there is none yet or the file cannot be written.
    bool WritePng(const std::string& path) const;
    /// A second context on the same picture, moved to the client area and clipped to it,
    /// for drawing on a form's canvas between paints.
    cairo_t* ClientContext(int x, int y, int width, int height);

private:
    cairo_surface_t* m_surface { nullptr };
    cairo_t* m_cr { nullptr };
    cairo_t* m_clientCr { nullptr };
    int m_clientKey[4] { -1, -1, -1, -1 };
    int m_width { 0 };
    int m_height { 0 };
    double m_scale { 1.0 };
};
