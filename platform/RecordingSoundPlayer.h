#pragma once

#include "platform/SoundPlayer.h"

#include <functional>
#include <vector>

/// The headless player: plays nothing, records every request, and lets a synchronous sound take
/// its real length on the virtual clock, so timers behave as if the patient heard it.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    /// One request to play, in the order made.
    struct Request {
        std::string source; ///< "memory" or the file path
        bool async { false };
        bool played { false };   ///< what Play reported
        double durationMs { 0 }; ///< the sound's length; 0 when it did not decode
    };

    /// By default a synchronous sound lets its length pass on the application's clock
    /// (Backend::Sleep; virtual when headless); a test may replace the hook or clear it.
    RecordingSoundPlayer();

    void Stop() override { ++m_stops; }

    const std::vector<Request>& Requests() const { return m_requests; }
    int StopCount() const { return m_stops; }
    /// Forgets the recorded requests and stops (the device setting and hook stay).
    void Clear();

    /// Pretends there is (not) an audio device: without one every request reports false,
    /// and so does Open.
    void SetDeviceAvailable(bool available) { m_deviceAvailable = available; }
    bool Open() override { return m_deviceAvailable; }
    std::string Problem() const override { return m_deviceAvailable ? std::string() : "no audio device"; }

    /// Called with the length in milliseconds of every synchronous sound that played.
    std::function<void(double ms)> AdvanceClock;

protected:
    bool Play(const std::optional<WaveSound>& sound, const std::string& source, bool async) override;

private:
    std::vector<Request> m_requests;
    int m_stops { 0 };
    bool m_deviceAvailable { true };
};
