/*
 * Feeds hand-made SDL events to the SDL backend and checks what the toolkit hears of them, along
 * with window size, pointer and desktop scale. The fixture runs a real backend on SDL's off-screen
 * driver; a test shows the form, passes events to Dispatch and compares the lines a recording sink
 * gathered. The form must be shown first, as mouse, finger and window events carry its window's
 * ID. Positions are expected on the screen: the form's origin plus the place in the window.
 */
#include "toolkit/SdlBackend.h"

#include "testsupport/HeadlessTest.h"
#include "testsupport/ScopedEnvironment.h"
#include "toolkit/EventSink.h"
#include "toolkit/Exception.h"
#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// An event the backend drops leaves no entry and a surplus one adds an entry, so one comparison of
// the vector checks order, count and arguments together.
struct RecordingSink : EventSink {
    std::vector<std::string> calls;
    void KeyDown(WORD key, TShiftState shift) override
    {
        calls.push_back("down " + std::to_string(key) + " " + std::to_string(shift.Bits()));
    }
    void KeyUp(WORD key, TShiftState shift) override
    {
        calls.push_back("up " + std::to_string(key) + " " + std::to_string(shift.Bits()));
    }
    void KeyChar(char c) override
    {
        // A plain char may be signed; without the cast the byte 185 would be written as -71.
        calls.push_back("char " + std::to_string(static_cast<unsigned char>(c)));
    }
    void MouseDown(TForm*, TPoint p, TMouseButton b, TShiftState s) override
    {
        calls.push_back(Mouse("mousedown", p, b, s));
    }
    void MouseUp(TForm*, TPoint p, TMouseButton b, TShiftState s) override
    {
        calls.push_back(Mouse("mouseup", p, b, s));
    }
    void MouseMove(TForm*, TPoint p, TShiftState) override
    {
        calls.push_back("move " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    void FingerDown(TForm*, TPoint p, std::int64_t f) override
    {
        calls.push_back(Finger("fingerdown", p, f));
    }
    void FingerMove(TForm*, TPoint p, std::int64_t f) override
    {
        calls.push_back(Finger("fingermove", p, f));
    }
    void FingerUp(TForm*, TPoint p, std::int64_t f) override { calls.push_back(Finger("fingerup", p, f)); }
    void CloseRequested(TForm&) override { calls.push_back("close"); }
    void Exposed(TForm&) override { calls.push_back("exposed"); }

    // Of the shift state only the double and touch marks show: a double left press at 105,57 reads
    // "mousedown 105,57 0 double".
    static std::string Mouse(char const* what, TPoint p, TMouseButton b, TShiftState s)
    {
        return std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y) + " "
            + std::to_string(int(b)) + (s.Contains(ssDouble) ? " double" : "")
            + (s.Contains(ssTouch) ? " touch" : "");
    }
    static std::string Finger(char const* what, TPoint p, std::int64_t f)
    {
        return std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y) + " "
            + std::to_string(f);
    }
};

class SdlBackendTest : public HeadlessTest { };

// SDL's off-screen driver gives real SDL windows without a display, so the translation of
// SDL's events into the toolkit's can be checked with made-up events.
class OffscreenSdl : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        // SDL picks its video driver when video starts, so this must be set before the backend is
        // made.
        env.Set("SDL_VIDEODRIVER", "offscreen");
        sdl = std::make_unique<SdlBackend>();
        form = std::make_unique<TForm>(nullptr);
        form->SetBorderStyle(bsNone);
    }
    void TearDown() override
    {
        // The fixture keeps this backend to itself, and TApplication::FormDestroyed reaches only
        // the application's own, so the window is destroyed by hand while the form still exists.
        sdl->DestroyWindow(*form);
        EXPECT_EQ(sdl->WindowOf(*form), nullptr);
        form.reset();
        sdl.reset();
    }

    /// Shows the form through SDL and returns its window's size.
    SDL_Window* ShowForm(TSize& size)
    {
        sdl->ShowWindow(*form);
        SDL_Window* window = sdl->WindowOf(*form);
        if (window)
            SDL_GetWindowSize(window, &size.cx, &size.cy);
        return window;
    }

    ScopedEnvironment env;
    std::unique_ptr<SdlBackend> sdl;
    std::unique_ptr<TForm> form;
};

SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, SDL_Scancode scan, Uint16 mod)
{
    SDL_Event e {};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scan;
    e.key.keysym.mod = mod;
    return e;
}

/// A press of the left button at (x, y) in the window's pixels.
SDL_Event leftPress(SDL_Window* window, int x, int y, Uint8 clicks)
{
    // Zeroing leaves button.which at 0, an ordinary mouse; a test sets SDL_TOUCH_MOUSEID itself to
    // make the press a touch.
    SDL_Event press {};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = SDL_GetWindowID(window);
    press.button.button = SDL_BUTTON_LEFT;
    press.button.clicks = clicks;
    press.button.x = x;
    press.button.y = y;
    return press;
}

} // namespace

TEST_F(SdlBackendTest, NoDisplayIsSaidPlainly)
{
    ScopedEnvironment env;
    env.Set("DISPLAY", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    // A driver chosen here, such as the off-screen one, would let SDL start without a display, and
    // no exception would come.
    env.Set("SDL_VIDEODRIVER", nullptr);
    try {
        CreateSdlBackend();
        FAIL() << "a backend without a display";
    } catch (const Exception& error) {
        EXPECT_NE(error.Message().find("No display"), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find("xvfb-run"), std::string::npos) << error.Message();
    }
}

TEST_F(OffscreenSdl, EventsArriveAsTheToolkitSpeaksThem)
{
    form->SetBounds(100, 50, 320, 200);
    TSize size;
    SDL_Window* window = ShowForm(size);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(size, TSize(320, 200));

    RecordingSink sink;
    sdl->Dispatch(keyEvent(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, KMOD_RALT), sink);
    SDL_Event text {};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "ą\xF0\x9F\x98\x80Ł"); // ą, an emoji, Ł
    sdl->Dispatch(text, sink);
    sdl->Dispatch(keyEvent(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A, KMOD_RALT), sink);
    // SdlKeyToVirtualKey gives 0 for this key: it is in neither table and its keycode carries the
    // scancode mask. The expected list has no entry for it, so a key without a code must not reach
    // the sink.
    sdl->Dispatch(keyEvent(SDL_KEYDOWN, SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, 0), sink);

    SDL_Event press = leftPress(window, 5, 7, 2);
    sdl->Dispatch(press, sink);
    // The click count is still 2, but a release must carry no double mark.
    press.type = SDL_MOUSEBUTTONUP;
    press.button.button = SDL_BUTTON_RIGHT;
    sdl->Dispatch(press, sink);

    SDL_Event close {};
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = SDL_GetWindowID(window);
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    sdl->Dispatch(close, sink);

    std::vector<std::string> const expected = {
        "down 65 " + std::to_string((ssCtrl | ssAlt).Bits()),
        "char 185", // ą in code page 1250; the emoji has no code there and is dropped
        "char 163", // Ł
        "up 65 " + std::to_string((ssCtrl | ssAlt).Bits()),
        "mousedown 105,57 0 double",
        "mouseup 105,57 1",
        "close",
    };
    EXPECT_EQ(sink.calls, expected);
}

TEST_F(OffscreenSdl, AFingerArrivesAtItsPlaceAndTheMouseMadeOfItIsMarked)
{
    form->SetBounds(100, 50, 320, 200);
    TSize size;
    SDL_Window* window = ShowForm(size);
    ASSERT_NE(window, nullptr);

    RecordingSink sink;
    SDL_Event finger {};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.windowID = SDL_GetWindowID(window);
    finger.tfinger.fingerId = 7;
    // SDL gives a finger's place as a fraction of the window but a mouse's in pixels: 0.25 of 320
    // is 80 and 0.5 of 200 is 100, the same point as the press below.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    sdl->Dispatch(finger, sink);
    SDL_Event press = leftPress(window, 80, 100, 1);
    // SDL marks the mouse events it makes from touches with this ID; the press must still arrive,
    // with ssTouch added.
    press.button.which = SDL_TOUCH_MOUSEID;
    sdl->Dispatch(press, sink);
    finger.type = SDL_FINGERUP;
    sdl->Dispatch(finger, sink);

    std::vector<std::string> const expected = {
        "fingerdown 180,150 7", // a quarter across and half down the 320 x 200 window at 100, 50
        "mousedown 180,150 0 touch",
        "fingerup 180,150 7",
    };
    EXPECT_EQ(sink.calls, expected);
}

