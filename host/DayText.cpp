#include "host/DayText.h"

#include "toolkit/DateTime.h"
#include "toolkit/EConvertError.h"

#include <charconv>
#include <string>

namespace {

/// The digits of text as a number; false when text is empty or holds anything but digits
/// (an unsigned number reads neither a sign nor a space).
bool ReadDigits(std::string_view text, unsigned& value)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

} // namespace

bool ReadMoment(std::string_view text, double& when)
{
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':'
        || text[16] != ':')
        return false;
    if (!ReadDigits(text.substr(0, 4), year) || !ReadDigits(text.substr(5, 2), month)
        || !ReadDigits(text.substr(8, 2), day) || !ReadDigits(text.substr(11, 2), hour)
        || !ReadDigits(text.substr(14, 2), minute) || !ReadDigits(text.substr(17, 2), second))
        return false;
    try {
        when = EncodeDate(WORD(year), WORD(month), WORD(day))
            + EncodeTime(WORD(hour), WORD(minute), WORD(second), 0);
    } catch (const EConvertError&) {
        return false;
    }
    return true;
}

bool ReadDay(std::string_view text, double& day)
{
    return text.size() == 10 && ReadMoment(std::string(text) + " 00:00:00", day);
}
