// A parameter-definition file: read into the configuration as the "Load
// Configuration File" button does, its report applied to a reporting-format
// table, and every command line the reader builds asked for.
#include <QString>
#include <QStringList>

#include "config/config.h"
#include "config/preluneConfig.h"
#include "config/reportingFormat.h"
#include "fuzzSupport.h"

namespace {

// Created once and reused by every run, so state left by one input can carry into the next.
TFormConfig* config = nullptr;

// Outputs are ignored; a is reused as the output of several list getters, since only the calls
// matter.
void askEverything(TfrmPreluneConfig& file) {
    QString text;
    QString high;
    QString low;
    int index = 0;
    QStringList a;
    QStringList b;
    QStringList c;
    QStringList d;
    PreluneIdentity(file);
    file.GetReportString(text);
    file.GetMsgMode(text);
    file.GetHeating(text);
    file.GetSensorTypeCommands(a);
    file.GetAnalogInputCommands(a, b, c, d);
    file.GetDigCountCommands(a);
    file.GetAnalogInputNames(a);
    file.GetDigitalInputNames(a);
    for (const QString& field : {QStringLiteral("AN1"), QStringLiteral("DIG10"),
                                 QStringLiteral("TEMP"), QStringLiteral("SPEED")}) {
        int position = 0;
        file.GetInputTypeAndUnits(field, text, position);
        file.GetUnitsIndex(TfrmPreluneConfig::UnitsKey(field), index);
        file.GetUnitsMeasure(TfrmPreluneConfig::UnitsKey(field), text);
        file.GetSubstCommand(field, text);
        if (file.GetAnalogInputCommand(field, text)) {
            // Runs only when the field has an analog input command; b.emplace_back() appends a
            // fresh string each time for the split's second output.
            TfrmPreluneConfig::SplitAnalogInputCommand(text, b.emplace_back(), high, low);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzSupport::initialise(argc, argv);
    config = new TFormConfig();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString& path = FuzzSupport::inputFile(data, size);
    // The table lives only for this run; config's pointer to it is cleared before it is destroyed,
    // so config never keeps a dangling pointer across runs.
    TfrmReportingFormat table(nullptr, config);
    config->SetReportingFormat(&table);
    // The report is applied only when the configuration accepted the file.
    if (config->SetConfigFromFile(path)) config->ApplyReportFormat();
    config->SetReportingFormat(nullptr);

    TfrmPreluneConfig file;
    // The same file is read a second time, independently, by the parameter-file reader.
    if (file.LoadConfigFile(path)) askEverything(file);
    FuzzSupport::forgetMessages();
    return 0;
}
