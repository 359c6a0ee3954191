#pragma once

#include <cstddef>
#include <string>

/// The status line's note of trainings still waiting to be sent to the store, in Polish
/// (UTF-8) with the noun and verb in the form the count takes: "1 trening czeka na wysłanie",
/// "3 treningi czekają na wysłanie", "5 treningów czeka na wysłanie".
std::string TrainingsWaitingText(std::size_t count);
