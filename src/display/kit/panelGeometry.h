#pragma once

#include <QSize>

struct PanelLayout;

// Panel widths and the bar rectangle on a resize of the live-display window.
// scrollWidth is the width of the window's scroll box; integer divisions
// truncate toward zero.
namespace PanelGeometry {

inline constexpr int DialMinWidth = 209;
inline constexpr int DialTextMinWidth = 110;

// Text and bar-gauge panels of nominal width W: max(W, trunc(S x W / baseWidth)).
int TextPanelWidth(int scrollWidth, int nominalWidth, const PanelLayout& layout);
// Dial panels showing their dial: at least 209, sharing the width with the others
// at 1.3 times their weight.
int DialPanelWidth(int scrollWidth, const PanelLayout& layout);
// Dial panels in their text-only form: max(110, (S - S div 20) div displayCount).
int DialTextPanelWidth(int scrollWidth, const PanelLayout& layout);

// Where the bar rectangle sits horizontally: most panels a third of its width
// left of the panel's centre, the rain panel centred.
enum class BarAnchor { Third, Centre };

// The bar rectangle (gaugeRect1) inside gaugeRect for a panel of the given size
// and bar factor k: its left edge, width and height (its top is left alone).
struct BarRect {
    int left = 0;
    int width = 0;
    int height = 0;
};
BarRect BarRectangle(QSize gaugeRect, QSize panel, double k, const PanelLayout& layout,
                     BarAnchor anchor = BarAnchor::Third);

}  // namespace PanelGeometry
