/*
 * Covers the run mode's decisions without a form or a timer. A table gives CompareAutoKey its
 * inputs together with the whole expected result, the swing is followed tick by tick over several
 * periods and also stepped from chosen phases, and the intervals are checked for all four flag
 * combinations.
 */
#include "screen/AutoSteps.h"

#include <gtest/gtest.h>

namespace {

// The fields up to scramble are the arguments, in a different order from the call's only in that
// name comes first; those from next on are the expected result.
struct CompareCase {
    const char* name;
    const char* key;
    const char* letter;
    const char* previousKey;
    bool rowDone;
    bool fullKeyboard;
    bool scramble;
    std::int32_t next;
    const char* keyAfter;
    bool rowDoneAfter;
    bool reset;
};

// In the last case the empty key equals the cleared remembered key, so it counts as a highlight
// that did not move and ends in another reset.
const CompareCase kCompareCases[] = {
    { "found", "m", "m", "l", false, true, false, AutoStepChoose, "l", false, false },
    // A found key keeps the remembered key: the next letter starts with it still there.
    { "found on the remembered key", "a", "a", "a", true, true, false, AutoStepChoose, "a", true, false },
    { "moved on", "c", "m", "b", false, true, false, AutoStepKeyRight, "c", false, false },
    { "end of the first row goes down once", "z", "ś", "z", false, true, false, AutoStepRowDown, "z", true,
        false },
    { "end of the second row starts again", "ż", "q", "ż", true, true, false, AutoStepCompare, "", true,
        true },
    { "vowel keyboard starts again at its end", "y", "b", "y", false, false, false, AutoStepCompare, "",
        false, true },
    { "scramble keyboard stays at its end", "t", "q", "t", false, false, true, AutoStepCompare, "", false,
        false },
    // The scramble keyboard stays even when the full keyboard's aid is on as well.
    { "scramble wins over the full keyboard", "t", "q", "t", false, true, true, AutoStepCompare, "", false,
        false },
    // The key remembered from the previous letter looks like a highlight that did not move.
    { "first key of a new letter", "a", "m", "a", false, true, false, AutoStepRowDown, "a", true, false },
    { "hidden key after a reset", "", "m", "", true, false, false, AutoStepCompare, "", true, true },
};

TEST(AutoStepsTest, OneComparisonDecidesTheNextStep)
{
    for (const CompareCase& c : kCompareCases) {
        // Adds the case's name to a failure message, which would otherwise show only the values.
        SCOPED_TRACE(c.name);
        const AutoComparison r
            = CompareAutoKey(c.key, c.letter, c.previousKey, c.rowDone, c.fullKeyboard, c.scramble);
        EXPECT_EQ(r.Next, c.next);
        EXPECT_EQ(r.Key, c.keyAfter);
        EXPECT_EQ(r.RowDone, c.rowDoneAfter);
        EXPECT_EQ(r.ResetHighlight, c.reset);
    }
}

TEST(AutoStepsTest, ClockSwingsFromEndToEndAndBack)
{
    AutoSwing swing { 0.0f, true };
    int turnsDown = 0;
    int turnsUp = 0;
    int firstTurnDown = 0;
    // A full swing takes about 100 ticks, so it turns down near 50, 150, 250 and 350 and up near
    // 100, 200, 300 and 400. The 20 spare ticks absorb rounding, and the next turn, near 450,
    // stays out of reach.
    for (int tick = 1; tick <= 420; ++tick) {
        const AutoSwing next = SwingClock(swing);
        // Uses the direction before the tick: a turning tick still moves the old way, and only the
        // following one goes back.
        EXPECT_NEAR(next.Phase, swing.Phase + (swing.Up ? 0.02f : -0.02f), 1e-6f);
        // The bounds allow one step of 0.02 beyond either end plus 0.001 for rounding.
        EXPECT_GE(next.Phase, -0.021f);
        EXPECT_LE(next.Phase, 1.021f);
        // The increment runs only on a turn, so it counts each one while the tick is stored for
        // the first alone.
        if (swing.Up && !next.Up && turnsDown++ == 0)
            firstTurnDown = tick;
        if (!swing.Up && next.Up)
            ++turnsUp;
        swing = next;
    }
    // 0.02 has no exact float value, so the sum may reach 1 a tick early or late.
    EXPECT_NEAR(firstTurnDown, 50, 1);
    EXPECT_EQ(turnsDown, 4);
    EXPECT_EQ(turnsUp, 4);
}

TEST(AutoStepsTest, FallingSwingTurnsAtZeroAndKeepsItsPhase)
{
    const AutoSwing fromHalf = SwingClock({ 0.5f, false });
    EXPECT_FLOAT_EQ(fromHalf.Phase, 0.48f);
    EXPECT_FALSE(fromHalf.Up);
    // A finished task sets the phase to 0 while it may still be falling: it turns at once.
    const AutoSwing fromZero = SwingClock({ 0.0f, false });
    EXPECT_FLOAT_EQ(fromZero.Phase, -0.02f);
    EXPECT_TRUE(fromZero.Up);
}

TEST(AutoStepsTest, TypingIntervalByKeyboard)
{
    EXPECT_EQ(AutoTypingInterval(true, false), 40u);
    // The full keyboard decides first; scramble does not slow it down.
    EXPECT_EQ(AutoTypingInterval(true, true), 40u);
    EXPECT_EQ(AutoTypingInterval(false, true), 100u);
    EXPECT_EQ(AutoTypingInterval(false, false), 150u);
}

} // namespace
