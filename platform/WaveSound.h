#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// A decoded WAVE sound: raw PCM samples and the format they are in.
/// Plain value; the player converts it to whatever its device wants.
class WaveSound {
public:
    /// Reads a RIFF/WAVE image of uncompressed PCM: 8-bit (unsigned) or 16-bit (signed,
    /// little-endian) samples, mono or stereo, at 1000 to 192000 frames a second; a plain
    /// or an extensible format chunk. Returns nothing when the bytes are no such sound or
    /// exceed 64 MiB; the caller keeps the buffer. A file cut short gives the whole frames
    /// that are there. Every length the file declares is checked against the bytes given,
    /// so memory taken stays within the size of the input.
    static std::optional<WaveSound> Decode(const void* data, std::size_t size);

    /// Reads and decodes a WAVE file (a regular file, never blocking); nothing when it cannot
    /// be read or decoded.
    static std::optional<WaveSound> Load(const std::string& path);

    int Frequency() const { return m_frequency; }
    int Channels() const { return m_channels; }
    /// 8 (unsigned samples) or 16 (signed little-endian samples).
    int BitsPerSample() const { return m_bitsPerSample; }
    /// The frames one after another, each channel's sample in turn.
    const std::vector<std::uint8_t>& Samples() const { return m_samples; }

    /// How long the sound lasts when played at its own rate, in milliseconds.
    double DurationMs() const;

private:
    WaveSound() = default;

    int m_frequency { 0 };
    int m_channels { 0 };
    int m_bitsPerSample { 0 };
    std::vector<std::uint8_t> m_samples;
};
