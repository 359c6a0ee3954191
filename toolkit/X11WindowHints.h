#pragma once
// Toolkit-internal: what SDL does not tell an X11 window manager about a window.

struct SDL_Window;

/// Whether the window is an X11 one.
bool X11IsX11Window(SDL_Window* window);

/// Before the window first shows: marks it transient for owner (WM_TRANSIENT_FOR), so that the
/// window manager keeps it above the owner and treats the two as one; a dialog is also typed
/// as one (_NET_WM_WINDOW_TYPE_DIALOG: no maximise button, placed over its owner). Does
/// nothing off X11.
void X11MarkTransient(SDL_Window* window, SDL_Window* owner, bool dialog);

/// Names the window in UTF-8 for the window manager (_NET_WM_NAME, UTF8_STRING), and in the
/// legacy WM_NAME (STRING when plain ASCII, else UTF8_STRING). SDL sets them only when the process's locale
/// can convert UTF-8, which the C locale of a plain start cannot, and then leaves the title bar to show the
/// UTF-8 bytes as Latin-1. Does nothing off X11.
void X11SetUtf8Title(SDL_Window* window, const char* titleUtf8);

/// Whether a window manager runs on the window's X display (one that names itself through
/// _NET_SUPPORTING_WM_CHECK, as every current one does); true off X11, where the compositor
/// is the window manager.
bool X11HasWindowManager(SDL_Window* window);

/// Asks for the window full screen or back (_NET_WM_STATE_FULLSCREEN): before it first
/// shows, as its initial state, so the window manager maps it full screen at once; once it
/// shows, as a request to the window manager, which sizes it. Returns false off X11 (the
/// caller then asks SDL, which on X11 would wait up to a tenth of a second for the change).
bool X11SetFullScreen(SDL_Window* window, bool fullScreen);
