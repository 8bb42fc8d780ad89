// A settings file: loaded, every setting read (warnings go to the recording
// message service), a few written, saved and loaded again.
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "fuzzSupport.h"
#include "services/guiSettings.h"

namespace {

// Every getter is called with shared outputs whose results are ignored. The empty measurement name
// is included, so lookups by "" are exercised too.
void readEverything(TfrmGuiSettings& settings) {
    int whole = 0;
    bool on = false;
    double min = 0.0;
    double max = 0.0;
    QString text;
    settings.GetVersion(text);
    settings.GetFirsttryport(whole);
    settings.GetFirsttrybaud(whole);
    settings.GetResponseTimeout(whole);
    settings.GetInterCharDelay(whole);
    settings.GetPowerOnTime(whole);
    settings.GetManualComport(whole);
    settings.GetManualBaudRate(whole);
    settings.GetConnectToFirstSensor(on);
    settings.GetReceiveOnly(on);
    settings.GetUseDongle(on);
    settings.GetLanguage(whole);
    settings.GetRefreshMillseconds(whole);
    settings.GetTwoMinAvgSize(whole);
    settings.GetTenMinAvgSize(whole);
    settings.GetDisplayMarkers(on);
    settings.GetAveragingType(whole);
    settings.GetLogFileLocation(text);
    settings.GetUserHeader(text);
    settings.GetNumLogsPerFile(whole);
    settings.GetLoggingEnabled(on);
    settings.GetAddTimeStamp(on);
    settings.GetRotateFiles(on);
    const QStringList measurements = {QStringLiteral("SPEED"), QStringLiteral("TEMP"),
                                      QStringLiteral("PRESS"), QStringLiteral("")};
    for (const QString& m : measurements) {
        settings.GetInternalUnits(m, text);
        settings.GetInternalGaugeLimits(m, min, max);
        settings.GetShowGust(m, on);
        settings.GetShowMaritime(m, on);
        // Two analog input names are tried for each measurement, along with one digital input.
        for (const QString& input : {QStringLiteral("AN1"), QStringLiteral("AN10")}) {
            settings.GetAnalogUnits(input, m, text);
            settings.GetAnalogGaugeLimits(input, m, min, max);
        }
        settings.GetDigitalUnits(QStringLiteral("DIG1"), m, text);
        settings.GetDigitalGaugeLimits(QStringLiteral("DIG1"), m, min, max);
    }
}

// Writes a user header with XML special characters and a control character, and analog gauge
// limits with the minimum above the maximum and extreme magnitudes, so the save and reload below
// must carry them.
void writeSome(TfrmGuiSettings& settings) {
    settings.SetFirsttryport(3);
    settings.SetLanguage(1);
    settings.SetUserHeader(QStringLiteral("a <b> & \"c\"\x01"));
    settings.SetInternalUnits(QStringLiteral("TEMP"), QStringLiteral("F"));
    settings.SetInternalGaugeLimits(QStringLiteral("TEMP"), -40.5, 60.25);
    settings.SetAnalogGaugeLimits(QStringLiteral("AN1"), QStringLiteral("TEMP"), 1e300, -1e-300);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzSupport::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TfrmGuiSettings settings;
    // A file that Load rejects with runtime_error ends the run; any other exception escapes to the
    // fuzzer.
    try {
        settings.Load(FuzzSupport::inputFile(data, size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    readEverything(settings);
    writeSome(settings);
    // Read again after the writes, so the getters see written values mixed with loaded ones.
    readEverything(settings);
    // Save and reload are checked only when a document is held. std::abort turns a failed save or
    // an unloadable saved file into a crash the fuzzer reports.
    if (settings.HasDocument()) {
        // What was saved loads again.
        if (!settings.Save(FuzzSupport::outputFile())) {
            fprintf(stderr, "fuzz: save failed: %s\n", qPrintable(settings.LastSaveError()));
            std::abort();
        }
        TfrmGuiSettings again;
        try {
            again.Load(FuzzSupport::outputFile());
        } catch (const std::runtime_error& e) {
            fprintf(stderr, "fuzz: the saved file does not load: %s\n", e.what());
            std::abort();
        }
        readEverything(again);
    }
    // Clears the recorded boxes so memory does not grow across runs.
    FuzzSupport::forgetMessages();
    return 0;
}
