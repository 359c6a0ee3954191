#pragma once
// Conversions between whole seconds, time texts and time values (fractions of a day).
// Limits from the settings are whole minutes; the training flow turns them into time
// values through the text form, and the reports turn durations back into seconds.

#include "toolkit/Types.h"

/// "hh:mm:ss" for seconds >= 0; the hours take as many digits as they need (36000 ->
/// "10:00:00", 360000 -> "100:00:00"). Negative seconds are read as 0.
AnsiString CzasNaTekst(int seconds);

/// The time value of seconds, read back from CzasNaTekst with the time-of-day parser, so
/// seconds must stay below one day (the no-limit 1380 minutes, 23 hours, still converts).
/// Throws EConvertError from 86400 seconds on.
TDateTime SekundyNaCzas(int seconds);

/// Whole seconds (hours x 3600 + minutes x 60 + seconds) of the time-of-day part of time;
/// milliseconds are dropped and whole days ignored. The time-of-day part of a negative
/// value is the size of its fraction (-5 seconds gives 5).
int SekundyCzasu(TDateTime time);

/// The time value of a number of minutes from the settings, through its "hh:mm:ss" text
/// as limits are converted; minutes outside 0..1380 (the no-limit value, 23 hours) count
/// as the nearest of the two, so a limit never fails to convert.
TDateTime MinutesToTime(int minutes);

/// The time that has passed from start to now (a full date-time). start is a full
/// date-time, or a time of day of the last 24 hours: a time of day later than now's was
/// yesterday's, so a task clock started before midnight keeps counting after it.
TDateTime TimeSinceStart(TDateTime start, TDateTime now);

/// Whether elapsed is longer than limit, compared in whole milliseconds: the clock's ticks
/// fall on whole seconds, and the rounding of day fractions must not decide whether a
/// limit of exactly as many seconds has run out at such a tick.
bool OverLimit(TDateTime elapsed, TDateTime limit);
