/*
 * Runs tables of inputs through CheckField and ReadClampedNumber and compares the texts of
 * FieldMessage whole. The tables include the edges: both ends of a range and their neighbours,
 * INT_MAX and the number after it, INT_MIN, and digit strings too long even for long long. A
 * failed table expectation prints the input in quotes, so an empty or blank entry can still be
 * recognised.
 */
#include "settings/FieldCheck.h"

#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct FieldCase {
    const char* text;
    int min;
    int max;
    FieldVerdict expected;
    int value; // expected value when Valid
};

TEST(CheckField, JudgesDigitsAndRange)
{
    // The "-5" case has a range that includes -5, so it shows that a sign is refused as a
    // character and not for its value.
    const FieldCase cases[] = {
        { "80", 15, 100, FieldVerdict::Valid, 80 }, { "15", 15, 100, FieldVerdict::Valid, 15 },
        { "100", 15, 100, FieldVerdict::Valid, 100 }, { "007", 0, 10, FieldVerdict::Valid, 7 },
        { "101", 15, 100, FieldVerdict::OutOfRange, 0 }, { "14", 15, 100, FieldVerdict::OutOfRange, 0 },
        { "0", 1, 23, FieldVerdict::OutOfRange, 0 },
        // Too long for any int: out of range rather than a failed conversion.
        { "99999999999999999999", 0, INT_MAX, FieldVerdict::OutOfRange, 0 },
        { "2147483648", 0, INT_MAX, FieldVerdict::OutOfRange, 0 },
        { "2147483647", 0, INT_MAX, FieldVerdict::Valid, INT_MAX },
        { "", 0, 100, FieldVerdict::NotNumeric, 0 }, { "8a", 0, 100, FieldVerdict::NotNumeric, 0 },
        { "-5", -10, 100, FieldVerdict::NotNumeric, 0 }, { "+5", 0, 100, FieldVerdict::NotNumeric, 0 },
        { "1:2", 0, 100, FieldVerdict::NotNumeric, 0 }, { "1 2", 0, 100, FieldVerdict::NotNumeric, 0 },
        { "\xB9", 0, 100, FieldVerdict::NotNumeric, 0 }, // CP1250 letter
    };
    for (const auto& c : cases) {
        // -1 is no expected value in the table, so finding it afterwards proves that a refused
        // text left value untouched.
        int value = -1;
        EXPECT_EQ(CheckField(c.text, c.min, c.max, value), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(value, c.expected == FieldVerdict::Valid ? c.value : -1) << '"' << c.text << '"';
    }
}

TEST(FieldMessage, HasTheExactTexts)
{
    EXPECT_EQ(FieldMessage(FieldVerdict::NotNumeric, "8a", 15, 100),
        Utf8ToCp1250("Nieprawidłowa wartość: 8a.\nMusi być wprowadzona wartość numeryczna dodatnia."));
    // An empty entry leaves nothing between the blank after the colon and the full stop.
    EXPECT_EQ(FieldMessage(FieldVerdict::NotNumeric, "", 15, 100),
        Utf8ToCp1250("Nieprawidłowa wartość: .\nMusi być wprowadzona wartość numeryczna dodatnia."));
    EXPECT_EQ(FieldMessage(FieldVerdict::OutOfRange, "101", 15, 100),
        Utf8ToCp1250("Wartość poza zakresem: 101.\nDopuszczalny zakres to: 15 - 100."));
    EXPECT_EQ(FieldMessage(FieldVerdict::Valid, "80", 15, 100), "");
}

TEST(ReadClampedNumber, ReadsSignedNumbersAndRefusesTheRest)
{
    struct Case {
        const char* text;
        bool ok;
        long long value;
    };
    // One past each end of int. DigitsValue stops at 2147483649, so the positive result exceeds
    // kBeyondMax by one and the negative one equals kBeyondMin, which is why the checks below are
    // inequalities.
    constexpr long long kBeyondMax = static_cast<long long>(INT_MAX) + 1;
    constexpr long long kBeyondMin = static_cast<long long>(INT_MIN) - 1;
    const Case cases[] = {
        { "150", true, 150 },
        { "-3", true, -3 },
        { "+4", true, 4 },
        { "-2147483648", true, INT_MIN },
        { "", false, 0 },
        { "-", false, 0 },
        { "12x", false, 0 },
        { " 12", false, 0 },
    };
    for (const auto& c : cases) {
        long long value = 0;
        EXPECT_EQ(ReadClampedNumber(c.text, value), c.ok) << '"' << c.text << '"';
        // The number is compared only on success; nothing is asked of it after a refusal.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        }
    }
    // Overlong digit strings stay outside the int range on their own side.
    long long value = 0;
    ASSERT_TRUE(ReadClampedNumber("99999999999999999999", value));
    EXPECT_GE(value, kBeyondMax);
    ASSERT_TRUE(ReadClampedNumber("-99999999999999999999", value));
    EXPECT_LE(value, kBeyondMin);
}

} // namespace
