#include "platform/WaveSound.h"

#include "platform/RegularFile.h"

#include <algorithm>
#include <cstring>

namespace {

// A sound file larger than this is no word or sentence of the material.
constexpr std::uint64_t kMaxFileBytes = 64ULL * 1024 * 1024;

constexpr std::uint16_t kFormatPcm = 0x0001;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// An extensible format chunk names its samples' kind by a GUID: the kind's format code in its
// first two bytes, then these.
constexpr std::uint8_t kPcmGuidTail[14]
    = { 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71 };
// The plain format chunk, and the extensible one with its size, valid bits, channel mask and GUID.
constexpr std::size_t kPlainFormatBytes = 16;
constexpr std::size_t kExtensibleFormatBytes = 40;
constexpr std::uint32_t kMinFrequency = 1000;
constexpr std::uint32_t kMaxFrequency = 192000;

std::uint16_t ReadU16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ReadU32(const std::uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

/// The body of one chunk, inside the bytes given.
struct Chunk {
    const std::uint8_t* body { nullptr };
    std::size_t size { 0 };
};

struct Format {
    int channels { 0 };
    int frequency { 0 };
    int bitsPerSample { 0 };
    std::size_t frameBytes { 0 };
};

/// The first "fmt " and "data" chunks of a RIFF/WAVE image. The RIFF header's own length is
/// not trusted (a writer that streams leaves it 0 or too large): the chunks are read as far as
/// the bytes go, and a chunk that runs past them is cut to what is there.
bool FindChunks(const std::uint8_t* data, std::size_t size, Chunk& format, Chunk& samples)
{
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return false;
    std::size_t at = 12;
    while (at + 8 <= size && !(format.body && samples.body)) {
        const std::uint8_t* header = data + at;
        std::size_t const length = std::min<std::size_t>(ReadU32(header + 4), size - at - 8);
        Chunk const chunk { header + 8, length };
        if (!format.body && std::memcmp(header, "fmt ", 4) == 0)
            format = chunk;
        else if (!samples.body && std::memcmp(header, "data", 4) == 0)
            samples = chunk;
        // Chunks are padded to an even length; at + 8 + length never passes size.
        at += 8 + length + (length & 1);
    }
    return format.body && samples.body;
}

/// What a format chunk describes, when it is PCM of a kind this reader plays.
std::optional<Format> ReadFormat(const Chunk& chunk)
{
    if (chunk.size < kPlainFormatBytes)
        return std::nullopt;
    const std::uint8_t* p = chunk.body;
    std::uint16_t tag = ReadU16(p);
    if (tag == kFormatExtensible) {
        if (chunk.size < kExtensibleFormatBytes
            || std::memcmp(p + 26, kPcmGuidTail, sizeof kPcmGuidTail) != 0)
            return std::nullopt;
        tag = ReadU16(p + 24);
    }
    if (tag != kFormatPcm)
        return std::nullopt;
    std::uint16_t const channels = ReadU16(p + 2);
    std::uint32_t const frequency = ReadU32(p + 4);
    std::uint16_t const frameBytes = ReadU16(p + 12);
    std::uint16_t const bits = ReadU16(p + 14);
    if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16))
        return std::nullopt;
    if (frequency < kMinFrequency || frequency > kMaxFrequency || frameBytes != channels * bits / 8)
        return std::nullopt;
    return Format { channels, static_cast<int>(frequency), bits, frameBytes };
}

} // namespace

std::optional<WaveSound> WaveSound::Decode(const void* data, std::size_t size)
{
    if (!data || size > kMaxFileBytes)
        return std::nullopt;
    Chunk formatChunk;
    Chunk samplesChunk;
    if (!FindChunks(static_cast<const std::uint8_t*>(data), size, formatChunk, samplesChunk))
        return std::nullopt;
    std::optional<Format> format = ReadFormat(formatChunk);
    if (!format)
        return std::nullopt;
    // Whole frames only: a file cut short mid-frame plays up to its last full one.
    std::size_t const bytes = samplesChunk.size - samplesChunk.size % format->frameBytes;
    if (bytes == 0)
        return std::nullopt;
    WaveSound sound;
    sound.m_frequency = format->frequency;
    sound.m_channels = format->channels;
    sound.m_bitsPerSample = format->bitsPerSample;
    sound.m_samples.assign(samplesChunk.body, samplesChunk.body + bytes);
    return sound;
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
    int const bytesPerFrame = m_bitsPerSample / 8 * m_channels;
    if (bytesPerFrame <= 0 || m_frequency <= 0)
        return 0;
    double const frames = static_cast<double>(m_samples.size() / bytesPerFrame);
    return frames * 1000.0 / m_frequency;
}
