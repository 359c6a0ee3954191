/*
 * Converts numbers to and from text, trims text and changes its case, and translates between
 * CP1250 and UTF-8. Strings are handled byte by byte as CP1250, so one byte is one character and
 * case changes keep the length. Both encoding directions share one lookup table, built on first
 * use and read-only afterwards. The Try conversions report failure and leave the output alone,
 * while their plain counterparts put a replacement character in place of what cannot be converted.
 */
#include "toolkit/SysUtils.h"

#include "toolkit/EConvertError.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iconv.h>
#include <limits>

namespace {

// The no-break space as a CP1250 byte; FormatFloat groups digits with it and must also skip it
// when testing for zero.
constexpr char kNoBreakSpace = '\xA0';

// The CP1250 -> Unicode table, filled once through iconv so the mapping is the
// system's own, and then used without iconv on every drawn or logged text.
struct Cp1250Table {
    // Zero marks a byte with no mapping. Byte 0 also holds zero, so callers must tell a real NUL
    // from an unmapped byte themselves.
    std::array<char32_t, 256> toUnicode {};

    Cp1250Table()
    {
        // If the converter cannot be opened, the ASCII half is still filled and the upper half
        // stays unmapped.
        iconv_t cd = iconv_open("UTF-32LE", "CP1250");
        for (int b = 0; b < 256; ++b) {
            if (b < 0x80) {
                toUnicode[b] = static_cast<char32_t>(b);
                continue;
            }
            if (cd == reinterpret_cast<iconv_t>(-1))
                continue;
            char in = static_cast<char>(b);
            unsigned char out[4] = {};
            char* inPtr = &in;
            char* outPtr = reinterpret_cast<char*>(out);
            size_t inLeft = 1;
            size_t outLeft = 4;
            // Resets the conversion state, so that a byte that failed cannot affect the next one.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1))
                continue;
            // Assembles the little-endian bytes independently of the host's byte order: 0xB3 (ł)
            // yields 42 01 00 00, which becomes 0x142.
            toUnicode[b] = out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<char32_t>(out[3]) << 24);
        }
        if (cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd);
    }

    /// The CP1250 byte for a code point, or -1.
    int fromUnicode(char32_t cp) const
    {
        if (cp < 0x80)
            return static_cast<int>(cp);
        // Unmapped entries hold zero and cannot match here, since cp is at least 0x80.
        for (int b = 0x80; b < 256; ++b) {
            if (toUnicode[b] == cp)
                return b;
        }
        return -1;
    }
};

// The local static is built on the first call, and the language guarantees that concurrent first
// calls build it only once.
const Cp1250Table& table()
{
    static const Cp1250Table t;
    return t;
}

// Picks the length by range and puts the high bits first. For ł, 0x142 >> 6 is 5 and the low six
// bits are 2, giving the bytes C5 82.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; returns false for a malformed one.
bool decodeUtf8(std::string_view text, size_t& i, char32_t& cp)
{
    // Needs i < text.size(). On success i moves past the whole sequence; on failure it stays put,
    // so the caller decides how far to skip.
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    int length = lead < 0x80  ? 1
        : (lead >> 5) == 0x6  ? 2
        : (lead >> 4) == 0xE  ? 3
        : (lead >> 3) == 0x1E ? 4
                              : 0;
    // Length 0 means a stray continuation byte or an invalid lead; the second test stops a
    // sequence cut off by the end of the text from being read past it.
    if (length == 0 || i + length > text.size())
        return false;
    cp = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (int k = 1; k < length; ++k) {
        unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (next & 0x3F);
    }
    i += length;
    return true;
}

// CP1250 letter pairs outside the regular 0xC0..0xDE / 0xE0..0xFE block.
constexpr std::array<std::pair<unsigned char, unsigned char>, 10> kCasePairs { {
    { 0x8A, 0x9A }, // Š š
    { 0x8C, 0x9C }, // Ś ś
    { 0x8D, 0x9D }, // Ť ť
    { 0x8E, 0x9E }, // Ž ž
    { 0x8F, 0x9F }, // Ź ź
    { 0xA3, 0xB3 }, // Ł ł
    { 0xA5, 0xB9 }, // Ą ą
    { 0xAA, 0xBA }, // Ş ş
    { 0xAF, 0xBF }, // Ż ż
    { 0xBC, 0xBE }, // Ľ ľ
} };

// The text is already CP1250 and only the literal is UTF-8, so just the literal is converted.
AnsiString notAnInteger(const AnsiString& text)
{
    return "'" + text + Utf8ToCp1250("' nie jest poprawną liczbą całkowitą");
}

// Inserts the grouping separator every three digits of an integer digit string.
std::string groupThousands(const std::string& digits)
{
    // Works from the right, adding a separator only when another digit follows: "1234567" becomes
    // 1 234 567 and "123" stays as it is.
    std::string out;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (count > 0 && count % 3 == 0)
            out.insert(out.begin(), kNoBreakSpace);
        out.insert(out.begin(), *it);
        ++count;
    }
    return out;
}

} // namespace

