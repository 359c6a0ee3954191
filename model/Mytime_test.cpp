/*
 * Checks the conversions between whole seconds, time texts and fractions of a day, then the
 * elapsed time and limit comparison a task clock needs. The conversions build on each other:
 * MinutesToTime calls SekundyNaCzas, which parses the text CzasNaTekst makes, so a wrong text can
 * fail several tests. Expected times are mostly written as seconds / 86400, since a day is 1.0.
 */
#include "model/Mytime.h"

#include "toolkit/EConvertError.h"

#include <gtest/gtest.h>

TEST(Mytime, CzasNaTekstPadsEachPartAndLetsHoursGrow)
{
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {
        { 0, "00:00:00" },
        { 9, "00:00:09" },
        { 59, "00:00:59" },
        { 61, "00:01:01" },
        { 600, "00:10:00" },
        { 3600, "01:00:00" },
        { 36000, "10:00:00" },
        { 82800, "23:00:00" },
        { 86399, "23:59:59" },
        { 360000, "100:00:00" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CzasNaTekst(c.seconds), c.text) << c.seconds;
}

TEST(Mytime, SekundyNaCzasReadsTheTextBackAsATimeOfDay)
{
    EXPECT_DOUBLE_EQ(SekundyNaCzas(1), 1.0 / 86400);
    EXPECT_DOUBLE_EQ(SekundyNaCzas(82800), 23.0 / 24);
    // A day and more is no time of day.
    EXPECT_THROW(SekundyNaCzas(86400), EConvertError);
}

TEST(Mytime, SekundyCzasuDropsMillisecondsAndWholeDays)
{
    EXPECT_EQ(SekundyCzasu(90.5 / 86400), 90);
    EXPECT_EQ(SekundyCzasu(0.999 / 86400), 0);
    EXPECT_EQ(SekundyCzasu(2.0 + 75.0 / 86400), 75);
    EXPECT_EQ(SekundyCzasu(-0.4 / 86400), 0) << "not 23:59:59";
    EXPECT_EQ(SekundyCzasu(-5.0 / 86400), 5);
    // Truncation goes towards zero: the whole day drops out, a fraction of -75 seconds is left,
    // and its size gives 75.
    EXPECT_EQ(SekundyCzasu(-1.0 - 75.0 / 86400), 75);
    // Round trips for every value the settings produce.
    for (int s : { 0, 1, 59, 60, 299, 1200, 82800 })
        EXPECT_EQ(SekundyCzasu(SekundyNaCzas(s)), s) << s;
}

TEST(Mytime, MinutesToTimeGoesThroughTheTimeTextAndStaysWithinTheNoLimitValue)
{
    EXPECT_DOUBLE_EQ(MinutesToTime(1), 60.0 / 86400);
    EXPECT_DOUBLE_EQ(MinutesToTime(1380), 23.0 / 24);
    // 5000 minutes are 300000 seconds, which the time parser would reject; clamping to 1380 first
    // gives 82800.
    EXPECT_DOUBLE_EQ(MinutesToTime(5000), 23.0 / 24);
    EXPECT_DOUBLE_EQ(MinutesToTime(-3), 0.0);
}

// For a time-of-day start of 23:59:50 and a now of 00:00:20, the difference is 20 - 86390 seconds;
// being negative, it gets one day added and becomes 30.
TEST(Mytime, TimeSinceStartCountsOnAcrossMidnight)
{
    const double second = 1.0 / 86400;
    const TDateTime day = 46027.0; // 2026-01-05
    struct Case {
        TDateTime start;
        TDateTime now;
        int seconds;
    } cases[] = {
        { day + 0.5, day + 0.5 + 30 * second, 30 },
        // A full date-time start: plain difference, over midnight and over days.
        { day + 1.0 - 10 * second, day + 1.0 + 20 * second, 30 },
        { day + 0.25, day + 2.25, 2 * 86400 },
        // A time-of-day start: the same instant read as today's time.
        { 0.5, day + 0.5 + 30 * second, 30 },
        { 1.0 - 10 * second, day + 1.0 + 20 * second, 30 },
        { 0.5, day + 0.5, 0 },
    };
    // Day numbers near 46027 leave a double fewer digits for the time of day, hence a tolerance of
    // 1e-9 day, about 0.09 ms.
    for (const Case& c : cases)
        EXPECT_NEAR(TimeSinceStart(c.start, c.now), c.seconds * second, 1e-9) << c.start << " " << c.now;
}

TEST(Mytime, OverLimitIsNotSwayedByTheRoundingOfDayFractions)
{
    // A minute measured between two date-times of a working day is a hair off 60 s.
    const TDateTime start = 46027.375 + 6.0 / 86400;
    const TDateTime minuteLater = 46027.375 + 66.0 / 86400;
    EXPECT_FALSE(OverLimit(minuteLater - start, SekundyNaCzas(60)));
    // One millisecond more rounds to 60001 against 60000, so the limit has run out.
    EXPECT_TRUE(OverLimit(minuteLater - start + 0.001 / 86400, SekundyNaCzas(60)));
    EXPECT_FALSE(OverLimit(59.0 / 86400, SekundyNaCzas(60)));
    EXPECT_TRUE(OverLimit(61.0 / 86400, SekundyNaCzas(60)));
}
