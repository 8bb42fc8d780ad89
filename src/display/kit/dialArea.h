#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "widgets/drawnPicture.h"

class DrawnPicture;
class TCorvelDial;

// The square in which a wind dial sits: the white area paDialRect, the square
// paDialSquare inside it, the stretched needle dial filling the square and the
// hub picture over the needle's centre, drawn for the size it is shown at. Both
// wind panels keep one.
class TDialArea {
public:
    struct Names {
        const char* dial;
        const char* hub;
    };

    // The square inside an area: as wide as the area when that is narrower than
    // high, else as high and centred; its top stays at the area's top.
    static QRect SquareIn(QSize area);
    // The hub: a tenth of the square's side, centred in the square.
    static QRect HubIn(int squareSide);

    // Builds the area inside parent; face is the drawing the dial starts with, at
    // the dial's design size.
    TDialArea(QWidget* parent, const Names& names, Drawing face);

    // Fills rect (parent coordinates) and lays out the square, dial and hub.
    void SetGeometry(const QRect& rect);
    void SetVisible(bool visible);

    QWidget* paDialRect;
    QWidget* paDialSquare;
    TCorvelDial* dial;
    DrawnPicture* hub;
};
