/*
 * Checks how stored text is turned into values: the two flag rules, the refresh period floor,
 * timing clamps, rejected averaging sizes and gauge-limit parsing with its warnings. FlagKeys
 * lists every flag getter with its rule, and allFlags writes one document in which every flag
 * holds the same number. A single loop can then test each rule against -1, 0, 1 and 2. FormatLimit
 * and ParseLimit are also tested directly as static text conversions.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fixtures/fakeServices.h"
#include "services/guiSettings.h"
#include "settingsTestSupport.h"

namespace {

// Every flag key, with the section or panel it lives in and its read rule.
struct FlagKey {
    const char* name;
    // Wraps one getter. The panel flags are bound to the SPEED and DIR measurements, which are the
    // panels allFlags creates.
    std::function<bool(TfrmGuiSettings&, bool&)> get;
    bool onWhenNotZero;  // else on only when above 0
};

// With onWhenNotZero true a stored -1 reads as on. With it false, -1 and 0 both read as off.
const FlagKey FlagKeys[] = {
    {"QVconnectToFirstSensor",
     [](TfrmGuiSettings& s, bool& v) { return s.GetConnectToFirstSensor(v); }, true},
    {"QVreceiveOnly", [](TfrmGuiSettings& s, bool& v) { return s.GetReceiveOnly(v); }, false},
    {"QVuseDongle", [](TfrmGuiSettings& s, bool& v) { return s.GetUseDongle(v); }, false},
    {"QVdisplayMarkers", [](TfrmGuiSettings& s, bool& v) { return s.GetDisplayMarkers(v); }, true},
    {"QVloggingEnabled", [](TfrmGuiSettings& s, bool& v) { return s.GetLoggingEnabled(v); }, true},
    {"QVaddTimeStamp", [](TfrmGuiSettings& s, bool& v) { return s.GetAddTimeStamp(v); }, true},
    {"QVrotateFiles", [](TfrmGuiSettings& s, bool& v) { return s.GetRotateFiles(v); }, true},
    {"QVshowGust",
     [](TfrmGuiSettings& s, bool& v) { return s.GetShowGust(QStringLiteral("SPEED"), v); }, false},
    {"QVshowMaritime",
     [](TfrmGuiSettings& s, bool& v) { return s.GetShowMaritime(QStringLiteral("DIR"), v); },
     false},
};

// Every flag key holding the same stored value.
QByteArray allFlags(int value) {
    // Decimal text of the value, for example -1 becomes "-1".
    const QByteArray v = QByteArray::number(value);
    // For example key("QVuseDongle") with value 2 yields <QVuseDongle>2</QVuseDongle>.
    auto key = [&](const char* name) {
        return "<" + QByteArray(name) + ">" + v + "</" + name + ">";
    };
    // Each key goes in the section its getter searches. The gust and maritime flags go inside the
    // matching measurement panel.
    return settingsXml("<QVcategory name=\"Comms\">" + key("QVconnectToFirstSensor") +
                       key("QVreceiveOnly") + key("QVuseDongle") +
                       "</QVcategory><QVcategory name=\"Status\">" + key("QVdisplayMarkers") +
                       "</QVcategory><QVcategory name=\"Logging\">" + key("QVloggingEnabled") +
                       key("QVaddTimeStamp") + key("QVrotateFiles") +
                       "</QVcategory><QVcategory name=\"InternalSensorPanelSettings\">"
                       "<QVpanel measurement=\"SPEED\">" +
                       key("QVshowGust") +
                       "</QVpanel>"
                       "<QVpanel measurement=\"DIR\">" +
                       key("QVshowMaritime") + "</QVpanel></QVcategory>");
}

// One store serves every load in a test, so each load replaces the previous document. The ASSERT
// in load only leaves the helper, so the calling test keeps running after a failed load.
class SettingsReadRules : public ::testing::Test {
protected:
    void load(const QByteArray& content) {
        ASSERT_TRUE(settings.Load(folder.write(QStringLiteral("s.zsf"), content)));
    }

    SettingsFolder folder;
    MessageServiceGuard boxes;
    TfrmGuiSettings settings;
};

TEST_F(SettingsReadRules, EachFlagFollowsItsOwnRule) {
    // Trace for -1: the not-zero keys such as QVdisplayMarkers read true, and the above-zero keys
    // such as QVreceiveOnly read false.
    for (const int value : {-1, 0, 1, 2}) {
        load(allFlags(value));
        for (const FlagKey& key : FlagKeys) {
            const bool expected = key.onWhenNotZero ? value != 0 : value > 0;
            // Both presets are tried to show that the getter overwrites the destination rather
            // than keeping it.
            for (const bool preset : {false, true}) {
                bool on = preset;
                EXPECT_TRUE(key.get(settings, on)) << key.name << " = " << value;
                EXPECT_EQ(on, expected) << key.name << " = " << value;
            }
        }
    }
    EXPECT_TRUE(boxes->shown.empty());
}

// The stored 2 is replaced with 1 and 0 by the setters, not kept or echoed.
TEST_F(SettingsReadRules, FlagSettersWriteOneAndZero) {
    load(allFlags(2));
    ASSERT_TRUE(settings.SetReceiveOnly(true));
    ASSERT_TRUE(settings.SetShowGust(QStringLiteral("SPEED"), false));
    const QString path = folder.path(QStringLiteral("saved.zsf"));
    ASSERT_TRUE(settings.Save(path));
    const QByteArray saved = SettingsFolder::read(path);
    EXPECT_TRUE(saved.contains("<QVreceiveOnly>1</QVreceiveOnly>"));
    EXPECT_TRUE(saved.contains("<QVshowGust>0</QVshowGust>"));
}

TEST_F(SettingsReadRules, RefreshPeriodIsTakenOnlyAboveZero) {
    struct Case {
        const char* stored;
        int expected;
    };
    // Stored 0 and -5 leave the preset 60 in place, yet the getter still returns true.
    for (const Case& c : {Case{"0", 60}, Case{"-5", 60}, Case{"100", 100}, Case{"1", 1}}) {
        load(settingsXml(QByteArray("<QVcategory name=\"Status\"><QVrefreshMillseconds>") +
                         c.stored + "</QVrefreshMillseconds></QVcategory>"));
        int period = 60;
        EXPECT_TRUE(settings.GetRefreshMillseconds(period)) << c.stored;
        EXPECT_EQ(period, c.expected) << c.stored;
    }
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(SettingsReadRules, TimingsAreClampedAndAveragingSizesMustBePositive) {
    // A negative response timeout clamps to 0 and an oversized delay clamps to MaxTimingMs, while
    // 2500 is in range and kept. Averaging sizes of 0 and -7 are refused: the getters return false
    // and keep their presets, without a box.
    load(settingsXml(
        "<QVcategory name=\"Comms\"><QVresponseTimeout>-20</QVresponseTimeout>"
        "<QVinterCharDelay>99999999</QVinterCharDelay><QVpowerOnTime>2500</QVpowerOnTime>"
        "</QVcategory><QVcategory name=\"Status\"><QVtwoMinAvgSize>0</QVtwoMinAvgSize>"
        "<QVtenMinAvgSize>-7</QVtenMinAvgSize></QVcategory>"));
    int timeout = 1000, delay = 100, powerOn = 0;
    EXPECT_TRUE(settings.GetResponseTimeout(timeout));
    EXPECT_TRUE(settings.GetInterCharDelay(delay));
    EXPECT_TRUE(settings.GetPowerOnTime(powerOn));
    EXPECT_EQ(timeout, 0);
    EXPECT_EQ(delay, TfrmGuiSettings::MaxTimingMs);
    EXPECT_EQ(powerOn, 2500);

    int twoMin = 2000, tenMin = 10000;
    EXPECT_FALSE(settings.GetTwoMinAvgSize(twoMin));
    EXPECT_FALSE(settings.GetTenMinAvgSize(tenMin));
    EXPECT_EQ(twoMin, 2000);
    EXPECT_EQ(tenMin, 10000);
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(SettingsReadRules, GaugeLimits) {
    struct Case {
        const char* min;
        const char* max;
        bool read;
        double expectedMin;
        double expectedMax;
        bool warning;
    };
    // A -1 in the expected values means the destination was left untouched. Equality is judged on
    // the texts, so "0"/"0" counts as no stored range while "0"/"0.0" stores 0 to 0. Exponents and
    // surrounding blanks parse. nan, inf and a comma decimal each fail with one warning.
    const Case cases[] = {
        {"", "", false, -1, -1, false},    // no stored range
        {"0", "0", false, -1, -1, false},  // equal texts: no stored range
        {"0", "0.0", true, 0, 0, false},   // a range of 0 to 0
        {"-35", "70", true, -35, 70, false},  {"1e3", " 2.5 ", true, 1000, 2.5, false},
        {"abc", "70", false, -1, -1, true},   {"nan", "70", false, -1, -1, true},
        {"-10", "inf", false, -10, -1, true},  // the minimum is already stored
        {"1,5", "3", false, -1, -1, true},
    };
    for (const Case& c : cases) {
        load(settingsXml(QByteArray("<QVcategory name=\"InternalSensorPanelSettings\">"
                                    "<QVpanel measurement=\"TEMP\"><QVgaugeMin>") +
                         c.min + "</QVgaugeMin><QVgaugeMax>" + c.max +
                         "</QVgaugeMax></QVpanel></QVcategory>"));
        // Cleared per case so the box count below belongs to this case alone.
        boxes->shown.clear();
        double min = -1, max = -1;
        EXPECT_EQ(settings.GetInternalGaugeLimits(QStringLiteral("TEMP"), min, max), c.read)
            << c.min << " " << c.max;
        EXPECT_EQ(min, c.expectedMin) << c.min << " " << c.max;
        EXPECT_EQ(max, c.expectedMax) << c.min << " " << c.max;
        // ASSERT stops the case before shown[0] is read when no box exists.
        ASSERT_EQ(boxes->shown.size(), c.warning ? 1u : 0u) << c.min << " " << c.max;
        if (c.warning) {
            EXPECT_EQ(boxes->shown[0].caption, QStringLiteral("Warning: GuiSettings"));
            EXPECT_EQ(boxes->shown[0].text, QStringLiteral("TEMP GaugeLimits error"));
        }
    }
}

TEST_F(SettingsReadRules, GaugeLimitTexts) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c :
         {Case{20, "20"}, Case{-35.5, "-35.5"}, Case{0.1, "0.1"}, Case{1100, "1100"},
          Case{1.0 / 3, "0.333333333333333"}, Case{1e20, "1e+20"}, Case{2.5e-7, "2.5e-07"}}) {
        EXPECT_EQ(TfrmGuiSettings::FormatLimit(c.value), QString::fromLatin1(c.text));
        EXPECT_EQ(TfrmGuiSettings::ParseLimit(QString::fromLatin1(c.text)),
                  QString::fromLatin1(c.text).toDouble());
    }
}

}  // namespace
