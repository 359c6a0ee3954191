#include "toolkit/SdlKeyMap.h"

#include <SDL.h>

namespace {

struct KeyPair {
    SDL_Keycode sdl;
    WORD vk;
};

// Keys with a fixed meaning on every layout.
constexpr KeyPair kNamedKeys[] = {
    { SDLK_RETURN, VK_RETURN },
    { SDLK_KP_ENTER, VK_RETURN },
    { SDLK_ESCAPE, VK_ESCAPE },
    { SDLK_PAUSE, VK_PAUSE },
    { SDLK_BACKSPACE, VK_BACK },
    { SDLK_TAB, VK_TAB },
    { SDLK_SPACE, VK_SPACE },
    { SDLK_DELETE, VK_DELETE },
    { SDLK_INSERT, VK_INSERT },
    { SDLK_HOME, VK_HOME },
    { SDLK_END, VK_END },
    { SDLK_PAGEUP, VK_PRIOR },
    { SDLK_PAGEDOWN, VK_NEXT },
    { SDLK_LEFT, VK_LEFT },
    { SDLK_UP, VK_UP },
    { SDLK_RIGHT, VK_RIGHT },
    { SDLK_DOWN, VK_DOWN },
    { SDLK_LSHIFT, VK_SHIFT },
    { SDLK_RSHIFT, VK_SHIFT },
    { SDLK_LCTRL, VK_CONTROL },
    { SDLK_RCTRL, VK_CONTROL },
    { SDLK_LALT, VK_MENU },
    { SDLK_RALT, VK_MENU },
    { SDLK_MODE, VK_MENU },
    { SDLK_CAPSLOCK, VK_CAPITAL },
    { SDLK_KP_MULTIPLY, VK_MULTIPLY },
    { SDLK_KP_PLUS, VK_ADD },
    { SDLK_KP_MINUS, VK_SUBTRACT },
    { SDLK_KP_PERIOD, VK_DECIMAL },
    { SDLK_KP_DIVIDE, VK_DIVIDE },
    { SDLK_KP_0, VK_NUMPAD0 },
    { SDLK_KP_1, VK_NUMPAD1 },
    { SDLK_KP_2, VK_NUMPAD2 },
    { SDLK_KP_3, VK_NUMPAD3 },
    { SDLK_KP_4, VK_NUMPAD4 },
    { SDLK_KP_5, VK_NUMPAD5 },
    { SDLK_KP_6, VK_NUMPAD6 },
    { SDLK_KP_7, VK_NUMPAD7 },
    { SDLK_KP_8, VK_NUMPAD8 },
    { SDLK_KP_9, VK_NUMPAD9 },
    { SDLK_COMMA, VK_OEM_COMMA },
    { SDLK_PERIOD, VK_OEM_PERIOD },
    { SDLK_MINUS, VK_OEM_MINUS },
    { SDLK_EQUALS, VK_OEM_PLUS },
    { SDLK_SEMICOLON, VK_OEM_1 },
    { SDLK_SLASH, VK_OEM_2 },
    { SDLK_BACKQUOTE, VK_OEM_3 },
    { SDLK_LEFTBRACKET, VK_OEM_4 },
    { SDLK_BACKSLASH, VK_OEM_5 },
    { SDLK_RIGHTBRACKET, VK_OEM_6 },
    { SDLK_QUOTE, VK_OEM_7 },
};

struct ScanPair {
    SDL_Scancode scan;
    WORD vk;
};

// Where a layout puts a letter of its own, the key is named by its place on the keyboard.
constexpr ScanPair kOemPositions[] = {
    { SDL_SCANCODE_SEMICOLON, VK_OEM_1 },
    { SDL_SCANCODE_EQUALS, VK_OEM_PLUS },
    { SDL_SCANCODE_COMMA, VK_OEM_COMMA },
    { SDL_SCANCODE_MINUS, VK_OEM_MINUS },
    { SDL_SCANCODE_PERIOD, VK_OEM_PERIOD },
    { SDL_SCANCODE_SLASH, VK_OEM_2 },
    { SDL_SCANCODE_GRAVE, VK_OEM_3 },
    { SDL_SCANCODE_LEFTBRACKET, VK_OEM_4 },
    { SDL_SCANCODE_BACKSLASH, VK_OEM_5 },
    { SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6 },
    { SDL_SCANCODE_APOSTROPHE, VK_OEM_7 },
    { SDL_SCANCODE_NONUSBACKSLASH, 0xE2 },
};

} // namespace

WORD SdlKeyToVirtualKey(std::int32_t keycode, std::int32_t scancode)
{
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return static_cast<WORD>('A' + (keycode - SDLK_a));
    if (keycode >= SDLK_0 && keycode <= SDLK_9)
        return static_cast<WORD>(keycode);
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
        return static_cast<WORD>(VK_F1 + (keycode - SDLK_F1));
    for (auto const& pair : kNamedKeys) {
        if (pair.sdl == keycode)
            return pair.vk;
    }
    for (auto const& pair : kOemPositions) {
        if (pair.scan == scancode)
            return pair.vk;
    }
    // A layout may give a key where a Latin letter usually lies a character of its own (ą on
    // the Q key of a Lithuanian layout). Named by its place it would type that Latin letter;
    // as a key of its own its typed character counts.
    if (keycode >= 0x80 && !(keycode & SDLK_SCANCODE_MASK))
        return VK_OEM_8;
    return 0;
}

TShiftState SdlModifiersToShiftState(std::uint16_t sdlModifiers)
{
    TShiftState shift;
    if (sdlModifiers & KMOD_SHIFT)
        shift << ssShift;
    if (sdlModifiers & KMOD_CTRL)
        shift << ssCtrl;
    if (sdlModifiers & KMOD_LALT)
        shift << ssAlt;
    if (sdlModifiers & (KMOD_RALT | KMOD_MODE))
        shift << ssCtrl << ssAlt;
    return shift;
}
