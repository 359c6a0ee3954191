#pragma once

#include "toolkit/Backend.h"
#include "toolkit/TRect.h"

#include <cstdint>
#include <map>

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

/// Real windows, input and time through SDL2. Every shown form gets a window of its client
/// size; a maximised borderless form covers the desktop (made at the desktop's size and
/// origin, so it is full screen also without a window manager). Keys arrive as Windows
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

    /// The SDL window showing `form`, or null.
    SDL_Window* WindowOf(const TForm& form) const;

private:
    TForm* FormOfWindow(std::uint32_t windowId) const;
    TPoint DesktopOrigin() const;
    TPoint ToScreen(TForm& form, int x, int y) const;

    struct Window {
        SDL_Window* window { nullptr };
        TRect placed; ///< where the toolkit last asked the window to be (desktop coordinates)
    };
    std::map<const TForm*, Window> m_windows;
    std::uint64_t m_startTicks { 0 };
    TCursor m_cursor { crDefault };
    SDL_Cursor* m_systemCursor { nullptr }; ///< the pointer shape in use, ours to free
};
