/*
 * Builds the wind dial panels, feeds them wind readings and saves a picture in each of three
 * languages, then checks that no label or button is clipped. The first test sets seven panels in a
 * row by hand, with some units and markers changed. The second test lets TFormStatus build its own
 * panels through CreatePanel from the fixture's format. Both share the fixture's config and store.
 * Each switches mainWindow.language once per pass, and the second sets it back to the first
 * language when done.
 */
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <memory>
#include <vector>

#include "display/formStatus.h"
#include "display/panelFactory.h"
#include "windPanelFixture.h"

namespace {

using WindPanelPicture = WindPanelTest;

// build/screenshots/windDials_<code>.png: the two dial panels in their dial and
// text forms, with live values and markers, in English, French and Polish.
TEST_F(WindPanelPicture, DialsAndTextFormsInEnglishFrenchAndPolish) {
    // The pictures go beside the test binary, one level up, and mkpath also succeeds when the
    // folder already exists.
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    // index selects the language and code names the file it is saved under.
    for (const auto& [index, code] : {std::pair{0, "en"}, std::pair{1, "fr"}, std::pair{2, "pl"}}) {
        mainWindow.language->SetLanguage(index);
        QWidget display;
        display.setObjectName("FormStatus");
        auto* row = new QHBoxLayout(&display);
        row->setContentsMargins(0, 0, 0, 0);
        // This spacing of 11 is the same 11 added per panel when the row's width is summed below.
        row->setSpacing(11);
        // Each panel has display as its Qt parent, so all seven are deleted with display at the
        // end of each pass. U-AXIS gets a signed range because its readings can be negative.
        auto* speed = new TfrmSpeedDialDisplay(&display, &config, store.get(), "SPEED", 0, 60);
        auto* corrected = new TfrmSpeedDialDisplay(&display, &config, store.get(), "CSPEED", 0, 60);
        auto* average =
            new TfrmSpeedDialDisplay(&display, &config, store.get(), "AVGCSPEED", 0, 60);
        auto* axis = new TfrmSpeedDialDisplay(&display, &config, store.get(), "U-AXIS", -30, 30);
        auto* dir = new TfrmDirDialDisplay(&display, &config, store.get(), "DIR", 0, 0);
        auto* heading = new TfrmDirDialDisplay(&display, &config, store.get(), "HEADING", 0, 0);
        auto* gustDir = new TfrmDirDialDisplay(&display, &config, store.get(), "AVGDIR", 0, 0);
        // The same seven objects are listed twice: as widgets for the layout and the clip checks,
        // and as VDisplay for Resize and the updates.
        const std::vector<QWidget*> panels{speed, corrected, average, axis, dir, heading, gustDir};
        const std::vector<VDisplay*> displays{speed, corrected, average, axis,
                                              dir,   heading,   gustDir};
        // Three panels are moved off their defaults, so the pictures also show another unit, gust
        // markers and maritime degrees.
        corrected->ChooseUnit(speeddial::SpeedUnits[1]);
        corrected->ButtonMarkersGustClick();
        average->ChooseUnit(speeddial::SpeedUnits[4]);
        heading->ButtonMaritimeClick();
        for (QWidget* panel : panels) row->addWidget(panel);

        // A window so narrow that every dial keeps its least width.
        QWidget scrollBox;
        scrollBox.resize(1400, 417);
        const PanelLayout layout{7, 6, 1400};
        // Every panel is sized against the same scroll box and layout. The row is then made as
        // wide as the panels plus their spacing, at the scroll box's height.
        for (VDisplay* panel : displays) panel->Resize(scrollBox, layout);
        int width = 0;
        for (QWidget* panel : panels) width += panel->width() + 11;
        display.resize(width, 417);
        display.show();

        const struct {
            const char* dir;
            const char* speed;
            const char* axis;
        } readings[] = {{"250", "012.40", "-004.10"},
                        {"280", "031.70", "+002.30"},
                        {"300", "018.90", "-001.20"}};
        // Three differing readings go in one after another, so the markers and needles have more
        // than one value behind them.
        for (const auto& r : readings) {
            Reading reading;
            reading.dir = r.dir;
            reading.speed = r.speed;
            reading.uAxis = r.axis;
            reading.heading = "301.27";
            feed(reading);
            // UpdateData runs once per reading, then 150 UpdateDisplay steps per panel move the
            // needles toward their targets before the next reading arrives.
            for (VDisplay* panel : displays) panel->UpdateData();
            for (int i = 0; i < 150; ++i) {
                for (VDisplay* panel : displays) panel->UpdateDisplay(true);
            }
        }
        // Pending layout and paint events are handled before the grab, so the picture shows the
        // final state.
        QCoreApplication::processEvents();
        const QImage shot = display.grab().toImage();
        const QString file = folder + QStringLiteral("/windDials_%1.png").arg(QLatin1String(code));
        EXPECT_TRUE(shot.save(file)) << file.toStdString();
        // Longer French and Polish text must still fit, so every panel is checked in every
        // language.
        for (QWidget* panel : panels) {
            EXPECT_EQ(clippedLabels(*panel), QStringList()) << code;
            EXPECT_EQ(clippedButtons(*panel), QStringList()) << code;
        }
        // The first speed panel must keep a width of 209 pixels whichever language is shown.
        EXPECT_EQ(speed->width(), 209);
    }
}

}  // namespace

