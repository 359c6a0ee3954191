#pragma once
// Translation of SDL keyboard codes into the Windows virtual-key codes the toolkit speaks.
// Private to the SDL backend; takes plain integers so that no SDL header is needed here.

#include "toolkit/Keys.h"

#include <cstdint>

/// The virtual-key code for an SDL key (keycode and scancode of one SDL_KEYDOWN/UP), or 0 for
/// keys the toolkit has no code for. Letters map to 'A'..'Z' and digits to '0'..'9' whatever the
/// keyboard layout; a key that carries a letter of its own (a Polish letter on a national layout)
/// maps by its position to the OEM code Windows gives that position; elsewhere (a letter of its
/// own where a Latin letter usually lies) to VK_OEM_8, so that its typed character counts.
WORD SdlKeyToVirtualKey(std::int32_t keycode, std::int32_t scancode);

/// The toolkit shift state for SDL modifier flags (SDL_Keymod); the right Alt (AltGr) counts as
/// Ctrl+Alt, as Windows reports it.
TShiftState SdlModifiersToShiftState(std::uint16_t sdlModifiers);
