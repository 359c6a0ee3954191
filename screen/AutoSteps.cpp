/*
 * Computes the next state of the automatic run purely from its arguments and keeps nothing between
 * calls. The caller has to pass Key, RowDone and the swing back in, because the end of a row shows
 * only as the same key met in two comparisons.
 */
#include "screen/AutoSteps.h"

AutoComparison CompareAutoKey(const AnsiString& key, const AnsiString& letter, const AnsiString& previousKey,
    bool rowDone, bool fullKeyboard, bool scramble)
{
    AutoComparison result;
    result.Key = previousKey;
    result.RowDone = rowDone;
    // Tested before the remembered key, so a match on an unmoved highlight is chosen, not taken
    // for a row's end.
    if (key == letter) {
        result.Next = AutoStepChoose;
        return result;
    }
    result.Next = AutoStepKeyRight;
    if (key != previousKey) {
        result.Key = key;
        return result;
    }
    // The highlight did not move: it stands at the end of its row.
    if (scramble) {
        result.Next = AutoStepCompare;
        result.Key.clear();
        return result;
    }
    if (!rowDone && fullKeyboard) {
        result.Next = AutoStepRowDown;
        result.RowDone = true;
        return result;
    }
    result.Next = AutoStepCompare;
    result.ResetHighlight = true;
    // With the key cleared, the next comparison sees a non-empty key as moved.
    result.Key.clear();
    return result;
}

AutoSwing SwingClock(AutoSwing swing)
{
    // The phase is not clamped: falling from 0 gives -0.02 and then turns.
    swing.Phase += swing.Up ? 0.02f : -0.02f;
    if (swing.Up && swing.Phase >= 1.0f)
        swing.Up = false;
    else if (!swing.Up && !(swing.Phase > 0.0f))
        swing.Up = true;
    return swing;
}

unsigned AutoTypingInterval(bool fullKeyboard, bool scramble)
{
    if (fullKeyboard)
        return 40;
    return scramble ? 100 : 150;
}
