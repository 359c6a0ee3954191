#pragma once
// What the therapist is told while the clinic's server cannot be reached and the patients'
// data come from the workstation's copy.

#include <optional>
#include <string>

/// The status line's note (Polish, UTF-8): "Serwer niedostępny – dane pacjentów z
/// 4.01.2027, godz. 14:35 mogą być nieaktualne"; without a copy (copiedAt nullopt), that this
/// workstation has none.
std::string ServerAwayNote(std::optional<double> copiedAt);

/// The message box's text, shown once when the window finds the server away: the note's
/// facts, and that trainings go on and wait on the workstation until the server answers.
std::string ServerAwayMessage(std::optional<double> copiedAt);

/// The same for a line on stderr (English): "the server cannot be reached; the patients'
/// data are this workstation's copy of 2027-01-04 14:35 and may be out of date".
std::string ServerAwayLine(std::optional<double> copiedAt);

/// The line on stderr for a history query or a report while the server is away: these read
/// the server alone, never the workstation's copy, so nothing is given.
std::string ServerAwayQueryLine();
