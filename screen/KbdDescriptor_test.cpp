#include "screen/KbdDescriptor.h"

#include <gtest/gtest.h>

TEST(KbdDescriptor, KeysAskedForEachLetter)
{
    struct Case {
        const char* descriptor;
        const char* letter;
        int keys;
    };
    Case const cases[] = {
        { " m,2 a,2 ", "m", 2 },
        { " m,2 a,2 ", "a", 2 },
        { " m,2 a,2 ", "o", 0 },
        { " a; \xB9; e; ", "\xB9", 1 }, // ą
        { " a; \xB9; e; ", "a", 1 },    // the entry " a;" is not mistaken for " ą;"
        { " Ma; a,2 ", "m", 0 },        // an entry is one letter, then ";" or ","
        { " M; a,2 ", "m", 1 },         // an upper-case first letter matches its key
        { " \xA3,3 ", "\xB3", 3 },      // Ł,3 gives three ł keys
        { " a,3 a; ", "a", 1 },         // a plain entry wins over a counted one
        { " a,x ", "a", 1 },            // an unreadable count: one key
        { " a, ", "a", 1 },             // no count at all: one key
        { " a,  4 ", "a", 4 },          // blanks before the count are skipped
        { " a,0 ", "a", 0 },
        { " a,-2 ", "a", 0 },
        { "a; ", "a", 0 }, // every entry starts with a space
        { "", "a", 0 },
        { " a; ", "", 0 },
        { " a,99999999999999 ", "a", 2147483647 },
    };
    for (auto const& c : cases)
        EXPECT_EQ(KeysAskedFor(c.descriptor, c.letter), c.keys)
            << '"' << c.descriptor << "\" for " << c.letter;
}
