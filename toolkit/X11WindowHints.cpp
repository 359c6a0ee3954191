#include "toolkit/X11WindowHints.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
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

// The legacy WM_NAME, which older window managers and tools read. Xlib's own conversion
// follows the process's locale and drops what the C locale lacks (the Polish letters, the en
// dash), so the bytes are written as they are: STRING when plain ASCII, else UTF8_STRING,
// which current window managers and Xlib read back whole.
void SetLegacyName(Display* display, Window xwindow, const char* titleUtf8, Atom utf8)
{
    const std::size_t length = std::strlen(titleUtf8);
    const bool ascii = std::all_of(titleUtf8, titleUtf8 + length, [](char c) { return (c & 0x80) == 0; });
    XChangeProperty(display, xwindow, XA_WM_NAME, ascii ? XA_STRING : utf8, 8, PropModeReplace,
        reinterpret_cast<const unsigned char*>(titleUtf8), static_cast<int>(length));
}

} // namespace

bool X11IsX11Window(SDL_Window* window)
{
    Display* display = nullptr;
    Window xwindow = 0;
    return X11Handles(window, display, xwindow);
}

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
    SetLegacyName(display, xwindow, titleUtf8, utf8);
    XFlush(display);
}

namespace {

/// The window that root's _NET_SUPPORTING_WM_CHECK (or that window's own) names, or 0.
Window SupportingWindow(Display* display, Window on, Atom check)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    Window named = 0;
    if (XGetWindowProperty(display, on, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &left, &data)
            == Success
        && type == XA_WINDOW && format == 32 && count == 1 && data)
        named = *reinterpret_cast<Window*>(data);
    if (data)
        XFree(data);
    return named;
}

} // namespace

bool X11HasWindowManager(SDL_Window* window)
{
    Display* display = nullptr;
    Window xwindow = 0;
    if (!X11Handles(window, display, xwindow))
        return true;
    // A window manager that went away may leave the root's property behind: the window it
    // names must exist and name itself too.
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Window named = SupportingWindow(display, DefaultRootWindow(display), check);
    if (named == 0)
        return false;
    XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Window self = SupportingWindow(display, named, check);
    XSync(display, False);
    XSetErrorHandler(previous);
    return self == named;
}

bool X11SetFullScreen(SDL_Window* window, bool fullScreen)
{
    Display* display = nullptr;
    Window xwindow = 0;
    if (!X11Handles(window, display, xwindow))
        return false;
    Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    Atom full = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN) {
        // Not mapped yet: the initial state is the window's own property, which the window
        // manager reads when it maps the window.
        if (fullScreen)
            XChangeProperty(display, xwindow, state, XA_ATOM, 32, PropModeAppend,
                reinterpret_cast<unsigned char*>(&full), 1);
        else
            XDeleteProperty(display, xwindow, state);
        XFlush(display);
        return true;
    }
    XEvent request {};
    request.xclient.type = ClientMessage;
    request.xclient.window = xwindow;
    request.xclient.message_type = state;
    request.xclient.format = 32;
    request.xclient.data.l[0] = fullScreen ? 1 : 0; // _NET_WM_STATE_ADD or _REMOVE
    request.xclient.data.l[1] = static_cast<long>(full);
    request.xclient.data.l[3] = 1; // a normal application asks
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
        &request);
    XFlush(display);
    return true;
}
