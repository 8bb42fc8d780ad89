// The live display exactly as a connection builds it, over a pseudo-terminal to
// the simulated sensor, in the three languages: the preset report, a two-way
// sensor with a report of many fields and a receive-only line configured from a
// parameter file. The window opens centred in the screen's free area with its
// whole frame inside it, as wide as its panels (no horizontal scroll bar, every
// panel whole) while they fit, else as wide as the area allows with the rest
// reachable through the scroll bar; on a screen too short for it, as tall as the
// free area, the footer in it and the panels scrolling up and down to their
// feet; no caption or button text is cut. These
// cases need a screen of a known size: they run only from their own CTest
// entries (tests/CMakeLists.txt), under Xvfb at 1280 x 1024, under Xvfb at
// 1024 x 768 with docks taking part of the screen, on the offscreen platform
// given a 1280 x 1024 screen, for the preset report under a window manager at
// the fractional scales 1.25 and 1.5, and under a window manager with a panel
// at the foot of short screens (1366 x 768 at 1.25, 1920 x 1080 at 2). Pictures go to
// build/screenshots/liveDisplayOnScreen_<screen>_<case>.png.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <vector>

#include "app/sensor.h"
#include "data/sensorValues.h"
#include "display/clippedText.h"
#include "display/formStatus.h"
#include "display/panelScrollBox.h"
#include "fixtures/qtPrinting.h"
#include "fixtures/sensorProfiles.h"
#include "fixtures/simSensor.h"
#include "fixtures/testSupport.h"
#include "link/resultCodes.h"
#include "ptyConnection.h"

namespace {

enum class Road { Preset, ManyFields, ReceiveOnlyFile };

struct ScreenCase {
    const char* name;
    Road road;
    int language;
};

void PrintTo(const ScreenCase& screenCase, std::ostream* os) { *os << screenCase.name; }

std::string caseName(const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; }

const QByteArray PresetLine = "Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,";
// NODE,DIR,SPEED,PRESS,RH,TEMP,AN1,AN2,DIG1,PRECIPT,PRECIPI,STATUS of full.zcf.
const QByteArray FullFileLine = "Q,045,002.31,1013.2,045.0,+021.30,1.5,2.5,3,0.0,0.0,0000,";
const QString FullFile = QStringLiteral(NIMBALO_SOURCE_DIR "/tests/fixtures/zcf/full.zcf");

QString rectText(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

class LiveDisplayAsConnected : public ::testing::TestWithParam<ScreenCase>,
                               protected PtyConnection {
protected:
    void SetUp() override {
        switch (GetParam().road) {
            case Road::Preset:
                ASSERT_NO_FATAL_FAILURE(PrepareConnection(SensorProfiles::presetWind(),
                                                          SimSensor::frame(PresetLine), 5));
                break;
            case Road::ManyFields:
                ASSERT_NO_FATAL_FAILURE(
                    PrepareConnection(SensorProfiles::manyFields(),
                                      SimSensor::frame(SensorProfiles::ManyFieldsLine), 5));
                break;
            case Road::ReceiveOnlyFile:
                ASSERT_NO_FATAL_FAILURE(PrepareConnection(SensorProfiles::presetWind(),
                                                          SimSensor::frame(FullFileLine), 5));
                // As the main window hands it over once the file is chosen.
                info.mode = MODE_RECEIVING;
                info.configFile = FullFile;
                info.identity = QStringLiteral("ID:0000 \"ORVANTA II\" 0.00 [-] PV=3 HEATING=1");
                break;
        }
        mainWindow.language->SetLanguage(GetParam().language);
        // The program's main window stays up while a connection's window opens;
        // under a window manager its frame tells the new window how big frames are.
        mainWindowStandIn.resize(200, 100);
        mainWindowStandIn.show();
        ASSERT_TRUE(
            waitUntil([this] { return mainWindowStandIn.windowHandle()->isExposed(); }, 5000));
        processEventsFor(100);
    }

    // The panels and the dividers between them, as they are shown.
    static int panelsWidth(const TFormStatus& window) {
        int width = (window.DisplayCount() - 1) * TFormStatus::DividerWidth;
        for (int i = 0; i < window.DisplayCount(); ++i) {
            width += dynamic_cast<QWidget*>(window.Display(i))->width();
        }
        return width;
    }

    // Where the panel shows inside the scroll box's viewport, as scrolled now.
    static QRect shownRect(const TFormStatus& window, int index) {
        const auto* panel = dynamic_cast<QWidget*>(window.Display(index));
        return {panel->mapTo(window.sb1->viewport(), QPoint()), panel->size()};
    }

    QWidget mainWindowStandIn;
    TfrmSensor connection;
};

TEST_P(LiveDisplayAsConnected, OpensCentredInsideTheFreeAreaWithEveryPanelReachable) {
    ASSERT_EQ(connection.Init(&info, mainWindow.GetRegistryHandler()), ERR_NONE);
    TFormStatus* window = connection.Status();
    ASSERT_TRUE(window->isVisible());
    const QRect area = window->screen()->availableGeometry();
    ASSERT_GE(area.width(), 900) << "needs a real screen: run through its CTest entry";
    ASSERT_TRUE(waitUntil([&] { return connection.SensorValues()->GetLineNumber() >= 2; }, 5000));
    processEventsFor(300);  // refresh ticks show the values
    if (GetParam().road == Road::ReceiveOnlyFile) {
        EXPECT_EQ(window->DisplayCount(), 11) << "every field of the file but NODE";
    }

    // The whole frame inside the free area, centred in it.
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << rectText(frame).toStdString() << " outside " << rectText(area).toStdString();
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1) << rectText(frame).toStdString();
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1) << rectText(frame).toStdString();

