#include "host/TrainingsWaiting.h"

#include "host/PolishPlural.h"

std::string TrainingsWaitingText(std::size_t count)
{
    const std::string number = std::to_string(count);
    switch (PolishPluralForm(count)) {
    case PluralForm::One:
        return number + " trening czeka na wysłanie";
    case PluralForm::Few:
        // The plural subject takes a plural verb; the genitive of "Many" a singular one.
        return number + " treningi czekają na wysłanie";
    case PluralForm::Many:
        break;
    }
    return number + " treningów czeka na wysłanie";
}
