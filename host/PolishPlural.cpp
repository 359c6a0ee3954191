#include "host/PolishPlural.h"

PluralForm PolishPluralForm(std::size_t count)
{
    if (count == 1)
        return PluralForm::One;
    // 12-14 end in 2-4 but take the genitive, as every teen does.
    const std::size_t lastTwo = count % 100;
    const std::size_t last = count % 10;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return PluralForm::Few;
    return PluralForm::Many;
}
