#include "platform/WaveSound.h"

#include <SDL.h>

std::optional<WaveSound> WaveSound::DecodeStream(void* stream)
{
    auto* source = static_cast<SDL_RWops*>(stream);
    if (!source)
        return std::nullopt;
    SDL_AudioSpec audio {};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // SDL closes the source for us (freesrc = 1), also on failure.
    if (!SDL_LoadWAV_RW(source, 1, &audio, &buffer, &length))
        return std::nullopt;
    WaveSound sound;
    sound.m_frequency = audio.freq;
    sound.m_channels = audio.channels;
    sound.m_format = audio.format;
    sound.m_samples.assign(buffer, buffer + length);
    SDL_FreeWAV(buffer);
    return sound;
}

std::optional<WaveSound> WaveSound::Decode(const void* data, std::size_t size)
{
    if (!data || size == 0 || size > static_cast<std::size_t>(INT32_MAX))
        return std::nullopt;
    return DecodeStream(SDL_RWFromConstMem(data, static_cast<int>(size)));
}

std::optional<WaveSound> WaveSound::Load(const std::string& path)
{
    return DecodeStream(SDL_RWFromFile(path.c_str(), "rb"));
}

double WaveSound::DurationMs() const
{
    int const bytesPerFrame = SDL_AUDIO_BITSIZE(m_format) / 8 * m_channels;
    if (bytesPerFrame <= 0 || m_frequency <= 0)
        return 0;
    double const frames = static_cast<double>(m_samples.size() / bytesPerFrame);
    return frames * 1000.0 / m_frequency;
}
