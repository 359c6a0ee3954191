#include "platform/SoundPlayer.h"

#include "platform/RecordingSoundPlayer.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/WaveSound.h"
#include "toolkit/TApplication.h"

#include <cstdlib>
#include <cstring>

namespace {

std::unique_ptr<SoundPlayer>& currentPlayer()
{
    static std::unique_ptr<SoundPlayer> player;
    return player;
}

bool runningHeadless()
{
    char const* value = std::getenv("ZAP_HEADLESS");
    if (value && *value != '\0' && std::strcmp(value, "0") != 0)
        return true;
    return Application && Application->Headless();
}

}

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
    auto& player = currentPlayer();
    if (!player) {
        if (runningHeadless())
            player = std::make_unique<RecordingSoundPlayer>();
        else
            player = std::make_unique<SdlSoundPlayer>();
    }
    return *player;
}

std::unique_ptr<SoundPlayer> SoundPlayer::SetCurrent(std::unique_ptr<SoundPlayer> player)
{
    auto previous = std::move(currentPlayer());
    currentPlayer() = std::move(player);
    return previous;
}
