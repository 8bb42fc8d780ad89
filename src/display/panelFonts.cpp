/*
 * Builds the panels' fonts and text colours on demand: Arial faces sized in pixels, a
 * semi-condensed Arial Narrow for the value line, and gray or silver text chosen by whether a
 * reading is fresh.
 */
#include "display/panelFonts.h"

#include "display/bgrColour.h"

namespace PanelFonts {
namespace {
QFont arial(int pixels, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}
}  // namespace

QFont Title() { return arial(12, true); }
QFont Value() {
    QFont f(QStringLiteral("Arial Narrow"));
    f.setStyleHint(QFont::SansSerif);
    f.setStretch(QFont::SemiCondensed);
    f.setPixelSize(21);
    return f;
}
QFont Line() { return arial(11); }
QFont Secondary() { return arial(16); }

QRgb FreshColour() { return BgrToRgb(BgrColour::clGray); }
QRgb StaleColour() { return BgrToRgb(BgrColour::clSilver); }
QRgb ColourFor(bool fresh) { return fresh ? FreshColour() : StaleColour(); }
}  // namespace PanelFonts
