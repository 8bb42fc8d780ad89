/*
 * Checks which lookup failures show a "Warning: GuiSettings" message box and which stay silent,
 * and the changes lookups leave in the saved document. A key missing from a present section warns
 * on every read. A missing section, panel or input is silent, and text keys that are merely absent
 * read as empty. The load, saved and texts helpers wrap loading a body, saving and reading the
 * result back, and collecting box texts while checking every caption. Some reads add empty
 * elements or attributes, and the tests observe these through saved().
 */
#include <gtest/gtest.h>

#include "fixtures/fakeServices.h"
#include "services/guiSettings.h"
#include "settingsTestSupport.h"

namespace {

class SettingsWarnings : public ::testing::Test {
protected:
    void load(const QByteArray& body) {
        ASSERT_TRUE(settings.Load(folder.write(QStringLiteral("s.zsf"), settingsXml(body))));
    }
    QByteArray saved() {
        const QString path = folder.path(QStringLiteral("saved.zsf"));
        // Returns an empty array when Save fails, so content checks on it then fail.
        return settings.Save(path) ? SettingsFolder::read(path) : QByteArray();
    }
    QStringList texts() {
        QStringList out;
        for (const auto& box : boxes->shown) {
            EXPECT_EQ(box.caption, QStringLiteral("Warning: GuiSettings"));
            out << box.text;
        }
        return out;
    }

