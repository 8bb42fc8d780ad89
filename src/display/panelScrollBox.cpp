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
    items_.append(panel);
    fillsHeight_.append(true);
    panel->show();
}

void PanelScrollBox::AddDivider(QWidget* divider) {
    divider->setParent(strip_);
    items_.append(divider);
    fillsHeight_.append(false);
    divider->show();
}

void PanelScrollBox::Arrange() {
    const int height = viewport()->height();
    int x = 0;
    for (qsizetype i = 0; i < items_.size(); ++i) {
        QWidget* item = items_[i];
        if (item->isHidden()) continue;
        const int top = fillsHeight_[i] ? 0 : qMax(0, (height - item->height()) / 2);
        const int itemHeight = fillsHeight_[i] ? height : item->height();
        item->setGeometry(x, top, item->width(), itemHeight);
        x += item->width();
    }
    strip_->resize(x, height);
}

// The viewport's height changes with the window and with the horizontal scroll bar.
bool PanelScrollBox::viewportEvent(QEvent* event) {
    const bool handled = QScrollArea::viewportEvent(event);
    if (event->type() == QEvent::Resize) Arrange();
    return handled;
}
