#include "speech/SpokenWords.h"

#include "platform/WaveSound.h"
#include "speech/SpeechSynth.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

/// What espeak-ng's own command-line tool says for the text with the voice, as a sound.
std::optional<WaveSound> Command(const std::string& voice, const std::string& utf8)
{
    TempFolder folder("zap_speech");
    const std::string file = folder.Path("said.wav");
    const std::string command = "espeak-ng -v " + voice + " -w '" + file + "' '" + utf8 + "'";
    if (std::system(command.c_str()) != 0)
        return std::nullopt;
    return WaveSound::Load(file);
}

std::optional<WaveSound> Decoded(const std::optional<std::vector<std::uint8_t>>& image)
{
    if (!image)
        return std::nullopt;
    return WaveSound::Decode(image->data(), image->size());
}

} // namespace

TEST(SpokenWords, AWordIsSpokenInThePolishVoiceAndMadeOnce)
{
    SpokenWords words;
    ASSERT_EQ(words.Problem(), "");
    words.Request("łódź");
    const auto sound = Decoded(words.TakeSound(true));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->Channels(), 1);
    EXPECT_EQ(sound->BitsPerSample(), 16);
    // One short word: well under two seconds, and more than a click.
    EXPECT_GT(sound->DurationMs(), 250);
    EXPECT_LT(sound->DurationMs(), 2000);

    // The very sound the synthesizer's own tool makes with the Polish voice (which adds
    // the silent pause that ends a clause), and not the one of its English voice.
    const auto polish = Command(SpeechSynth::VoiceName, "łódź");
    const auto english = Command("en", "łódź");
    ASSERT_TRUE(polish && english);
    const std::vector<std::uint8_t>& ours = sound->Samples();
    const std::vector<std::uint8_t>& tools = polish->Samples();
    ASSERT_LE(ours.size(), tools.size());
    EXPECT_TRUE(std::equal(ours.begin(), ours.end(), tools.begin()));
    EXPECT_TRUE(std::all_of(tools.begin() + static_cast<std::ptrdiff_t>(ours.size()), tools.end(),
        [](std::uint8_t b) { return b == 0; }));
    const std::vector<std::uint8_t>& other = english->Samples();
    EXPECT_FALSE(std::equal(
        ours.begin(), ours.end(), other.begin(), other.begin() + std::min(other.size(), ours.size())));

    // Asked again, it comes from the cache at once: no wait, no second synthesis.
    words.Request("łódź");
    const auto again = Decoded(words.TakeSound(false));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Samples(), sound->Samples());
    EXPECT_EQ(words.Syntheses(), 1);
    EXPECT_FALSE(words.TakeSound(false)) << "a collected request is done";
}

TEST(SpokenWords, TheLastRequestWinsAndAnotherSpeakerSpeaksToo)
{
    for (int round = 0; round < 2; ++round) {
        SpokenWords words;
        ASSERT_EQ(words.Problem(), "") << round;
        EXPECT_FALSE(words.TakeSound(true)) << "nothing asked";
        words.Request("kot");
        words.Request("Na parapecie śpi rudy kot.");
        const auto sentence = Decoded(words.TakeSound(true));
        ASSERT_TRUE(sentence) << round;
        EXPECT_GT(sentence->DurationMs(), 1000) << "the sentence, not the word";
        EXPECT_FALSE(words.TakeSound(true));
    }
}
