#include "display/panelScrollBox.h"

#include <QEvent>

#include "services/widgetLook.h"

PanelScrollBox::PanelScrollBox(QWidget* parent) : QScrollArea(parent), strip_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FillBackground(viewport(), Qt::white);
    FillBackground(strip_, Qt::white);
    setWidget(strip_);
}

void PanelScrollBox::AddPanel(QWidget* panel) {
    panel->setParent(strip_);
    items_.append({panel, false});
    panel->show();
}

void PanelScrollBox::AddDivider(QWidget* divider) {
    divider->setParent(strip_);
    items_.append({divider, true});
    divider->show();
}

// A window manager can hand back a window a pixel or two narrower than asked,
// rounding its size at a fractional scale; a scroll bar for that would cover
// the panels' feet to scroll by a pixel.
void PanelScrollBox::Arrange() {
    int width = 0;
    int dividers = 0;
    for (const Item& item : items_) {
        if (item.widget->isHidden()) continue;
        width += item.widget->width();
        if (item.divider) ++dividers;
    }
    const int overflow = width - viewport()->width();
    const int tuck = overflow > 0 && overflow <= dividers * DividerTuck ? overflow : 0;

    const int height = viewport()->height();
    int x = 0;
    int divider = 0;
    for (const Item& item : items_) {
        QWidget* widget = item.widget;
        if (widget->isHidden()) continue;
        const int top = item.divider ? qMax(0, (height - widget->height()) / 2) : 0;
        widget->setGeometry(x, top, widget->width(), item.divider ? widget->height() : height);
        x += widget->width();
        if (item.divider) {
            // The tuck shared out evenly, the later panel drawn over the divider's margin.
            x -= tuck * (divider + 1) / dividers - tuck * divider / dividers;
            ++divider;
        }
    }
    strip_->resize(x, height);
}

// The viewport's height changes with the window and with the horizontal scroll bar.
bool PanelScrollBox::viewportEvent(QEvent* event) {
    const bool handled = QScrollArea::viewportEvent(event);
    if (event->type() == QEvent::Resize) Arrange();
    return handled;
}
