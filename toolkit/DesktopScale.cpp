// The desktop's scale factor, read from the settings a desktop session leaves for its
// programs: GDK_SCALE in the environment, or the Xft.dpi resource of the X server.

#include "toolkit/SdlBackend.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

/// A number from 1 to 4 in text, or 0.
double ReadScale(const char* text)
{
    if (!text || !*text)
        return 0;
    char* end = nullptr;
    double value = std::strtod(text, &end);
    if (end == text || *end != 0 || !(value >= 1 && value <= 4))
        return 0;
    return value;
}

/// The value of Xft.dpi in the X server's resource database, or an empty text.
std::string XftDpiResource()
{
    const char* displayName = std::getenv("DISPLAY");
    if (!displayName || !*displayName)
        return {};
    Display* display = XOpenDisplay(displayName);
    if (!display)
        return {};
    std::string value;
    if (const char* resources = XResourceManagerString(display)) {
        std::string_view all(resources);
        for (std::size_t start = 0; start < all.size();) {
            std::size_t end = all.find('\n', start);
            std::string_view line = all.substr(start, end == std::string_view::npos ? end : end - start);
            constexpr std::string_view key = "Xft.dpi:";
            if (line.substr(0, key.size()) == key) {
                line.remove_prefix(key.size());
                while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
                    line.remove_prefix(1);
                value = std::string(line);
            }
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
    }
    XCloseDisplay(display);
    return value;
}

} // namespace

double ScaleFromXftDpi(const char* dpi)
{
    if (!dpi || !*dpi)
        return 1;
    char* end = nullptr;
    double value = std::strtod(dpi, &end);
    if (end == dpi || !(value > 0))
        return 1;
    // Quarter steps: 120 dpi is 1.25, 144 is 1.5, 192 is 2; anything below 96 stays at 1.
    double scale = std::round(value / 96.0 * 4.0) / 4.0;
    return std::clamp(scale, 1.0, 4.0);
}

double DesktopScaleFromEnvironment()
{
    if (double scale = ReadScale(std::getenv("GDK_SCALE")))
        return scale;
    std::string dpi = XftDpiResource();
    return ScaleFromXftDpi(dpi.c_str());
}
