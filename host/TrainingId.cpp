#include "host/TrainingId.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <sys/random.h>
#include <unistd.h>

std::string NewTrainingId()
{
    std::uint64_t bits[2] {};
    if (::getrandom(bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) {
        // Without the system's randomness (an old kernel, a sandbox) the time, the process
        // and a seeded generator still make two hosts' ids differ.
        std::random_device device;
        std::mt19937_64 mix(device() ^ static_cast<std::uint64_t>(::getpid()));
        bits[0]
            = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^ mix();
        bits[1] = mix();
    }
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(bits[0]),
        static_cast<unsigned long long>(bits[1]));
    return text;
}
