#include "screen/KbdDescriptor.h"

#include "toolkit/SysUtils.h"

#include <cctype>
#include <climits>

namespace {

/// Reads a decimal number as "%d" does: blanks skipped, an optional sign, digits. Values
/// beyond int saturate (a count that large only means "every key there is").
bool ReadCount(const AnsiString& text, std::size_t at, int& count)
{
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at])))
        return false;
    long long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        if (value < INT_MAX)
            value = value * 10 + (text[at] - '0');
    }
    if (value > INT_MAX)
        value = INT_MAX;
    count = negative ? -int(value) : int(value);
    return true;
}

} // namespace

int KeysAskedFor(const AnsiString& descriptor, const AnsiString& letter)
{
    if (letter.empty())
        return 0;
    AnsiString const text = LowerCase(descriptor);
    AnsiString const entry = " " + LowerCase(letter);
    if (text.find(entry + ";") != AnsiString::npos)
        return 1;
    std::size_t const counted = text.find(entry + ",");
    if (counted == AnsiString::npos)
        return 0;
    int count = 0;
    if (!ReadCount(text, counted + entry.size() + 1, count))
        return 1;
    return count > 0 ? count : 0;
}
