#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class WaveSound;

/// Play flags, numerically those the exercise material code passes around.
/// Without SND_ASYNC a sound plays to its end before the call returns.
inline constexpr std::uint32_t SND_SYNC = 0x0000;
inline constexpr std::uint32_t SND_ASYNC = 0x0001;
/// Marks data as a WAVE image in memory; implied by PlayMemory, accepted and ignored.
inline constexpr std::uint32_t SND_MEMORY = 0x0004;

/// Plays WAVE sounds, one at a time: starting a sound stops the one still playing.
/// The process has one current player (see Current); a missing audio device is never an error
/// that stops anything, the sound simply reports that it did not play.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    /// Plays a WAVE image from memory. The bytes are copied, so the caller may reuse its buffer
    /// at once. Returns true when the sound started (for a synchronous one: and was played to
    /// its end); false when the bytes are no WAVE sound or there is no audio device.
    bool PlayMemory(const void* data, std::size_t size, std::uint32_t flags);

    /// Plays a WAVE file; results as for PlayMemory, false also when the file cannot be read.
    bool PlayFile(const std::string& path, std::uint32_t flags);

    /// Stops the sound that is playing, if any.
    virtual void Stop() = 0;

    /// Opens the audio device now, if that has not been tried yet. false when sounds cannot
    /// play (Problem says why); one attempt only, later calls give the same answer.
    virtual bool Open() { return true; }
    /// Why sounds cannot play (in English, as the audio system says it), or empty.
    virtual std::string Problem() const { return {}; }

    /// The process's player. Created on first use: the recording player when the application
    /// runs on its headless backend, else the SDL player from the toolkit's SDL library (one
    /// that plays nothing and says why, when that library cannot be loaded);
    /// a player made here is replaced when the application later turns headless (or back).
    static SoundPlayer& Current();

    /// Makes `player` the current one and hands the previous one back to the caller.
    static std::unique_ptr<SoundPlayer> SetCurrent(std::unique_ptr<SoundPlayer> player);

protected:
    /// Plays an already decoded sound; `sound` is empty when decoding failed. `source` names
    /// where it came from ("memory" or the file path) for players that keep a record.
    virtual bool Play(const std::optional<WaveSound>& sound, const std::string& source, bool async) = 0;
};
