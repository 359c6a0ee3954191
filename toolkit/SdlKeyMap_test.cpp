/*
 * Checks the two SDL keyboard translations by table: each row feeds constants straight into the
 * function under test and compares the result. No SDL window or event is created. The rows pin the
 * order in which a key is tried: letters, digits and function keys first, then named keys, then
 * keyboard position, and last the fallback code.
 */
#include "toolkit/SdlKeyMap.h"

#include <SDL.h>
#include <gtest/gtest.h>

// Rows where keycode and scancode disagree show which one wins. For 0x439 on the Q position no
// letter, named key or OEM position matches, and the code is above 0x7F without the scancode bit,
// so VK_OEM_8 results. SDLK_APPLICATION carries that bit and therefore ends at 0.
TEST(SdlKeyMap, KeysBecomeWindowsVirtualKeys)
{
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode scan;
        WORD vk;
    };
    Case const cases[] = {
        { SDLK_a, SDL_SCANCODE_A, 'A' },
        { SDLK_z, SDL_SCANCODE_Y, 'Z' }, // a German-style layout swaps the keys; the letter counts
        { SDLK_5, SDL_SCANCODE_5, '5' },
        { SDLK_RETURN, SDL_SCANCODE_RETURN, VK_RETURN },
        { SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, VK_RETURN },
        { SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, VK_ESCAPE },
        { SDLK_PAUSE, SDL_SCANCODE_PAUSE, VK_PAUSE },
        { SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, VK_BACK },
        { SDLK_DELETE, SDL_SCANCODE_DELETE, VK_DELETE },
        { SDLK_TAB, SDL_SCANCODE_TAB, VK_TAB },
        { SDLK_LEFT, SDL_SCANCODE_LEFT, VK_LEFT },
        { SDLK_UP, SDL_SCANCODE_UP, VK_UP },
        { SDLK_RIGHT, SDL_SCANCODE_RIGHT, VK_RIGHT },
        { SDLK_DOWN, SDL_SCANCODE_DOWN, VK_DOWN },
        { SDLK_INSERT, SDL_SCANCODE_INSERT, VK_INSERT },
        { SDLK_KP_0, SDL_SCANCODE_KP_0, VK_NUMPAD0 },
        { SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY },
        { SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, VK_ADD },
        { SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, VK_SUBTRACT },
        { SDLK_F11, SDL_SCANCODE_F11, VK_F11 },
        { SDLK_F12, SDL_SCANCODE_F12, VK_F12 },
        { SDLK_COMMA, SDL_SCANCODE_COMMA, 188 },
        { SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190 },
        // A layout with a Polish letter on a key of its own: the key's place names it.
        { 0x142 /* ł */, SDL_SCANCODE_SEMICOLON, VK_OEM_1 },
        { 0x105 /* ą */, SDL_SCANCODE_APOSTROPHE, VK_OEM_7 },
        // ... and where a Latin letter usually lies: a key of its own, not that letter's.
        { 0x105 /* ą */, SDL_SCANCODE_Q, VK_OEM_8 },
        { 0x439 /* й */, SDL_SCANCODE_Q, VK_OEM_8 },
        { SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, 0 },
    };
    for (auto const& c : cases)
        EXPECT_EQ(SdlKeyToVirtualKey(c.sym, c.scan), c.vk) << SDL_GetKeyName(c.sym);
}

// Left Alt must stay plain Alt while right Alt and KMOD_MODE each add Ctrl as well. KMOD_NUM
// checks that a lock state leaves the shift state empty.
TEST(SdlKeyMap, AltGrCountsAsCtrlAlt)
{
    struct Case {
        Uint16 mod;
        TShiftState shift;
    };
    Case const cases[] = {
        { KMOD_NONE, TShiftState() },
        { KMOD_LSHIFT, ssShift },
        { KMOD_RCTRL, ssCtrl },
        { KMOD_LALT, ssAlt },
        { KMOD_RALT, ssCtrl | ssAlt },
        { KMOD_MODE, ssCtrl | ssAlt },
        { Uint16(KMOD_RALT | KMOD_LSHIFT), TShiftState(ssShift) << ssCtrl << ssAlt },
        { KMOD_NUM, TShiftState() },
    };
    for (auto const& c : cases)
        EXPECT_EQ(SdlModifiersToShiftState(c.mod), c.shift) << c.mod;
}
