/*
 * Supplies the current time and converts TDateTime values to and from calendar fields and text. A
 * value counts days from 1899-12-30, with the time of day as the fraction. Dates pass through a
 * whole day number based on 1970-01-01, which kEpochOffset shifts to the TDateTime origin.
 * Decoding and formatting both go through split, so they round alike. Now asks a replaceable clock
 * and falls back to the system clock when none is set.
 */
#include "toolkit/DateTime.h"

#include "toolkit/EConvertError.h"
#include "toolkit/SysUtils.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// A static inside the function is built on first use, so the clock can be set or read even while
// other globals are being initialised.
std::function<TDateTime()>& clockSource()
{
    static std::function<TDateTime()> clock;
    return clock;
}

bool& clockStartedNow()
{
    static bool startedNow = false;
    return startedNow;
}

// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar.
long daysFromCivil(long y, unsigned m, unsigned d)
{
    // January and February count as months of the previous year, which puts the leap day at the
    // very end of the counted year.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years: -1 falls in era -1, not 0.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months count from March as 0, and (153 * month + 2) / 5 gives the days before a month: 31
    // for April.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 is the day number of 1970-01-01 counted from
    // 0000-03-01, so that date gives 0.
    return era * 146097 + static_cast<long>(doe) - 719468;
}

// The inverse of daysFromCivil, with the same eras and March-based years; the last line moves
// January and February back into the following calendar year.
void civilFromDays(long z, long& y, unsigned& m, unsigned& d)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

// 1899-12-30 is day 0 of TDateTime.
const long kEpochOffset = daysFromCivil(1899, 12, 30);

struct Parts {
    long year;
    unsigned month, day, hour, minute, second, millisecond;
};

Parts split(TDateTime value)
{
    // Rounding to the millisecond first keeps 0.9999999 from printing as 23:59:59.
    double totalMs = std::round(value * 86400000.0);
    // Rounding down keeps the time of day non-negative before the origin too: -0.25 is day -1 at
    // 18:00, which is 1899-12-29.
    double days = std::floor(totalMs / 86400000.0);
    long msOfDay = static_cast<long>(totalMs - days * 86400000.0);
    Parts p {};
    civilFromDays(static_cast<long>(days) + kEpochOffset, p.year, p.month, p.day);
    p.hour = static_cast<unsigned>(msOfDay / 3600000);
    // The remainder drops the whole hours: 45296789 ms are 754 minutes, hence 12 hours and 34
    // minutes, then 56 seconds and 789 ms.
    p.minute = static_cast<unsigned>(msOfDay / 60000 % 60);
    p.second = static_cast<unsigned>(msOfDay / 1000 % 60);
    p.millisecond = static_cast<unsigned>(msOfDay % 1000);
    return p;
}

AnsiString padded(long value, int width)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*ld", width, value);
    return buffer;
}

AnsiString invalidTime(const AnsiString& text)
{
    return "'" + text + Utf8ToCp1250("' nie jest poprawnym czasem");
}

// Reads one to four digits at i and moves i past them. A fifth digit makes it fail, so out cannot
// overflow.
bool readNumber(const AnsiString& text, size_t& i, int& out)
{
    size_t start = i;
    out = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - start < 4)
        out = out * 10 + (text[i++] - '0');
    return i > start && (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i])));
}

} // namespace

// Setting an empty function returns Now to the system clock.
void SetClockSource(std::function<TDateTime()> clock)
{
    clockSource() = std::move(clock);
}

TDateTime SystemNow()
{
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local {};
    localtime_r(&seconds, &local);
    // The milliseconds come from the same reading as the seconds, so the two belong to one
    // instant.
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return EncodeDate(static_cast<WORD>(local.tm_year + 1900), static_cast<WORD>(local.tm_mon + 1),
               static_cast<WORD>(local.tm_mday))
        + EncodeTime(static_cast<WORD>(local.tm_hour), static_cast<WORD>(local.tm_min),
            static_cast<WORD>(local.tm_sec), static_cast<WORD>(ms));
}

TDateTime Now()
{
    auto& clock = clockSource();
    return clock ? clock() : SystemNow();
}

void SetClockStartedNow(bool startedNow)
{
    clockStartedNow() = startedNow;
}

// With the flag set this bypasses a clock given to SetClockSource and reads the system's.
TDateTime DiaryNow()
{
    return clockStartedNow() ? SystemNow() : Now();
}

TDateTime Date()
{
    return std::floor(Now());
}

TDateTime Time()
{
    // The clock is read once, so that midnight cannot fall between the value and its whole part.
    TDateTime now = Now();
    return now - std::floor(now);
}

