/*
 * Plays decoded sounds by converting them to the device's own format and queueing them with SDL.
 * The device is opened by the first sound that needs it and kept, along with the format it really
 * obtained, for later ones; a failed opening is remembered too. A new sound replaces whatever is
 * still queued, and a synchronous one holds the calling thread until the queue has run out.
 */
#include "platform/SdlSoundPlayer.h"

#include "platform/WaveSound.h"

#include <SDL.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Lets the unique_ptr in Play free the stream on every early return.
struct StreamFree {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

// Any depth other than 8 bits is taken as signed 16-bit little-endian.
SDL_AudioFormat sdlFormat(const WaveSound& sound)
{
    return sound.BitsPerSample() == 8 ? AUDIO_U8 : AUDIO_S16LSB;
}

} // namespace

// The device goes before the subsystem it belongs to, and the flag keeps each SDL_QuitSubSystem
// paired with a successful start.
SdlSoundPlayer::~SdlSoundPlayer()
{
    if (m_device)
        SDL_CloseAudioDevice(m_device);
    if (m_audioInitialised)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundPlayer::OpenDevice()
{
    if (m_device)
        return true;
    // One attempt only: a machine without sound should not retry (and complain) per sound.
    if (m_triedToOpen)
        return false;
    // Set before the attempt, so that both failures below count as the one try.
    m_triedToOpen = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m_problem = std::string("no audio available (") + SDL_GetError() + ")";
        std::fprintf(stderr, "sound: %s; sounds will not play\n", m_problem.c_str());
        return false;
    }
    m_audioInitialised = true;
    SDL_AudioSpec wanted {};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 2048;
    SDL_AudioSpec obtained {};
    // SDL may change any wanted value, so Play converts to what was obtained, not to 44100 Hz
    // stereo.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (!m_device) {
        m_problem = std::string("cannot open the audio device (") + SDL_GetError() + ")";
        std::fprintf(stderr, "sound: %s; sounds will not play\n", m_problem.c_str());
        // Nothing is tried again, so the audio part of SDL goes at once: left running, its
        // search for new devices would wake the idle program ten times a second.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_audioInitialised = false;
        return false;
    }
    m_frequency = obtained.freq;
    m_channels = obtained.channels;
    m_format = obtained.format;
    // Sets the final wait in WaitUntilDrained: 2048 frames at 44100 Hz give 2048 * 1000 / 44100 +
    // 1 = 47 ms.
    m_bufferFrames = obtained.samples;
    return true;
}

void SdlSoundPlayer::Stop()
{
    if (m_device)
        SDL_ClearQueuedAudio(m_device);
}

bool SdlSoundPlayer::Play(const std::optional<WaveSound>& sound, const std::string&, bool async)
{
    if (!sound || !OpenDevice())
        return false;
    std::unique_ptr<SDL_AudioStream, StreamFree> stream(
        SDL_NewAudioStream(sdlFormat(*sound), static_cast<Uint8>(sound->Channels()), sound->Frequency(),
            m_format, static_cast<Uint8>(m_channels), m_frequency));
    if (!stream)
        return false;
    auto const& samples = sound->Samples();
    // The flush makes the converter release the samples it holds back while expecting more input;
    // without it the sound's end could be missing.
    if (SDL_AudioStreamPut(stream.get(), samples.data(), static_cast<int>(samples.size())) != 0
        || SDL_AudioStreamFlush(stream.get()) != 0)
        return false;
    std::vector<Uint8> converted(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
    int const got = SDL_AudioStreamGet(stream.get(), converted.data(), static_cast<int>(converted.size()));
    if (got < 0)
        return false;
    // Comes only after the conversion worked, so a sound that cannot be converted does not cut off
    // the one playing.
    Stop();
    if (SDL_QueueAudio(m_device, converted.data(), static_cast<Uint32>(got)) != 0)
        return false;
    // SDL opens a device paused; on one already running this changes nothing.
    SDL_PauseAudioDevice(m_device, 0);
    if (!async)
        WaitUntilDrained(sound->DurationMs());
    return true;
}

void SdlSoundPlayer::WaitUntilDrained(double soundMs)
{
    // The deadline keeps a device that stops taking data from hanging the caller: a 1500 ms sound
    // is given up after 3500 ms.
    Uint64 const giveUpAt = SDL_GetTicks64() + Uint64(soundMs) + 2000;
    while (SDL_GetQueuedAudioSize(m_device) > 0) {
        if (SDL_GetTicks64() >= giveUpAt) {
            Stop();
            return;
        }
        SDL_Delay(5);
    }
    // The queue empties when the last chunk is handed to the device, which still has to play it.
    if (m_frequency > 0)
        SDL_Delay(static_cast<Uint32>(m_bufferFrames * 1000 / m_frequency + 1));
}
