/*
 * Builds the panels' fonts and text colours. Each font names a list of families, tried in order,
 * with a sans-serif style hint for when none of them is installed. The colours are converted from
 * BGR values to 0xRRGGBB.
 */
#include "display/kit/panelFonts.h"

#include "display/kit/bgrColour.h"

namespace PanelFonts {
namespace {
QFont arial(int pixels, bool bold = false) {
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}
}  // namespace

QFont Title() { return arial(12, true); }
QFont Value() {
    // Arial Narrow where it is installed, else a narrow face of the same kind.
    QFont f;
    f.setFamilies({QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"),
                   QStringLiteral("DejaVu Sans Condensed")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(21);
    return f;
}
QFont Line() { return arial(11); }
QFont Secondary() { return arial(16); }

QRgb FreshColour() { return BgrToRgb(BgrColour::clGray); }
QRgb StaleColour() { return BgrToRgb(BgrColour::clSilver); }
QRgb ColourFor(bool fresh) { return fresh ? FreshColour() : StaleColour(); }
}  // namespace PanelFonts
