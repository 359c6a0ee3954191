#include "toolkit/SdlBackend.h"

#include "toolkit/DateTime.h"
#include "toolkit/EventSink.h"
#include "toolkit/Exception.h"
#include "toolkit/SdlKeyMap.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"
#include "toolkit/TScreen.h"
#include "toolkit/X11WindowHints.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

bool envSet(char const* name)
{
    char const* value = std::getenv(name);
    return value && *value;
}

// SDL quietly settles for an invisible driver when no display can be reached; a person
// starting the program must be told instead of staring at nothing.
bool invisibleDriver(char const* driver)
{
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0
        || std::strcmp(driver, "evdev") == 0;
}

[[noreturn]] void noDisplay(std::string_view why)
{
    throw Exception("No display to open windows on (" + std::string(why)
        + "). Run in a desktop session, under xvfb-run, or headless with ZAP_HEADLESS=1.");
}

TShiftState mouseShift(Uint32 buttons)
{
    TShiftState shift = SdlModifiersToShiftState(SDL_GetModState());
    if (buttons & SDL_BUTTON_LMASK)
        shift << ssLeft;
    if (buttons & SDL_BUTTON_RMASK)
        shift << ssRight;
    if (buttons & SDL_BUTTON_MMASK)
        shift << ssMiddle;
    return shift;
}

bool toolkitButton(Uint8 sdlButton, TMouseButton& button)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        button = mbLeft;
        return true;
    case SDL_BUTTON_RIGHT:
        button = mbRight;
        return true;
    case SDL_BUTTON_MIDDLE:
        button = mbMiddle;
        return true;
    default:
        return false;
    }
}

// Typed text arrives as UTF-8; each character that code page 1250 has is delivered, the
// others are dropped one by one rather than losing the whole text.
void deliverText(char const* utf8, EventSink& sink)
{
    std::string_view text(utf8);
    while (!text.empty()) {
        auto const lead = static_cast<unsigned char>(text[0]);
        size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        length = std::min(length, text.size());
        AnsiString cp1250;
        if (TryUtf8ToCp1250(text.substr(0, length), cp1250)) {
            for (char c : cp1250)
                sink.KeyChar(c);
        }
        text.remove_prefix(length);
    }
}

SDL_SystemCursor systemCursorFor(TCursor cursor)
{
    switch (cursor) {
    case crIBeam:
        return SDL_SYSTEM_CURSOR_IBEAM;
    case crCross:
        return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case crHourGlass:
        return SDL_SYSTEM_CURSOR_WAIT;
    case crSizeAll:
        return SDL_SYSTEM_CURSOR_SIZEALL;
    case crHandPoint:
        return SDL_SYSTEM_CURSOR_HAND;
    default:
        return SDL_SYSTEM_CURSOR_ARROW;
    }
}

} // namespace

