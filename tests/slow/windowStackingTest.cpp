// The program's windows as a window manager stacks and focuses them (run under
// Xvfb with openbox, one program start per case, from their own CTest entries):
// a box comes above the window the user is in, even a stay-on-top one; what the
// live display opens belongs to it, so the main window never comes up over it;
// and when that closes, the live display is active again, above the main window. Read from the root
// window as the manager publishes it (_NET_CLIENT_LIST_STACKING, bottom to top, and
// _NET_ACTIVE_WINDOW).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <functional>

#include "app/sensor.h"
#include "app/startupTestSupport.h"
#include "data/logging.h"
#include "data/sensorValues.h"
#include "display/formStatus.h"
#include "display/kit/gaugeDlg.h"
#include "display/kit/historicPlot.h"
#include "fixtures/sensorProfiles.h"
#include "fixtures/simSensor.h"
#include "fixtures/testSupport.h"
#include "link/commsInit.h"
#include "platform/messageService.h"
#include "widgets/corvelGauge.h"

namespace {

// A receive-only line configured from a parameter file: the live display comes
// up at once, with no exchange with the sensor first.
const QByteArray Payload = "Q,045,002.31,1013.2,045.0,+021.30,1.5,2.5,3,0.0,0.0,0000,";
const QString ParameterFile = QStringLiteral(NIMBALO_SOURCE_DIR "/tests/fixtures/zcf/full.zcf");

// One property of a window as xprop prints it: the window ids it names, in order.
QList<WId> windowIds(const QStringList& xpropArguments) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), xpropArguments);
    if (!xprop.waitForFinished(5000)) return {};
    QList<WId> ids;
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QRegularExpressionMatch& match : hex.globalMatch(text)) {
        ids.append(match.captured().toULongLong(nullptr, 16));
    }
    return ids;
}

QList<WId> stacking() {
    return windowIds({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
}

WId activeWindow() {
    const QList<WId> ids =
        windowIds({QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    return ids.isEmpty() ? 0 : ids.front();
}

WId transientFor(const QWidget& window) {
    const QList<WId> ids = windowIds({QStringLiteral("-id"), QString::number(window.winId()),
                                      QStringLiteral("WM_TRANSIENT_FOR")});
    return ids.isEmpty() ? 0 : ids.front();
}

bool windowManagerRuns() {
    return !windowIds({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .isEmpty();
}

// The window's place in the manager's stacking, bottom first; -1 when not managed.
int level(const QWidget& window) { return stacking().indexOf(window.winId()); }

void doubleClick(QWidget* widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &twice);
}

std::string describe(const QWidget& window) {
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

TEST_F(UnderWindowManager, NoPortsBoxComesAboveTheScanWindowAndOkDismissesIt) {
    ASSERT_NE(frmCommsInit, nullptr);
    bool boxSeen = false;
    const auto box = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    // The scan window is up; the scan finds no port and shows its box.
    once([&] { return box() && box()->isVisible(); },
         [&] {
             boxSeen = true;
             EXPECT_EQ(box()->text(), QStringLiteral("No comm ports available"));
             expectAboveItsOwner(*box(), *frmCommsInit);
             box()->button(QMessageBox::Ok)->click();
             once([] { return !frmCommsInit->IsBusy(); },
                  [&] {
                      EXPECT_TRUE(waitUntilActive(*frmCommsInit)) << "the scan window answers";
                      EXPECT_GE(level(*frmCommsInit), 0);
                      frmCommsInit->buClose->click();
                  },
                  "the end of the scan");
         },
         "the box");
    main->buScan->click();
    EXPECT_TRUE(boxSeen);
    EXPECT_FALSE(frmCommsInit->isVisible());
}

TEST_F(UnderWindowManager, RangeDialogBelongsToTheLiveDisplayAndCancelLeavesItActive) {
    ASSERT_NO_FATAL_FAILURE(connectToSensor());
    auto* gauge = live->findChild<TCorvelGauge*>(QStringLiteral("CorvelGaugePressure"));
    ASSERT_NE(gauge, nullptr);
    bool dialogSeen = false;
    once([] { return frmGaugeDlg->isVisible(); },
         [&] {
             dialogSeen = true;
             expectAboveItsOwner(*frmGaugeDlg, *live);
             frmGaugeDlg->Cancel->click();
         },
         "the range dialog");
    doubleClick(gauge);
    EXPECT_TRUE(dialogSeen);
    expectLiveDisplayActiveAboveTheMainWindow();
}

TEST_F(UnderWindowManager, LoggingDialogBelongsToTheLiveDisplayAndClosingLeavesItActive) {
    ASSERT_NO_FATAL_FAILURE(connectToSensor());
    TFormLogging* dialog = main->Connection()->SensorValues()->Logging();
    bool dialogSeen = false;
    once([dialog] { return dialog->isVisible(); },
         [&] {
             dialogSeen = true;
             expectAboveItsOwner(*dialog, *live);
             dialog->ButtonCancel->click();
         },
         "the logging dialog");
    live->BitBtnLogging->click();
    EXPECT_TRUE(dialogSeen);
    expectLiveDisplayActiveAboveTheMainWindow();
}

TEST_F(UnderWindowManager, HistoryChartBelongsToTheLiveDisplayAndClosingLeavesItActive) {
    ASSERT_NO_FATAL_FAILURE(connectToSensor());
    auto* value = live->findChild<QLabel*>(QStringLiteral("LabelPressure"));
    ASSERT_NE(value, nullptr);
    doubleClick(value);
    TfrmHistoricPlot* chart = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (auto* plot : live->findChildren<TfrmHistoricPlot*>()) {
                if (plot->isVisible()) chart = plot;
            }
            return chart != nullptr;
        },
        5000));
    expectAboveItsOwner(*chart, *live);
    chart->close();
    expectLiveDisplayActiveAboveTheMainWindow();
}

}  // namespace
