#pragma once

#include "fixtures/sensorProfiles.h"

// A station reporting the four pressures, solar radiation and precipitation
// intensity, with a pressure and a solar sensor on an analog and a digital input
// each: AN1 BARO (800-1100 hPa), AN2 SUN (0-1400), DIG1 BAROD, DIG2 SUND.
inline SensorProfile stationWithInputs() {
    SensorProfile profile = SensorProfiles::substitutedInputs();
    profile.answers["REPORT"] = {
        "REPORT = NODE,PRESS,PASL,PQNH,PSTN,BARO,BAROD,SOLARRAD,SUN,SUND,PRECIPI,STATUS,CHECK"};
    profile.answers["UNITS"] = {"UNITS = -, HPA, HPA, HPA, HPA, HPA, HPA, -, -, -, MM/H, -, -"};
    profile.answers["SUBST"] = {"SUBST AN1 = BARO", "SUBST AN2 = SUN", "SUBST DIG1 = BAROD",
                                "SUBST DIG2 = SUND"};
    profile.answers["SENSTYPE"] = {"SENSTYPE AN1 = PRESS", "SENSTYPE AN2 = SOLAR",
                                   "SENSTYPE DIG1 = PRESS", "SENSTYPE DIG2 = SOLAR"};
    profile.answers["ANIP"] = {"ANIP AN1 = 0-5V, HIGH = 1100, LOW = 800",
                               "ANIP AN2 = 0-5V, HIGH = 1400, LOW = 0"};
    profile.answers["DIGCOUNT"] = {"DIGCOUNT DIG1 = 1", "DIGCOUNT DIG2 = 1"};
    return profile;
}

// One line of that station: PRESS 1013.26 hPa, SOLARRAD 812.6, PRECIPI 2.5 mm/h.
inline const QByteArray StationLine =
    "Q,1013.26,1015.40,1016.10,0998.70,0950.0,0960.0,0812.6,0700.0,0650.0,002.500,0000,";
// A later line: every value moved.
inline const QByteArray LaterStationLine =
    "Q,1009.81,1012.35,1013.05,0995.20,0940.5,0955.5,0845.2,0725.3,0655.0,012.750,0000,";
