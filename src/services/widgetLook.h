#pragma once

#include <QColor>
#include <QString>

class QAbstractButton;
class QWidget;

// Small looks that the program's windows share.

// "rgb(r,g,b)" for a style sheet.
QString RgbText(const QColor& colour);
// Fills the widget's background with a plain colour.
void FillBackground(QWidget* widget, const QColor& colour);
// Sets a caption in a bold font of maxPixels, made smaller (down to 8 pixels)
// only when the text would not fit the width. With twoLines, a text that does
// not fit on one line in 9 pixels is broken at the blank nearest its middle.
void SetFittedCaption(QAbstractButton* button, const QString& text, int maxPixels, int width,
                      bool twoLines = false);
