#pragma once
// The basic value types every part of the system shares.

#include <cstdint>
#include <string>

/// 8-bit text in code page 1250, as the exercise keeps all its texts (Polish letters are
/// single bytes). Convert to UTF-8 only at the edges (drawing, log file, terminal, JSON).
using AnsiString = std::string;

/// A point in time or a duration: whole part = days since 1899-12-30, fraction = time of day.
using TDateTime = double;

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
