/*
 * Checks the text for each known mark and the empty result for others.
 */
#include "screen/FeedbackTexts.h"

#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>

TEST(FeedbackTexts, LevelChangeTextByMark)
{
    // Converted back so that it compares with this file's UTF-8 literals.
    EXPECT_EQ(Cp1250ToUtf8(LevelChangeText('N')), "Następne zadania będą trudniejsze.");
    EXPECT_EQ(Cp1250ToUtf8(LevelChangeText('C')), "Proszę poćwiczyć podobne zadania.");
    EXPECT_EQ(Cp1250ToUtf8(LevelChangeText('P')), "Następne zadania będą łatwiejsze.");
    EXPECT_EQ(LevelChangeText(0), "");
    EXPECT_EQ(LevelChangeText('n'), "");
}
