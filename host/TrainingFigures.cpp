/*
 * Turns the numbers of a results record into figures and text, and tells which fields hold no
 * value. Durations come as fractions of a day and are scaled to seconds. StartText falls back on
 * PlainNumber for a moment outside the calendar. The functions keep no state.
 */
#include "host/TrainingFigures.h"

#include "toolkit/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

double DurationSeconds(double days)
{
    return std::round(days * 86400.0 * 1000.0) / 1000.0;
}

std::string DurationText(double days)
{
    // Rounding to whole seconds comes before the split, so 59.6 seconds read "00:01:00" and never
    // show 60 seconds. A negative duration counts as zero, and a day and a half reads "36:00:00".
    long long seconds = std::llround(std::max(days, 0.0) * 86400.0);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string PlainNumber(double value, int decimals)
{
    // The words the outbox writes, so a value that is not finite reads as what it is.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char text[64];
    auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return "0";
    std::string number(text, end);
    // Zeros are dropped only after a dot, or 100 without decimals would shrink to 1. "12.500"
    // becomes "12.5", and "3.000" becomes "3." and then "3".
    if (number.find('.') != std::string::npos) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.')
            number.pop_back();
    }
    // A small negative value can round to zero and keep its sign: -0.0001 with three decimals
    // gives "-0.000", then "-0".
    if (number == "-0")
        number = "0";
    return number;
}

std::string StartText(double dateTime)
{
    return OnCalendar(dateTime) ? std::string(DateTimeToStr(dateTime)) : PlainNumber(dateTime);
}

bool MeansNone(const std::string& field, const TRN_RESULTS& r)
{
    // Only these five field names can mean "none"; for any other name the answer is false.
    if (field == "LevelStart" || field == "LevelStop")
        return !HadTask(r);
    if (field == "MinTime" || field == "MaxTime" || field == "AvgTime")
        return !HadTimedAnswer(r);
    return false;
}
