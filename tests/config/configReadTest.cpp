/*
 * Tests `TFormConfig::ReadDeviceSettings` against a `ScriptedInterface`, which answers each query
 * from a `SensorProfile` and logs mode changes, setup entry and exit, and commands. A test first
 * calls `SetConnection` with the profile's identity text, then `SetInterface` with the scripted
 * interface, and only then reads. The checks cover the query order, which queries depend on
 * earlier answers or on the identity, and how answers become the report, units, inputs, message
 * mode and heating. They also check that refused, silent or cancelled reads leave setup mode, and
 * that the progress steps match each path.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "config/config.h"
#include "fixtures/fakeMainWindow.h"
#include "fixtures/fakeServices.h"
#include "fixtures/qtPrinting.h"
#include "fixtures/scriptedInterface.h"
#include "fixtures/sensorProfiles.h"

namespace {

// For example, an identity beginning "ID:0000" yields text beginning "0000": only the first three
// characters are dropped.
QString identityOf(const SensorProfile& profile) {
    // The identity text is the answer to the identity query without its "ID:".
    return QString::fromLatin1(profile.identity).remove(0, 3);
}

class ConfigRead : public ::testing::Test {
protected:
    // The fixture owns the interface and the model only gets its raw pointer; calling `connect`
    // again replaces, and so destroys, the earlier interface.
    void connect(const SensorProfile& profile) {
        io = std::make_unique<ScriptedInterface>(profile);
        config.SetConnection(MODE_CONNECTED, identityOf(profile));
        config.SetInterface(io.get());
    }
    bool read(const SensorProfile& profile) {
        connect(profile);
        return config.ReadDeviceSettings();
    }
    // Seeded with "stale", which no expected list contains, so a check shows whether the list was
    // replaced.
    QStringList fields() const {
        QStringList list{"stale"};
        config.GetReportFields(list);
        return list;
    }

    SystemDebugCapture debug;
    FakeMainWindow mainWindow;
    TFormConfig config;
    std::unique_ptr<ScriptedInterface> io;
};

// The read switches to mode 1, enters setup, asks the eight queries in this fixed order and exits,
// leaving the interface in command mode; this profile gives 9 progress steps.
TEST_F(ConfigRead, FullReadWithHeatingSendsEveryQueryInOrder) {
    ASSERT_TRUE(read(SensorProfiles::substitutedInputs()));
    EXPECT_EQ(io->log, QStringList({"<mode 1>", "<enter>", "REPORT", "UNITS", "SUBST", "SENSTYPE",
                                    "ANIP", "DIGCOUNT", "MSGMODE", "HEATING", "<exit>"}));
    EXPECT_EQ(mainWindow.progressSteps, 9);
    EXPECT_FALSE(io->inSetupMode);
    EXPECT_EQ(io->mode, RX_MODE_COMMAND);
    EXPECT_TRUE(debug.contains("Entered setup mode!"));
}

// SENSTYPE, ANIP and DIGCOUNT are asked only after a real SUBST answer, not after a missing,
// refused or silent one. HEATING is asked only when the identity contains " HEATING=" in upper
// case. The step counts are 3, 4, 8 and 9, one per path.
TEST_F(ConfigRead, InputAndHeatingQueriesOnlyWhenTheirConditionsHold) {
    struct Case {
        const char* name;
        std::function<SensorProfile()> profile;
        QStringList commands;
        int steps;
        bool heating = false;
    };
    const QStringList base{"REPORT", "UNITS", "SUBST"};
    const QStringList inputs{"SENSTYPE", "ANIP", "DIGCOUNT"};
    const Case cases[] = {
        {"no SUBST setting", SensorProfiles::presetWind, base + QStringList{"MSGMODE"}, 3},
        {"SUBST answers ILLEGAL COMMAND LINE",
         [] {
             auto p = SensorProfiles::presetWind();
             p.answers["SUBST"] = {"ILLEGAL COMMAND LINE"};
             return p;
         },
         base + QStringList{"MSGMODE"}, 3},
        {"SUBST silent",
         [] {
             auto p = SensorProfiles::presetWind();
             p.answers["SUBST"] = {};
             return p;
         },
         base + QStringList{"MSGMODE"}, 3},
        {"heating capable, inputs", SensorProfiles::substitutedInputs,
         base + inputs + QStringList{"MSGMODE", "HEATING"}, 9, true},
        {"inputs, identity without HEATING=",
         [] {
             auto p = SensorProfiles::substitutedInputs();
             p.identity.replace(" HEATING=1", "");
             return p;
         },
         base + inputs + QStringList{"MSGMODE"}, 8},
        {"identity with heating= in lower case",
         [] {
             auto p = SensorProfiles::presetWind();
             p.identity += " heating=1";
             return p;
         },
         base + QStringList{"MSGMODE"}, 3},
        {"heating capable, no inputs",
         [] {
             auto p = SensorProfiles::presetWind();
             p.identity += " HEATING=1";
             p.answers["HEATING"] = {"HEATING = OFF"};
             return p;
         },
         base + QStringList{"MSGMODE", "HEATING"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window, model and sensor for each case, so neither counts nor state leak between
        // cases.
        FakeMainWindow window;
        TFormConfig model;
        ScriptedInterface sensor(c.profile());
        model.SetConnection(MODE_CONNECTED, identityOf(sensor.profile));
        model.SetInterface(&sensor);
        EXPECT_TRUE(model.ReadDeviceSettings());
        EXPECT_EQ(sensor.commands(), c.commands);
        EXPECT_EQ(window.progressSteps, c.steps);
        EXPECT_FALSE(sensor.inSetupMode);
        EXPECT_EQ(model.IsHeatingOn(), c.heating);
        // Without the input queries, the model has no analog or digital inputs at all.
        if (!c.commands.contains("SENSTYPE")) {
            EXPECT_EQ(model.GetAnalogCount(), 0);
            EXPECT_EQ(model.GetDigitalCount(), 0);
        }
    }
}

TEST_F(ConfigRead, SubstitutedInputsFillTheModel) {
    ASSERT_TRUE(read(SensorProfiles::substitutedInputs()));
    const QString mapped = "NODE,DIR,SPEED,TEMP,AN1,AN2,DIG1,STATUS,CHECK";
    // After substitution the mapped report and the report are the same text, and the field list is
    // that text split at its commas.
    EXPECT_EQ(config.MappedReport(), mapped);
    EXPECT_EQ(config.Report(), mapped);
    // Nine unit entries, one for each of the nine report fields.
    EXPECT_EQ(config.Units(), "-,-,KTS,C,MM,F,MM,-,-");
    EXPECT_EQ(fields(), mapped.split(','));

    ASSERT_EQ(config.GetAnalogCount(), 2);
    ASSERT_EQ(config.GetDigitalCount(), 1);
    EXPECT_EQ(config.GetAnalogInputName(0), "Level");
    EXPECT_EQ(config.GetAnalogInputName(1), "SoilTemp");
    EXPECT_EQ(config.GetDigitalInputName(0), "RainCount");
    EXPECT_EQ(config.GetAnalogSensorType(0), "DEPTH");
    EXPECT_EQ(config.GetAnalogSensorType(1), "TEMP");
    EXPECT_EQ(config.GetDigitalSensorType(0), "RAIN");
    EXPECT_EQ(config.GetAnalogOption(0), "4-20MA");
    EXPECT_EQ(config.GetAnalogOption(1), "0-5V");

    double minimum = -1, maximum = -1;
    config.GetAnalogRange(0, minimum, maximum);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 5000);
    config.GetAnalogRange(1, minimum, maximum);  // HIGH -10, LOW 30: smaller first
    EXPECT_EQ(minimum, -10);
    EXPECT_EQ(maximum, 30);

    EXPECT_EQ(config.MsgMode(), "CONT");
    EXPECT_FALSE(config.IsPollMode());
    EXPECT_TRUE(config.IsHeatingOn());
}

TEST_F(ConfigRead, IndexesPastTheInputsGiveEmptyResults) {
    ASSERT_TRUE(read(SensorProfiles::substitutedInputs()));
    // Below, at and well past the two analog inputs, every getter gives "" and the range 0 to 0,
    // with both bounds overwritten from 7.
    for (const int index : {-1, 2, 10, 1000}) {
        EXPECT_EQ(config.GetAnalogSensorType(index), "") << index;
        EXPECT_EQ(config.GetAnalogInputName(index), "") << index;
        double minimum = 7, maximum = 7;
        config.GetAnalogRange(index, minimum, maximum);
        EXPECT_EQ(minimum, 0) << index;
        EXPECT_EQ(maximum, 0) << index;
    }
    EXPECT_EQ(config.GetDigitalSensorType(1), "");
    EXPECT_EQ(config.GetDigitalInputName(1), "");
}

// Four report fields against three units: the mismatch rejects both answers, yet the read still
// succeeds and goes on to MSGMODE.
TEST_F(ConfigRead, CommaCountMismatchKeepsTheStoredFormat) {
    SensorProfile profile = SensorProfiles::presetWind();
    profile.answers["REPORT"] = {"REPORT = NODE,DIR,SPEED,CHECK"};
    profile.answers["UNITS"] = {"UNITS = -,-,MS"};
    connect(profile);
    // Taken after `connect`, because `SetConnection` already loads the stored format that the read
    // must keep.
    const QString stored = config.Report();
    const QString storedUnits = config.Units();
    EXPECT_FALSE(stored.isEmpty());
    ASSERT_TRUE(config.ReadDeviceSettings());
    EXPECT_EQ(config.Report(), stored);
    EXPECT_EQ(config.Units(), storedUnits);
    EXPECT_EQ(fields(), stored.split(','));
    EXPECT_EQ(io->commands().last(), "MSGMODE");  // the read went on
}

TEST_F(ConfigRead, AnswersWithoutAKeyAreNotAdopted) {
    SensorProfile profile = SensorProfiles::presetWind();
    profile.answers.remove("REPORT");  // answered ILLEGAL COMMAND LINE: no commas, no "="
    // A single unit with no comma cannot match the stored report, so it is not taken over either.
    profile.answers["UNITS"] = {"UNITS = MS"};
    connect(profile);
    const QString stored = config.Report();
    ASSERT_TRUE(config.ReadDeviceSettings());
    EXPECT_EQ(config.Report(), stored);
    EXPECT_NE(config.Units(), "MS");
}

// Blanks after the commas are dropped, both in the report and in the units.
TEST_F(ConfigRead, BlanksAreRemovedFromAdoptedAnswers) {
    SensorProfile profile = SensorProfiles::presetWind();
    profile.answers["REPORT"] = {"REPORT = DIR, SPEED"};
    profile.answers["UNITS"] = {"UNITS = -, MS"};
    ASSERT_TRUE(read(profile));
    EXPECT_EQ(config.Report(), "DIR,SPEED");
    EXPECT_EQ(config.Units(), "-,MS");
    EXPECT_EQ(fields(), QStringList({"DIR", "SPEED"}));
}

TEST_F(ConfigRead, RefusedSetupEntryThenASuccessfulAttempt) {
    connect(SensorProfiles::substitutedInputs());
    // Only the first setup entry is refused: the second attempt below enters normally.
    io->enterResults = {ERR_COMMAND_FAILED};

    EXPECT_FALSE(config.ReadDeviceSettings());
    // After the refused entry, the read exits setup and returns to mode 0 without any query or
    // progress step, and the field list stays empty.
    EXPECT_EQ(io->log, QStringList({"<mode 1>", "<enter>", "<exit>", "<mode 0>"}));
    EXPECT_FALSE(io->inSetupMode);
    EXPECT_EQ(mainWindow.progressSteps, 0);
    EXPECT_TRUE(debug.contains("Unable to enter setup mode!"));
    EXPECT_TRUE(fields().isEmpty());

    io->log.clear();
    ASSERT_TRUE(config.ReadDeviceSettings());
    EXPECT_EQ(io->log.first(), "<mode 1>");
    EXPECT_EQ(io->log.last(), "<exit>");
    EXPECT_FALSE(io->inSetupMode);
    EXPECT_EQ(config.Report(), "NODE,DIR,SPEED,TEMP,AN1,AN2,DIG1,STATUS,CHECK");
    EXPECT_EQ(mainWindow.progressSteps, 9);
}

// A silent answer ends the read at that query; the steps count up to it, and setup mode is still
// left.
TEST_F(ConfigRead, SilentSensorFailsTheAttemptAndLeavesSetupMode) {
    struct Case {
        const char* silent;
        QStringList commands;
        int steps;
    };
    const Case cases[] = {
        {"REPORT", {"REPORT"}, 1},
        {"UNITS", {"REPORT", "UNITS"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.silent);
        FakeMainWindow window;
        TFormConfig model;
        SensorProfile profile = SensorProfiles::presetWind();
        profile.answers[c.silent] = {};
        ScriptedInterface sensor(profile);
        model.SetConnection(MODE_CONNECTED, identityOf(profile));
        model.SetInterface(&sensor);

        EXPECT_FALSE(model.ReadDeviceSettings());
        EXPECT_EQ(sensor.commands(), c.commands);
        EXPECT_EQ(sensor.log.last(), "<exit>");
        EXPECT_FALSE(sensor.inSetupMode);
        EXPECT_EQ(window.progressSteps, c.steps);

        // The sensor answers again: the next attempt succeeds.
        sensor.profile = SensorProfiles::presetWind();
        EXPECT_TRUE(model.ReadDeviceSettings());
        EXPECT_FALSE(sensor.inSetupMode);
    }
}

TEST_F(ConfigRead, MessageModeAndHeatingAnswers) {
    struct Case {
        QList<QByteArray> msgmode;
        QList<QByteArray> heating;
        const char* expectedMode;
        bool poll;
        bool heatingOn;
    };
    // The value after "=" loses its blanks and tab, and both "POLL" and "POLLED" count as poll
    // mode. No MSGMODE answer gives "UNDEFINED". "HEATING=ON" without blanks still turns heating
    // on, and no HEATING answer leaves it off.
    const Case cases[] = {
        {{"MSGMODE = POLL"}, {"HEATING = ON"}, "POLL", true, true},
        {{"MSGMODE = CONT"}, {"HEATING = OFF"}, "CONT", false, false},
        {{"MSGMODE =  POLLED\t"}, {}, "POLLED", true, false},
        {{}, {"HEATING=ON"}, "UNDEFINED", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedMode);
        FakeMainWindow window;
        TFormConfig model;
        SensorProfile profile = SensorProfiles::presetWind();
        profile.identity += " HEATING=1";
        profile.answers["MSGMODE"] = c.msgmode;
        profile.answers["HEATING"] = c.heating;
        ScriptedInterface sensor(profile);
        model.SetConnection(MODE_CONNECTED, identityOf(profile));
        model.SetInterface(&sensor);
        ASSERT_TRUE(model.ReadDeviceSettings());
        EXPECT_EQ(model.MsgMode(), c.expectedMode);
        EXPECT_EQ(model.IsPollMode(), c.poll);
        EXPECT_EQ(model.IsHeatingOn(), c.heatingOn);
    }
}

TEST_F(ConfigRead, AwkwardInputAnswers) {
    SensorProfile profile = SensorProfiles::presetWind();
    // Report fields and SUBST names are matched: "windchill" takes AN1 through "WINDCHILL", and
    // "Rain Gauge" takes DIG1. The blank is removed from DIG1's stored name.
    profile.answers["REPORT"] = {"REPORT = NODE,windchill,Rain Gauge,CHECK"};
    profile.answers["UNITS"] = {"UNITS = -,C,C,-"};
    profile.answers["SUBST"] = {"SUBST AN1 = WINDCHILL", "SUBST AN2 = windchill",
                                "SUBST DIG1 = Rain Gauge"};
    profile.answers["SENSTYPE"] = {"SENSTYPE AN1 = TEMP", "SENSTYPE AN2 = TEMP",
                                   "SENSTYPE DIG1 = CUSTOM"};
    profile.answers["ANIP"] = {"ANIP AN1 = 0-5V, HIGH = -10, LOW = 30", "ANIP AN2 = 0-5V",
                               "no key here"};
    profile.answers["DIGCOUNT"] = {"DIGCOUNT DIG1 = 1", "SOMETHING = 2"};
    ASSERT_TRUE(read(profile));

    // The first equal name wins, whatever its letter case; blanks leave the names.
    EXPECT_EQ(config.Report(), "NODE,AN1,DIG1,CHECK");
    // AN2 keeps its own name even though the report field went to AN1.
    EXPECT_EQ(config.GetAnalogInputName(1), "windchill");
    EXPECT_EQ(config.GetDigitalInputName(0), "RainGauge");
    ASSERT_EQ(config.GetAnalogCount(), 2);   // the line without "=" is no input
    EXPECT_EQ(config.GetDigitalCount(), 1);  // nor is one without DIGCOUNT
    // An ANIP line without HIGH and LOW gives the option "UNDEFINED", the range 0 to 0, and a
    // debug line.
    EXPECT_EQ(config.GetAnalogOption(1), "UNDEFINED");
    EXPECT_TRUE(debug.contains("Failed to decode ANIP response"));
    double minimum = 1, maximum = 1;
    config.GetAnalogRange(1, minimum, maximum);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 0);
    config.GetAnalogRange(0, minimum, maximum);
    EXPECT_EQ(minimum, -10);
    EXPECT_EQ(maximum, 30);
    EXPECT_EQ(config.GetDigitalSensorType(0), "CUSTOM");
}

// AN2 and DIG1 have no SUBST line, AN2 has no SENSTYPE, and DIG1's only type line is missing, so
// their names and types come out empty.
TEST_F(ConfigRead, MissingNamesAndTypesGiveEmptyEntries) {
    SensorProfile profile = SensorProfiles::presetWind();
    profile.answers["REPORT"] = {"REPORT = NODE,LEVEL,,CHECK"};
    profile.answers["UNITS"] = {"UNITS = -,MM,-,-"};
    profile.answers["SUBST"] = {"SUBST AN1 = Level"};
    profile.answers["SENSTYPE"] = {"SENSTYPE AN1 = DEPTH"};
    profile.answers["ANIP"] = {"ANIP AN1 = 4-20MA, HIGH = 10, LOW = 0",
                               "ANIP AN2 = 4-20MA, HIGH = abc, LOW = 5"};
    profile.answers["DIGCOUNT"] = {"DIGCOUNT DIG1 = 1"};
    ASSERT_TRUE(read(profile));
    EXPECT_FALSE(io->inSetupMode);
    EXPECT_EQ(config.GetAnalogCount(), 2);
    EXPECT_EQ(config.GetAnalogInputName(0), "Level");
    EXPECT_EQ(config.GetAnalogInputName(1), "");
    EXPECT_EQ(config.GetDigitalInputName(0), "");
    EXPECT_EQ(config.GetAnalogSensorType(1), "");
    EXPECT_EQ(config.GetDigitalSensorType(0), "");
    // A missing name does not take over the report's empty field.
    EXPECT_EQ(config.Report(), "NODE,AN1,,CHECK");
    double minimum = 1, maximum = 1;
    config.GetAnalogRange(1, minimum, maximum);  // "abc" counts as 0
    // With HIGH "abc" taken as 0 and LOW 5, the smaller value becomes the minimum: 0 to 5.
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 5);
}

// The command layer is cancelled right after the named exchange (the set-up's
// window was closed while it waited): nothing more is asked, setup mode is left.
class CancelledAfter : public ScriptedInterface {
public:
    CancelledAfter(SensorProfile profile, QString trigger)
        : ScriptedInterface(std::move(profile)), trigger(std::move(trigger)) {}
    // The base call runs first, so the triggering exchange is still asked and logged before
    // `Cancel`. Both the single-answer and the multi-answer paths are overridden, so a trigger on
    // either kind of query cancels.
    int SendCmdGetSingleResp(const QString& command, QString& response) override {
        const int result = ScriptedInterface::SendCmdGetSingleResp(command, response);
        if (command == trigger) Cancel();
        return result;
    }
    int SendCmdGetMultipleResp(const QString& command, QStringList& lines) override {
        const int result = ScriptedInterface::SendCmdGetMultipleResp(command, lines);
        if (command == trigger) Cancel();
        return result;
    }
    QString trigger;
};

TEST_F(ConfigRead, CancelStopsBeforeTheNextExchangeAndLeavesSetupMode) {
    const QStringList all{"REPORT",   "UNITS",   "SUBST",  "SENSTYPE",
                          "ANIP",     "DIGCOUNT", "MSGMODE", "HEATING"};
    // For example, with last = 1 the trigger is UNITS, and the log must be <mode 1>, <enter>,
    // REPORT, UNITS, <exit>, with nothing asked after the cancel.
    for (qsizetype last = 0; last < all.size(); ++last) {
        const QString trigger = all.at(last);
        const SensorProfile profile = SensorProfiles::substitutedInputs();
        // This profile asks all eight queries, so every entry of `all` can act as a trigger.
        CancelledAfter cancelling(profile, trigger);
        TFormConfig model;
        model.SetConnection(MODE_CONNECTED, identityOf(profile));
        model.SetInterface(&cancelling);
        // Cancelled after the last question, the read is whole.
        const bool whole = trigger == "HEATING";
        EXPECT_EQ(model.ReadDeviceSettings(), whole) << trigger.toStdString();
        EXPECT_EQ(cancelling.log,
                  QStringList({"<mode 1>", "<enter>"}) + all.mid(0, last + 1) +
                      QStringList{"<exit>"})
            << trigger.toStdString();
        EXPECT_FALSE(cancelling.inSetupMode) << trigger.toStdString();
    }
}

// A cancel set before the read stops it before even the mode change, so nothing at all is logged.
TEST_F(ConfigRead, CancelledBeforeTheAttemptAsksNothing) {
    connect(SensorProfiles::substitutedInputs());
    io->Cancel();
    EXPECT_FALSE(config.ReadDeviceSettings());
    EXPECT_TRUE(io->log.isEmpty()) << io->log.join(' ').toStdString();
}

// With no interface set, the read fails.
TEST_F(ConfigRead, WithoutACommandLayerTheAttemptFails) {
    config.SetConnection(MODE_CONNECTED, "x");
    EXPECT_FALSE(config.ReadDeviceSettings());
}

TEST_F(ConfigRead, ConnectionStartsFromTheStoredFormat) {
    int notices = 0;
    // Counts `connectionSet` signals, so the test can check that one `SetConnection` call emits
    // exactly one.
    QObject::connect(&config, &TFormConfig::connectionSet, [&] { ++notices; });
    // The expected values start from the presets and are then read from the registry that the fake
    // window provides.
    QString report = TFormConfig::PresetReport;
    QString units = TFormConfig::PresetUnits;
    mainWindow.registry->ReadString("report", report);
    mainWindow.registry->ReadString("reportUnitsDef", units);
    // A new connection returns `ERR_NONE`, records the state and unit name, and takes the stored
    // report and units.
    EXPECT_EQ(config.SetConnection(MODE_RECEIVING, "Unknown"), ERR_NONE);
    EXPECT_EQ(config.ConnectionState(), MODE_RECEIVING);
    EXPECT_EQ(config.UnitName(), "Unknown");
    EXPECT_EQ(config.Report(), report);
    EXPECT_EQ(config.Units(), units);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(fields().isEmpty());  // only a read or a file fills the field list
}

}  // namespace