SdlBackend::SdlBackend()
{
    bool const driverChosen = envSet("SDL_VIDEODRIVER");
    if (!driverChosen && !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY"))
        noDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    // A touch screen works as the mouse through its finger events; the mouse events SDL
    // makes of touches come marked, and the application leaves them out.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A message box over the full-screen exercise takes the focus for a moment; the exercise
    // must stay where it is, not shrink to an icon.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Painted frames go to the window through the plain software surface. An accelerated one
    // would make the window again behind our back on its first frame (as an OpenGL window),
    // losing what the window manager was told about it: that it is a dialog over its owner.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Ctrl+C in the terminal ends the program as it always does, instead of becoming an SDL
    // quit event that no form asked for.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        noDisplay(SDL_GetError());
    char const* driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && invisibleDriver(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        noDisplay(std::string("SDL found only the '") + (driver ? driver : "none") + "' video driver");
    }
    SDL_StartTextInput();
    m_startTicks = SDL_GetTicks64();
}

SdlBackend::~SdlBackend()
{
    for (auto& [form, entry] : m_windows) {
        if (entry.window)
            SDL_DestroyWindow(entry.window);
    }
    if (m_systemCursor)
        SDL_FreeCursor(m_systemCursor);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

std::int64_t SdlBackend::TickMs()
{
    return std::int64_t(SDL_GetTicks64() - m_startTicks);
}

TDateTime SdlBackend::LocalNow()
{
    return SystemNow();
}

void SdlBackend::Sleep(std::int64_t ms)
{
    if (ms > 0)
        SDL_Delay(Uint32(std::min<std::int64_t>(ms, UINT32_MAX)));
}

int SdlBackend::CurrentDisplay() const
{
    // The screen is the one the main window is on, so a training opens where the therapist
    // works.
    TForm* main = Application ? Application->MainForm() : nullptr;
    auto it = main ? m_windows.find(main) : m_windows.end();
    SDL_Window* window = it == m_windows.end() ? nullptr : it->second.window;
    int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    return display < 0 ? 0 : display;
}

TSize SdlBackend::ScreenSize()
{
    SDL_Rect bounds {};
    if (SDL_GetDisplayBounds(CurrentDisplay(), &bounds) != 0)
        return TSize(1024, 768);
    return TSize(bounds.w, bounds.h);
}

TPoint SdlBackend::DesktopOrigin() const
{
    SDL_Rect bounds {};
    if (SDL_GetDisplayBounds(CurrentDisplay(), &bounds) != 0)
        return TPoint();
    return TPoint(bounds.x, bounds.y);
}

double SdlBackend::DesktopScale()
{
    return DesktopScaleFromEnvironment();
}

TPoint SdlBackend::CursorPos()
{
    int x = 0;
    int y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    TPoint const origin = DesktopOrigin();
    return TPoint(x - origin.x, y - origin.y);
}

void SdlBackend::SetCursor(TCursor cursor)
{
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    if (cursor == crNone) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    SDL_ShowCursor(SDL_ENABLE);
    SDL_Cursor* next = SDL_CreateSystemCursor(systemCursorFor(cursor));
    if (!next)
        return;
    SDL_SetCursor(next);
    if (m_systemCursor)
        SDL_FreeCursor(m_systemCursor);
    m_systemCursor = next;
}

SDL_Window* SdlBackend::WindowOf(const TForm& form)
{
    auto it = m_windows.find(&form);
    if (it == m_windows.end())
        return nullptr;
    Realize(const_cast<TForm&>(form));
    return it->second.window;
}

TForm* SdlBackend::FormOfWindow(std::uint32_t windowId) const
{
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window)
        return nullptr;
    for (auto& [form, entry] : m_windows) {
        if (entry.window == window)
            return const_cast<TForm*>(form);
    }
    return nullptr;
}

TRect SdlBackend::WantedPlace(const TForm& form) const
{
    TPoint const origin = DesktopOrigin();
    if (form.FullScreen()) {
        TSize const screen = const_cast<SdlBackend*>(this)->ScreenSize();
        return Bounds(origin.x, origin.y, screen.cx, screen.cy);
    }
    // The form counts in its own units; the window in screen pixels.
    double const scale = form.PixelScale();
    TPoint const position = form.ClientOrigin();
    int const width = std::max(1, int(std::ceil(form.ClientWidth() * scale)));
    int const height = std::max(1, int(std::ceil(form.ClientHeight() * scale)));
    return Bounds(origin.x + int(position.x * scale), origin.y + int(position.y * scale), width, height);
}

std::string SdlBackend::TitleOf(const TForm& form) const
{
    // A full-screen form has no title bar; in a window list it goes by the program's name.
    if (form.FullScreen() && Application)
        return Cp1250ToUtf8(Application->Title());
    return Cp1250ToUtf8(form.Caption());
}

void SdlBackend::ShowWindow(TForm& form)
{
    // What the form asks for is done when its window is next needed (its first frame, the
    // loop's wait for input): a form shown and then maximised, retitled and laid out in one
    // go gets one window as it ends up, not every step on its way there.
    m_windows[&form].pending = true;
}

void SdlBackend::RealizeAll()
{
    std::vector<TForm*> waiting;
    for (auto& [form, entry] : m_windows) {
        if (entry.pending)
            waiting.push_back(const_cast<TForm*>(form));
    }
    for (TForm* form : waiting)
        Realize(*form);
}

void SdlBackend::Realize(TForm& form)
{
    auto it = m_windows.find(&form);
    if (it == m_windows.end() || !it->second.pending)
        return;
    it->second.pending = false;
    // A dialog's owner comes first: the dialog is made transient for the owner's window.
    if (TForm* owner = form.ModalOwner(); owner && owner != &form)
        Realize(*owner);
    Apply(form);
}

void SdlBackend::Apply(TForm& form)
{
    TRect const wanted = WantedPlace(form);
    std::string const title = TitleOf(form);
    SDL_Window* window = m_windows[&form].window;
    bool appears = false;
    if (!window) {
        Uint32 flags = SDL_WINDOW_HIDDEN;
        if (form.BorderStyle() == bsNone)
            flags |= SDL_WINDOW_BORDERLESS;
        if (form.BorderStyle() == bsSizeable || form.BorderStyle() == bsSizeToolWin)
            flags |= SDL_WINDOW_RESIZABLE;
        window = SDL_CreateWindow(
            title.c_str(), wanted.Left, wanted.Top, wanted.Width(), wanted.Height(), flags);
        if (!window)
            throw Exception(std::string("Cannot open a window: ") + SDL_GetError());
        // Borderless full screen: made at the desktop's size and origin, which is all it takes
        // without a window manager; one that is there maps it full screen over its panels and
        // every window.
        if (form.FullScreen() && !X11SetFullScreen(window, true))
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        X11SetUtf8Title(window, title.c_str());
        Window& made = m_windows[&form];
        made.window = window;
        made.placed = wanted;
        if (form.BorderStyle() == bsDialog || form.BorderStyle() == bsSingle
            || form.BorderStyle() == bsToolWindow)
            SDL_SetWindowResizable(window, SDL_FALSE);
    } else {
        SDL_SetWindowTitle(window, title.c_str());
        X11SetUtf8Title(window, title.c_str());
        Window& entry = m_windows[&form];
        bool const fullScreen = form.FullScreen();
        if (fullScreen && !entry.fullScreen && !X11HasWindowManager(window)) {
            // Without a window manager nothing else would make the window as large as the
            // desktop: it is placed there. (With one, SDL would wait up to a tenth of a second
            // for it at each step; the manager sizes a full-screen window itself.)
            SDL_SetWindowBordered(window, SDL_FALSE);
            SDL_SetWindowPosition(window, wanted.Left, wanted.Top);
            SDL_SetWindowSize(window, wanted.Width(), wanted.Height());
        }
        if (fullScreen != entry.fullScreen && !X11SetFullScreen(window, fullScreen))
            SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!fullScreen) {
            SDL_SetWindowBordered(window, form.BorderStyle() == bsNone ? SDL_FALSE : SDL_TRUE);
            // Only a change the toolkit asked for moves the window: one the user dragged
            // elsewhere stays there when, say, its caption changes.
            TRect& placed = entry.placed;
            if (wanted.Width() != placed.Width() || wanted.Height() != placed.Height())
                SDL_SetWindowSize(window, wanted.Width(), wanted.Height());
            if (wanted.Left != placed.Left || wanted.Top != placed.Top)
                SDL_SetWindowPosition(window, wanted.Left, wanted.Top);
        }
        entry.placed = wanted;
    }
    Window& entry = m_windows[&form];
    entry.fullScreen = form.FullScreen();
    if (!entry.shown) {
        // A modal form is transient for the window it was opened from: the window manager
        // keeps it above that one, and the owner takes no input meanwhile.
        if (TForm* owner = form.ModalOwner(); owner && form.Visible()) {
            if (SDL_Window* ownerWindow = m_windows.count(owner) ? m_windows[owner].window : nullptr) {
                SDL_SetWindowModalFor(window, ownerWindow);
                X11MarkTransient(window, ownerWindow, !form.FullScreen());
            }
        }
        SDL_ShowWindow(window);
        appears = true;
        entry.shown = true;
        // On X11 a window that appears holds nothing until it is exposed (with a window
        // manager, only once the manager has framed and mapped it): a frame before that
        // would be lost, so the first one goes when the exposure comes.
        entry.awaitingExposure = X11IsX11Window(window);
    }
    if (appears && form.Activates())
        BringToFront(window);
}

