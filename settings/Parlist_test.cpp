#include "settings/Parlist.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ParametryNaTekst, SortsByNameBytewiseAndEndsEveryPair)
{
    struct Case {
        LPAR list;
        const char* text;
    };
    const Case cases[] = {
        { {}, "" },
        { { { "B", "12" }, { "A", "1" } }, "A=1; B=12; " },
        // Upper case sorts before lower case, CP1250 letters (bytes above 0x7F) after both.
        { { { "b", "1" }, { "\xB9", "2" }, { "Z", "3" } }, "Z=3; b=1; \xB9=2; " },
        // Nothing is escaped.
        { { { "X", "a=b; c" } }, "X=a=b; c; " },
        // Equal names keep their order.
        { { { "N", "first" }, { "N", "second" } }, "N=first; N=second; " },
    };
    for (const auto& c : cases) {
        LPAR list = c.list;
        AnsiString text = "stale";
        ParametryNaTekst(list, text);
        EXPECT_EQ(text, c.text);
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
            [](const PARAM& a, const PARAM& b) { return a.first < b.first; }));
    }
}

} // namespace
