#include "platform/RecordingSoundPlayer.h"

#include "platform/WaveSound.h"
#include "toolkit/Backend.h"
#include "toolkit/TApplication.h"

#include <cmath>

RecordingSoundPlayer::RecordingSoundPlayer()
{
    // A synchronous sound blocks the user-interface thread for its length; the backend lets
    // that time pass (the headless one on its virtual clock) without delivering events.
    AdvanceClock = [](double ms) {
        if (Application)
            Application->GetBackend().Sleep(std::int64_t(std::ceil(ms)));
    };
}

void RecordingSoundPlayer::Clear()
{
    m_requests.clear();
    m_stops = 0;
}

bool RecordingSoundPlayer::Play(const std::optional<WaveSound>& sound, const std::string& source, bool async)
{
    Request request { source, async, false, sound ? sound->DurationMs() : 0 };
    request.played = sound.has_value() && m_deviceAvailable;
    m_requests.push_back(request);
    if (request.played && !async && AdvanceClock)
        AdvanceClock(request.durationMs);
    return request.played;
}
