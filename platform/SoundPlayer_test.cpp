/*
 * Generated square-wave images are pushed through WaveSound, RecordingSoundPlayer and
 * SdlSoundPlayer to pin down what plays, what is refused and how long it lasts. Durations are
 * checked against a clock that a callback or the headless fixture supplies, so these tests wait
 * for no real sound. The SDL tests pick their audio driver through the environment before the
 * first sound, since the device is opened then.
 */
#include "platform/RecordingSoundPlayer.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/SoundPlayer.h"
#include "platform/WaveImage.h"
#include "platform/WaveSound.h"
#include "testsupport/HeadlessTest.h"
#include "testsupport/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

// A 16-bit PCM mono WAVE image of `frames` samples of a quiet square wave.
std::vector<std::uint8_t> makeWave(int frequency, int frames)
{
    // The sign flips every 50 samples, starting low: samples 0 to 49 are -0x0400 and 50 to 99 are
    // 0x0400.
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i)
        samples.push_back(static_cast<std::int16_t>((i / 50) % 2 ? 0x0400 : -0x0400));
    return WaveImage(samples, frequency);
}

std::string writeFile(char const* name, const std::vector<std::uint8_t>& bytes)
{
    std::string path = std::string(ZAP_TEST_OUTPUT_DIR) + "/" + name;
    // The temporary stream closes at the end of this statement, so the bytes are on disk before a
    // caller opens the path. A failed write is not reported here; it shows as a PlayFile that
    // returns false.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<char const*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

} // namespace

TEST(WaveSound, DecodesFormatAndLength)
{
    // 11025 frames at 22050 a second last exactly half a second, hence the 500 ms below.
    auto const wave = makeWave(22050, 11025);
    auto sound = WaveSound::Decode(wave.data(), wave.size());
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->Frequency(), 22050);
    EXPECT_EQ(sound->Channels(), 1);
    EXPECT_DOUBLE_EQ(sound->DurationMs(), 500.0);

    // 20 bytes end right after the header of the format chunk: its body is cut to nothing and no
    // data chunk follows.
    std::vector<std::uint8_t> truncated(wave.begin(), wave.begin() + 20);
    // Kept at full length, so that the missing RIFF tag is the reason for the refusal and not the
    // size.
    std::vector<std::uint8_t> notWave(wave.size(), 0x41);
    EXPECT_FALSE(WaveSound::Decode(truncated.data(), truncated.size()));
    EXPECT_FALSE(WaveSound::Decode(notWave.data(), notWave.size()));
    EXPECT_FALSE(WaveSound::Decode(nullptr, 0));
}

TEST(RecordingSoundPlayer, SynchronousSoundTakesItsLengthOnTheClock)
{
    auto const wave = makeWave(22050, 11025);
    std::vector<std::uint8_t> const garbage(64, 0x7F);
    auto const path = writeFile("sound_test.wav", wave);

    RecordingSoundPlayer player;
    double advanced = 0;
    // The callback takes the place of a clock and sums what the player asks to let pass. It holds
    // a reference to the local sum, so it must not be called after this test ends.
    player.AdvanceClock = [&](double ms) { advanced += ms; };

    EXPECT_TRUE(player.PlayMemory(wave.data(), wave.size(), SND_SYNC | SND_MEMORY));
    EXPECT_DOUBLE_EQ(advanced, 500.0);
    EXPECT_TRUE(player.PlayMemory(wave.data(), wave.size(), SND_ASYNC | SND_MEMORY));
    EXPECT_FALSE(player.PlayMemory(garbage.data(), garbage.size(), SND_SYNC));
    EXPECT_TRUE(player.PlayFile(path, SND_SYNC));
    EXPECT_FALSE(player.PlayFile(path + ".missing", SND_SYNC));
    // 500 from memory plus 500 from the file.
    EXPECT_DOUBLE_EQ(advanced, 1000.0) << "only played synchronous sounds move the clock";

    auto const& requests = player.Requests();
    // Refused sounds are recorded too, so all five calls count. An ASSERT, because the indexing
    // below needs the entries.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].source, "memory");
    EXPECT_FALSE(requests[0].async);
    EXPECT_TRUE(requests[1].async);
    EXPECT_FALSE(requests[2].played);
    EXPECT_EQ(requests[3].source, path);
    EXPECT_DOUBLE_EQ(requests[3].durationMs, 500.0);
    EXPECT_FALSE(requests[4].played);

    player.Stop();
    // One after five play requests: starting a sound does not count as a stop.
    EXPECT_EQ(player.StopCount(), 1);
}