TDateTime EncodeTime(WORD hour, WORD minute, WORD second, WORD millisecond)
{
    // 24:00 is rejected, which keeps the result below 1; 06:00 gives 0.25.
    if (hour > 23 || minute > 59 || second > 59 || millisecond > 999)
        throw EConvertError(Utf8ToCp1250("Niepoprawny czas"));
    return (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + millisecond) / 86400000.0;
}

void DecodeTime(TDateTime value, WORD& hour, WORD& minute, WORD& second, WORD& millisecond)
{
    // A value within half a millisecond of midnight decodes as 00:00:00.000, and DecodeDate then
    // gives the next day.
    Parts p = split(value);
    hour = static_cast<WORD>(p.hour);
    minute = static_cast<WORD>(p.minute);
    second = static_cast<WORD>(p.second);
    millisecond = static_cast<WORD>(p.millisecond);
}

TDateTime EncodeDate(WORD year, WORD month, WORD day)
{
    static const unsigned kDays[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month is checked before it indexes kDays. 29 February passes in 2000 but not in 1900.
    if (year < 1 || month < 1 || month > 12 || day < 1
        || day > kDays[month - 1] + (month == 2 && leap ? 1 : 0))
        throw EConvertError(Utf8ToCp1250("Niepoprawna data"));
    // 1970-01-01 is day 0 minus an offset of -25569, so it gives 25569.
    return static_cast<TDateTime>(daysFromCivil(year, month, day) - kEpochOffset);
}

void DecodeDate(TDateTime value, WORD& year, WORD& month, WORD& day)
{
    Parts p = split(value);
    year = static_cast<WORD>(p.year);
    month = static_cast<WORD>(p.month);
    day = static_cast<WORD>(p.day);
}

AnsiString TimeToStr(TDateTime value)
{
    return FormatDateTime("hh:nn:ss", value);
}

AnsiString DateToStr(TDateTime value)
{
    return FormatDateTime("yyyy-mm-dd", value);
}

AnsiString DateTimeToStr(TDateTime value)
{
    return FormatDateTime("yyyy-mm-dd hh:nn:ss", value);
}

TDateTime StrToTime(const AnsiString& text)
{
    AnsiString t = Trim(text);
    size_t i = 0;
    int parts[3] = { 0, 0, 0 };
    int count = 0;
    // Seconds may be left out: "7:05" ends the loop after two numbers and the third stays 0. A
    // lone "7" fails the count test below.
    while (count < 3) {
        if (!readNumber(t, i, parts[count]))
            throw EConvertError(invalidTime(text));
        ++count;
        if (i == t.size())
            break;
        if (t[i] != ':')
            throw EConvertError(invalidTime(text));
        ++i;
    }
    // Checking the ranges here gives an error that quotes the text, where EncodeTime would raise
    // its general one.
    if (i != t.size() || count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59)
        throw EConvertError(invalidTime(text));
    return EncodeTime(
        static_cast<WORD>(parts[0]), static_cast<WORD>(parts[1]), static_cast<WORD>(parts[2]), 0);
}

AnsiString FormatDateTime(const AnsiString& picture, TDateTime value)
{
    Parts p = split(value);
    AnsiString out;
    // Makes "m" mean minutes once an hour has been written, and months again after that: in "hh:mm
    // dd.mm" the second "mm" is the month.
    bool afterHour = false;
    for (size_t i = 0; i < picture.size();) {
        char c = picture[i];
        if (c == '"' || c == '\'') {
            size_t close = picture.find(c, i + 1);
            // A quote that is not closed takes the rest of the picture as literal text.
            if (close == AnsiString::npos)
                close = picture.size();
            out += picture.substr(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        size_t run = 1;
        while (
            i + run < picture.size() && std::tolower(static_cast<unsigned char>(picture[i + run])) == lower)
            ++run;
        // A doubled letter (three for milliseconds) pads the number to its width.
        auto field = [run](int value, std::size_t width) {
            // At nine o'clock "h" gives 9 and "hh" gives 09; a longer run pads no further than the
            // width.
            return run >= width ? padded(value, int(width)) : IntToStr(value);
        };
        switch (lower) {
        case 'y':
            // Fewer than four letters give the last two digits of the year, so 2026 becomes 26.
            out += run >= 4 ? padded(p.year, 4) : padded(p.year % 100, 2);
            break;
        case 'm':
            out += field(afterHour ? p.minute : p.month, 2);
            afterHour = false;
            break;
        case 'd':
            out += field(p.day, 2);
            break;
        case 'h':
            out += field(p.hour, 2);
            afterHour = true;
            break;
        case 'n':
            out += field(p.minute, 2);
            break;
        case 's':
            out += field(p.second, 2);
            break;
        case 'z':
            out += field(p.millisecond, 3);
            break;
        default:
            // Other characters are copied as they stand, a whole run at a time and in their own
            // case.
            out += picture.substr(i, run);
            i += run;
            continue;
        }
        i += run;
    }
    return out;
}
