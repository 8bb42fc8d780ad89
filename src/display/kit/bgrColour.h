#pragma once

#include <QColor>
#include <QRgb>
#include <cstdint>

// Colour values as the panels' designs give them: 0x00BBGGRR, blue in the high
// byte, with the toolkit's names. Every panel colour goes through BgrToRgb once,
// here, before it reaches Qt or a widget (which take 0xRRGGBB).
namespace BgrColour {
inline constexpr std::uint32_t clBlack = 0x000000;
inline constexpr std::uint32_t clMaroon = 0x000080;
inline constexpr std::uint32_t clGreen = 0x008000;
inline constexpr std::uint32_t clNavy = 0x800000;
inline constexpr std::uint32_t clPurple = 0x800080;
inline constexpr std::uint32_t clTeal = 0x808000;
inline constexpr std::uint32_t clGray = 0x808080;
inline constexpr std::uint32_t clSilver = 0xC0C0C0;
inline constexpr std::uint32_t clRed = 0x0000FF;
inline constexpr std::uint32_t clYellow = 0x00FFFF;
inline constexpr std::uint32_t clBlue = 0xFF0000;
inline constexpr std::uint32_t clFuchsia = 0xFF00FF;
inline constexpr std::uint32_t clAqua = 0xFFFF00;
inline constexpr std::uint32_t clWhite = 0xFFFFFF;
// The panels' button colour: red 0, green 189, blue 213.
inline constexpr std::uint32_t PanelButton = 14007552;
// The toolkit's dark 3D shadow (the history chart's button strip).
inline constexpr std::uint32_t cl3DDkShadow = 0x696969;
}  // namespace BgrColour

// 0x00BBGGRR to 0xRRGGBB (alpha left 0, as the widgets take it).
constexpr QRgb BgrToRgb(std::uint32_t bgr) {
    return ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

inline QColor BgrToQColor(std::uint32_t bgr) { return QColor::fromRgb(BgrToRgb(bgr)); }
