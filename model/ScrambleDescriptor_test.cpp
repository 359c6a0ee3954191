#include "model/ScrambleDescriptor.h"

#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<AnsiString> Texts(const std::vector<std::string>& utf8)
{
    std::vector<AnsiString> texts;
    for (const std::string& t : utf8)
        texts.push_back(Utf8ToCp1250(t));
    return texts;
}

TEST(ScrambleDescriptor, ListsTheLettersStillToPlace)
{
    const struct {
        std::vector<std::string> word;
        std::vector<std::string> captions;
        std::string extra;
        std::string descriptor;
    } cases[] = {
        { { "m", "a", "m", "a" }, { "", "", "", "" }, "", " m,2 a,2 " },
        { { "m", "a", "m", "a" }, { "m", "", "", "" }, "", " m; a,2 " },
        // A letter of the word typed into the wrong cell still uses it up.
        { { "m", "a", "m", "a" }, { "", "m", "", "" }, "", " m; a,2 " },
        // A typed letter the word does not have changes nothing.
        { { "m", "a", "m", "a" }, { "x", "", "", "" }, "", " m,2 a,2 " },
        // Every letter placed: nothing left but the leading space.
        { { "k", "o", "t" }, { "k", "o", "t" }, "", " " },
        // An upper-case first letter is listed as written and matched ignoring case.
        { { "A", "l", "a" }, { "", "", "" }, "", " A,2 l; " },
        { { "A", "l", "a" }, { "", "", "a" }, "", " A; l; " },
        { { "A", "l", "a" }, { "", "", "" }, "l", " l; A,2 l; " },
        // Polish letters, matched ignoring case in CP1250.
        { { "ż", "ó", "ł", "w" }, { "Ż", "", "", "" }, "", " ó; ł; w; " },
        { {}, {}, "", " " },
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            ScrambleSet(Texts(c.word), Texts(c.captions), Utf8ToCp1250(c.extra)), Utf8ToCp1250(c.descriptor))
            << c.descriptor;
}

} // namespace
