/*
 * A QLabel that shows plain centred text, keeps its text colour in its palette and turns mouse
 * releases and double clicks into signals. SetFitToWidth records the current font as the base; Fit
 * then shrinks from that base on each text change, resize or outside font change. fitting_ marks
 * the font Fit sets itself, so changeEvent does not take that smaller font as the new base.
 */
#include "display/kit/panelLabel.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPalette>

TPanelLabel::TPanelLabel(const QString& objectName, QWidget* parent) : QLabel(parent) {
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
}

void TPanelLabel::SetTextColour(QRgb colour) {
    // colourSet_ makes the first call apply even when the colour equals the initial 0.
    if (colourSet_ && colour == colour_) return;
    colour_ = colour;
    colourSet_ = true;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    setPalette(pal);
}

void TPanelLabel::SetFitToWidth(bool fit) {
    fitToWidth_ = fit;
    baseFont_ = font();
    Fit();
}

void TPanelLabel::SetFittedText(const QString& text) {
    if (text == this->text()) return;
    setText(text);
    Fit();
}

void TPanelLabel::Fit() {
    if (!fitToWidth_ || text().isEmpty()) return;
    QFont fitted = baseFont_;
    // Two pixels are held back: a label 100 wide gives 98, and a font whose text measures 110
    // steps down one pixel at a time until it fits or reaches 8.
    const int room = width() - 2;
    while (fitted.pixelSize() > 8 && QFontMetrics(fitted).horizontalAdvance(text()) > room) {
        fitted.setPixelSize(fitted.pixelSize() - 1);
    }
    // An equal font is not set again, so no FontChange event follows.
    if (fitted == font()) return;
    fitting_ = true;
    setFont(fitted);
    fitting_ = false;
}

void TPanelLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

// A font set from outside (bold choice, a panel's own size) becomes the base.
void TPanelLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // Fonts set by Fit itself are skipped; otherwise the shrunk font would become the base and the
    // text could never grow back.
    if (event->type() == QEvent::FontChange && !fitting_ && fitToWidth_) {
        baseFont_ = font();
        Fit();
    }
}

void TPanelLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Only a left release inside the label counts, so a press dragged off the label emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void TPanelLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The event is accepted here and the base handler is not called.
    event->accept();
    emit doubleClicked();
}
