#pragma once
// The texts and sound members the exercise tells the patient with.

#include "toolkit/Types.h"

/// Archive members of the feedback sounds, CP1250.
namespace FeedbackSound {
/// After a check that found the answer right.
AnsiString Good();
/// After a check that found it wrong.
AnsiString Wrong();
/// The first tick of a correction prompt.
AnsiString CorrectPlease();
/// When the correct answer is shown.
AnsiString DoneRight();
/// The first tick after the reaction time ran out.
AnsiString TimeOut();
} // namespace FeedbackSound

/// What the patient is told after a level decision (CP1250): 'N' harder tasks follow, 'C'
/// similar ones, 'P' easier ones; empty for any other mark.
AnsiString LevelChangeText(char mark);