// The fixture provides the headless backend whose clock the player moves when no AdvanceClock is
// set.
class RecordingOnHeadless : public HeadlessTest { };

TEST_F(RecordingOnHeadless, SynchronousSoundLetsItsLengthPassOnTheVirtualClock)
{
    auto const wave = makeWave(22050, 11025);
    RecordingSoundPlayer player;
    // Only differences from this reading are compared, so the clock need not start at zero.
    std::int64_t const start = headless->TickMs();
    EXPECT_TRUE(player.PlayMemory(wave.data(), wave.size(), SND_SYNC));
    EXPECT_EQ(headless->TickMs() - start, 500);
    EXPECT_TRUE(player.PlayMemory(wave.data(), wave.size(), SND_ASYNC));
    EXPECT_EQ(headless->TickMs() - start, 500) << "an asynchronous sound does not hold the loop";
}

TEST(RecordingSoundPlayer, NoDeviceMeansDidNotPlayAndNoTimePasses)
{
    auto const wave = makeWave(8000, 800);
    RecordingSoundPlayer player;
    double advanced = 0;
    player.AdvanceClock = [&](double ms) { advanced += ms; };
    player.SetDeviceAvailable(false);
    EXPECT_FALSE(player.PlayMemory(wave.data(), wave.size(), SND_SYNC));
    EXPECT_EQ(advanced, 0);
    ASSERT_EQ(player.Requests().size(), 1u);
    // The request keeps the length of the decoded sound, 800 frames at 8000 a second, although
    // nothing played.
    EXPECT_DOUBLE_EQ(player.Requests()[0].durationMs, 100.0);
}

TEST(SoundPlayer, HeadlessProcessGetsTheRecordingPlayer)
{
    ASSERT_STREQ(std::getenv("ZAP_HEADLESS"), "1") << "ctest runs tests headless";
    EXPECT_NE(dynamic_cast<RecordingSoundPlayer*>(&SoundPlayer::Current()), nullptr);
    // SetCurrent hands over ownership of the old player. Holding it keeps it alive, so the address
    // comparison is meaningful and it can be put back.
    auto previous = SoundPlayer::SetCurrent(std::make_unique<RecordingSoundPlayer>());
    EXPECT_NE(previous.get(), &SoundPlayer::Current());
    // The player installed above comes back as a temporary and is destroyed here. The restored one
    // now counts as handed in, so Current() no longer swaps it when the backend changes.
    SoundPlayer::SetCurrent(std::move(previous));
}

// Driven by SDL's own drivers, so nothing depends on the machine having sound hardware.
TEST(SdlSoundPlayer, WithoutAudioDeviceSoundsDoNotPlay)
{
    auto const wave = makeWave(8000, 800);
    ScopedEnvironment environment;
    // Must precede the first sound: the player tries to open its device once and keeps the answer.
    environment.Set("SDL_AUDIODRIVER", "no-such-driver");
    SdlSoundPlayer player;
    EXPECT_FALSE(player.PlayMemory(wave.data(), wave.size(), SND_SYNC));
    // The second request meets the remembered failure and must give the same answer.
    EXPECT_FALSE(player.PlayMemory(wave.data(), wave.size(), SND_ASYNC));
    player.Stop();
}

TEST(SdlSoundPlayer, AsynchronousSoundQueuesAndStops)
{
    // A whole second of sound, so that Stop comes while most of it is still to be played.
    auto const wave = makeWave(8000, 8000);
    ScopedEnvironment environment;
    environment.Set("SDL_AUDIODRIVER", "dummy");
    {
        // The inner scope destroys the player while the dummy driver is still selected.
        SdlSoundPlayer player;
        EXPECT_TRUE(player.PlayMemory(wave.data(), wave.size(), SND_ASYNC));
        player.Stop();
        std::vector<std::uint8_t> const garbage(64, 0x7F);
        // The device has opened by now, so false can only come from the failed decoding.
        EXPECT_FALSE(player.PlayMemory(garbage.data(), garbage.size(), SND_ASYNC));
    }
}