    SettingsFolder folder;
    MessageServiceGuard boxes;
    TfrmGuiSettings settings;
};

TEST_F(SettingsWarnings, MissingKeyInAnExistingSection) {
    load("<QVcategory name=\"Comms\"><QVfirsttryport>3</QVfirsttryport></QVcategory>");
    int baud = 9600;
    // The Comms section exists but lacks the baud key. The getter returns false, keeps 9600 and
    // warns with the key name without its QV prefix.
    EXPECT_FALSE(settings.GetFirsttrybaud(baud));
    EXPECT_EQ(baud, 9600);
    EXPECT_EQ(texts(), QStringList({"firsttrybaud not found"}));
    // The failed read adds an empty element for the key, and that element is saved.
    EXPECT_TRUE(saved().contains("<QVfirsttrybaud/>"));

    // Shown again at each read, until the key gets a value.
    EXPECT_FALSE(settings.GetFirsttrybaud(baud));
    // The second read adds a second box, so warnings are not suppressed after the first.
    EXPECT_EQ(boxes->shown.size(), 2u);
    // Setting the key ends the warnings: the next read returns the stored 19200.
    ASSERT_TRUE(settings.SetFirsttrybaud(19200));
    EXPECT_TRUE(settings.GetFirsttrybaud(baud));
    EXPECT_EQ(baud, 19200);
}

TEST_F(SettingsWarnings, EverySectionKeyNamesItselfWithoutThePrefix) {
    // All four sections exist but are empty, so every getter warns once, in call order, and leaves
    // n at 0 and b false.
    load(
        "<QVcategory name=\"Comms\"/><QVcategory name=\"General\"/>"
        "<QVcategory name=\"Status\"/><QVcategory name=\"Logging\"/>");
    int n = 0;
    bool b = false;
    settings.GetFirsttryport(n);
    settings.GetResponseTimeout(n);
    settings.GetInterCharDelay(n);
    settings.GetPowerOnTime(n);
    settings.GetManualComport(n);
    settings.GetManualBaudRate(n);
    settings.GetConnectToFirstSensor(b);
    settings.GetReceiveOnly(b);
    settings.GetUseDongle(b);
    settings.GetLanguage(n);
    settings.GetRefreshMillseconds(n);
    settings.GetTwoMinAvgSize(n);
    settings.GetTenMinAvgSize(n);
    settings.GetDisplayMarkers(b);
    settings.GetAveragingType(n);
    settings.GetNumLogsPerFile(n);
    settings.GetLoggingEnabled(b);
    settings.GetAddTimeStamp(b);
    settings.GetRotateFiles(b);
    EXPECT_EQ(
        texts(),
        QStringList(
            {"firsttryport not found", "responseTimeout not found", "interCharDelay not found",
             "powerOnTime not found", "manualComport not found", "manualBaudRate not found",
             "connectToFirstSensor not found", "receiveOnly not found", "useDongle not found",
             "language not found", "refreshMillseconds not found", "twoMinAvgSize not found",
             "tenMinAvgSize not found", "displayMarkers not found", "averagingType not found",
             "numLogsPerFile not found", "loggingEnabled not found", "addTimeStamp not found",
             "rotateFiles not found"}));
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(b);
}

TEST_F(SettingsWarnings, MissingTextKeyReadsEmptyWithoutABox) {
    load("<QVcategory name=\"Logging\"/>");
    QString path = QStringLiteral("\\Nimbalo.log");
    QString header = QStringLiteral("Logfile");
    // Text keys differ from numeric ones: when absent they return true with an empty string and
    // show no box.
    EXPECT_TRUE(settings.GetLogFileLocation(path));
    EXPECT_TRUE(settings.GetUserHeader(header));
    EXPECT_EQ(path, QString());
    EXPECT_EQ(header, QString());
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(SettingsWarnings, UnreadableTextKeyWarns) {
    // A text key whose content is an element instead of text is unreadable. The getter returns
    // false and warns, and the setter refuses as well.
    load("<QVcategory name=\"Logging\"><QVuserHeader><x/></QVuserHeader></QVcategory>");
    QString header = QStringLiteral("Logfile");
    EXPECT_FALSE(settings.GetUserHeader(header));
    EXPECT_EQ(header, QStringLiteral("Logfile"));
    EXPECT_EQ(texts(), QStringList({"userHeader not found"}));
    EXPECT_FALSE(settings.SetUserHeader(QStringLiteral("new")));
}

TEST_F(SettingsWarnings, MissingSectionKeepsPresetsSilently) {
    // Only Comms exists, so Logging and Status reads fail silently and keep every preset.
    load("<QVcategory name=\"Comms\"/>");
    QString path = QStringLiteral("\\Nimbalo.log");
    int entries = 3600, period = 60;
    bool rotate = true;
    EXPECT_FALSE(settings.GetLogFileLocation(path));
    EXPECT_FALSE(settings.GetNumLogsPerFile(entries));
    EXPECT_FALSE(settings.GetRotateFiles(rotate));
    EXPECT_FALSE(settings.GetRefreshMillseconds(period));
    EXPECT_EQ(path, QStringLiteral("\\Nimbalo.log"));
    EXPECT_EQ(entries, 3600);
    EXPECT_TRUE(rotate);
    EXPECT_EQ(period, 60);
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(SettingsWarnings, SetterOnAMissingSectionCreatesNothing) {
    load("<QVcategory name=\"Comms\"/>");
    // Setters do not create a missing section or panel, so the saved file gains none of their
    // values.
    EXPECT_FALSE(settings.SetTwoMinAvgSize(1234));
    EXPECT_FALSE(settings.SetInternalUnits(QStringLiteral("TEMP"), QStringLiteral("F")));
    EXPECT_FALSE(settings.SetAnalogGaugeLimits(QStringLiteral("AN1"), QStringLiteral("RH"), 0, 1));
    const QByteArray file = saved();
    EXPECT_FALSE(file.contains("Status"));
    EXPECT_FALSE(file.contains("1234"));
    EXPECT_FALSE(file.contains("QVpanel"));
}

TEST_F(SettingsWarnings, OnlyTheFirstOfTwoSectionsCounts) {
    // Lookups find only the first Comms section, both when reading and when writing. The second
    // section is saved unchanged with its 4.
    load(
        "<QVcategory name=\"Comms\"><QVfirsttryport>3</QVfirsttryport></QVcategory>"
        "<QVcategory name=\"Comms\"><QVfirsttryport>4</QVfirsttryport></QVcategory>");
    int port = 1;
    EXPECT_TRUE(settings.GetFirsttryport(port));
    EXPECT_EQ(port, 3);
    ASSERT_TRUE(settings.SetFirsttryport(7));
    const QByteArray file = saved();
    EXPECT_TRUE(file.contains("<QVfirsttryport>7</QVfirsttryport>"));
    EXPECT_TRUE(file.contains("<QVfirsttryport>4</QVfirsttryport>"));
}

TEST_F(SettingsWarnings, PanelWarningTexts) {
    // Internal units warnings join "units" to the measurement, while analog and digital ones add
    // the input and a space. Gauge errors are named by the measurement for internal panels but by
    // the input for analog and digital ones. A missing flag and an unparsable flag both give "not
    // found in lastSettings".
    load(
        "<QVcategory name=\"InternalSensorPanelSettings\">"
        "<QVpanel measurement=\"DEWPOINT\"><QVunits><x/></QVunits><QVgaugeMin>abc</QVgaugeMin>"
        "<QVgaugeMax>1</QVgaugeMax></QVpanel><QVpanel measurement=\"SPEED\"/>"
        "<QVpanel measurement=\"DIR\"><QVshowMaritime>x</QVshowMaritime></QVpanel></QVcategory>"
        "<QVcategory name=\"AnalogInputPanelSettings\" input=\"AN1\">"
        "<QVpanel measurement=\"TEMP\"><QVunits><x/></QVunits><QVgaugeMin>1</QVgaugeMin>"
        "<QVgaugeMax>z</QVgaugeMax></QVpanel></QVcategory>"
        "<QVcategory name=\"DigitalInputPanelSettings\" input=\"DIG10\">"
        "<QVpanel measurement=\"RAIN\"><QVunits><x/></QVunits><QVgaugeMin>q</QVgaugeMin>"
        "<QVgaugeMax>1</QVgaugeMax></QVpanel></QVcategory>");
    QString units = QStringLiteral("C");
    double min = 0, max = 0;
    bool on = true;
    EXPECT_FALSE(settings.GetInternalUnits(QStringLiteral("DEWPOINT"), units));
    EXPECT_FALSE(settings.GetInternalGaugeLimits(QStringLiteral("DEWPOINT"), min, max));
    EXPECT_FALSE(settings.GetShowGust(QStringLiteral("SPEED"), on));
    EXPECT_FALSE(settings.GetShowMaritime(QStringLiteral("DIR"), on));
    EXPECT_FALSE(settings.GetAnalogUnits(QStringLiteral("AN1"), QStringLiteral("TEMP"), units));
    EXPECT_FALSE(
        settings.GetAnalogGaugeLimits(QStringLiteral("AN1"), QStringLiteral("TEMP"), min, max));
    EXPECT_FALSE(settings.GetDigitalUnits(QStringLiteral("DIG10"), QStringLiteral("RAIN"), units));
    EXPECT_FALSE(
        settings.GetDigitalGaugeLimits(QStringLiteral("DIG10"), QStringLiteral("RAIN"), min, max));
    EXPECT_EQ(texts(), QStringList({"unitsDEWPOINT not found", "DEWPOINT GaugeLimits error",
                                    "showGust not found in lastSettings",
                                    "showMaritime not found in lastSettings",
                                    "unitsAN1 TEMP not found", "AN1 GaugeLimits error",
                                    "unitsDIG10 RAIN not found", "DIG10 GaugeLimits error"}));
    // None of the failed unit reads changed the destination.
    EXPECT_EQ(units, QStringLiteral("C"));
    EXPECT_TRUE(on);
    EXPECT_EQ(min, 1);  // the analog minimum was stored before its maximum failed
}

TEST_F(SettingsWarnings, PanelEntryWithoutUnitsReadsEmpty) {
    load(
        "<QVcategory name=\"InternalSensorPanelSettings\"><QVpanel measurement=\"PRECIPI\"/>"
        "</QVcategory>");
    QString units = QStringLiteral("mm/h");
    // A panel without a units key reads as empty with true and no box. The saved file then holds
    // an empty QVunits element.
    EXPECT_TRUE(settings.GetInternalUnits(QStringLiteral("PRECIPI"), units));
    EXPECT_EQ(units, QString());
    EXPECT_TRUE(boxes->shown.empty());
    EXPECT_TRUE(saved().contains("<QVunits/>"));
}

TEST_F(SettingsWarnings, MissingPanelOrInputSectionIsSilent) {
    // The input attribute must match exactly, so the section for AN01 is not found for AN1. The
    // internal section has no TEMP panel. Both lookups fail silently.
    load(
        "<QVcategory name=\"Comms\"/>"
        "<QVcategory name=\"AnalogInputPanelSettings\" input=\"AN01\">"
        "<QVpanel measurement=\"TEMP\"><QVunits>F</QVunits></QVpanel></QVcategory>"
        "<QVcategory name=\"InternalSensorPanelSettings\"/>");
    QString units = QStringLiteral("C");
    double min = 5, max = 6;
    EXPECT_FALSE(settings.GetAnalogUnits(QStringLiteral("AN1"), QStringLiteral("TEMP"), units));
    EXPECT_FALSE(settings.SetAnalogUnits(QStringLiteral("AN1"), QStringLiteral("TEMP"),
                                         QStringLiteral("K")));
    EXPECT_FALSE(settings.GetInternalUnits(QStringLiteral("TEMP"), units));
    EXPECT_FALSE(settings.GetInternalGaugeLimits(QStringLiteral("TEMP"), min, max));
    EXPECT_EQ(units, QStringLiteral("C"));
    EXPECT_EQ(min, 5);
    EXPECT_TRUE(boxes->shown.empty());
    // Every section visited by the input search gains an empty input.
    const QByteArray file = saved();
    // Either attribute position is accepted for the added input on Comms.
    EXPECT_TRUE(file.contains("<QVcategory name=\"Comms\" input=\"\"") ||
                file.contains("<QVcategory input=\"\" name=\"Comms\""))
        << file.constData();
    // The panel for AN01 is saved unchanged.
    EXPECT_TRUE(file.contains("<QVunits>F</QVunits>"));
}

TEST_F(SettingsWarnings, NoDocumentFindsNothing) {
    // A store that never loaded a file finds nothing on get or set and shows no box.
    TfrmGuiSettings empty;
    int port = 1;
    QString units = QStringLiteral("C");
    EXPECT_FALSE(empty.GetFirsttryport(port));
    EXPECT_FALSE(empty.SetFirsttryport(3));
    EXPECT_FALSE(empty.GetInternalUnits(QStringLiteral("TEMP"), units));
    EXPECT_EQ(port, 1);
    EXPECT_TRUE(boxes->shown.empty());
}

}  // namespace