namespace {

using WindPanelWindowPicture = WindPanelTest;

// build/screenshots/windDialsWindow_<code>.png: the live-display window with the
// program's own factory on a wind sensor's report.
TEST_F(WindPanelWindowPicture, LiveDisplayWindowInEnglishFrenchAndPolish) {
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& [index, code] : {std::pair{0, "en"}, std::pair{1, "fr"}, std::pair{2, "pl"}}) {
        mainWindow.language->SetLanguage(index);
        // The window owns no parent, so unique_ptr deletes it at the end of each pass. Passing
        // CreatePanel makes it build panels as the live program does.
        auto window = std::make_unique<TFormStatus>(nullptr, CreatePanel);
        window->SetConfig(&config);
        window->SetSensorValues(store.get());
        window->Start(MODE_CONNECTED, QStringLiteral("1046 \"ORVANTA II\" 2.10 [A] PV=3"));
        window->show();
        // Markers are turned on before any reading arrives, so the three directions below are all
        // recorded.
        window->BitBtnMarkersOnClick();
        QCoreApplication::processEvents();
        for (const char* dir : {"200", "230", "215"}) {
            Reading r;
            r.dir = dir;
            r.speed = "014.70";
            r.uAxis = "-003.40";
            feed(r);
            // Calling the refresh handler 60 times per reading drives the panels without waiting
            // on a real timer.
            for (int i = 0; i < 60; ++i) window->tmrRefreshTimer();
        }
        QCoreApplication::processEvents();
        const QImage picture = window->grab().toImage();
        const QString file =
            folder + QStringLiteral("/windDialsWindow_%1.png").arg(QLatin1String(code));
        EXPECT_TRUE(picture.save(file)) << file.toStdString();
        const auto speeds = window->findChildren<TfrmSpeedDialDisplay*>();
        const auto dirs = window->findChildren<TfrmDirDialDisplay*>();
        // The fixture's format has seven m/s keywords (SPEED, CSPEED, AVGSPEED, AVGCSPEED, GSPEED,
        // CGSPEED and U-AXIS) and three direction keywords (DIR, HEADING and AVGDIR).
        EXPECT_EQ(speeds.size(), 7);
        EXPECT_EQ(dirs.size(), 3);
        for (const QWidget* panel : speeds) EXPECT_EQ(clippedLabels(*panel), QStringList());
        for (const QWidget* panel : dirs) EXPECT_EQ(clippedLabels(*panel), QStringList());
        window->close();
        // What boxes recorded during this pass is cleared, so the next language starts empty.
        boxes->shown.clear();
    }
    // The first language is restored so tests that run later see the same language this one
    // started in.
    mainWindow.language->SetLanguage(0);
}

}  // namespace
