#pragma once

// The program as a user runs it under a window manager (Xvfb with openbox, one
// program start per case, from their own CTest entries), and what the manager
// publishes of its windows, read with xprop: stacking (_NET_CLIENT_LIST_STACKING,
// bottom to top), the active window, WM_TRANSIENT_FOR.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/sensor.h"
#include "app/startupTestSupport.h"
#include "display/formStatus.h"
#include "display/kit/historicPlot.h"
#include "fixtures/simSensor.h"
#include "fixtures/testSupport.h"
#include "platform/messageService.h"

// A receive-only line configured from a parameter file: the live display comes
// up at once, with no exchange with the sensor first.
inline const QByteArray Payload = "Q,045,002.31,1013.2,045.0,+021.30,1.5,2.5,3,0.0,0.0,0000,";
inline const QString ParameterFile =
    QStringLiteral(NIMBALO_SOURCE_DIR "/tests/fixtures/zcf/full.zcf");

// What xprop prints of a window's properties; empty when it could not run.
inline QString xpropText(const QStringList& xpropArguments) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), xpropArguments);
    if (!xprop.waitForFinished(5000)) return {};
    return QString::fromLatin1(xprop.readAllStandardOutput());
}

// One property of a window as xprop prints it: the window ids it names, in order.
inline QList<WId> windowIds(const QStringList& xpropArguments) {
    QList<WId> ids;
    const QString text = xpropText(xpropArguments);
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QRegularExpressionMatch& match : hex.globalMatch(text)) {
        ids.append(match.captured().toULongLong(nullptr, 16));
    }
    return ids;
}

inline QList<WId> stacking() {
    return windowIds({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
}

inline WId activeWindow() {
    const QList<WId> ids =
        windowIds({QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    return ids.isEmpty() ? 0 : ids.front();
}

inline WId transientFor(const QWidget& window) {
    const QList<WId> ids = windowIds({QStringLiteral("-id"), QString::number(window.winId()),
                                      QStringLiteral("WM_TRANSIENT_FOR")});
    return ids.isEmpty() ? 0 : ids.front();
}

inline bool windowManagerRuns() {
    return !windowIds({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .isEmpty();
}

// The window's place in the manager's stacking, bottom first; -1 when not managed.
inline int level(const QWidget& window) { return stacking().indexOf(window.winId()); }

inline void doubleClick(QWidget* widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &twice);
}

inline std::string describe(const QWidget& window) {
    return (window.objectName() + QStringLiteral(" \"") + window.windowTitle() +
            QStringLiteral("\" ") + QString::number(window.winId(), 16))
        .toStdString();
}

class UnderWindowManager : public StartupTest {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !windowManagerRuns()) {
            GTEST_SKIP() << "needs an X server with a window manager: run through its CTest entry";
        }
        // The program's own boxes and dialogs, as a user gets them.
        recordedBoxes = setMessageService(nullptr);
        main = start();
        ASSERT_NE(main, nullptr);
        main->show();
        ASSERT_TRUE(waitUntilActive(*main));
    }

    void TearDown() override {
        if (recordedBoxes) setMessageService(std::move(recordedBoxes));
    }

    // Managed (mapped and stacked), the manager's active window, and the program
    // knows it: keys and clicks go there.
    static bool waitUntilActive(const QWidget& window) {
        return waitUntil(
            [&window] {
                return QApplication::activeWindow() == &window && level(window) >= 0 &&
                       activeWindow() == window.winId();
            },
            5000);
    }

    // Runs action once condition holds, looking from whatever event loop runs,
    // the modal one of a box or dialog that opened meanwhile included. A
    // condition that never comes fails the test and ends the modal run, so that
    // nothing waits for a user.
    static void once(const std::function<bool()>& condition, const std::function<void()>& action,
                     const char* what) {
        auto* timer = new QTimer;
        auto* deadline = new QElapsedTimer;
        deadline->start();
        timer->setInterval(50);
        QObject::connect(timer, &QTimer::timeout, [=] {
            const bool ready = condition();
            if (!ready && deadline->elapsed() < 10000) return;
            timer->stop();
            timer->deleteLater();
            delete deadline;
            if (ready) {
                action();
                return;
            }
            ADD_FAILURE() << what << " never came";
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                modal->reject();
            }
        });
        timer->start();
    }

    // Connects to the simulated sensor as the main window's Connect does.
    void connectToSensor() {
        ASSERT_TRUE(sensor.publish(ports.path(), 1));
        sensor.streamLine(SimSensor::frame(Payload), 5);
        aDeviceCommsInfo info;
        info.portIndex = 0;
        info.baudIndex = 6;
        info.baudText = QStringLiteral("19200");
        info.identity = QStringLiteral("ID:0000 \"ORVANTA II\" 0.00 [-] PV=3 HEATING=1");
        info.mode = MODE_RECEIVING;
        info.configFile = ParameterFile;
        main->OpenSensorConnection(&info);
        ASSERT_NE(main->Connection(), nullptr);
        live = main->Connection()->Status();
        ASSERT_TRUE(live->isVisible());
        ASSERT_TRUE(waitUntilActive(*live)) << describe(*live);
        ASSERT_GT(level(*live), level(*main));
    }

    // The history chart of the pressure, opened as the user opens it: a double
    // click on its value. Null when no chart came up, managed, within 5 s.
    TfrmHistoricPlot* openPressureChart() const {
        auto* value = live->findChild<QLabel*>(QStringLiteral("LabelPressure"));
        if (value == nullptr) return nullptr;
        doubleClick(value);
        TfrmHistoricPlot* chart = nullptr;
        waitUntil(
            [&] {
                for (auto* plot : live->findChildren<TfrmHistoricPlot*>()) {
                    if (plot->isVisible() && level(*plot) >= 0) chart = plot;
                }
                return chart != nullptr;
            },
            5000);
        return chart;
    }

    // What the user sees once a window the live display opened has closed.
    void expectLiveDisplayActiveAboveTheMainWindow() {
        EXPECT_TRUE(waitUntilActive(*live))
            << "active: " << QString::number(activeWindow(), 16).toStdString();
        EXPECT_GT(level(*live), level(*main)) << "the main window came up over the live display";
    }

    // While `window` is up: it lies above `owner`, belongs to it, and the main
    // window stays below `owner`.
    void expectAboveItsOwner(const QWidget& window, const QWidget& owner) {
        ASSERT_TRUE(waitUntil([&window] { return level(window) >= 0; }, 5000))
            << describe(window) << " never came up";
        processEventsFor(200);  // the manager restacks after mapping
        EXPECT_GT(level(window), level(owner)) << describe(window) << " under " << describe(owner);
        EXPECT_EQ(transientFor(window), owner.winId()) << describe(window);
        if (&owner != main) {
            EXPECT_GT(level(owner), level(*main))
                << "the main window came up over " << describe(owner);
        }
    }

    TFormMain* main = nullptr;
    TFormStatus* live = nullptr;
    std::unique_ptr<MessageService> recordedBoxes;
    PortsFolder ports;
    SimSensor sensor;
};
