#pragma once

#include "platform/SoundPlayer.h"

#include <cstdint>
#include <string>

/// Plays sounds on the default audio device through SDL's audio queue. The device is opened on
/// the first sound and kept until the player is destroyed; when it cannot be opened every sound
/// reports "did not play" and the reason is written once to stderr.
class SdlSoundPlayer final : public SoundPlayer {
public:
    SdlSoundPlayer() = default;
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    /// Clears the queue: the sound stops within one device buffer.
    void Stop() override;
    bool Open() override { return OpenDevice(); }
    std::string Problem() const override { return m_problem; }

protected:
    bool Play(const std::optional<WaveSound>& sound, const std::string& source, bool async) override;

private:
    bool OpenDevice();
    /// Waits until the device has played the queue, but never much longer than the sound lasts
    /// (a stalled device must not hang the program).
    void WaitUntilDrained(double soundMs);

    std::uint32_t m_device { 0 };
    std::string m_problem;
    bool m_triedToOpen { false };
    bool m_audioInitialised { false };
    int m_frequency { 0 };
    int m_channels { 0 };
    std::uint16_t m_format { 0 };
    int m_bufferFrames { 0 };
};
