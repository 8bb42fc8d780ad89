#include "config/configArtwork.h"

#include <QPainter>

#include "services/mainArtwork.h"

QImage DrawConfigFooter(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(MainPanelColour);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, size.width(), 3), MainButtonColour);
    return image;
}
