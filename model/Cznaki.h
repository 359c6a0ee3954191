#pragma once

#include "toolkit/Types.h"

#include <vector>

/// An answer word split into one-letter texts, in word order; the current task keeps one
/// per sentence.
class CZnaki {
public:
    std::vector<AnsiString> Znaki; ///< one text of one byte per letter
};
