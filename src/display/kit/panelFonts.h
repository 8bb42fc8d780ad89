#pragma once

#include <QFont>
#include <QRgb>

// The panels' fonts and colours: bold grey titles, a large narrow value, and
// smaller lines for MIN/MAX, scales and input names.
namespace PanelFonts {
QFont Title();      // Arial 12 px bold
QFont Value();      // Arial Narrow 21 px
QFont Line();       // Arial 11 px
QFont Secondary();  // Arial 16 px (the temperature panel's dew-point value)
// Value text while fresh (clGray) and once stale (clSilver), as 0xRRGGBB.
QRgb FreshColour();
QRgb StaleColour();
QRgb ColourFor(bool fresh);
}  // namespace PanelFonts
