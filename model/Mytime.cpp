#include "model/Mytime.h"

#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

#include <algorithm>
#include <cmath>

namespace {

/// At least two digits, more when the value needs them.
AnsiString TwoDigits(int value)
{
    if (value < 10)
        return "0" + IntToStr(value);
    return IntToStr(value);
}

} // namespace

AnsiString CzasNaTekst(int seconds)
{
    if (seconds < 0)
        seconds = 0;
    int hours = seconds / 3600;
    int minutes = seconds % 3600 / 60;
    int rest = seconds % 60;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(rest);
}

TDateTime SekundyNaCzas(int seconds)
{
    return StrToTime(CzasNaTekst(seconds));
}

int SekundyCzasu(TDateTime time)
{
    // The time of day of a date-time before the epoch is the size of its fraction, so a
    // working time a hair below zero (the clock read just before the excluded time was
    // added) is 0 seconds, not nearly a whole day.
    const TDateTime timeOfDay = std::fabs(time - std::trunc(time));
    WORD hour = 0, minute = 0, second = 0, millisecond = 0;
    DecodeTime(timeOfDay, hour, minute, second, millisecond);
    return hour * 3600 + minute * 60 + second;
}

TDateTime MinutesToTime(int minutes)
{
    constexpr int NoLimitMinutes = 1380;
    return SekundyNaCzas(std::clamp(minutes, 0, NoLimitMinutes) * 60);
}

TDateTime TimeSinceStart(TDateTime start, TDateTime now)
{
    // A full date-time counts days; a time of day lies in the first day of the calendar.
    if (start >= 1.0)
        return now - start;
    TDateTime elapsed = (now - std::floor(now)) - start;
    return elapsed < 0 ? elapsed + 1.0 : elapsed;
}

bool OverLimit(TDateTime elapsed, TDateTime limit)
{
    constexpr double MsPerDay = 86400000.0;
    return std::llround(elapsed * MsPerDay) > std::llround(limit * MsPerDay);
}
