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
    EXPECT_EQ(SekundyCzasu(-1.0 - 75.0 / 86400), 75);
    // Round trips for every value the settings produce.
    for (int s : { 0, 1, 59, 60, 299, 1200, 82800 })
        EXPECT_EQ(SekundyCzasu(SekundyNaCzas(s)), s) << s;
}
