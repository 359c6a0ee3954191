/*
 * Checks the whole waiting note for counts around the changes of the Polish plural form.
 */
#include "host/TrainingsWaiting.h"

#include <gtest/gtest.h>

TEST(TrainingsWaiting, TheNounAndVerbFollowTheCount)
{
    // 12, 14 and 112 take the "Many" form although they end in 2 or 4, while 22 and 124 return to
    // "Few"; 21 is "Many", unlike 1.
    const struct {
        std::size_t count;
        const char* text;
    } cases[] = {
        { 1, "1 trening czeka na wysłanie" },
        { 2, "2 treningi czekają na wysłanie" },
        { 4, "4 treningi czekają na wysłanie" },
        { 5, "5 treningów czeka na wysłanie" },
        { 12, "12 treningów czeka na wysłanie" },
        { 14, "14 treningów czeka na wysłanie" },
        { 21, "21 treningów czeka na wysłanie" },
        { 22, "22 treningi czekają na wysłanie" },
        { 112, "112 treningów czeka na wysłanie" },
        { 124, "124 treningi czekają na wysłanie" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrainingsWaitingText(c.count), c.text) << c.count;
}
