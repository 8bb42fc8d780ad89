/*
 * Builds a wind dial's nested widgets (white area, square, needle dial, hub) at the design size.
 * On SetGeometry it refits the square to the area and rescales the dial and hub from the square's
 * side. SquareIn and HubIn hold the sizing rules, and both paths use them.
 */
#include "display/kit/dialArea.h"

#include <cmath>

#include "display/kit/panelForm.h"
#include "display/kit/windDialFaces.h"
#include "widgets/CorvelDial.h"
#include "widgets/drawnPicture.h"

namespace {
constexpr int DesignSide = 208;
constexpr int DesignHub = 20;
}  // namespace

QRect TDialArea::SquareIn(QSize area) {
    // Example: a 300x200 area gives a 200-pixel square at x 50, and a 150x200 area gives 150x150
    // at the top-left.
    if (area.width() < area.height()) return {0, 0, area.width(), area.width()};
    const int side = area.height();
    return {(area.width() - side) / 2, 0, side, side};
}

QRect TDialArea::HubIn(int squareSide) {
    // trunc drops the fraction: side 208 gives 20 (from 20.8), placed at (208 - 20) / 2 = 94.
    const int side = static_cast<int>(std::trunc(squareSide * 0.1));
    const int at = (squareSide - side) / 2;
    return {at, at, side, side};
}

TDialArea::TDialArea(QWidget* parent, const Names& names, Drawing face) {
    paDialRect = TPanelForm::WhitePanel("paDialRect", parent);
    paDialSquare = TPanelForm::WhitePanel("paDialSquare", paDialRect);
    paDialSquare->setGeometry(0, 0, DesignSide, DesignSide);
    dial = new TCorvelDial(paDialSquare);
    dial->setObjectName(QString::fromLatin1(names.dial));
    dial->LoadPicture(QSize(DesignSide, DesignSide), std::move(face));
    dial->setGeometry(0, 0, DesignSide, DesignSide);
    hub = new DrawnPicture(paDialSquare, QSize(DesignHub, DesignHub), windfaces::PaintDialHub);
    hub->setObjectName(QString::fromLatin1(names.hub));
    // Clicks pass through the hub to the dial underneath.
    hub->setAttribute(Qt::WA_TransparentForMouseEvents);
    hub->setGeometry(HubIn(DesignSide));
}

void TDialArea::SetGeometry(const QRect& rect) {
    paDialRect->setGeometry(rect);
    const QRect square = SquareIn(rect.size());
    paDialSquare->setGeometry(square);
    dial->setGeometry(0, 0, square.width(), square.height());
    hub->setGeometry(HubIn(square.width()));
}

void TDialArea::SetVisible(bool visible) {
    dial->setVisible(visible);
    hub->setVisible(visible);
}
