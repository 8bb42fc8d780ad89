/*
 * Renders the station's pressure, solar-radiation and precipitation-intensity panels, and then the
 * whole live-display window, once per language. Each picture goes to a screenshots folder next to
 * the test binary's parent directory, and every panel is checked for labels or buttons whose text
 * is cut off. Both tests connect the fixture to the same station profile once, then loop over the
 * languages. In each pass they build the widgets, feed two report lines, refresh, grab the picture
 * and measure the texts. They end by setting the language back to index 0.
 */
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <memory>
#include <vector>

#include "clippedText.h"
#include "display/formStatus.h"
#include "display/precipIntensityDisplay.h"
#include "display/pressureDisplay.h"
#include "display/solarDisplay.h"
#include "panelFixture.h"
#include "stationProfile.h"

namespace {

using StationPanelPicture = GaugePanelTest;

// build/screenshots/stationPanels_<code>.png: the pressure, solar-radiation and
// precipitation-intensity panels side by side with live values, in English,
// French and Polish.
TEST_F(StationPanelPicture, PanelsSideBySideInThreeLanguages) {
    // The connection is made once, before the loop, so all three languages render the same
    // configuration and store.
    connectTo(stationWithInputs());
    // The folder is relative to the test binary, one level up; mkpath also succeeds when the
    // folder already exists.
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The index selects the language; the code only names the output file.
    for (const auto& [index, code] : {std::pair{0, "en"}, std::pair{1, "fr"}, std::pair{2, "pl"}}) {
        mainWindow.language->SetLanguage(index);
        QWidget display;
        display.setObjectName("FormStatus");
        auto* row = new QHBoxLayout(&display);
        row->setContentsMargins(0, 0, 0, 0);
        // This spacing of 11 is the same figure added per panel when the window width is summed
        // below.
        row->setSpacing(11);
        // These three pressure panels and the two precipitation panels are kept in named pointers
        // so their unit buttons can be pressed after construction.
        auto* pasl = new TfrmPressureDisplay(&display, &config, store.get(), "PASL", 600, 1100);
        auto* pqnh = new TfrmPressureDisplay(&display, &config, store.get(), "PQNH", 600, 1100);
        auto* pstn = new TfrmPressureDisplay(&display, &config, store.get(), "PSTN", 600, 1100);
        // Both PRECIPI panels read the same field, so the picture shows one value in two different
        // units.
        auto* millimetres =
            new TfrmPrecipIntensityDisplay(&display, &config, store.get(), "PRECIPI", 0, 0);
        auto* inches =
            new TfrmPrecipIntensityDisplay(&display, &config, store.get(), "PRECIPI", 0, 0);
        // The vector order is the left-to-right order in the row, and the loops below resize,
        // refresh and check the panels in that same order.
        std::vector<QWidget*> panels{
            new TfrmPressureDisplay(&display, &config, store.get(), "PRESS", 600, 1100),
            pasl,
            pqnh,
            pstn,
            new TfrmPressureDisplay(&display, &config, store.get(), "AN1", 800, 1100),
            new TfrmPressureDisplay(&display, &config, store.get(), "DIG1", 0, 0),
            new TfrmSolarDisplay(&display, &config, store.get(), "SOLARRAD", 0, 0),
            new TfrmSolarDisplay(&display, &config, store.get(), "AN2", 0, 1400),
            new TfrmSolarDisplay(&display, &config, store.get(), "DIG2", 0, 0),
            millimetres,
            inches,
        };
        // Units are switched before layout and data, so each panel lays out and renders its first
        // values already in the chosen unit.
        pasl->ButtonPressureUnitsBARClick();
        pqnh->ButtonPressureUnitsINHGClick();
        pstn->ButtonPressureUnitsMMHGClick();
        millimetres->buUnitsMilsPerHourClick();
        inches->buUnitsInchesPerHourClick();
        for (QWidget* panel : panels) row->addWidget(panel);
        // The width is the panels' summed widths plus 11 per panel; with these eleven panels that
        // is their total plus 121.
        int width = 0;
        for (QWidget* panel : panels) width += panel->width() + 11;
        // The window as built: every panel at its nominal width.
        display.resize(width, 485);
        // The window is shown and events are processed so the layout has placed the panels before
        // each panel's own Resize runs.
        display.show();
        QCoreApplication::processEvents();
        // Every panel gets the same layout, built from the panel count and the total width
        // computed above.
        const PanelLayout layout{static_cast<int>(panels.size()), 0, width};
        for (QWidget* panel : panels) dynamic_cast<VDisplay*>(panel)->Resize(display, layout);
        // The station line is fed and ticked once; then the Q report is fed and ticked thirty
        // times, with markers on both times.
        feed(StationLine);
        for (QWidget* panel : panels) tick(*dynamic_cast<VDisplay*>(panel), 1, true);
        feed("Q,1009.81,1012.35,1013.05,0995.20,0940.5,0955.5,0845.2,0725.3,0655.0,012.750,0000,");
        for (QWidget* panel : panels) tick(*dynamic_cast<VDisplay*>(panel), 30, true);
        QCoreApplication::processEvents();

        // grab renders the window together with all its child panels into one image.
        const QImage shot = display.grab().toImage();
        const QString file = folder + QStringLiteral("/stationPanels_%1.png").arg(code);
        EXPECT_TRUE(shot.save(file)) << file.toStdString();
        // Each panel is checked on its own, and a failure message lists the clipped texts prefixed
        // with the language code.
        for (QWidget* panel : panels) {
            EXPECT_TRUE(clippedLabels(*panel).isEmpty())
                << code << ": " << clippedLabels(*panel).join("; ").toStdString();
        }
    }
    // The language goes back to index 0 so later tests start in the first language.
    mainWindow.language->SetLanguage(0);
}

// build/screenshots/stationWindow_<code>.png: the live-display window of the
// station, its panels made by the program's own factory.
TEST_F(StationPanelPicture, LiveDisplayWindowInThreeLanguages) {
    connectTo(stationWithInputs());
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& [index, code] : {std::pair{0, "en"}, std::pair{1, "fr"}, std::pair{2, "pl"}}) {
        // SCOPED_TRACE tags every failure in this pass with the language code.
        SCOPED_TRACE(code);
        mainWindow.language->SetLanguage(index);
        // A default-constructed TFormStatus makes its panels with its own factory, not the stub
        // factory used elsewhere.
        auto window = std::make_unique<TFormStatus>();
        window->SetConfig(&config);
        window->SetSensorValues(store.get());
        window->Start(MODE_CONNECTED, QStringLiteral("2381 \"ORVANTA PRO\" 3.02 [B] PV=4"));
        window->show();
        // Resizing after show keeps a wider natural width but never goes below 1450 pixels.
        window->resize(std::max(window->width(), 1450), 625);
        window->BitBtnMarkersOnClick();
        QCoreApplication::processEvents();
        // Each line is followed by twenty direct calls to the refresh handler, so the test drives
        // the refresh without waiting on a real timer.
        for (const QByteArray& line : {StationLine, QByteArray("Q,1009.81,1012.35,1013.05,0995.20,"
                                                               "0940.5,0955.5,0845.2,0725.3,0655."
                                                               "0,012.750,0000,")}) {
            feed(line);
            for (int i = 0; i < 20; ++i) window->tmrRefreshTimer();
        }
        QCoreApplication::processEvents();
        const QImage picture = window->grab().toImage();
        const QString file = folder + QStringLiteral("/stationWindow_%1.png").arg(code);
        EXPECT_TRUE(picture.save(file)) << file.toStdString();
        const auto panels = window->findChildren<TPanelForm*>();
        // Ten panels is the count this station's configuration is expected to produce through the
        // factory.
        EXPECT_EQ(panels.size(), 10);
        for (const TPanelForm* panel : panels) {
            EXPECT_TRUE(clippedLabels(*panel).isEmpty())
                << clippedLabels(*panel).join("; ").toStdString();
        }
        // Closing the window and clearing the shown boxes leaves nothing behind for the next
        // language's pass.
        window->close();
        boxes->shown.clear();
    }
    mainWindow.language->SetLanguage(0);
}

}  // namespace
