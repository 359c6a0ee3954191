#pragma once

#include <string>

/// The patient a new installation starts with.
inline constexpr const char* DefaultPatientName = "Pacjent";

/// The longest patient name, in characters.
inline constexpr std::size_t MaxPatientNameLength = 80;

/// Why a UTF-8 text cannot be a patient's name (Polish, for the therapist), or empty when
/// it can: it has a visible character, no control characters, at most MaxPatientNameLength
/// characters, no spaces at its ends, and only characters the host's windows can show.
std::string PatientNameProblem(const std::string& name);
