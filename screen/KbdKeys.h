#pragma once

#include <array>
#include <cstdint>

/// One letter key of the on-screen keyboard. A key of row 0 stands at Column key units from
/// the left; a key of row 1 stands under the row-0 key whose index is Column.
struct KbdKey {
    /// The key's letter in upper case, code page 1250, at most 4 characters.
    const char* Label;
    std::int32_t Column;
    std::int32_t Row;
};

/// How many letter keys the keyboard has (Q, V and X have none).
inline constexpr int KbdKeyCount = 32;
/// Rows of the full keyboard.
inline constexpr int KbdFullRows = 2;

/// The Polish alphabet on two rows: the plain letters on top, each diacritic letter under
/// its base letter (Ź under Y, as there is no second Z slot).
inline constexpr std::array<KbdKey, KbdKeyCount> KbdKeys { {
    { "A", 0, 0 }, { "B", 1, 0 }, { "C", 2, 0 }, { "D", 3, 0 }, { "E", 4, 0 }, { "F", 5, 0 }, { "G", 6, 0 },
    { "H", 7, 0 }, { "I", 8, 0 }, { "J", 9, 0 }, { "K", 10, 0 }, { "L", 11, 0 }, { "\xA3", 12, 0 }, // Ł
    { "M", 13, 0 }, { "N", 14, 0 }, { "O", 15, 0 }, { "P", 16, 0 }, { "R", 17, 0 }, { "S", 18, 0 },
    { "T", 19, 0 }, { "U", 20, 0 }, { "W", 21, 0 }, { "Y", 22, 0 }, { "Z", 23, 0 }, { "\xA5", 0, 1 }, // Ą
    { "\xC6", 2, 1 },                                                                                 // Ć
    { "\xCA", 4, 1 },                                                                                 // Ę
    { "\xD1", 14, 1 },                                                                                // Ń
    { "\xD3", 15, 1 },                                                                                // Ó
    { "\x8C", 18, 1 },                                                                                // Ś
    { "\x8F", 22, 1 },                                                                                // Ź
    { "\xAF", 23, 1 },                                                                                // Ż
} };