AnsiString IntToStr(std::int64_t value)
{
    return std::to_string(value);
}

// Accepts one optional sign followed by decimal digits only; empty text, a lone sign, spaces and
// values outside int throw EConvertError.
int StrToInt(const AnsiString& text)
{
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const char* digits = begin;
    if (digits != end && (*digits == '+' || *digits == '-'))
        ++digits;
    if (digits == end)
        throw EConvertError(notAnInteger(text));
    // Checked before from_chars, which would itself take a minus and so let "+-5" through.
    for (const char* p = digits; p != end; ++p) {
        if (*p < '0' || *p > '9')
            throw EConvertError(notAnInteger(text));
    }
    // from_chars takes no '+', so the sign is applied by hand.
    long long magnitude = 0;
    auto [ptr, ec] = std::from_chars(digits, end, magnitude);
    if (ec != std::errc() || ptr != end)
        throw EConvertError(notAnInteger(text));
    // The sign is applied in the wider type, so "-2147483648" passes the range check although its
    // magnitude does not fit an int.
    long long value = (*begin == '-') ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw EConvertError(notAnInteger(text));
    return static_cast<int>(value);
}

int StrToIntDef(const AnsiString& text, int fallback)
{
    try {
        return StrToInt(text);
    } catch (const EConvertError&) {
        return fallback;
    }
}

// Strips spaces and control characters. The unsigned cast keeps letters above 0x7F from comparing
// as negative and being trimmed; the no-break space stays too.
AnsiString TrimLeft(const AnsiString& text)
{
    size_t first = 0;
    while (first < text.size() && static_cast<unsigned char>(text[first]) <= ' ')
        ++first;
    return text.substr(first);
}

AnsiString TrimRight(const AnsiString& text)
{
    size_t last = text.size();
    while (last > 0 && static_cast<unsigned char>(text[last - 1]) <= ' ')
        --last;
    return text.substr(0, last);
}

AnsiString Trim(const AnsiString& text)
{
    return TrimLeft(TrimRight(text));
}

AnsiString FloatToStr(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    char buffer[64];
    // Fifteen significant digits hide the binary rounding tail, so 0.1 reads "0,1".
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    AnsiString out;
    for (const char* p = buffer; *p; ++p) {
        if (*p == '.') {
            out += ',';
        } else if (*p == 'E') {
            // "1E+20" -> "1E20", "1E-05" -> "1E-5", as the general form reads.
            out += 'E';
            ++p;
            if (*p == '-')
                out += '-';
            ++p;
            // Stops at the last character, so an exponent always keeps at least one digit.
            while (*p == '0' && p[1])
                ++p;
            out += p;
            break;
        } else {
            out += *p;
        }
    }
    return out;
}

// With the picture "#,##0.00", 1234.5 scales to 123450, splits into "1234" and "50", and comes out
// as 1 234,50 with a no-break space.
AnsiString FormatFloat(const AnsiString& picture, double value)
{
    // Split the picture into the literal prefix, the numeric part and the literal suffix.
    AnsiString prefix, suffix, numeric;
    bool inQuote = false;
    bool seenNumeric = false;
    for (char c : picture) {
        bool isPlaceholder = c == '0' || c == '#' || c == ',' || c == '.';
        // Either quote character toggles quoting and is itself dropped; placeholders inside quotes
        // are copied as literal text.
        if (c == '"' || c == '\'') {
            inQuote = !inQuote;
            continue;
        }
        if (!inQuote && isPlaceholder) {
            numeric += c;
            seenNumeric = true;
            continue;
        }
        (seenNumeric ? suffix : prefix) += c;
    }
    size_t point = numeric.find('.');
    std::string integerPart = numeric.substr(0, point);
    std::string fractionPart = point == std::string::npos ? "" : numeric.substr(point + 1);
    bool grouping = integerPart.find(',') != std::string::npos;
    int minIntegerDigits = 0;
    for (char c : integerPart)
        minIntegerDigits += c == '0';
    int minDecimals = 0;
    int maxDecimals = 0;
    for (char c : fractionPart) {
        // A '0' makes every decimal up to its place mandatory, so "0.#0" always shows two, while
        // "0.0#" shows one or two.
        if (c == '0')
            minDecimals = ++maxDecimals;
        else if (c == '#')
            ++maxDecimals;
    }

    // Halves round away from zero, as the formatting of numbers for people does
    // (printf would round 2.25 to "2.2").
    std::string intDigits;
    std::string decimals;
    double scaled = std::round(std::fabs(value) * std::pow(10.0, maxDecimals));
    // Below this limit a double holds every whole number exactly and the cast to long long fits;
    // larger values are left to printf.
    if (scaled < 9e15) {
        std::string all = std::to_string(static_cast<long long>(scaled));
        // Pads so that at least one integer digit remains: 0.05 with two decimals scales to "5",
        // becomes "005" and splits into "0" and "05".
        if (static_cast<int>(all.size()) <= maxDecimals)
            all.insert(all.begin(), maxDecimals + 1 - all.size(), '0');
        intDigits = all.substr(0, all.size() - maxDecimals);
        decimals = all.substr(all.size() - maxDecimals);
    } else {
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, "%.*f", maxDecimals, std::fabs(value));
        std::string fixed = buffer;
        intDigits = fixed.substr(0, fixed.find('.'));
        decimals = maxDecimals > 0 ? fixed.substr(fixed.find('.') + 1) : "";
    }
    while (static_cast<int>(decimals.size()) > minDecimals && decimals.back() == '0')
        decimals.pop_back();
    while (intDigits.size() > 1 && intDigits.front() == '0')
        intDigits.erase(intDigits.begin());
    // Without a '0' before the point the lone zero goes, so "#.##" shows 0.5 as ",5".
    if (intDigits == "0" && minIntegerDigits == 0)
        intDigits.clear();
    while (static_cast<int>(intDigits.size()) < minIntegerDigits)
        intDigits.insert(intDigits.begin(), '0');
    if (grouping)
        intDigits = groupThousands(intDigits);

    // Judged on the rounded digits, so -0.001 in "0.00" prints "0,00" without a minus.
    bool isZero = intDigits.find_first_not_of("0\xA0") == std::string::npos
        && decimals.find_first_not_of('0') == std::string::npos;
    AnsiString out = prefix;
    if (value < 0 && !isZero)
        out += '-';
    out += intDigits;
    if (!decimals.empty())
        out += ',' + decimals;
    // A picture such as "#.##" leaves no digits for zero; a single 0 is written instead.
    if (intDigits.empty() && decimals.empty())
        out += '0';
    return out + suffix;
}

