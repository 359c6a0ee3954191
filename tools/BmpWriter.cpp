#include "tools/BmpWriter.h"

#include <SDL.h>

bool BmpWriter::Save(
    cairo_surface_t* surface, int left, int top, int width, int height, const std::filesystem::path& path)
{
    cairo_surface_flush(surface);
    int surfaceWidth = cairo_image_surface_get_width(surface);
    int surfaceHeight = cairo_image_surface_get_height(surface);
    if (left < 0 || top < 0 || width <= 0 || height <= 0 || left + width > surfaceWidth
        || top + height > surfaceHeight)
        return false;
    int stride = cairo_image_surface_get_stride(surface);
    unsigned char* first = cairo_image_surface_get_data(surface) + top * stride + left * 4;
    // Cairo keeps native-endian 0xAARRGGBB words; SDL's RGB888 is the same layout with
    // the top byte ignored, and SDL writes a surface without alpha as 24-bit BGR rows.
    SDL_Surface* view
        = SDL_CreateRGBSurfaceWithFormatFrom(first, width, height, 32, stride, SDL_PIXELFORMAT_RGB888);
    if (!view)
        return false;
    bool saved = SDL_SaveBMP(view, path.c_str()) == 0;
    SDL_FreeSurface(view);
    return saved;
}
