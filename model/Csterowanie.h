#pragma once

#include <cstdint>

/// Where the input cursor stands among the gap's letter cells of the current task. The
/// exercise screen moves it; at most 4 rows of 15 cells exist.
class CSterowanie {
public:
    std::int32_t Wiersz = 0;  ///< sentence row 0..3
    std::int32_t Kolumna = 0; ///< letter position 0..14 within the row's gap
};
