/*
 * Renders the live-display window with only the temperature, dew-point and humidity panels, for
 * two report formats in English and Polish, and saves a picture of each pass while checking that
 * no panel text is clipped. allGaugeFields builds the sensor answers around each shot's REPORT and
 * UNITS lines. gaugePanels is the factory handed to RunLiveDisplay, and the fixture's feed pushes
 * each shot line into the store. The language is put back to index 0 at the end so that later
 * tests start in English.
 */
#include <vector>

#include "display/formStatus.h"
#include "display/panelFactory.h"
#include "display/panelFixture.h"
#include "display/panels/dewpointDisplay.h"
#include "display/panels/humidDisplay.h"
#include "display/panels/tempDisplay.h"
#include "panelPictures.h"

namespace {

// Overrides the substituted-inputs profile so that AN1 and DIG1 are humidity inputs and AN2 is
// temperature, with ranges 0..100 and -10..40. Only REPORT and UNITS come from the caller.
SensorProfile allGaugeFields(const QByteArray& report, const QByteArray& units) {
    SensorProfile profile = SensorProfiles::substitutedInputs();
    profile.answers["REPORT"] = {"REPORT = " + report};
    profile.answers["UNITS"] = {"UNITS = " + units};
    profile.answers["SUBST"] = {"SUBST AN1 = HumA", "SUBST AN2 = SoilT", "SUBST DIG1 = HumD"};
    profile.answers["SENSTYPE"] = {"SENSTYPE AN1 = RH", "SENSTYPE AN2 = TEMP",
                                   "SENSTYPE DIG1 = RH"};
    profile.answers["ANIP"] = {"ANIP AN1 = 0-5V, HIGH = 100, LOW = 0",
                               "ANIP AN2 = 0-5V, HIGH = 40, LOW = -10"};
    profile.answers["DIGCOUNT"] = {"DIGCOUNT DIG1 = 1"};
    return profile;
}

// The gauge panels of this family; the window leaves out every other field.
CreatedPanel gaugePanels(PanelKind kind, QWidget* owner, TFormConfig* config,
                         TfrmSensorValues* values, const QString& field, double rangeMin,
                         double rangeMax) {
    // Any other kind yields an empty CreatedPanel, so the window shows only these three gauges.
    switch (kind) {
        case PanelKind::Temp:
            return new TfrmTempDisplay(owner, config, values, field, rangeMin, rangeMax);
        case PanelKind::Dewpoint:
            return new TfrmDewpointDisplay(owner, config, values, field, rangeMin, rangeMax);
        case PanelKind::Humid:
            return new TfrmHumidDisplay(owner, config, values, field, rangeMin, rangeMax);
        default:
            return {};
    }
}

// One picture: name goes into the file name, report and units are the format the sensor announces,
// and lines are the data fed in order.
struct Shot {
    const char* name;
    QByteArray report;
    QByteArray units;
    std::vector<QByteArray> lines;
};

using GaugePanelPicture = GaugePanelTest;

// build/screenshots/gaugePanels<name>_<code>.png: the live-display window with
// the temperature, dew-point and humidity panels and live values, in English
// and Polish; no text of theirs is cut off.
TEST_F(GaugePanelPicture, LiveDisplayInEnglishAndPolish) {
    // The first format puts dew point beside temperature and humidity fields. The second has dew
    // point with only RH, so the dew-point panel is also pictured without its neighbours.
    const Shot shots[] = {
        {"WithDewLine",
         "NODE,TEMP,DEWPOINT,WCHILL,WBTEMP,RH,AH,AIRDENS,HUMA,SOILT,HUMD,STATUS,CHECK",
         "-, C, C, C, C, %, G/M3, KG/M3, %, C, %, -, -",
         {"Q,+021.30,+008.90,+019.80,+015.20,045.0,012.34,1.2250,055.0,+018.50,3,0000,",
          "Q,+022.10,+009.40,+020.10,+015.90,047.0,012.90,1.2210,056.5,+018.90,4,0000,"}},
        {"DewPointAlone",
         "NODE,DEWPOINT,RH,STATUS,CHECK",
         "-, C, %, -, -",
         {"Q,+008.90,045.0,0000,", "Q,+009.40,047.0,0000,"}},
    };
    for (const Shot& shot : shots) {
        // Reconnecting for each shot makes the window build its panels from that shot's REPORT and
        // UNITS lines.
        connectTo(allGaugeFields(shot.report, shot.units));
        // Language index 0 is English and 2 is Polish; index 1 is not pictured here.
        for (const auto& [index, code] : {std::pair{0, "en"}, std::pair{2, "pl"}}) {
            SCOPED_TRACE(std::string(shot.name) + " " + code);
            mainWindow.language->SetLanguage(index);
            // The window is at least 1200 wide, and after each shot line it is refreshed 20 times
            // so the values and markers settle before the grab.
            const auto window = RunLiveDisplay(config, *store, gaugePanels, 1200, shot.lines,
                                               [this](const QByteArray& line) { feed(line); });
            SavePicture(*window,
                        QStringLiteral("gaugePanels%1_%2")
                            .arg(QLatin1String(shot.name), QLatin1String(code)),
                        window->findChildren<TGaugePanel*>());
            window->close();
            // Clears the recorded boxes so the next pass starts with an empty list.
            boxes->shown.clear();
        }
    }
    mainWindow.language->SetLanguage(0);
}

}  // namespace
