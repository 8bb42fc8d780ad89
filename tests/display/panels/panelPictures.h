#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "display/formStatus.h"
#include "display/kit/panelForm.h"
#include "display/panelFactory.h"
#include "display/panelFixture.h"

// Saves a picture as build/screenshots/<name>.png and checks that no label or
// button text of the given panels is cut off.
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
        EXPECT_EQ(clippedLabels(*panel), QStringList());
        EXPECT_EQ(clippedButtons(*panel), QStringList());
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
