// The live display exactly as a connection builds it, over a pseudo-terminal to
// the simulated sensor, on a 1280 x 1024 screen, in the three languages. The
// window opens as wide as its panels (no horizontal scroll bar) while they fit
// the screen, and no caption or button text is cut. These cases need a screen
// that wide: they run only from their own CTest entries, under Xvfb and on the
// offscreen platform given such a screen (tests/CMakeLists.txt); pictures go to
// build/screenshots/liveDisplayWide_<report>_<language>.png.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QScreen>
#include <QScrollBar>
#include <memory>

#include "data/sensor.h"
#include "data/sensorValues.h"
#include "display/clippedText.h"
#include "display/formStatus.h"
#include "display/panelScrollBox.h"
#include "fixtures/fakeMainWindow.h"
#include "fixtures/fakeServices.h"
#include "fixtures/qtPrinting.h"
#include "fixtures/sensorProfiles.h"
#include "fixtures/simSensor.h"
#include "fixtures/testSupport.h"
#include "link/resultCodes.h"
#include "ptyConnection.h"
#include "services/guiSettings.h"

namespace {

constexpr int WideScreenWidth = 1280;

struct WideCase {
    const char* name;
    SensorProfile (*profile)();
    QByteArray line;
    int language;
};

void PrintTo(const WideCase& wide, std::ostream* os) { *os << wide.name; }

std::string caseName(const ::testing::TestParamInfo<WideCase>& info) { return info.param.name; }

const QByteArray PresetLine = "Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,";

class LiveDisplayAsConnected : public ::testing::TestWithParam<WideCase>, protected PtyConnection {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(
            PrepareConnection(GetParam().profile(), SimSensor::frame(GetParam().line), 5));
        mainWindow.language->SetLanguage(GetParam().language);
    }

    TfrmSensor connection;
};

TEST_P(LiveDisplayAsConnected, OpensAsWideAsItsPanelsWithNoTextCut) {
    ASSERT_EQ(connection.Init(&info, mainWindow.GetRegistryHandler()), ERR_NONE);
    TFormStatus* window = connection.Status();
    ASSERT_TRUE(window->isVisible());
    const int screenWidth = window->screen()->geometry().width();
    ASSERT_GE(screenWidth, WideScreenWidth)
        << "needs a screen at least 1280 wide: run through its CTest entry";
    ASSERT_TRUE(waitUntil([&] { return connection.SensorValues()->GetLineNumber() >= 2; }, 5000));
    processEventsFor(300);  // refresh ticks show the values

    // The panels and the dividers between them, as they are shown.
    int panels = (window->DisplayCount() - 1) * TFormStatus::DividerWidth;
    for (int i = 0; i < window->DisplayCount(); ++i) {
        panels += dynamic_cast<QWidget*>(window->Display(i))->width();
    }
    const int widest = screenWidth - 30 - TFormStatus::DividerWidth;
    if (panels <= widest) {
        EXPECT_NEAR(window->width(), panels, 1);
        EXPECT_FALSE(window->sb1->horizontalScrollBar()->isVisible());
    } else {
        EXPECT_EQ(window->width(), widest) << "no wider than the screen allows";
        EXPECT_TRUE(window->sb1->horizontalScrollBar()->isVisible());
    }
    EXPECT_EQ(clippedLabels(*window) + clippedButtons(*window), QStringList());

    const QString pictures =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    ASSERT_TRUE(QDir().mkpath(pictures));
    EXPECT_TRUE(window->grab().save(
        pictures + QStringLiteral("/liveDisplayWide_%1.png").arg(GetParam().name)));
    window->BitBtnDisconnect->click();
    EXPECT_TRUE(connection.IsFinished());
}

INSTANTIATE_TEST_SUITE_P(
    WideScreen, LiveDisplayAsConnected,
    ::testing::Values(
        WideCase{"preset_en", SensorProfiles::presetWind, PresetLine, 0},
        WideCase{"preset_fr", SensorProfiles::presetWind, PresetLine, 1},
        WideCase{"preset_pl", SensorProfiles::presetWind, PresetLine, 2},
        WideCase{"manyFields_en", SensorProfiles::manyFields, SensorProfiles::ManyFieldsLine, 0},
        WideCase{"manyFields_fr", SensorProfiles::manyFields, SensorProfiles::ManyFieldsLine, 1},
        WideCase{"manyFields_pl", SensorProfiles::manyFields, SensorProfiles::ManyFieldsLine, 2}),
    caseName);

}  // namespace
