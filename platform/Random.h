#pragma once
// The exercise's pseudo-random generator: state := state * 22695477 + 1, result := bits
// 16..30 of the state. One shared state, seeded once when the exercise form is made, so a
// seed repeats the same draws.

#include <cstdint>

/// Sets the generator's state.
void Srand(std::uint32_t seed);

/// The next value, 0..32767 (RAND_MAX of the generator).
int Rand();

constexpr int kRandMax = 32767;
