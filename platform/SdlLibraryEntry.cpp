// The one function the SDL library exports: how the toolkit gets its SDL backend and SDL sound
// player without linking SDL itself (see toolkit/SdlLibrary.h).

#include "platform/SdlSoundPlayer.h"
#include "toolkit/SdlBackend.h"
#include "toolkit/SdlLibrary.h"

namespace {

// Each hands a new object to the toolkit, which owns it from then on.
Backend* NewBackend()
{
    return new SdlBackend();
}

SoundPlayer* NewSoundPlayer()
{
    return new SdlSoundPlayer();
}

constexpr SdlLibraryEntry kEntry { kSdlLibraryVersion, &NewBackend, &NewSoundPlayer };

} // namespace

extern "C" [[gnu::visibility("default")]] const SdlLibraryEntry* ToolkitSdlEntry()
{
    return &kEntry;
}
