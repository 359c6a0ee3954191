#pragma once
// The pure decisions of the exercise screen's automatic run mode (Ctrl+F11): the step
// numbers it runs through, what one comparison of the highlighted key decides, the swing
// of the bar's clock and the tick intervals. The form applies them to its keyboard and bar.

#include "toolkit/Types.h"

#include <cstdint>

/// The steps of the automatic run mode, the values of the form's AutoStep. A value that is
/// none of these only moves the clock.
enum AutoStepKind : std::int32_t {
    AutoStepStop = 0,           ///< stop at the next tick; the training goes on
    AutoStepNextTask = 11,      ///< record the task on the screen and draw the next one
    AutoStepTakeLetter = 12,    ///< read the expected letter of the cursor cell
    AutoStepEnterKeyboard = 13, ///< give the on-screen keyboard the focus, highlight on its first key
    AutoStepCompare = 14,       ///< compare the highlighted key with the expected letter
    AutoStepChoose = 15,        ///< choose the highlighted key, which types it
    AutoStepKeyRight = 16,      ///< move the highlight one key to the right
    AutoStepRowDown = 17,       ///< move the highlight down one row from the first key
};

/// What one comparison of the highlighted key decided.
struct AutoComparison {
    std::int32_t Next = AutoStepStop; ///< the step that follows
    AnsiString Key;                   ///< the remembered key (AutoKey) afterwards
    bool RowDone = false;             ///< AutoRowDone afterwards
    bool ResetHighlight = false;      ///< the highlight goes back to the first key now
};

/// The comparison step. key is the highlighted key's text and letter the expected letter,
/// both in lower case; previousKey is the key remembered at the previous comparison, which
/// tells a highlight that did not move (it stands at the end of its row). On the scramble
/// keyboard the highlight then simply stays; on the full keyboard it goes down one row once
/// per letter; otherwise it starts again from the first key.
AutoComparison CompareAutoKey(const AnsiString& key, const AnsiString& letter, const AnsiString& previousKey,
    bool rowDone, bool fullKeyboard, bool scramble);

/// The bar clock's swing: its position 0..1 and whether it rises.
struct AutoSwing {
    float Phase = 0.0f;
    bool Up = true;
};

/// One tick of the swing: 0.02 up or down, turning at 1 and at 0.
AutoSwing SwingClock(AutoSwing swing);

/// Milliseconds per tick while the mode types: quickest on the full keyboard, slower on the
/// scramble keyboard, slowest on the vowel keyboard.
unsigned AutoTypingInterval(bool fullKeyboard, bool scramble);

/// Milliseconds of the first tick after the start.
constexpr unsigned AutoStartInterval = 20;
/// Milliseconds a finished task stays on the screen before the next is drawn.
constexpr unsigned AutoShowDoneInterval = 2000;

/// Comparisons allowed for one letter before the mode gives up on it. A letter the keyboard
/// has no key for (q, v, x, a consonant on the vowel keyboard) is never found; without a
/// bound the highlight would run along the keys for ever. The longest real search, down the
/// second row of the full keyboard and along the first, takes well under a hundred.
constexpr int AutoMaxComparisons = 4 * 32;
