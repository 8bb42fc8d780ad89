/*
 * A flat push button in the panels' button colour with white 11 px Tahoma text. It never takes
 * keyboard focus, and while pressed it shows the same colour made darker through
 * QColor::darker(120).
 */
#include "display/kit/panelButton.h"

#include "display/kit/bgrColour.h"

TPanelButton::TPanelButton(const QString& objectName, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setObjectName(objectName);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    const QColor colour = BgrToQColor(BgrColour::PanelButton);
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: white; border: none; "
                                 "padding: 0px; }"
                                 "QPushButton:pressed { background-color: %2; }")
                      .arg(colour.name(), colour.darker(120).name()));
    QFont f = font();
    f.setFamily(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
}
