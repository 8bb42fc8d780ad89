// What the program's windows ask of the window manager for their size
// (WM_NORMAL_HINTS), under openbox on a scaled screen, where Qt publishes a
// resize increment and a base size beside it: no window of the usual tour asks
// for a negative base size, which some managers read as a size of 65535 pixels,
// and the live display keeps the size it opened at, inside its screen. Run from
// their own CTest entries at QT_SCALE_FACTOR 1.25 and 2.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <optional>

#include "app/sensor.h"
#include "data/logging.h"
#include "data/sensorValues.h"
#include "display/kit/gaugeDlg.h"
#include "link/commsInit.h"
#include "underWindowManager.h"
#include "widgets/corvelGauge.h"

namespace {

// One "program specified <name>: W by H" line of the window's WM_NORMAL_HINTS.
std::optional<QSize> hintedSize(const QString& hints, const QString& name) {
    const QRegularExpression line(QRegularExpression::escape(name) +
                                  QStringLiteral(": (-?\\d+) by (-?\\d+)"));
    const QRegularExpressionMatch match = line.match(hints);
    if (!match.hasMatch()) return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

std::string sizeText(const std::optional<QSize>& size) {
    if (!size) return "none";
    return std::to_string(size->width()) + " by " + std::to_string(size->height());
}

// The base size, where the window gives one, is at least 0 by 0. On a scaled
// screen Qt gives one beside the resize increment: the increment must be there,
// or the check would pass for want of anything to read.
void expectNoNegativeBaseSize(const QWidget& window) {
    const QString hints = xpropText({QStringLiteral("-id"), QString::number(window.winId()),
                                     QStringLiteral("WM_NORMAL_HINTS")});
    ASSERT_TRUE(hints.contains(QStringLiteral("WM_NORMAL_HINTS(WM_SIZE_HINTS):")))
        << describe(window) << ": " << hints.toStdString();
    const std::optional<QSize> base = hintedSize(hints, QStringLiteral("base size"));
    const std::optional<QSize> increment = hintedSize(hints, QStringLiteral("resize increment"));
    if (window.devicePixelRatio() > 1) {
        EXPECT_TRUE(increment.has_value()) << describe(window) << ": " << hints.toStdString();
    }
    if (base) {
        EXPECT_TRUE(base->width() >= 0 && base->height() >= 0)
            << describe(window) << " asks for a base size of " << sizeText(base)
            << " (resize increment " << sizeText(increment) << ")";
    }
}

TEST_F(UnderWindowManager, MainWindowScanWindowAndItsBoxAskForNoNegativeBaseSize) {
    expectNoNegativeBaseSize(*main);
    ASSERT_NE(frmCommsInit, nullptr);
    bool boxSeen = false;
    const auto box = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    // The scan finds no port and says so in a box over the scan window.
    once([&] { return box() && box()->isVisible() && level(*box()) >= 0; },
         [&] {
             boxSeen = true;
             expectNoNegativeBaseSize(*frmCommsInit);
             expectNoNegativeBaseSize(*box());
             box()->button(QMessageBox::Ok)->click();
             once([] { return !frmCommsInit->IsBusy(); }, [] { frmCommsInit->buClose->click(); },
                  "the end of the scan");
         },
         "the box");
    main->buScan->click();
    EXPECT_TRUE(boxSeen);
}

TEST_F(UnderWindowManager, LiveDisplayAndWhatItOpensAskForNoNegativeBaseSize) {
    ASSERT_NO_FATAL_FAILURE(connectToSensor());
    expectNoNegativeBaseSize(*live);

    // The size it opened at holds, inside the free area of its screen.
    const QSize opened = live->size();
    processEventsFor(3000);
    EXPECT_EQ(live->size(), opened);
    const QRect area = live->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(live->frameGeometry()))
        << live->frameGeometry().width() << "x" << live->frameGeometry().height() << " in "
        << area.width() << "x" << area.height();

    auto* gauge = live->findChild<TCorvelGauge*>(QStringLiteral("CorvelGaugePressure"));
    ASSERT_NE(gauge, nullptr);
    bool rangeDialogSeen = false;
    once([] { return frmGaugeDlg->isVisible() && level(*frmGaugeDlg) >= 0; },
         [&] {
             rangeDialogSeen = true;
             expectNoNegativeBaseSize(*frmGaugeDlg);
             frmGaugeDlg->Cancel->click();
         },
         "the range dialog");
    doubleClick(gauge);
    EXPECT_TRUE(rangeDialogSeen);

    TFormLogging* logging = main->Connection()->SensorValues()->Logging();
    bool loggingDialogSeen = false;
    once([logging] { return logging->isVisible() && level(*logging) >= 0; },
         [&] {
             loggingDialogSeen = true;
             expectNoNegativeBaseSize(*logging);
             logging->ButtonCancel->click();
         },
         "the logging dialog");
    live->BitBtnLogging->click();
    EXPECT_TRUE(loggingDialogSeen);

    TfrmHistoricPlot* chart = openPressureChart();
    ASSERT_NE(chart, nullptr);
    expectNoNegativeBaseSize(*chart);
    chart->close();
}

}  // namespace
