/*
 * Fills the footer with the panel colour under a three-pixel accent line in the button colour.
 */
#include "config/configArtwork.h"

#include <QPainter>

#include "services/mainArtwork.h"

void PaintConfigFooter(QPainter& p, QSize size) {
    p.fillRect(QRect(QPoint(), size), MainPanelColour);
    p.fillRect(QRect(0, 0, size.width(), 3), MainButtonColour);
}
