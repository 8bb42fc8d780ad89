#pragma once

#include <QColor>
#include <QSize>

class QPainter;

// The main window's pictures, drawn here so the program ships no artwork of others.
// Each is a Drawing: it paints itself over size, on a transparent ground, for a
// DrawnPicture to show at any device pixel ratio.

// The colours of the main window: buttons, and the dark panels and footer.
inline const QColor MainButtonColour(0, 189, 213);
inline const QColor MainPanelColour(54, 54, 54);

// The product's logo: a cloud with the sun behind it and the name.
void PaintProductLogo(QPainter& p, QSize size);
// The maker's logo: a round emblem with wind lines and the maker's name.
void PaintMakerLogo(QPainter& p, QSize size);
// The welcome picture: a weather sensor on its mast, linked to a PC, under a sky.
void PaintWelcomePicture(QPainter& p, QSize size);
