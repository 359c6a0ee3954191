/*
 * Steps one shared unsigned state, whose overflow wraps modulo 2^32.
 */
#include "platform/Random.h"

namespace {
std::uint32_t g_state = 1;
}

void Srand(std::uint32_t seed)
{
    g_state = seed;
}

int Rand()
{
    g_state = g_state * 22695477u + 1u;
    return static_cast<int>((g_state >> 16) & 0x7FFF);
}
