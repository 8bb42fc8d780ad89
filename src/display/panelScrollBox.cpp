#include "display/panelScrollBox.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>

#include "services/widgetLook.h"

PanelScrollBox::PanelScrollBox(QWidget* parent) : QScrollArea(parent), strip_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FillBackground(viewport(), Qt::white);
    FillBackground(strip_, Qt::white);
    setWidget(strip_);
}

void PanelScrollBox::SetLeastHeight(int height) {
    leastHeight_ = height;
    Arrange();
}

int PanelScrollBox::PanelAreaWidth() const {
    // The extent the scroll area itself lays its viewport out by.
    return width() - (ScrollsVertically() ? verticalScrollBar()->sizeHint().width() : 0);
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
// The sizes come from the box's own, not the viewport's: the viewport follows
// the scroll bars only once the box is shown and laid out, later than this runs.
void PanelScrollBox::Arrange() {
    setVerticalScrollBarPolicy(ScrollsVertically() ? Qt::ScrollBarAlwaysOn
                                                   : Qt::ScrollBarAlwaysOff);
    const int areaWidth = PanelAreaWidth();
    int width = 0;
    int dividers = 0;
    for (const Item& item : items_) {
        if (item.widget->isHidden()) continue;
        width += item.widget->width();
        if (item.divider) ++dividers;
    }
    const int overflow = width - areaWidth;
    const int tuck = overflow > 0 && overflow <= dividers * DividerTuck ? overflow : 0;
    const bool scrollsAcross = overflow > tuck;

    const int height = std::max(this->height(), leastHeight_) -
                       (scrollsAcross ? horizontalScrollBar()->sizeHint().height() : 0);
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
