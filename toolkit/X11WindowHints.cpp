#include "toolkit/X11WindowHints.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

bool X11Handles(SDL_Window* window, Display*& display, Window& xwindow)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    display = info.info.x11.display;
    xwindow = info.info.x11.window;
    return display != nullptr;
}

} // namespace

void X11MarkTransient(SDL_Window* window, SDL_Window* owner, bool dialog)
{
    Display* display = nullptr;
    Window xwindow = 0;
    Display* ownerDisplay = nullptr;
    Window xowner = 0;
    if (!X11Handles(window, display, xwindow) || !X11Handles(owner, ownerDisplay, xowner))
        return;
    XSetTransientForHint(display, xwindow, xowner);
    if (dialog) {
        Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
        Atom dialogType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
        XChangeProperty(display, xwindow, type, XA_ATOM, 32, PropModeReplace,
            reinterpret_cast<unsigned char*>(&dialogType), 1);
    }
    XFlush(display);
}

void X11SetUtf8Title(SDL_Window* window, const char* titleUtf8)
{
    Display* display = nullptr;
    Window xwindow = 0;
    if (!titleUtf8 || !X11Handles(window, display, xwindow))
        return;
    Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    XChangeProperty(display, xwindow, name, utf8, 8, PropModeReplace,
        reinterpret_cast<const unsigned char*>(titleUtf8), static_cast<int>(std::strlen(titleUtf8)));
    XFlush(display);
}