void SdlBackend::BringToFront(SDL_Window* window)
{
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
}

void SdlBackend::HideWindow(TForm& form)
{
    auto it = m_windows.find(&form);
    if (it == m_windows.end())
        return;
    Window& entry = it->second;
    // What waited is dropped: showing the form again asks for its window as it is then.
    entry.pending = false;
    if (!entry.window) {
        m_windows.erase(it);
        return;
    }
    SDL_HideWindow(entry.window);
    entry.shown = false;
}

void SdlBackend::DestroyWindow(TForm& form)
{
    auto it = m_windows.find(&form);
    if (it == m_windows.end())
        return;
    if (it->second.window)
        SDL_DestroyWindow(it->second.window);
    m_windows.erase(it);
}

void SdlBackend::Present(TForm& form, const FramePixels& frame)
{
    auto it = m_windows.find(&form);
    if (it == m_windows.end() || !frame.pixels || frame.width <= 0 || frame.height <= 0)
        return;
    Realize(form);
    if (!it->second.window || it->second.awaitingExposure)
        return;
    Window& entry = it->second;
    // The window surface is fetched anew each time: SDL replaces it when the window resizes.
    SDL_Surface* target = SDL_GetWindowSurface(entry.window);
    if (!target)
        return;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(frame.pixels),
        frame.width, frame.height, 32, frame.stride, SDL_PIXELFORMAT_RGB888);
    if (!source)
        return;
    // Only the parts painted are copied and put on the screen, unless the surface is new:
    // then it holds nothing yet and takes the whole frame.
    std::vector<SDL_Rect> parts;
    TSize const surfaceSize(target->w, target->h);
    if (target == entry.surface && surfaceSize == entry.surfaceSize) {
        for (int i = 0; i < frame.changedCount; ++i) {
            const TRect& r = frame.changed[i];
            parts.push_back(SDL_Rect { r.Left, r.Top, r.Width(), r.Height() });
        }
    }
    entry.surface = target;
    entry.surfaceSize = surfaceSize;
    if (parts.empty()) {
        SDL_BlitSurface(source, nullptr, target, nullptr);
        SDL_FreeSurface(source);
        SDL_UpdateWindowSurface(entry.window);
        return;
    }
    for (SDL_Rect part : parts) {
        SDL_Rect place = part;
        SDL_BlitSurface(source, &part, target, &place);
    }
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurfaceRects(entry.window, parts.data(), int(parts.size()));
}

