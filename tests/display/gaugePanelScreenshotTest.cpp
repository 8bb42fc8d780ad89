/*
 * Renders ten gauge panels of three display classes in one row, feeds them two readings and saves
 * a picture for each language, then checks that no panel label is cut off. The sensor profile sets
 * the reported fields and the substituted analog and digital inputs before connecting. The panels
 * are then built on a plain widget, sized from their summed widths and laid out with Resize, and
 * only then fed and ticked.
 */
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <vector>

#include "clippedText.h"
#include "display/dewpointDisplay.h"
#include "display/humidDisplay.h"
#include "display/tempDisplay.h"
#include "panelFixture.h"

namespace {

// Starts from the substituted-inputs profile and overrides the device answers. The report then
// carries every field shown below, with AN1 and DIG1 substituted as RH sensors and AN2 as a
// temperature sensor.
SensorProfile allGaugeFields() {
    SensorProfile profile = SensorProfiles::substitutedInputs();
    profile.answers["REPORT"] = {
        "REPORT = NODE,TEMP,DEWPOINT,WCHILL,WBTEMP,RH,AH,AIRDENS,HUMA,SOILT,HUMD,STATUS,CHECK"};
    profile.answers["UNITS"] = {"UNITS = -, C, C, C, C, %, G/M3, KG/M3, %, C, %, -, -"};
    profile.answers["SUBST"] = {"SUBST AN1 = HumA", "SUBST AN2 = SoilT", "SUBST DIG1 = HumD"};
    profile.answers["SENSTYPE"] = {"SENSTYPE AN1 = RH", "SENSTYPE AN2 = TEMP",
                                   "SENSTYPE DIG1 = RH"};
    // The HIGH and LOW limits here match the ranges given to the AN1 panel (0 to 100) and the AN2
    // panel (-10 to 40) below.
    profile.answers["ANIP"] = {"ANIP AN1 = 0-5V, HIGH = 100, LOW = 0",
                               "ANIP AN2 = 0-5V, HIGH = 40, LOW = -10"};
    profile.answers["DIGCOUNT"] = {"DIGCOUNT DIG1 = 1"};
    return profile;
}

using GaugePanelPicture = GaugePanelTest;

// build/screenshots/gaugePanels_<code>.png: every gauge panel of this family
// side by side with live values, in English and Polish.
TEST_F(GaugePanelPicture, PanelsSideBySideInEnglishAndPolish) {
    connectTo(allGaugeFields());
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    // Fails the test before any language is drawn if the output folder cannot be made.
    ASSERT_TRUE(QDir().mkpath(folder));
    // The first number is the language's index for SetLanguage: 0 for English, 2 for Polish.
    for (const auto& [index, code] : {std::pair{0, "en"}, std::pair{2, "pl"}}) {
        mainWindow.language->SetLanguage(index);
        QWidget display;
        display.setObjectName("FormStatus");
        auto* row = new QHBoxLayout(&display);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(11);
        // Every panel is created with the display as parent, so it goes away with the display at
        // the end of each language's pass.
        std::vector<TGaugePanel*> panels{
            new TfrmTempDisplay(&display, &config, store.get(), "TEMP", -35, 70),
            new TfrmTempDisplay(&display, &config, store.get(), "WCHILL", -35, 70),
            new TfrmTempDisplay(&display, &config, store.get(), "WBTEMP", -35, 70),
            new TfrmTempDisplay(&display, &config, store.get(), "AN2", -10, 40),
            new TfrmDewpointDisplay(&display, &config, store.get(), "DEWPOINT", -35, 70),
            new TfrmHumidDisplay(&display, &config, store.get(), "RH", 0, 100),
            new TfrmHumidDisplay(&display, &config, store.get(), "AH", 0, 100),
            new TfrmHumidDisplay(&display, &config, store.get(), "AIRDENS", 0, 2),
            new TfrmHumidDisplay(&display, &config, store.get(), "AN1", 0, 100),
            new TfrmHumidDisplay(&display, &config, store.get(), "DIG1", 0, 0),
        };
        for (TGaugePanel* panel : panels) row->addWidget(panel);
        int width = 0;
        // Adds 11 per panel to match the layout spacing; for ten panels that is the panels' widths
        // plus 110.
        for (TGaugePanel* panel : panels) width += panel->width() + 11;
        // The extra 200 pixels leave slack beyond the summed row width; the height is fixed at
        // 485.
        display.resize(width + 200, 485);
        display.show();
        // Lets the show and the layout take effect before each panel's Resize is given the
        // display.
        QCoreApplication::processEvents();
        const PanelLayout layout{static_cast<int>(panels.size()), 0, width};
        for (TGaugePanel* panel : panels) panel->Resize(display, layout);
        // Two different frames are fed, each followed by a tick of every panel, so what is drawn
        // comes from live values.
        feed("Q,+021.30,+008.90,+019.80,+015.20,045.0,012.34,1.2250,055.0,+018.50,3,0000,");
        for (TGaugePanel* panel : panels) tick(*panel, 1, true);
        feed("Q,+022.10,+009.40,+020.10,+015.90,047.0,012.90,1.2210,056.5,+018.90,4,0000,");
        for (TGaugePanel* panel : panels) tick(*panel, 30, true);
        // Flushes the repaints queued by the ticks before the grab below.
        QCoreApplication::processEvents();

        const QImage shot = display.grab().toImage();
        const QString file = folder + QStringLiteral("/gaugePanels_%1.png").arg(code);
        EXPECT_TRUE(shot.save(file)) << file.toStdString();
        for (TGaugePanel* panel : panels) {
            // clippedLabels lists the panel's texts that do not fit; the failure message names the
            // language and joins those texts.
            EXPECT_TRUE(clippedLabels(*panel).isEmpty())
                << code << ": " << clippedLabels(*panel).join("; ").toStdString();
        }
    }
    // Leaves the language at index 0, English in the pairs above, once both passes are done.
    mainWindow.language->SetLanguage(0);
}

}  // namespace
