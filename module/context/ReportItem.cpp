/*
 * Ends each item with its own semicolon, so items simply concatenate.
 */
#include "module/context/ReportItem.h"

#include "toolkit/SysUtils.h"

AnsiString ReportItem(const char* key, std::int64_t value)
{
    return AnsiString(key) + "=" + IntToStr(value) + ";";
}