TEST_F(OffscreenSdl, OnlyTheSecondPressOfEachPairIsADoublePress)
{
    form->SetBounds(0, 0, 100, 100);
    TSize size;
    SDL_Window* window = ShowForm(size);
    ASSERT_NE(window, nullptr);
    RecordingSink sink;
    SDL_Event press {};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = SDL_GetWindowID(window);
    press.button.button = SDL_BUTTON_LEFT;
    // SDL's count keeps rising while presses follow quickly. Testing for exactly 2 would miss the
    // fourth press, and testing for 2 or more would mark the third; the even counts are the double
    // ones.
    for (Uint8 clicks : { 1, 2, 3, 4, 5 }) {
        press.button.clicks = clicks;
        sdl->Dispatch(press, sink);
    }
    std::vector<std::string> const expected = {
        "mousedown 0,0 0",
        "mousedown 0,0 0 double",
        "mousedown 0,0 0",
        "mousedown 0,0 0 double",
        "mousedown 0,0 0",
    };
    EXPECT_EQ(sink.calls, expected);
}

TEST_F(OffscreenSdl, MaximisedBorderlessFormCoversTheDesktop)
{
    form->SetBounds(10, 10, 300, 200);
    form->SetWindowState(wsMaximized);
    TSize size;
    SDL_Window* window = ShowForm(size);
    ASSERT_NE(window, nullptr);
    // Starting at -1 keeps an unfilled position from passing as 0.
    int x = -1, y = -1;
    SDL_GetWindowPosition(window, &x, &y);
    EXPECT_EQ(size, sdl->ScreenSize());
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_BORDERLESS);

    // The exercise hides the pointer over its screen.
    sdl->SetCursor(crNone);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    sdl->SetCursor(crDefault);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST(DesktopScale, ComesFromGdkScaleElseXftDpi)
{
    // The scale is the dpi divided by 96, held between 1 and 4: 120 gives 1.25, 72 would give 0.75
    // and becomes 1, 960 would give 10 and becomes 4. Empty or non-numeric text gives 1.
    struct Case {
        const char* dpi;
        double scale;
    } const cases[] = { { "96", 1 }, { "192", 2 }, { "144", 1.5 }, { "120", 1.25 }, { "72", 1 }, { "", 1 },
        { "dpi", 1 }, { "960", 4 } };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleFromXftDpi(c.dpi), c.scale) << c.dpi;

    ScopedEnvironment env;
    // With a display the fallback could read the desktop's own dpi, and the result for "nonsense"
    // would depend on the machine.
    env.Set("DISPLAY", nullptr);
    env.Set("GDK_SCALE", "2");
    EXPECT_EQ(DesktopScaleFromEnvironment(), 2);
    env.Set("GDK_SCALE", "nonsense");
    EXPECT_EQ(DesktopScaleFromEnvironment(), 1);
}

TEST_F(OffscreenSdl, AScaledFormGetsALargerWindowAndTheMouseComesBackInItsUnits)
{
    // The scale belongs to the whole application and must be set before the form is shown for its
    // window to open at 640 x 400.
    Application->SetPixelScale(2);
    form->SetBorderStyle(bsNone);
    form->SetBounds(100, 50, 320, 200);
    TSize size;
    SDL_Window* window = ShowForm(size);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(size, TSize(640, 400));

    RecordingSink sink;
    // Pixels are halved and the fraction dropped: 11 / 2 gives 5 and 14 / 2 gives 7, so the form
    // at 100,50 yields 105,57.
    sdl->Dispatch(leftPress(window, 11, 14, 1), sink);
    // Zero drops the explicit scale again, so later tests in this process get the backend's own.
    Application->SetPixelScale(0);
    EXPECT_EQ(sink.calls, std::vector<std::string> { "mousedown 105,57 0" });
}
