#pragma once

#include "display/panelFixture.h"

// A sensor with rain, custom and depth inputs besides its own rain total:
//   AN1 rain (range 0..200), AN2 custom in V (0..5), AN3 depth in mm (0..5000),
//   DIG1 rain count, DIG2 custom count in CNT.
// Lines go through the store's receive pass, so each one moves the line number on.
class InputPanelTest : public GaugePanelTest {
protected:
    static SensorProfile inputsProfile() {
        SensorProfile profile = SensorProfiles::substitutedInputs();
        profile.answers["REPORT"] = {
            "REPORT = NODE,PRECIPT,GAUGE,VOLTS,TIDE,COUNT,PULSE,STATUS,CHECK"};
        profile.answers["UNITS"] = {"UNITS = -, MM, MM, V, MM, MM, CNT, -, -"};
        profile.answers["SUBST"] = {"SUBST AN1 = Gauge", "SUBST AN2 = Volts", "SUBST AN3 = Tide",
                                    "SUBST DIG1 = Count", "SUBST DIG2 = Pulse"};
        profile.answers["SENSTYPE"] = {"SENSTYPE AN1 = RAIN", "SENSTYPE AN2 = CUSTOM",
                                       "SENSTYPE AN3 = DEPTH", "SENSTYPE DIG1 = RAIN",
                                       "SENSTYPE DIG2 = CUSTOM"};
        profile.answers["ANIP"] = {"ANIP AN1 = 0-5V, HIGH = 200, LOW = 0",
                                   "ANIP AN2 = 0-5V, HIGH = 5, LOW = 0",
                                   "ANIP AN3 = 4-20MA, HIGH = 5000, LOW = 0"};
        profile.answers["DIGCOUNT"] = {"DIGCOUNT DIG1 = 1", "DIGCOUNT DIG2 = 1"};
        return profile;
    }

    void SetUp() override {
        GaugePanelTest::SetUp();
        connectTo(inputsProfile());
    }

    // One data line through the receive pass: PRECIPT, AN1, AN2, AN3, DIG1, DIG2.
    void accept(const QByteArray& payload) {
        lines.lines.push_back(queued(payload));
        store->ProcessRx();
    }
    static QByteArray line(const char* precipT, const char* an1, const char* an2, const char* an3,
                           const char* dig1, const char* dig2) {
        return QByteArray("Q,") + precipT + ',' + an1 + ',' + an2 + ',' + an3 + ',' + dig1 + ',' +
               dig2 + ",0000,";
    }
    QString storedUnits(const char* input, const char* measurement, bool digital = false) {
        QString units;
        if (digital) {
            settings.GetDigitalUnits(input, measurement, units);
        } else {
            settings.GetAnalogUnits(input, measurement, units);
        }
        return units;
    }
};