TPoint SdlBackend::ToScreen(TForm& form, int x, int y) const
{
    // The toolkit places the client area at ClientOrigin; a full-screen form at the origin.
    // The window's pixels go back into the form's units.
    double const scale = form.PixelScale();
    if (form.FullScreen())
        return TPoint(int(std::floor(x / scale)), int(std::floor(y / scale)));
    TPoint const origin = form.ClientOrigin();
    return TPoint(origin.x + int(std::floor(x / scale)), origin.y + int(std::floor(y / scale)));
}

void SdlBackend::WindowMoved(TForm& form, int x, int y)
{
    if (form.FullScreen())
        return;
    // The user (or the window manager) moved the window: the form takes the new place, so
    // that dialogs open over it, without the window being moved again.
    double const scale = form.PixelScale();
    TPoint const origin = DesktopOrigin();
    TPoint const offset = form.ClientOffset();
    int const left = int(std::lround((x - origin.x) / scale)) - offset.x;
    int const top = int(std::lround((y - origin.y) / scale)) - offset.y;
    auto it = m_windows.find(&form);
    if (it == m_windows.end() || (left == form.Left() && top == form.Top()))
        return;
    TRect placed = it->second.placed;
    it->second.placed = Bounds(origin.x + int((left + offset.x) * scale),
        origin.y + int((top + offset.y) * scale), placed.Width(), placed.Height());
    form.SetBounds(left, top, form.Width(), form.Height());
}

void SdlBackend::FocusGained(TForm& form)
{
    // While a modal form is up its owner takes no input: a click on the owner's window
    // brings the modal one back to the front instead.
    TForm* active = Screen ? Screen->ActiveForm() : nullptr;
    if (!active || active == &form || !active->Modal() || !active->Visible())
        return;
    if (SDL_Window* window = WindowOf(*active))
        BringToFront(window);
}

bool SdlBackend::PumpEvents(EventSink& sink, bool wait, std::int64_t deadlineMs)
{
    RealizeAll();
    SDL_Event event;
    if (wait && !SDL_PollEvent(nullptr)) {
        // Without a deadline the wait lasts until input comes: everything that ends a loop
        // (Terminate, a closed form) happens in a handler of this thread, so an idle window
        // never wakes up just to look.
        bool const got = deadlineMs < 0
            ? SDL_WaitEvent(&event) != 0
            : SDL_WaitEventTimeout(&event, int(std::clamp<std::int64_t>(deadlineMs - TickMs(), 0, INT_MAX)))
                != 0;
        if (got)
            Dispatch(event, sink);
    }
    while (SDL_PollEvent(&event))
        Dispatch(event, sink);
    return true;
}

