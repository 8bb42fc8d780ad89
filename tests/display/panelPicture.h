#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <memory>

#include "display/formStatus.h"
#include "display/gaugePanel.h"
#include "display/panelFactory.h"

// Text that does not fit its label: a single line wider than the label, or
// wrapped text taller than it.
inline QStringList clippedLabels(const QWidget& panel) {
    QStringList clipped;
    for (const QLabel* label : panel.findChildren<QLabel*>()) {
        if (label->isHidden() || label->text().isEmpty()) continue;
        const QFontMetrics metrics(label->font());
        const bool fits = label->wordWrap()
                              ? metrics.boundingRect(QRect(0, 0, label->width(), 1000),
                                                     Qt::TextWordWrap, label->text())
                                        .height() <= label->height()
                              : metrics.horizontalAdvance(label->text()) <= label->width();
        if (!fits) clipped << panel.objectName() + "/" + label->objectName() + ": " + label->text();
    }
    return clipped;
}

// The live-display window of a connected sensor with the panels the factory
// makes, markers on, at least minWidth wide.
inline std::unique_ptr<TFormStatus> openLiveDisplay(const PanelFactory& factory,
                                                    TFormConfig* config, TfrmSensorValues* values,
                                                    int minWidth) {
    auto window = std::make_unique<TFormStatus>(nullptr, factory);
    window->SetConfig(config);
    window->SetSensorValues(values);
    window->Start(MODE_CONNECTED, QStringLiteral("2381 \"ORVANTA PRO\" 3.02 [B] PV=4"));
    window->show();
    window->resize(std::max(window->width(), minWidth), 625);
    window->BitBtnMarkersOnClick();
    QCoreApplication::processEvents();
    return window;
}

// Saves the window as build/screenshots/<name>.png; the window holds gauge
// panels and no text of theirs is cut off.
inline void savePicture(QWidget& window, const QString& name) {
    QCoreApplication::processEvents();
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    EXPECT_TRUE(window.grab().toImage().save(file)) << file.toStdString();
    const auto panels = window.findChildren<TGaugePanel*>();
    EXPECT_FALSE(panels.isEmpty());
    for (const TGaugePanel* panel : panels) {
        EXPECT_TRUE(clippedLabels(*panel).isEmpty())
            << clippedLabels(*panel).join("; ").toStdString();
    }
}
