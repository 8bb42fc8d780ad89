#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

// The main window's pictures, drawn here so the program ships no artwork of others.

// The colours of the main window: buttons, and the dark panels and footer.
inline const QColor MainButtonColour(0, 189, 213);
inline const QColor MainPanelColour(54, 54, 54);

// A transparent picture to draw on.
QImage BlankPicture(QSize size);
// The product's logo: a cloud with the sun behind it and the name, on a transparent ground.
QImage DrawProductLogo(QSize size);
// The maker's logo: a round emblem with wind lines and the maker's name.
QImage DrawMakerLogo(QSize size);
// The welcome picture: a weather sensor on its mast, linked to a PC, under a sky.
QImage DrawWelcomePicture(QSize size);
