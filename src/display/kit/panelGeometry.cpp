/*
 * Computes panel widths and the bar rectangle from the scroll box's width and the layout's display
 * and dial counts. Each function is pure: sizes in, pixels out, with every fractional result
 * truncated toward zero.
 */
#include "display/kit/panelGeometry.h"

#include <algorithm>
#include <cmath>

#include "display/kit/vdisplay.h"

namespace PanelGeometry {

int TextPanelWidth(int scrollWidth, int nominalWidth, const PanelLayout& layout) {
    // A base width of zero or less would divide by zero, so the nominal width is kept.
    if (layout.baseWidth <= 0) return nominalWidth;
    // Example: scroll width 1000, nominal 118 and base 800 give 147.5, so 147; a narrower box
    // never gives less than 118.
    const double scaled = static_cast<double>(scrollWidth) * nominalWidth / layout.baseWidth;
    return std::max(nominalWidth, static_cast<int>(std::trunc(scaled)));
}

int DialPanelWidth(int scrollWidth, const PanelLayout& layout) {
    // A dial counts 1.3 shares and any other display 1, so 4 displays with 1 dial make 4.3 shares.
    const double shares = (layout.displayCount - layout.dialCount) + 1.3 * layout.dialCount;
    if (shares <= 0) return DialMinWidth;
    // A twentieth of the scroll width is held back: 1000 and 4.3 shares give 950 x 1.3 / 4.3 =
    // 287.2, so 287.
    const double width = (scrollWidth - scrollWidth / 20) * 1.3 / shares;
    return std::max(DialMinWidth, static_cast<int>(std::trunc(width)));
}

int DialTextPanelWidth(int scrollWidth, const PanelLayout& layout) {
    if (layout.displayCount <= 0) return DialTextMinWidth;
    return std::max(DialTextMinWidth, (scrollWidth - scrollWidth / 20) / layout.displayCount);
}

BarRect BarRectangle(QSize gaugeRect, QSize panel, double k, const PanelLayout& layout,
                     BarAnchor anchor) {
    double h = gaugeRect.width() * k * 19.0 / 3.0;
    const double d = panel.height() * 209.0 / 417.0;
    // With more than four non-dial displays the panel's design proportion caps the height;
    // otherwise it is the least height.
    h = (layout.displayCount - layout.dialCount > 4) ? std::min(h, d) : std::max(h, d);
    h = std::min(h, 0.95 * gaugeRect.height());
    const double w = h * 3.0 / 19.0;
    const double offset = anchor == BarAnchor::Centre ? w / 2.0 : w / 3.0;
    BarRect bar;
    bar.width = static_cast<int>(std::trunc(w));
    // Example: gaugeRect 120 wide, k 0.25, panel 118 x 417: h = 190, raised to d = 209, w = 33;
    // offset 11, so left = 59 - 11 = 48.
    bar.left = static_cast<int>(std::trunc(panel.width() / 2 - offset));
    bar.height = static_cast<int>(std::trunc(h));
    return bar;
}

}  // namespace PanelGeometry
