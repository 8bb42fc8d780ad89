// The program's windows as a window manager stacks and focuses them (run under
// Xvfb with openbox, one program start per case, from their own CTest entries):
// a box comes above the window the user is in, even a stay-on-top one; what the
// live display opens belongs to it, so the main window never comes up over it;
// and when that closes, the live display is active again, above the main window. Read from the root
// window as the manager publishes it (_NET_CLIENT_LIST_STACKING, bottom to top, and
// _NET_ACTIVE_WINDOW).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/sensor.h"
#include "data/logging.h"
#include "data/sensorValues.h"
#include "display/formStatus.h"
#include "display/kit/gaugeDlg.h"
#include "link/commsInit.h"
#include "underWindowManager.h"
#include "widgets/corvelGauge.h"

namespace {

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
    TfrmHistoricPlot* chart = openPressureChart();
    ASSERT_NE(chart, nullptr);
    expectAboveItsOwner(*chart, *live);
    chart->close();
    expectLiveDisplayActiveAboveTheMainWindow();
}

}  // namespace