    // The footer, all its buttons with it, wholly in the free area.
    const QRect footer(window->paFooterBgnd->mapToGlobal(QPoint()), window->paFooterBgnd->size());
    EXPECT_TRUE(area.contains(footer)) << "footer " << rectText(footer).toStdString() << " outside "
                                       << rectText(area).toStdString();

    // Up and down the panels scroll only where the window's least height does
    // not fit the free area.
    const int frameHeight = frame.height() - window->height();
    const bool tallEnough = area.height() - frameHeight >= TFormStatus::MinHeight;
    QScrollBar* down = window->sb1->verticalScrollBar();
    EXPECT_EQ(down->isVisible(), !tallEnough);
    if (!tallEnough) EXPECT_EQ(frame.height(), area.height()) << "as tall as the free area";
    EXPECT_LE(window->minimumHeight() + frameHeight, area.height());
    EXPECT_LE(window->minimumWidth() + frame.width() - window->width(), area.width());
    const int downWidth = down->isVisible() ? down->width() : 0;

    // As wide as the panels (and the vertical scroll bar) while they fit, else
    // as wide as the area allows.
    const int panels = panelsWidth(*window);
    const int widest =
        area.width() - 30 - (frame.width() - window->width()) - TFormStatus::DividerWidth;
    QScrollBar* across = window->sb1->horizontalScrollBar();
    if (GetParam().road == Road::Preset) {
        EXPECT_LE(panels + downWidth, widest) << "the preset report shows every panel at once";
    }
    const QRect viewport = window->sb1->viewport()->rect();
    // Whole across the viewport, and up and down as well where it does not scroll so.
    const auto expectWhole = [&](int index) {
        const QRect shown = shownRect(*window, index);
        const bool whole =
            tallEnough ? viewport.contains(shown)
                       : shown.left() >= viewport.left() && shown.right() <= viewport.right();
        EXPECT_TRUE(whole) << "panel " << index << " at " << rectText(shown).toStdString()
                           << " in a viewport of " << rectText(viewport).toStdString();
    };
    std::vector<int> reachable;
    if (panels + downWidth <= widest) {
        // A window manager may hand the window back a pixel short of the panels,
        // rounding its size at a fractional scale: still no scroll bar.
        EXPECT_NEAR(window->width(), panels + downWidth, 1);
        EXPECT_FALSE(across->isVisible());
        for (int i = 0; i < window->DisplayCount(); ++i) {
            expectWhole(i);
            reachable.push_back(i);
        }
    } else {
        EXPECT_EQ(window->width(), widest) << "no wider than the free area allows";
        ASSERT_TRUE(across->isVisible());
        // Scrolled to its end, the bar shows the last panel whole.
        across->setValue(across->maximum());
        processEventsFor(100);
        expectWhole(window->DisplayCount() - 1);
        reachable.push_back(window->DisplayCount() - 1);
    }
    if (!tallEnough) {
        // Scrolled down to its end, the bar shows the panels' feet: unit buttons, markers.
        down->setValue(down->maximum());
        processEventsFor(100);
        for (int i : reachable) {
            const QRect shown = shownRect(*window, i);
            EXPECT_TRUE(shown.bottom() <= viewport.bottom() && shown.bottom() >= viewport.top())
                << "panel " << i << " at " << rectText(shown).toStdString() << " in a viewport of "
                << rectText(viewport).toStdString();
        }
        down->setValue(0);
    }
    across->setValue(0);
    processEventsFor(100);
    EXPECT_EQ(clippedLabels(*window) + clippedButtons(*window), QStringList());

    const QString pictures =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    ASSERT_TRUE(QDir().mkpath(pictures));
    const bool underX = QGuiApplication::platformName() == QLatin1String("xcb");
    const QString picture = pictures + QStringLiteral("/liveDisplayOnScreen_%1x%2%3_%4")
                                           .arg(window->screen()->geometry().width())
                                           .arg(window->screen()->geometry().height())
                                           .arg(underX ? QString() : QStringLiteral("_offscreen"),
                                                QLatin1String(GetParam().name));
    EXPECT_TRUE(window->grab().save(picture + QStringLiteral(".png")));
    // Under X the whole screen too: where the window stands, as a user sees it.
    if (underX) {
        EXPECT_TRUE(window->screen()->grabWindow(0).save(picture + QStringLiteral("_screen.png")));
    }
    window->BitBtnDisconnect->click();
    EXPECT_TRUE(connection.IsFinished());
}

INSTANTIATE_TEST_SUITE_P(
    OnScreen, LiveDisplayAsConnected,
    ::testing::Values(ScreenCase{"preset_en", Road::Preset, 0},
                      ScreenCase{"preset_fr", Road::Preset, 1},
                      ScreenCase{"preset_pl", Road::Preset, 2},
                      ScreenCase{"manyFields_en", Road::ManyFields, 0},
                      ScreenCase{"manyFields_fr", Road::ManyFields, 1},
                      ScreenCase{"manyFields_pl", Road::ManyFields, 2},
                      ScreenCase{"receiveOnlyFullFile_en", Road::ReceiveOnlyFile, 0},
                      ScreenCase{"receiveOnlyFullFile_fr", Road::ReceiveOnlyFile, 1},
                      ScreenCase{"receiveOnlyFullFile_pl", Road::ReceiveOnlyFile, 2}),
    caseName);

}  // namespace
