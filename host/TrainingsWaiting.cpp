#include "host/TrainingsWaiting.h"

std::string TrainingsWaitingText(std::size_t count)
{
    const std::string number = std::to_string(count);
    if (count == 1)
        return number + " trening czeka na wysłanie";
    // 2-4, 22-24, … take the nominative plural and a plural verb; 12-14 and the rest the
    // genitive plural with the verb in the singular.
    const std::size_t lastTwo = count % 100;
    const std::size_t last = count % 10;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return number + " treningi czekają na wysłanie";
    return number + " treningów czeka na wysłanie";
}
