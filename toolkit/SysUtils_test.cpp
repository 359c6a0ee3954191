/*
 * Pins the text helpers to literal inputs and exact CP1250 bytes, covering number parsing and
 * formatting, trimming, case mapping and conversion to and from UTF-8. The cases stand alone and
 * share no state, so they can run in any order.
 */
#include "toolkit/SysUtils.h"

#include "toolkit/EConvertError.h"

#include <gtest/gtest.h>

TEST(StrToInt, ReadsSignedDecimalAndRejectsEverythingElse)
{
    struct Case {
        const char* text;
        bool valid;
        int value;
    };
    // For rows with valid false the value column is not read. The smallest int is written as
    // -2147483647 - 1 because 2147483648 is no int literal, and the minus sign would apply only
    // afterwards.
    const Case cases[] = {
        { "0", true, 0 },
        { "42", true, 42 },
        { "-7", true, -7 },
        { "+15", true, 15 },
        { "007", true, 7 },
        { "2147483647", true, 2147483647 },
        { "-2147483648", true, -2147483647 - 1 },
        { "2147483648", false, 0 },
        { "99999999999999999999999", false, 0 },
        { "", false, 0 },
        { "-", false, 0 },
        { " 5", false, 0 },
        { "5 ", false, 0 },
        { "1.5", false, 0 },
        { "0x10", false, 0 },
        { "abc", false, 0 },
    };
    for (const auto& c : cases) {
        // All rows share two assertions, so the trace names the text that failed.
        SCOPED_TRACE(c.text);
        if (c.valid)
            EXPECT_EQ(StrToInt(c.text), c.value);
        else
            EXPECT_THROW(StrToInt(c.text), EConvertError);
    }
    EXPECT_EQ(StrToIntDef("x", -3), -3);
}

TEST(Trim, RemovesWhiteSpaceAndControlCharacters)
{
    EXPECT_EQ(Trim(" \t ala\r\n"), "ala");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(TrimLeft("  a b "), "a b ");
    EXPECT_EQ(TrimRight("  a b "), "  a b");
}

TEST(FloatToStr, ShortestGeneralFormWithDecimalComma)
{
    EXPECT_EQ(FloatToStr(99), "99");
    EXPECT_EQ(FloatToStr(0), "0");
    EXPECT_EQ(FloatToStr(0.5), "0,5");
    EXPECT_EQ(FloatToStr(-12.25), "-12,25");
    EXPECT_EQ(FloatToStr(1.0 / 3.0), "0,333333333333333");
    EXPECT_EQ(FloatToStr(1e20), "1E20");
}

TEST(FormatFloat, GroupsThousandsWithNoBreakSpace)
{
    // The literal is split after \xA0 because a hex escape takes every hex digit that follows and
    // would swallow "234".
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5),
        "1\xA0"
        "234,50");
    EXPECT_EQ(FormatFloat("#,##0.00", 0), "0,00");
    EXPECT_EQ(FormatFloat("#,##0.00", -1234567.891),
        "-1\xA0"
        "234\xA0"
        "567,89");
    // 2.25 is exact in binary, so this is a true tie: it must round away from zero to 2,3, not to
    // the even 2,2.
    EXPECT_EQ(FormatFloat("0.0", 2.25), "2,3");
    EXPECT_EQ(FormatFloat("0", 7.6), "8");
    EXPECT_EQ(FormatFloat("0.##", 1.5), "1,5");
    EXPECT_EQ(FormatFloat("0.00 '%'", 12.5), "12,50 %");
}

TEST(CaseMapping, MapsAllPolishLettersInCp1250)
{
    const std::string upper = Utf8ToCp1250("AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ");
    const std::string lower = Utf8ToCp1250("aąbcćdeęfghijklłmnńoóprsśtuwyzźż");
    // One byte per letter; a letter lost in conversion would still count here as '?', but the case
    // comparisons also need matching pairs.
    ASSERT_EQ(upper.size(), 32u);
    EXPECT_EQ(LowerCase(upper), lower);
    EXPECT_EQ(UpperCase(lower), upper);
    // Signs that only look like letters keep their place.
    EXPECT_EQ(LowerCase("\xD7"), "\xD7");
    EXPECT_EQ(UpperCase("\xF7\xDF"), "\xF7\xDF");
}

TEST(Cp1250, ConvertsBothWaysAndRejectsUnassignedBytes)
{
    const std::string utf8 = "Zażółć gęślą jaźń – ĄĘŁŃÓŚŹŻ";
    AnsiString cp;
    ASSERT_TRUE(TryUtf8ToCp1250(utf8, cp));
    // 28 characters give 28 bytes, although the UTF-8 text is longer.
    EXPECT_EQ(cp.size(), 28u);
    EXPECT_EQ(Cp1250ToUtf8(cp), utf8);

    // The preset value shows that a failed strict conversion leaves out alone.
    std::string out = "kept";
    EXPECT_FALSE(TryCp1250ToUtf8("a\x81"
                                 "b",
        out));
    EXPECT_EQ(out, "kept");
    EXPECT_EQ(Cp1250ToUtf8("a\x81"
                           "b"),
        "a\xEF\xBF\xBD"
        "b");

    EXPECT_FALSE(TryUtf8ToCp1250("日本", cp));
    EXPECT_EQ(Utf8ToCp1250("a日b"), "a?b");
    // A lead byte with no continuation byte is malformed and yields a single '?'.
    EXPECT_EQ(Utf8ToCp1250("\xC3"), "?");
    EXPECT_EQ(Cp1250ToCodePoint(0xB9), U'ą');
    EXPECT_EQ(Cp1250ToCodePoint(0x81), 0u);
}
