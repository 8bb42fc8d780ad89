/*
 * Renders pictures of the station panels in English, French and Polish. Each pass switches the
 * main window's language, and the language is set back to the first at the end. One test lays out
 * pressure, solar and precipitation-intensity panels in a row by hand. The other runs the whole
 * live-display window built by the panel factory. Both feed StationLine and then LaterStationLine
 * before SavePicture writes the image.
 */
#include <QCoreApplication>
#include <QHBoxLayout>
#include <vector>

#include "display/panelFixture.h"
#include "display/panels/precipIntensityDisplay.h"
#include "display/panels/pressureDisplay.h"
#include "display/panels/solarDisplay.h"
#include "panelPictures.h"
#include "stationProfile.h"

namespace {

using StationPanelPicture = GaugePanelTest;

// build/screenshots/stationPanels_<code>.png: the pressure, solar-radiation and
// precipitation-intensity panels side by side with live values, in English,
// French and Polish.
TEST_F(StationPanelPicture, PanelsSideBySideInThreeLanguages) {
    connectTo(stationWithInputs());
    for (const auto& [index, code] : {std::pair{0, "en"}, std::pair{1, "fr"}, std::pair{2, "pl"}}) {
        mainWindow.language->SetLanguage(index);
        QWidget display;
        display.setObjectName("FormStatus");
        auto* row = new QHBoxLayout(&display);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(11);
        // These three pressure panels and the two PRECIPI panels are kept by name so their unit
        // slots can be called below. The other panels keep their default units.
        auto* pasl = new TfrmPressureDisplay(&display, &config, store.get(), "PASL", 600, 1100);
        auto* pqnh = new TfrmPressureDisplay(&display, &config, store.get(), "PQNH", 600, 1100);
        auto* pstn = new TfrmPressureDisplay(&display, &config, store.get(), "PSTN", 600, 1100);
        auto* millimetres =
            new TfrmPrecipIntensityDisplay(&display, &config, store.get(), "PRECIPI", 0, 0);
        auto* inches =
            new TfrmPrecipIntensityDisplay(&display, &config, store.get(), "PRECIPI", 0, 0);
        const QList<QWidget*> panels{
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
        pasl->ButtonPressureUnitsBARClick();
        pqnh->ButtonPressureUnitsINHGClick();
        pstn->ButtonPressureUnitsMMHGClick();
        millimetres->buUnitsMilsPerHourClick();
        inches->buUnitsInchesPerHourClick();
        for (QWidget* panel : panels) row->addWidget(panel);
        // Each panel adds its own width plus the 11 pixels of spacing the row uses.
        int width = 0;
        for (QWidget* panel : panels) width += panel->width() + 11;
        // The window as built: every panel at its nominal width.
        display.resize(width, 485);
        display.show();
        // Pending events run after show so the window is shown before each panel is resized
        // against it.
        QCoreApplication::processEvents();
        // The layout counts every panel in the row and takes the summed width.
        const PanelLayout layout{static_cast<int>(panels.size()), 0, width};
        for (QWidget* panel : panels) dynamic_cast<VDisplay*>(panel)->Resize(display, layout);
        feed(StationLine);
        // One tick follows the first line and thirty follow the second, so the picture shows the
        // later values with extremes from both lines.
        for (QWidget* panel : panels) tick(*dynamic_cast<VDisplay*>(panel), 1, true);
        feed(LaterStationLine);
        for (QWidget* panel : panels) tick(*dynamic_cast<VDisplay*>(panel), 30, true);
        SavePicture(display, QStringLiteral("stationPanels_%1").arg(code), panels);
    }
    mainWindow.language->SetLanguage(0);
}

// build/screenshots/stationWindow_<code>.png: the live-display window of the
// station, its panels made by the program's own factory.
TEST_F(StationPanelPicture, LiveDisplayWindowInThreeLanguages) {
    connectTo(stationWithInputs());
    const std::vector<QByteArray> lines{StationLine, LaterStationLine};
    for (const auto& [index, code] : {std::pair{0, "en"}, std::pair{1, "fr"}, std::pair{2, "pl"}}) {
        SCOPED_TRACE(code);
        mainWindow.language->SetLanguage(index);
        // RunLiveDisplay builds the window with the program's CreatePanel and hands each line to
        // feed through the callback.
        const auto window = RunLiveDisplay(config, *store, CreatePanel, 1450, lines,
                                           [this](const QByteArray& line) { feed(line); });
        const auto panels = window->findChildren<TPanelForm*>();
        // Six pressure, three solar and one precipitation-intensity panel.
        EXPECT_EQ(window->findChildren<TfrmPressureDisplay*>().size(), 6);
        EXPECT_EQ(window->findChildren<TfrmSolarDisplay*>().size(), 3);
        EXPECT_EQ(window->findChildren<TfrmPrecipIntensityDisplay*>().size(), 1);
        SavePicture(*window, QStringLiteral("stationWindow_%1").arg(code), panels);
        // Closing the window and clearing the recorded message boxes leaves nothing over for the
        // next language's pass.
        window->close();
        boxes->shown.clear();
    }
    mainWindow.language->SetLanguage(0);
}

}  // namespace
