/*
 * A round trip through WaveImage and WaveSound::Decode, so writer and reader must agree on header
 * and sample layout.
 */
#include "platform/WaveImage.h"

#include "platform/WaveSound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(WaveImage, IsReadBackAsTheSamplesItWasMadeOf)
{
    // The extremes and a sign change show a byte order or a sign lost on the way.
    const std::vector<std::int16_t> samples { 0, 1, -1, 0x1234, -0x1234, 32767, -32768 };
    const std::vector<std::uint8_t> image = WaveImage(samples, 22050);
    // 44 header bytes and two per sample, 58 for these seven.
    ASSERT_EQ(image.size(), 44 + 2 * samples.size());
    std::optional<WaveSound> sound = WaveSound::Decode(image.data(), image.size());
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->Frequency(), 22050);
    EXPECT_EQ(sound->Channels(), 1);
    EXPECT_EQ(sound->BitsPerSample(), 16);
    std::vector<std::int16_t> read;
    const std::vector<std::uint8_t>& bytes = sound->Samples();
    // Joins each pair low byte first; the cast restores the sign, so FF FF becomes -1.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        read.push_back(static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8));
    EXPECT_EQ(read, samples);
}
