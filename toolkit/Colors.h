/*
 * Packs colours into one integer with red in the lowest byte, and names the basic palette and the
 * desktop scheme as compile-time constants. RGB builds a value and the three getters take it apart
 * again, which is how Cairo painting obtains its channels. The byte order is the reverse of the
 * 0x00RRGGBB words in FramePixels, so a value can't pass between the two without swapping red and
 * blue.
 */
#pragma once
// Colours as the toolkit stores them: 0x00BBGGRR. The system colours are fixed real
// colours (the classic grey desktop scheme), so a stored value is what gets drawn.

#include <cstdint>

using TColor = std::uint32_t;

/// Builds a colour from its red, green and blue parts.
constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    // Each part is widened before its shift, so the work stays in unsigned 32 bits: RGB(212, 208,
    // 200) gives 0x00C8D0D4.
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
constexpr std::uint8_t GetRValue(TColor c)
{
    return std::uint8_t(c & 0xFF);
}
constexpr std::uint8_t GetGValue(TColor c)
{
    return std::uint8_t((c >> 8) & 0xFF);
}
constexpr std::uint8_t GetBValue(TColor c)
{
    // The mask drops the top byte, so bits above the blue part never reach the result.
    return std::uint8_t((c >> 16) & 0xFF);
}

inline constexpr TColor clBlack = 0x000000;
// Red sits in the low byte, so this is half-bright red; read as RRGGBB it would look like navy.
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
// Same value as clSilver, as clDkGray is the same as clGray; a stored colour can't tell which name
// was used.
inline constexpr TColor clLtGray = 0xC0C0C0;
inline constexpr TColor clDkGray = 0x808080;

// System colours, as real colours.
inline constexpr TColor clBtnFace = RGB(212, 208, 200);
inline constexpr TColor clBtnShadow = RGB(128, 128, 128);
inline constexpr TColor clBtnHighlight = RGB(255, 255, 255);
inline constexpr TColor clBtnText = RGB(0, 0, 0);
inline constexpr TColor cl3DDkShadow = RGB(64, 64, 64);
inline constexpr TColor cl3DLight = RGB(212, 208, 200);
inline constexpr TColor clWindow = RGB(255, 255, 255);
inline constexpr TColor clWindowText = RGB(0, 0, 0);
inline constexpr TColor clWindowFrame = RGB(0, 0, 0);
inline constexpr TColor clInfoBk = RGB(255, 255, 225);
inline constexpr TColor clInfoText = RGB(0, 0, 0);
// Equals clActiveCaption, 0x006A240A; changing one leaves the other as it is.
inline constexpr TColor clHighlight = RGB(10, 36, 106);
inline constexpr TColor clHighlightText = RGB(255, 255, 255);
inline constexpr TColor clGrayText = RGB(128, 128, 128);
inline constexpr TColor clActiveCaption = RGB(10, 36, 106);
inline constexpr TColor clInactiveCaption = RGB(128, 128, 128);
inline constexpr TColor clCaptionText = RGB(255, 255, 255);
inline constexpr TColor clMenu = RGB(212, 208, 200);
inline constexpr TColor clMenuText = RGB(0, 0, 0);
inline constexpr TColor clBackground = RGB(58, 110, 165);
inline constexpr TColor clAppWorkSpace = RGB(128, 128, 128);
inline constexpr TColor clScrollBar = RGB(212, 208, 200);
