/*
 * Sets up a plain-text, centred label, turns mouse input into clicked and doubleClicked signals,
 * and only changes the text colour when the colour differs.
 */
#include "display/panelLabel.h"

#include <QMouseEvent>
#include <QPalette>

TPanelLabel::TPanelLabel(const QString& objectName, QWidget* parent) : QLabel(parent) {
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
}

void TPanelLabel::SetTextColour(QRgb colour) {
    // colourSet_ makes the first call always apply, even when the wanted colour equals the preset
    // 0.
    if (colourSet_ && colour == colour_) return;
    colour_ = colour;
    colourSet_ = true;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    setPalette(pal);
}

void TPanelLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A release outside the label, after dragging off it, emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void TPanelLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit doubleClicked();
}
