#include "host/DayText.h"

#include "toolkit/DateTime.h"

#include <gtest/gtest.h>

#include <string>

TEST(DayText, ReadsARealDayAndMoment)
{
    double day = 0;
    ASSERT_TRUE(ReadDay("2024-02-29", day));
    EXPECT_EQ(day, EncodeDate(2024, 2, 29));
    double when = 0;
    ASSERT_TRUE(ReadMoment("2027-01-04 13:05:09", when));
    EXPECT_EQ(when, EncodeDate(2027, 1, 4) + EncodeTime(13, 5, 9, 0));
}

TEST(DayText, RefusesWhatIsNoDayAndLeavesTheValue)
{
    // Each is one way a typed day goes wrong: a day the calendar has not, a sign or a space
    // where a digit belongs, a missing or extra character, another separator.
    for (const std::string text : { "2023-02-29", "2024-13-01", "2024-00-10", "2024-+1-01", "2024- 1-01",
             "2024-1-01", "2024-01-011", "2024/01/01", "", "2024-01-01 " }) {
        double day = -1;
        EXPECT_FALSE(ReadDay(text, day)) << text;
        EXPECT_EQ(day, -1) << text;
    }
    for (const std::string text : { "2024-01-01 24:00:00", "2024-01-01 12:60:00", "2024-01-01T12:00:00",
             "2024-01-01 12:00", "2024-01-01  2:00:00" }) {
        double when = -1;
        EXPECT_FALSE(ReadMoment(text, when)) << text;
        EXPECT_EQ(when, -1) << text;
    }
}
