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
    /// Decodes a RIFF/WAVE image (PCM, IEEE float, ADPCM and the other kinds SDL reads).
    /// Returns nothing when the bytes are not a WAVE sound or exceed 64 MiB; the caller keeps
    /// the buffer. Memory taken stays in proportion to the bytes given, whatever lengths the
    /// file declares.
    static std::optional<WaveSound> Decode(const void* data, std::size_t size);

    /// Reads and decodes a WAVE file (a regular file, never blocking); nothing when it cannot
    /// be read or decoded.
    static std::optional<WaveSound> Load(const std::string& path);

    int Frequency() const { return m_frequency; }
    int Channels() const { return m_channels; }
    /// The sample format as SDL's AUDIO_* code (kept numeric so no SDL header leaks out).
    std::uint16_t Format() const { return m_format; }
    const std::vector<std::uint8_t>& Samples() const { return m_samples; }

    /// How long the sound lasts when played at its own rate, in milliseconds.
    double DurationMs() const;

private:
    WaveSound() = default;
    /// Decodes from an SDL read stream (passed as void* to keep SDL out); takes the stream.
    static std::optional<WaveSound> DecodeStream(void* stream);

    int m_frequency { 0 };
    int m_channels { 0 };
    std::uint16_t m_format { 0 };
    std::vector<std::uint8_t> m_samples;
};
