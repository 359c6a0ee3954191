// The spoken cue: from the request of a word not yet spoken to its first sample ready for
// the sound player (the worker makes the word, the form collects it as its timer does, the
// player's decoder reads it), against
// espeak-ng's own command-line tool writing the same word to a file. Prints the ratio and
// the time, whose target is 150 ms.

#include "bench/BenchRatio.h"
#include "platform/WaveSound.h"
#include "speech/SpeechSynth.h"
#include "speech/SpokenWords.h"
#include "testsupport/TempFolder.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

constexpr const char* kWord = "łódź";

void BM_SpeakRequestToFirstSample(benchmark::State& state)
{
    for (auto _ : state) {
        // A fresh cache every time: the word is made, not fetched.
        state.PauseTiming();
        auto words = std::make_unique<SpokenWords>();
        if (!words->Problem().empty()) {
            state.SkipWithError(words->Problem().c_str());
            return;
        }
        state.ResumeTiming();
        // As the exercise form does: it asks at once, then every 10 ms (its SpeechTimer).
        words->Request(kWord);
        auto image = words->TakeSound(false);
        while (!image && words->Waiting()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            image = words->TakeSound(false);
        }
        const auto sound = image ? WaveSound::Decode(image->data(), image->size()) : std::nullopt;
        if (!sound || sound->Samples().empty()) {
            state.SkipWithError("no sound");
            return;
        }
        benchmark::DoNotOptimize(sound->Samples()[0]);
        state.PauseTiming();
        words.reset();
        state.ResumeTiming();
    }
}

void BM_CommandWritesTheWord(benchmark::State& state)
{
    TempFolder folder("zap_bench_speech");
    const std::string command = std::string("espeak-ng -v ") + SpeechSynth::VoiceName + " -w '"
        + folder.Path("word.wav") + "' '" + kWord + "'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("espeak-ng failed");
            return;
        }
    }
}

} // namespace

ZAP_BENCHMARK(BM_SpeakRequestToFirstSample)->Unit(benchmark::kMillisecond)->UseRealTime();
ZAP_BENCHMARK(BM_CommandWritesTheWord)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    BenchRatio reporter;
    RunBenchmarks(argc, argv, reporter);
    const bool ratio = reporter.Print("BM_SpeakRequestToFirstSample", "BM_CommandWritesTheWord");
    const bool time = reporter.PrintUnder("BM_SpeakRequestToFirstSample", 0.150);
    return ratio && time ? 0 : 1;
}
