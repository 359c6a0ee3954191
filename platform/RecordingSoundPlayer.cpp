#include "platform/RecordingSoundPlayer.h"

#include "platform/WaveSound.h"

RecordingSoundPlayer::RecordingSoundPlayer()
{
    // Wired to the headless clock once the backend exposes its hook.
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
