#pragma once
// The days and moments typed on the command line and in the report dialog.

#include <string_view>

/// "YYYY-MM-DD HH:MM:SS" (digits only, in those places) as a day count in when; false, and
/// when untouched, when it is not a real moment.
bool ReadMoment(std::string_view text, double& when);

/// "YYYY-MM-DD" (digits only, in those places) as a day count in day; false, and day
/// untouched, when it is not a real day.
bool ReadDay(std::string_view text, double& day);
