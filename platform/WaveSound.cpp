#include "platform/WaveSound.h"

#include "platform/RegularFile.h"

#include <SDL.h>

#include <cstring>

namespace {

// A sound file larger than this is no word or sentence of the material.
constexpr std::uint64_t kMaxFileBytes = 64ULL * 1024 * 1024;

std::uint32_t ReadU32(const std::uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

void WriteU32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(v >> (8 * i));
}

// SDL allocates as much as a chunk header declares before it reads the chunk, so a few bytes
// declaring a 4 GiB chunk would take gigabytes. Cuts every declared length down to the bytes
// that follow; SDL then sees a truncated file, which it reads as far as it goes. The chunks
// are walked as SDL walks them: after the RIFF/WAVE header (or a bare "WAVE"), one after
// another, each padded to an even length.
void ClampChunkLengths(std::vector<std::uint8_t>& bytes)
{
    std::size_t const size = bytes.size();
    std::size_t at = 0;
    if (size >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0) {
        if (ReadU32(&bytes[4]) > size - 8)
            WriteU32(&bytes[4], std::uint32_t(size - 8));
        at = 12;
    } else if (size >= 4 && std::memcmp(bytes.data(), "WAVE", 4) == 0) {
        at = 4;
    } else {
        return;
    }
    while (at + 8 <= size) {
        std::uint64_t const length = ReadU32(&bytes[at + 4]);
        std::size_t const remaining = size - at - 8;
        if (length > remaining) {
            WriteU32(&bytes[at + 4], std::uint32_t(remaining));
            return;
        }
        at += 8 + std::size_t(length) + std::size_t(length & 1);
    }
}

} // namespace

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
    if (!data || size == 0 || size > kMaxFileBytes)
        return std::nullopt;
    auto const* bytes = static_cast<const std::uint8_t*>(data);
    std::vector<std::uint8_t> copy(bytes, bytes + size);
    ClampChunkLengths(copy);
    return DecodeStream(SDL_RWFromConstMem(copy.data(), static_cast<int>(copy.size())));
}

std::optional<WaveSound> WaveSound::Load(const std::string& path)
{
    std::string bytes;
    std::string reason;
    if (!ReadRegularFile(path, kMaxFileBytes, bytes, reason))
        return std::nullopt;
    return Decode(bytes.data(), bytes.size());
}

double WaveSound::DurationMs() const
{
    int const bytesPerFrame = SDL_AUDIO_BITSIZE(m_format) / 8 * m_channels;
    if (bytesPerFrame <= 0 || m_frequency <= 0)
        return 0;
    double const frames = static_cast<double>(m_samples.size() / bytesPerFrame);
    return frames * 1000.0 / m_frequency;
}