void SdlBackend::Dispatch(const SDL_Event& event, EventSink& sink)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        WORD const key = SdlKeyToVirtualKey(event.key.keysym.sym, event.key.keysym.scancode);
        if (key == 0)
            return;
        TShiftState const shift = SdlModifiersToShiftState(event.key.keysym.mod);
        if (event.type == SDL_KEYDOWN)
            sink.KeyDown(key, shift);
        else
            sink.KeyUp(key, shift);
        return;
    }
    case SDL_TEXTINPUT:
        deliverText(event.text.text, sink);
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        TForm* form = FormOfWindow(event.button.windowID);
        TMouseButton button;
        if (!form || !toolkitButton(event.button.button, button))
            return;
        TPoint const screen = ToScreen(*form, event.button.x, event.button.y);
        TShiftState shift = mouseShift(SDL_GetMouseState(nullptr, nullptr));
        if (event.button.which == SDL_TOUCH_MOUSEID)
            shift << ssTouch;
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            // SDL counts on (3, 4, …) while the presses come quickly; a double click is a
            // pair, so a third press starts the next pair as a plain click with its own click.
            if (event.button.clicks % 2 == 0)
                shift << ssDouble;
            sink.MouseDown(form, screen, button, shift);
        } else {
            sink.MouseUp(form, screen, button, shift);
        }
        return;
    }
    case SDL_MOUSEMOTION: {
        TForm* form = FormOfWindow(event.motion.windowID);
        if (!form)
            return;
        TShiftState shift = mouseShift(event.motion.state);
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            shift << ssTouch;
        sink.MouseMove(form, ToScreen(*form, event.motion.x, event.motion.y), shift);
        return;
    }
    case SDL_MOUSEWHEEL: {
        TForm* form = FormOfWindow(event.wheel.windowID);
        if (!form || event.wheel.y == 0)
            return;
        int x = 0;
        int y = 0;
        TShiftState const shift = mouseShift(SDL_GetMouseState(&x, &y));
        int const notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        sink.MouseWheel(form, ToScreen(*form, x, y), notches, shift);
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // The finger's place comes as a share of the window's width and height.
        TForm* form = FormOfWindow(event.tfinger.windowID);
        SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID);
        if (!form || !window)
            return;
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        TPoint const screen = ToScreen(
            *form, int(std::lround(event.tfinger.x * width)), int(std::lround(event.tfinger.y * height)));
        auto const finger = static_cast<std::int64_t>(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN)
            sink.FingerDown(form, screen, finger);
        else if (event.type == SDL_FINGERUP)
            sink.FingerUp(form, screen, finger);
        else
            sink.FingerMove(form, screen, finger);
        return;
    }
    case SDL_WINDOWEVENT: {
        TForm* form = FormOfWindow(event.window.windowID);
        if (!form)
            return;
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            sink.CloseRequested(*form);
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // SDL makes the window surface anew at the new size: the next frame goes whole.
            if (auto it = m_windows.find(form); it != m_windows.end())
                it->second.surface = nullptr;
            // The user resized a sizeable window (or maximised it): the form takes the new
            // client size in its own units.
            if (!form->FullScreen()) {
                double const scale = form->PixelScale();
                int const width = int(std::lround(event.window.data1 / scale));
                int const height = int(std::lround(event.window.data2 / scale));
                auto it = m_windows.find(form);
                if (it != m_windows.end()) {
                    TRect& placed = it->second.placed;
                    placed = Bounds(placed.Left, placed.Top, event.window.data1, event.window.data2);
                }
                form->SetClientWidth(width);
                form->SetClientHeight(height);
            }
            sink.Exposed(*form);
            return;
        case SDL_WINDOWEVENT_MOVED:
            WindowMoved(*form, event.window.data1, event.window.data2);
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            FocusGained(*form);
            return;
        case SDL_WINDOWEVENT_EXPOSED:
            if (auto it = m_windows.find(form); it != m_windows.end())
                it->second.awaitingExposure = false;
            sink.Exposed(*form);
            return;
        default:
            return;
        }
    }
    default:
        return;
    }
}
