#pragma once

#include "model/SmallVector.h"

#include <cstddef>

/// The answer word of one sentence, exactly as the material gives it: one CP1250 byte per
/// letter, no terminator. It may end in "!" or "?", which the current task treats as text
/// after the gap rather than as letters to type. The letters live inside the word (a word
/// of the material has at most 19; a longer one built by hand goes to the heap), so a copy
/// of it stands on its own.
class CWyraz {
public:
    /// Letters held without an allocation: every answer the material allows, in the room
    /// the word takes anyway.
    static constexpr std::size_t InlineLetters = 24;

    SmallVector<char, InlineLetters> Litery; ///< the word's bytes in order
};
