#include "toolkit/TextCut.h"

#include "toolkit/TCanvas.h"

std::size_t CharStart(const std::string& text, std::size_t at, TextCode code)
{
    while (code == TextCode::Utf8 && at > 0 && at < text.size()
        && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

std::string CutToWidth(TCanvas& canvas, const std::string& text, int room, TextCode code, CutEnd end)
{
    if (canvas.TextWidth(text, code) <= room)
        return text;
    std::string const ellipsis = code == TextCode::Utf8 ? "\u2026" : "\x85";
    // `kept` bytes of the text stay: the first ones for a tail cut, the last ones for a head cut.
    auto cut = [&](std::size_t kept) {
        if (end == CutEnd::Tail)
            return text.substr(0, CharStart(text, kept, code)) + ellipsis;
        std::size_t from = text.size() - kept;
        // Forward to the next character's start, so no more than `kept` bytes stay.
        while (code == TextCode::Utf8 && from < text.size()
            && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80)
            ++from;
        return ellipsis + text.substr(from);
    };
    std::size_t low = 0;
    std::size_t high = text.size();
    while (low < high) {
        std::size_t const mid = (low + high + 1) / 2;
        if (canvas.TextWidth(cut(mid), code) <= room)
            low = mid;
        else
            high = mid - 1;
    }
    return cut(low);
}