char LowerChar(char c)
{
    auto b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z')
        return static_cast<char>(b + 32);
    // In this block the cases lie 0x20 apart, except that 0xD7 is the multiplication sign; the
    // remaining letters have irregular distances and need the pair table.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7)
        return static_cast<char>(b + 0x20);
    for (auto [upper, lower] : kCasePairs) {
        if (b == upper)
            return static_cast<char>(lower);
    }
    return c;
}

char UpperChar(char c)
{
    auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z')
        return static_cast<char>(b - 32);
    // Mirrors LowerChar; 0xF7 is the division sign and stays unchanged.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7)
        return static_cast<char>(b - 0x20);
    for (auto [upper, lower] : kCasePairs) {
        if (b == lower)
            return static_cast<char>(upper);
    }
    return c;
}

AnsiString LowerCase(const AnsiString& text)
{
    AnsiString out = text;
    for (char& c : out)
        c = LowerChar(c);
    return out;
}

AnsiString UpperCase(const AnsiString& text)
{
    AnsiString out = text;
    for (char& c : out)
        c = UpperChar(c);
    return out;
}

// Returns 0 for a byte without a mapping as well as for NUL.
char32_t Cp1250ToCodePoint(unsigned char byte)
{
    return table().toUnicode[byte];
}

// Builds the result separately and moves it out only at the end, so out keeps its old value on
// failure.
bool TryCp1250ToUtf8(const AnsiString& text, std::string& out)
{
    std::string result;
    result.reserve(text.size() + text.size() / 4);
    for (char c : text) {
        char32_t cp = Cp1250ToCodePoint(static_cast<unsigned char>(c));
        if (cp == 0 && c != '\0')
            return false;
        appendUtf8(result, cp);
    }
    out = std::move(result);
    return true;
}

std::string Cp1250ToUtf8(const AnsiString& text)
{
    std::string result;
    result.reserve(text.size() + text.size() / 4);
    for (char c : text) {
        char32_t cp = Cp1250ToCodePoint(static_cast<unsigned char>(c));
        // An unmapped byte becomes U+FFFD, while a genuine NUL passes through.
        appendUtf8(result, (cp == 0 && c != '\0') ? U'\uFFFD' : cp);
    }
    return result;
}

// Fails on the first malformed sequence or on a character CP1250 lacks, leaving out untouched.
bool TryUtf8ToCp1250(std::string_view utf8, AnsiString& out)
{
    AnsiString result;
    result.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        if (!decodeUtf8(utf8, i, cp))
            return false;
        int b = table().fromUnicode(cp);
        if (b < 0)
            return false;
        result += static_cast<char>(b);
    }
    out = std::move(result);
    return true;
}

AnsiString Utf8ToCp1250(std::string_view utf8)
{
    AnsiString result;
    result.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        if (!decodeUtf8(utf8, i, cp)) {
            // Skips one byte and tries again, so a broken sequence may give several question
            // marks, whereas a well-formed character outside CP1250 gives just one.
            result += '?';
            ++i;
            continue;
        }
        int b = table().fromUnicode(cp);
        result += b < 0 ? '?' : static_cast<char>(b);
    }
    return result;
}
