/*
 * Loads the shipped default settings file and checks that every section key and every panel entry
 * reads back its shipped value through the settings getters. Each getter gets an out value preset
 * to something other than the shipped one, so a getter that reports success without writing would
 * show. Section keys are driven by one table of names, adapters and expected text. Panel entries
 * are driven by three tables, one each for internal, analog and digital panels. Any message shown
 * while reading counts as a failure.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fixtures/fakeServices.h"
#include "services/guiSettings.h"

namespace {

// Reads one value against a preset that differs from the shipped one; the
// shipped value must be read.
struct Key {
    const char* name;
    // Calls one getter and turns its out value into text for comparing, returning the getter's own
    // success flag.
    std::function<bool(TfrmGuiSettings&, QString&)> read;  // the value as text
    const char* expected;
};

// For integer getters: -123456 is preset, so an untouched value shows up as that number. The
// getter is called through a member-function pointer on s.
template <typename Getter>
std::function<bool(TfrmGuiSettings&, QString&)> whole(Getter get) {
    return [get](TfrmGuiSettings& s, QString& out) {
        int v = -123456;
        const bool read = (s.*get)(v);
        out = QString::number(v);
        return read;
    };
}

// For bool getters, the preset is chosen opposite to the expected value, e.g. true where "off" is
// expected, so only a real read passes.
template <typename Getter>
std::function<bool(TfrmGuiSettings&, QString&)> flag(Getter get, bool preset) {
    return [get, preset](TfrmGuiSettings& s, QString& out) {
        bool v = preset;
        const bool read = (s.*get)(v);
        out = v ? QStringLiteral("on") : QStringLiteral("off");
        return read;
    };
}

// For text getters, "preset" stays in place unless the getter writes the value.
template <typename Getter>
std::function<bool(TfrmGuiSettings&, QString&)> text(Getter get) {
    return [get](TfrmGuiSettings& s, QString& out) {
        out = QStringLiteral("preset");
        return (s.*get)(out);
    };
}

// Each row holds the key name for failure messages, the adapter around its getter, and the shipped
// value as text. "\\Nimbalo.log" in this source is a single backslash followed by Nimbalo.log.
const Key SectionKeys[] = {
    {"firsttryport", whole(&TfrmGuiSettings::GetFirsttryport), "1"},
    {"firsttrybaud", whole(&TfrmGuiSettings::GetFirsttrybaud), "9600"},
    {"responseTimeout", whole(&TfrmGuiSettings::GetResponseTimeout), "1000"},
    {"interCharDelay", whole(&TfrmGuiSettings::GetInterCharDelay), "100"},
    {"powerOnTime", whole(&TfrmGuiSettings::GetPowerOnTime), "0"},
    {"manualComport", whole(&TfrmGuiSettings::GetManualComport), "1"},
    {"manualBaudRate", whole(&TfrmGuiSettings::GetManualBaudRate), "6"},
    {"connectToFirstSensor", flag(&TfrmGuiSettings::GetConnectToFirstSensor, true), "off"},
    {"receiveOnly", flag(&TfrmGuiSettings::GetReceiveOnly, true), "off"},
    {"useDongle", flag(&TfrmGuiSettings::GetUseDongle, true), "off"},
    {"language", whole(&TfrmGuiSettings::GetLanguage), "0"},
    {"refreshMillseconds", whole(&TfrmGuiSettings::GetRefreshMillseconds), "60"},
    {"twoMinAvgSize", whole(&TfrmGuiSettings::GetTwoMinAvgSize), "2000"},
    {"tenMinAvgSize", whole(&TfrmGuiSettings::GetTenMinAvgSize), "10000"},
    {"displayMarkers", flag(&TfrmGuiSettings::GetDisplayMarkers, true), "off"},
    {"averagingType", whole(&TfrmGuiSettings::GetAveragingType), "0"},
    {"logFileLocation", text(&TfrmGuiSettings::GetLogFileLocation), "\\Nimbalo.log"},
    {"userHeader", text(&TfrmGuiSettings::GetUserHeader), "Logfile"},
    {"numLogsPerFile", whole(&TfrmGuiSettings::GetNumLogsPerFile), "3600"},
    {"loggingEnabled", flag(&TfrmGuiSettings::GetLoggingEnabled, true), "off"},
    {"addTimeStamp", flag(&TfrmGuiSettings::GetAddTimeStamp, false), "on"},
    {"rotateFiles", flag(&TfrmGuiSettings::GetRotateFiles, false), "on"},
};

// What a panel entry holds: its unit text (null: not used), whether it has
// (empty) gauge limits, and which flag it keeps off.
struct Panel {
    const char* measurement;
    const char* units;
    bool limits;
    const char* flag;  // "showGust", "showMaritime" or null
};

// The 32 internal entries are checked once. SPEED and CSPEED keep showGust off, and the nine
// direction and heading entries keep showMaritime off.
const Panel InternalPanels[] = {
    {"TEMP", "C", true, nullptr},
    {"PRT", "C", true, nullptr},
    {"DEWPOINT", "C", true, nullptr},
    {"RH", nullptr, true, nullptr},
    {"AH", nullptr, true, nullptr},
    {"AIRDENS", nullptr, true, nullptr},
    {"SOLARRAD", nullptr, true, nullptr},
    {"PRECIPI", "mm/h", false, nullptr},
    {"PRESS", "hPa", true, nullptr},
    {"PASL", "hPa", true, nullptr},
    {"PQNH", "hPa", true, nullptr},
    {"PSTN", "hPa", true, nullptr},
    {"PRECIPT", "mm", false, nullptr},
    {"SPEED", "m/s", false, "showGust"},
    {"CSPEED", "m/s", false, "showGust"},
    {"GPSSPEED", "m/s", false, nullptr},
    {"AVGSPEED", "m/s", false, nullptr},
    {"AVGCSPEED", "m/s", false, nullptr},
    {"GSPEED", "m/s", false, nullptr},
    {"CGSPEED", "m/s", false, nullptr},
    {"U-AXIS", "m/s", false, nullptr},
    {"V-AXIS", "m/s", false, nullptr},
    {"W-AXIS", "m/s", false, nullptr},
    {"DIR", nullptr, false, "showMaritime"},
    {"CDIR", nullptr, false, "showMaritime"},
    {"GPSHEADING", nullptr, false, "showMaritime"},
    {"COMPASSH", nullptr, false, "showMaritime"},
    {"HEADING", nullptr, false, "showMaritime"},
    {"AVGDIR", nullptr, false, "showMaritime"},
    {"AVGCDIR", nullptr, false, "showMaritime"},
    {"GDIR", nullptr, false, "showMaritime"},
    {"CGDIR", nullptr, false, "showMaritime"},
};

// The eight analog entries are checked for each input from AN1 to AN10.
const Panel AnalogPanels[] = {
    {"TEMP", "C", true, nullptr},       {"RH", nullptr, true, nullptr},
    {"SOLAR", nullptr, true, nullptr},  {"PRESS", "hPa", true, nullptr},
    {"CUSTOM", nullptr, true, nullptr}, {"DEPTH", "mm", true, nullptr},
    {"RAIN", "mm", true, nullptr},      {"SPEED", "m/s", false, nullptr},
};

// The five digital entries are checked for each input from DIG1 to DIG10; among them only RAIN has
// gauge limits.
const Panel DigitalPanels[] = {
    {"TEMP", "C", false, nullptr},    {"PRESS", "hPa", false, nullptr},
    {"DEPTH", "mm", false, nullptr},  {"RAIN", "mm", true, nullptr},
    {"SPEED", "m/s", false, nullptr},
};

class DefaultSettings : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test starts from the shipped file. If it fails to load, the fatal failure in SetUp
        // stops the test body from running.
        ASSERT_TRUE(settings.Load(QStringLiteral("NimbaloDefaultSettings.zsf")));
    }

    // Collects the messages shown during the test in boxes->shown.
    MessageServiceGuard boxes;
    TfrmGuiSettings settings;
};

TEST_F(DefaultSettings, IsAVersion5SettingsFile) {
    QString version;
    EXPECT_TRUE(settings.GetVersion(version));
    EXPECT_EQ(version, QStringLiteral("5"));
}

TEST_F(DefaultSettings, EverySectionKeyReadsItsPreset) {
    for (const Key& key : SectionKeys) {
        QString value;
        EXPECT_TRUE(key.read(settings, value)) << key.name;
        EXPECT_EQ(value, QString::fromLatin1(key.expected)) << key.name;
    }
    // The text after << is built only when the check fails, so front() is called only when at
    // least one message was shown.
    EXPECT_TRUE(boxes->shown.empty()) << boxes->shown.front().text.toStdString();
}

TEST_F(DefaultSettings, EveryPanelEntryReadsItsPreset) {
    const QString kinds[] = {QString(), QStringLiteral("AN"), QStringLiteral("DIG")};
    for (const QString& kind : kinds) {
        // The internal kind runs once with an empty input name. AN and DIG run for inputs 1 to 10,
        // e.g. n = 3 gives "AN3".
        for (int n = 1; n <= (kind.isEmpty() ? 1 : 10); ++n) {
            const QString input = kind.isEmpty() ? QString() : kind + QString::number(n);
            // The temporary vector bound to a const reference lives until the end of this loop
            // body.
            const auto& panels =
                kind.isEmpty()
                    ? std::vector<Panel>(std::begin(InternalPanels), std::end(InternalPanels))
                : kind == "AN"
                    ? std::vector<Panel>(std::begin(AnalogPanels), std::end(AnalogPanels))
                    : std::vector<Panel>(std::begin(DigitalPanels), std::end(DigitalPanels));
            for (const Panel& p : panels) {
                const QString m = QString::fromLatin1(p.measurement);
                const std::string where = (input + u' ' + m).toStdString();
                // Every entry a panel reads is there, also those holding only limits.
                TXMLQVcategoryType section;
                TXMLQVpanelType entry;
                // Internal panels have a section of their own. Analog and digital sections are
                // found by section name plus an input name such as "DIG7".
                const bool sectionFound =
                    kind.isEmpty() ? settings.FindCategory(
                                         QStringLiteral("InternalSensorPanelSettings"), section)
                                   : settings.FindCategoryInput(
                                         kind == "AN" ? QStringLiteral("AnalogInputPanelSettings")
                                                      : QStringLiteral("DigitalInputPanelSettings"),
                                         input, section);
                // && skips FindPanel when the section is missing; either miss fails with the same
                // message.
                EXPECT_TRUE(sectionFound && settings.FindPanel(section, m, entry)) << where;
                // Units start as "preset", so only a getter that really read the entry makes them
                // equal the table value.
                if (p.units) {
                    QString units = QStringLiteral("preset");
                    const bool read = kind.isEmpty() ? settings.GetInternalUnits(m, units)
                                      : kind == "AN" ? settings.GetAnalogUnits(input, m, units)
                                                     : settings.GetDigitalUnits(input, m, units);
                    EXPECT_TRUE(read) << where;
                    EXPECT_EQ(units, QString::fromLatin1(p.units)) << where;
                }
                if (p.limits) {
                    double min = -1, max = -1;
                    const bool read = kind.isEmpty() ? settings.GetInternalGaugeLimits(m, min, max)
                                      : kind == "AN"
                                          ? settings.GetAnalogGaugeLimits(input, m, min, max)
                                          : settings.GetDigitalGaugeLimits(input, m, min, max);
                    // No stored range: the panel keeps its own.
                    EXPECT_FALSE(read) << where;
                    // The -1 preset must survive, showing that a failed read leaves min untouched.
                    EXPECT_EQ(min, -1) << where;
                }
                if (p.flag) {
                    // Starts true, so a getter that did not write would leave it on and fail the
                    // check below.
                    bool on = true;
                    const bool read = QByteArray(p.flag) == "showGust"
                                          ? settings.GetShowGust(m, on)
                                          : settings.GetShowMaritime(m, on);
                    EXPECT_TRUE(read) << where;
                    EXPECT_FALSE(on) << where;
                }
            }
        }
    }
    // Same check as for the section keys, made after all 162 panel entries (32 + 10 × 8 + 10 × 5).
    EXPECT_TRUE(boxes->shown.empty()) << boxes->shown.front().text.toStdString();
}

}  // namespace
