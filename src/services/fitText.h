#pragma once

#include <QFont>
#include <QString>

// The largest pixel size, from largest down to smallest, at which the text in
// that font fits the width; smallest when none does. Translations run longer
// than the English captions the controls were sized for.
int FittingPixelSize(QFont font, const QString& text, int width, int largest, int smallest);
