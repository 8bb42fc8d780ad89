// Received bytes through line assembly, the checksum test and the parse into the
// value store, then every value read back, under two report formats.
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "config/config.h"
#include "config/reportingFormat.h"
#include "data/sensorValueStore.h"
#include "fuzzSupport.h"
#include "link/interface.h"
#include "link/lineAssembler.h"
#include "presetSensor.h"

namespace {

// Answers the configuration read with one report and its units.
class ReportAnswers : public PresetAnswers {
public:
    ReportAnswers(const char* report, const char* units) : report_(report), units_(units) {}
    int SendCmdGetSingleResp(const QString& command, QString& response) override {
        if (command == QLatin1String("REPORT")) {
            response = QStringLiteral("REPORT = ") + QLatin1String(report_);
        } else if (command == QLatin1String("UNITS")) {
            response = QStringLiteral("UNITS = ") + QLatin1String(units_);
        } else {
            response = QStringLiteral("ILLEGAL COMMAND LINE");
        }
        return ERR_NONE;
    }

private:
    const char* report_;
    const char* units_;
};

// A report format read from a simulated sensor and applied to its table.
struct Format {
    ReportAnswers answers;
    TFormConfig config;
    TfrmReportingFormat table{nullptr, &config};

    Format(const char* report, const char* units) : answers(report, units) {
        config.SetConnection(MODE_CONNECTED, QStringLiteral("1046 \"ORVANTA II\" 2.10 [A] PV=3"));
        config.SetInterface(&answers);
        config.SetReportingFormat(&table);
        if (!config.ReadDeviceSettings() || config.ApplyReportFormat() != ERR_NONE ||
            table.GetColumnCount() < 5) {
            fprintf(stderr, "fuzz: the report %s was not accepted\n", report);
            std::abort();
        }
    }
};

Format* formats[2];

void readEverything(const SensorValueStore& store) {
    double number = 0.0;
    bool yes = false;
    QString text;
    FieldUnit unit;
    for (std::size_t f = 0; f < reportFieldCount; ++f) {
        const auto field = static_cast<ReportField>(f);
        store.number(field, number);
        store.number(field, number, unit);
        store.yesNo(field, yes);
        store.text(field, text);
    }
    for (int n = -1; n <= SensorValueStore::InputCount; ++n) {
        store.analog(n, number, unit);
        store.digital(n, number, unit);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzSupport::initialise(argc, argv);
    formats[0] = new Format(TFormConfig::PresetReport, TFormConfig::PresetUnits);
    formats[1] = new Format(
        "NODE,PRECIPS,GPSLOCATION,TIME,ZORIENT,USERINF,SOLARRAD,AN1,AN2,DIG1,DIG2,STATUS,CHECK",
        "-, -, -, -, -, -, -, V, MA, -, -, -, -");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Format& format = *formats[data[0] & 1];
    LineAssembler assembler;
    SensorValueStore store;
    QByteArray bytes;
    // The receive thread adds bytes as they come; the GUI thread takes whole lines.
    for (std::size_t i = 1; i < size; ++i) {
        if (!assembler.addByte(data[i])) continue;
        while (assembler.popLine(bytes)) {
            const QString line = QString::fromLatin1(bytes);
            // Parsed whatever the checksum says: the parser must stand any text.
            TfrmInterface::ValidateChecksum(line);
            store.parse(line, &format.table);
            readEverything(store);
        }
    }
    assembler.setAsideDataLines();
    assembler.dropPartialLine();
    return 0;
}
