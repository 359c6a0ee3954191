#include "platform/SoundPlayer.h"

#include "platform/RecordingSoundPlayer.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/WaveSound.h"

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
    return value && std::strcmp(value, "0") != 0 && *value != '\0';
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
