/*
 * Steps the level or set index by one, refusing moves past either end.
 */
#include "model/Cproperties.h"

bool CProperties::PodniesPoziom(int count)
{
    std::int32_t& value = LevelOrSet();
    // With count 0 the limit is -1, so 0 is refused.
    if (value >= count - 1)
        return false;
    ++value;
    return true;
}

bool CProperties::ObnizPoziom()
{
    std::int32_t& value = LevelOrSet();
    if (value < 1)
        return false;
    --value;
    return true;
}
