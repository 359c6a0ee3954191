#include "platform/SoundPlayer.h"

#include "platform/RecordingSoundPlayer.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/WaveSound.h"
#include "toolkit/TApplication.h"

namespace {

struct CurrentPlayer {
    std::unique_ptr<SoundPlayer> player;
    bool chosenByUs { false }; ///< made by Current(), not handed in with SetCurrent
    bool headless { false };   ///< the kind Current() chose
};

CurrentPlayer& current()
{
    static CurrentPlayer state;
    return state;
}

/// The application decides whether this process runs headless (its backend); the sound
/// device follows it, so a headless run never makes real noise.
bool runningHeadless()
{
    return Application && Application->Headless();
}

} // namespace

bool SoundPlayer::PlayMemory(const void* data, std::size_t size, std::uint32_t flags)
{
    return Play(WaveSound::Decode(data, size), "memory", (flags & SND_ASYNC) != 0);
}

bool SoundPlayer::PlayFile(const std::string& path, std::uint32_t flags)
{
    return Play(WaveSound::Load(path), path, (flags & SND_ASYNC) != 0);
}

SoundPlayer& SoundPlayer::Current()
{
    auto& state = current();
    bool const headless = runningHeadless();
    // A program may switch to the headless backend after a first sound (a scripted run); a
    // player we chose follows, so a headless run never makes real noise.
    if (!state.player || (state.chosenByUs && state.headless != headless)) {
        if (headless)
            state.player = std::make_unique<RecordingSoundPlayer>();
        else
            state.player = std::make_unique<SdlSoundPlayer>();
        state.chosenByUs = true;
        state.headless = headless;
    }
    return *state.player;
}

std::unique_ptr<SoundPlayer> SoundPlayer::SetCurrent(std::unique_ptr<SoundPlayer> player)
{
    auto& state = current();
    auto previous = std::move(state.player);
    state.player = std::move(player);
    state.chosenByUs = false;
    return previous;
}
