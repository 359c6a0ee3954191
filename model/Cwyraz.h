#pragma once

#include <vector>

/// The answer word of one sentence, exactly as the material gives it: one CP1250 byte per
/// letter, no terminator. It may end in "!" or "?", which the current task treats as text
/// after the gap rather than as letters to type.
class CWyraz {
public:
    std::vector<char> Litery; ///< the word's bytes in order
};
