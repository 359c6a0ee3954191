#include "host/SettingsText.h"

#include <cctype>
#include <string_view>

namespace {

constexpr std::string_view kSeparator = "; ";

/// Whether a pair starts at text: a name of letters, digits and '_' and then "=".
bool PairStartsAt(std::string_view text)
{
    std::size_t length = 0;
    while (length < text.size()
        && (std::isalnum(static_cast<unsigned char>(text[length])) != 0 || text[length] == '_'))
        ++length;
    return length > 0 && length < text.size() && text[length] == '=';
}

/// Where the pair that starts at from ends: at a separator followed by the next pair or the end.
std::size_t PairEnd(std::string_view text, std::size_t from)
{
    for (std::size_t at = text.find(kSeparator, from); at != std::string_view::npos;
         at = text.find(kSeparator, at + 1)) {
        std::string_view rest = text.substr(at + kSeparator.size());
        if (rest.empty() || PairStartsAt(rest))
            return at;
    }
    return text.size();
}

} // namespace

std::vector<SettingsPair> ParseSettingsText(const std::string& text)
{
    std::vector<SettingsPair> pairs;
    std::string_view all = text;
    for (std::size_t from = 0; from < all.size();) {
        std::size_t end = PairEnd(all, from);
        std::string_view piece = all.substr(from, end - from);
        std::size_t equals = piece.find('=');
        if (equals != std::string_view::npos && equals > 0)
            pairs.push_back({ std::string(piece.substr(0, equals)), std::string(piece.substr(equals + 1)) });
        from = end + kSeparator.size();
    }
    return pairs;
}
