#pragma once
// Date and time on TDateTime (days since 1899-12-30), read from the application's
// clock, with the fixed Polish formats: short date "yyyy-mm-dd", long time "hh:nn:ss".

#include "toolkit/Types.h"

#include <functional>

/// Replaces the clock that Now(), Date() and Time() read. The toolkit's application
/// installs its backend's clock (virtual in headless runs); an empty function goes back
/// to the system's local time.
void SetClockSource(std::function<TDateTime()> clock);

/// The system's local date-time, whatever clock is installed.
TDateTime SystemNow();

/// Says whether the installed clock began at the system's present of its own accord (a
/// scripted run given no start time) rather than at a moment someone chose (a fixed clock,
/// a scripted run with a start time), which is what is assumed until told otherwise.
void SetClockStartedNow(bool startedNow);

/// The date-time a diary is written under: the system's after SetClockStartedNow(true), as a
/// scripted run's clock then only hurries through the real day; else Now(), which a chosen
/// moment stands for.
TDateTime DiaryNow();

/// The current local date-time, date only, and time of day, from the installed clock.
TDateTime Now();
TDateTime Date();
TDateTime Time();

/// Builds a time of day (fraction of a day). Throws EConvertError when a part is out of
/// range (hour 0..23, minute and second 0..59, millisecond 0..999).
TDateTime EncodeTime(WORD hour, WORD minute, WORD second, WORD millisecond);
/// Splits the time-of-day part, rounded to the nearest millisecond.
void DecodeTime(TDateTime value, WORD& hour, WORD& minute, WORD& second, WORD& millisecond);

/// Builds a date (whole days). Throws EConvertError for an impossible date.
TDateTime EncodeDate(WORD year, WORD month, WORD day);
void DecodeDate(TDateTime value, WORD& year, WORD& month, WORD& day);

/// "hh:nn:ss".
AnsiString TimeToStr(TDateTime value);
/// "yyyy-mm-dd".
AnsiString DateToStr(TDateTime value);
/// "yyyy-mm-dd hh:nn:ss".
AnsiString DateTimeToStr(TDateTime value);

/// Reads "h:m:s" or "h:m" (hours 0..23, minutes and seconds 0..59, optional spaces around
/// the text). Throws EConvertError for anything else.
TDateTime StrToTime(const AnsiString& text);

/// Formats by a picture: yyyy yy m mm d dd h hh n nn s ss z zzz, "mm"/"m" right after an
/// hour means minutes; text in quotes is copied; other characters stand as they are.
AnsiString FormatDateTime(const AnsiString& picture, TDateTime value);
