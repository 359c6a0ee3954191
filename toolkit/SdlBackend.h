#pragma once

#include "toolkit/Backend.h"
#include "toolkit/TRect.h"

#include <cstdint>
#include <map>
#include <string>

/// The desktop's scale factor from its settings: GDK_SCALE when it is a number from 1 to 4,
/// else the X resource Xft.dpi divided by 96 (rounded to a quarter), else 1.
double DesktopScaleFromEnvironment();

/// The scale a Xft.dpi value stands for (dpi / 96 rounded to a quarter, at least 1); 1 for
/// a text that is no number. Public so the rule can be checked.
double ScaleFromXftDpi(const char* dpi);

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

/// Real windows, input and time through SDL2. Every shown form gets a window of its client
/// size times its PixelScale; a maximised borderless form is a borderless desktop full-screen
/// window on the display of the main window (made at that display's size and origin, so it
/// is full screen also without a window manager). A window is made or changed when it is
/// next needed (its frame, the wait for input), as the form is then, so a form maximised
/// while it shows goes to the screen full screen at once. A modal form's window is transient for its
/// owner's, raised and focused when it appears. Keys arrive as Windows
/// virtual-key codes, typed text as CP1250 characters, touches as the mouse.
class SdlBackend final : public Backend {
public:
    /// Opens SDL's video. Raises Exception with a message a person can act on when there is
    /// no display (SDL would otherwise fall back to an invisible driver without a word).
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    std::int64_t TickMs() override;
    TDateTime LocalNow() override;
    void Sleep(std::int64_t ms) override;

    TSize ScreenSize() override;
    /// GDK_SCALE, else the X resource Xft.dpi / 96, else 1 (DesktopScaleFromEnvironment).
    double DesktopScale() override;
    TPoint CursorPos() override;
    void SetCursor(TCursor cursor) override;

    bool PumpEvents(EventSink& sink, bool wait, std::int64_t deadlineMs) override;

    void ShowWindow(TForm& form) override;
    void HideWindow(TForm& form) override;
    void DestroyWindow(TForm& form) override;
    bool PresentsFrames() const override { return true; }
    void Present(TForm& form, const FramePixels& frame) override;
    bool IsHeadless() const override { return false; }

    /// Translates one SDL event into calls on `sink` (public so that the translation can be
    /// checked with synthetic events).
    void Dispatch(const SDL_Event& event, EventSink& sink);

    /// The SDL window showing `form` (made or changed now when the form's last ShowWindow
    /// still waits), or null.
    SDL_Window* WindowOf(const TForm& form);

private:
    TForm* FormOfWindow(std::uint32_t windowId) const;
    /// Does what the form's ShowWindow calls asked for, if that still waits.
    void Realize(TForm& form);
    void RealizeAll();
    /// Makes or changes the form's window to show the form as it is now.
    void Apply(TForm& form);
    /// The display the main window is on (0 before it has a window).
    int CurrentDisplay() const;
    TPoint DesktopOrigin() const;
    /// Where the form's window goes, in screen pixels.
    TRect WantedPlace(const TForm& form) const;
    std::string TitleOf(const TForm& form) const;
    TPoint ToScreen(TForm& form, int x, int y) const;
    void WindowMoved(TForm& form, int x, int y);
    void FocusGained(TForm& form);
    static void BringToFront(SDL_Window* window);

    struct Window {
        SDL_Window* window { nullptr };
        TRect placed; ///< where the toolkit last asked the window to be (desktop coordinates)
        bool shown { false };
        bool fullScreen { false };
        bool pending { false };          ///< a ShowWindow waits to be applied
        bool awaitingExposure { false }; ///< shown, and not yet exposed: frames would be lost
        /// The window surface last presented to: a new one has none of the frame yet.
        const void* surface { nullptr };
        TSize surfaceSize;
    };
    std::map<const TForm*, Window> m_windows;
    std::uint64_t m_startTicks { 0 };
    TCursor m_cursor { crDefault };
    SDL_Cursor* m_systemCursor { nullptr }; ///< the pointer shape in use, ours to free
};
