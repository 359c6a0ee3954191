/*
 * Pins down the day numbering, rounding, picture formats, time parsing and clock replacement with
 * fixed values. Most cases use literal dates and times, so results don't depend on when they run;
 * the last test swaps the process-wide clock and must put it back.
 */
#include "toolkit/DateTime.h"

#include "toolkit/EConvertError.h"

#include <gtest/gtest.h>

TEST(DateTime, DaysCountFromTheEndOf1899)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(EncodeDate(2026, 12, 22), 46378.0);
    WORD y, m, d;
    // The .75 is 18:00 and must not affect the date.
    DecodeDate(46378.75, y, m, d);
    EXPECT_EQ(y, 2026);
    EXPECT_EQ(m, 12);
    EXPECT_EQ(d, 22);
    EXPECT_THROW(EncodeDate(2025, 2, 29), EConvertError);
    EXPECT_NO_THROW(EncodeDate(2024, 2, 29));
}

TEST(DateTime, EncodesAndDecodesTimeOfDay)
{
    TDateTime t = EncodeTime(13, 5, 9, 250);
    WORD h, m, s, ms;
    DecodeTime(t, h, m, s, ms);
    EXPECT_EQ(h, 13);
    EXPECT_EQ(m, 5);
    EXPECT_EQ(s, 9);
    EXPECT_EQ(ms, 250);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    // A value a hair below midnight rounds to the next day rather than printing 23:59:59.
    EXPECT_EQ(TimeToStr(0.99999999999), "00:00:00");
}

TEST(DateTime, FormatsWithThePolishPictures)
{
    // Month, day, hour, minute and second are single digits, so missing or unwanted zero padding
    // shows up.
    TDateTime t = EncodeDate(2026, 3, 7) + EncodeTime(8, 4, 2, 45);
    EXPECT_EQ(DateToStr(t), "2026-03-07");
    EXPECT_EQ(TimeToStr(t), "08:04:02");
    EXPECT_EQ(DateTimeToStr(t), "2026-03-07 08:04:02");
    EXPECT_EQ(FormatDateTime("yyyymmdd", t), "20260307");
    EXPECT_EQ(FormatDateTime("hh:mm", t), "08:04");
    // The quotes matter: 'godz.' contains d and z, which would otherwise print as day and
    // milliseconds.
    EXPECT_EQ(FormatDateTime("d.m.yy 'godz.' h:nn:ss.zzz", t), "7.3.26 godz. 8:04:02.045");
}

TEST(StrToTime, ReadsHoursMinutesSeconds)
{
    EXPECT_DOUBLE_EQ(StrToTime("0:1:30"), 90.0 / 86400.0);
    EXPECT_DOUBLE_EQ(StrToTime("23:59:59"), EncodeTime(23, 59, 59, 0));
    EXPECT_DOUBLE_EQ(StrToTime(" 1:02 "), EncodeTime(1, 2, 0, 0));
    // Covers parts out of range, missing digits, a fourth part and stray characters.
    for (const char* bad :
        { "24:00:00", "1:60:00", "1:00:60", "", "abc", "1:2:3:4", "1::3", "-1:0:0", "1:2:x" }) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StrToTime(bad), EConvertError);
    }
}

TEST(DateTime, NowReadsTheInstalledClock)
{
    SetClockSource([] { return 100.5; });
    EXPECT_EQ(Now(), 100.5);
    EXPECT_EQ(Date(), 100.0);
    EXPECT_EQ(Time(), 0.5);
    // An empty function brings back the system clock; otherwise later tests in this process would
    // still read 100.5.
    SetClockSource(nullptr);
    EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
}
