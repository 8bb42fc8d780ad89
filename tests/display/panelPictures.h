#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "display/formStatus.h"
#include "display/panelFactory.h"
#include "display/panelForm.h"

// Text that does not fit its control on a panel: a single-line label or a
// button caption wider than the control, or wrapped text taller than it.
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
    for (const QAbstractButton* button : panel.findChildren<QAbstractButton*>()) {
        if (button->isHidden()) continue;
        if (QFontMetrics(button->font()).horizontalAdvance(button->text()) > button->width()) {
            clipped << panel.objectName() + "/" + button->objectName() + ": " + button->text();
        }
    }
    return clipped;
}

// Saves a picture as build/screenshots/<name>.png and checks that no text of
// the given panels is cut off.
template <typename Panel>
void SavePicture(QWidget& widget, const QString& name, const QList<Panel*>& panels) {
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    QCoreApplication::processEvents();
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    EXPECT_TRUE(widget.grab().toImage().save(file)) << file.toStdString();
    EXPECT_FALSE(panels.isEmpty());
    for (const Panel* panel : panels) {
        EXPECT_TRUE(clippedLabels(*panel).isEmpty())
            << clippedLabels(*panel).join("; ").toStdString();
    }
}

// A live-display window of the connection, at least minWidth wide with the
// markers on; after each line that feed gives the store it refreshes 20 times.
inline std::unique_ptr<TFormStatus> RunLiveDisplay(
    TFormConfig& config, TfrmSensorValues& values, PanelFactory factory, int minWidth,
    const std::vector<QByteArray>& lines, const std::function<void(const QByteArray&)>& feed) {
    auto window = std::make_unique<TFormStatus>(nullptr, std::move(factory));
    window->SetConfig(&config);
    window->SetSensorValues(&values);
    window->Start(MODE_CONNECTED, QStringLiteral("2381 \"ORVANTA PRO\" 3.02 [B] PV=4"));
    window->show();
    window->resize(std::max(window->width(), minWidth), 625);
    window->BitBtnMarkersOnClick();
    QCoreApplication::processEvents();
    for (const QByteArray& line : lines) {
        feed(line);
        for (int i = 0; i < 20; ++i) window->tmrRefreshTimer();
    }
    return window;
}
