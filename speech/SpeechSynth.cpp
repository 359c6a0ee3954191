#include "speech/SpeechSynth.h"

#include "platform/WaveImage.h"

#include <espeak-ng/speak_lib.h>

#include <dlfcn.h>
#include <mutex>

namespace {

constexpr const char* kLibrary = "libespeak-ng.so.1";

// The synthesizer hands its samples to one process-wide callback; the text being spoken
// names the buffer they go to (user data).
int Collect(short* samples, int count, espeak_EVENT* events)
{
    // Every call's event list carries the user data, its terminating entry included.
    auto* out = events != nullptr ? static_cast<std::vector<std::int16_t>*>(events->user_data) : nullptr;
    if (out != nullptr && samples != nullptr && count > 0)
        out->insert(out->end(), samples, samples + count);
    return 0; // go on
}

// The synthesizer is opened once for the process and stays open: opened again after being
// closed, it waits for ever on its own threads. Its library is kept loaded when the module
// that brought it in is unloaded: the synthesizer's thread waits on the library's memory, and
// a wait on unmapped memory brings the whole process down. A module loaded again opens it
// once more, which the synthesizer takes as it is.
struct OpenSynth {
    int sampleRate { 0 };
    std::string problem;
};

const OpenSynth& Opened()
{
    static const OpenSynth opened = [] {
        OpenSynth o;
        dlopen(kLibrary, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        o.sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (o.sampleRate <= 0) {
            o.problem = "the speech synthesizer espeak-ng found no data (package espeak-ng-data)";
            return o;
        }
        espeak_SetSynthCallback(Collect);
        if (espeak_SetVoiceByName(SpeechSynth::VoiceName) != EE_OK)
            o.problem = "espeak-ng has no Polish voice (\"pl\")";
        return o;
    }();
    return opened;
}

std::mutex s_speaking;

} // namespace

SpeechSynth::SpeechSynth()
{
    std::lock_guard lock(s_speaking);
    const OpenSynth& o = Opened();
    m_problem = o.problem;
    m_sampleRate = o.sampleRate;
    m_open = m_problem.empty();
}

SpeechSynth::~SpeechSynth() = default;

std::vector<std::uint8_t> SpeechSynth::Speak(std::string_view utf8)
{
    if (!m_open || utf8.empty())
        return {};
    std::lock_guard lock(s_speaking);
    std::vector<std::int16_t> samples;
    const std::string text(utf8);
    const espeak_ERROR result = espeak_Synth(
        text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples);
    // The synchronous output has every sample once espeak_Synth returns (the pause that
    // ends a clause is not made: nothing is to follow).
    if (result != EE_OK || samples.empty())
        return {};
    return WaveImage(samples, m_sampleRate);
}
