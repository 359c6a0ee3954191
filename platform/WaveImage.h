#pragma once
// A RIFF/WAVE image in memory, as the sound player takes it.

#include <cstdint>
#include <vector>

/// The WAVE image of 16-bit mono PCM samples at `sampleRate` frames a second.
std::vector<std::uint8_t> WaveImage(const std::vector<std::int16_t>& samples, int sampleRate);
