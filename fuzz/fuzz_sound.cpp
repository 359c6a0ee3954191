// Feeds arbitrary bytes to the WAVE reader (from memory): it must either
// decode or say no, never crash, hang or read outside its input. Needs no audio device: the
// decoder only reads memory.
#include "platform/WaveSound.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::optional<WaveSound> sound = WaveSound::Decode(data, size);
    if (!sound)
        return 0;
    // Touch the decoded samples so a buffer shorter than reported shows up under ASan.
    const std::vector<std::uint8_t>& samples = sound->Samples();
    volatile std::uint8_t sink = 0;
    if (!samples.empty())
        sink = sink ^ samples.front() ^ samples.back();
    (void)sound->DurationMs();
    return 0;
}
