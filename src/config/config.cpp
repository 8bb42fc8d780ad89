/*
 * Holds one connection's configuration model: the report and units strings, the analog and digital
 * input lines, names, ranges and sensor types, the message mode and heating. SetConnection seeds
 * report and units from presets and the registry. ReadDeviceSettings then replaces them by
 * exchanges with the sensor in setup mode through the command layer (REPORT, UNITS, SUBST,
 * SENSTYPE, ANIP, DIGCOUNT, MSGMODE, HEATING), or SetConfigFromFile takes them from a parameter
 * file. ApplyReportFormat hands the result to the reporting format, and the read steps move the
 * main window's progress bar. The units file is loaded at construction, and the program ends
 * without it.
 */
#include "config/config.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <exception>

#include "config/corvelDeviceUnits.h"
#include "config/preluneConfig.h"
#include "config/reportingFormat.h"
#include "link/interface.h"
#include "link/resultCodes.h"
#include "platform/decimalNumber.h"
#include "platform/messageService.h"
#include "platform/programExit.h"
#include "services/debugWin.h"
#include "services/mainServices.h"
#include "services/reghandler.h"
#include "services/textPieces.h"

namespace {

// ReadFormatSetting treats this answer as no answer, and ReadAnalogInputs stores it as the option
// of an ANIP line it cannot decode.
const QString kUndefined = QStringLiteral("UNDEFINED");

// Trims leading and trailing blanks and control characters.
QString trimControl(const QString& text) {
    // Code points 0 to 32 are cut from both ends; " CONT\r\n" gives "CONT", and an all-blank text
    // gives an empty one.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32) ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32) --end;
    return text.mid(begin, end - begin);
}

// Moves the main window's connection progress bar on by one.
void step() {
    if (FormMain) FormMain->StepProgress();
}

// Reads a limit of an analog input; false (value 0) when it is not a finite number.
bool readLimit(const QString& text, double& value) {
    const std::optional<double> parsed = parseDecimal(text);
    value = parsed.value_or(0.0);
    return parsed.has_value();
}

}  // namespace

TFormConfig::TFormConfig(QObject* owner, const QString& unitsFile) : QObject(owner) {
    setObjectName(QStringLiteral("FormConfigModel"));
    debugLine(QStringLiteral("Config form starting up."));
    // With a trailing '/', so file names can be appended directly.
    exeFolder_ = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // Without a units path, the units file is looked for next to the executable.
    LoadUnitsFile(unitsFile.isEmpty() ? exeFolder_ + QLatin1String(UnitsFileName) : unitsFile);
}

TFormConfig::~TFormConfig() = default;

void TFormConfig::LoadUnitsFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        debugLine(QStringLiteral("Could not find Units xml file."));
        messages().showMessage(
            QStringLiteral("Fatal Error"),
            QStringLiteral("Could not find UNITS file. Terminating application."),
            MessageIcon::Critical);
        programExit().endProgram(1);
        return;  // only reached when the program end is recorded (tests)
    }
    // The units are loaded once here; FileUnitText looks measurements up in them.
    deviceUnits_ = TDeviceUnits::FromDocument(Loadsensorunits(path));
    debugLine(QStringLiteral("All xml files loaded ok."));
}

TRegistryHandler* TFormConfig::registry() const {
    // A handler set on this object wins; otherwise the main window's is used. With neither, the
    // result is null and registry reads and writes are skipped.
    if (registry_) return registry_;
    return FormMain ? FormMain->GetRegistryHandler() : nullptr;
}

int TFormConfig::SetConnection(ConnectionMode state, const QString& identity) {
    connectionState_ = state;
    unitName_ = identity;
    // Presets first, so a registry read that leaves its value alone keeps the preset.
    report_ = QLatin1String(PresetReport);
    units_ = QLatin1String(PresetUnits);
    if (TRegistryHandler* values = registry()) {
        values->ReadString(QStringLiteral("report"), report_);
        values->ReadString(QStringLiteral("reportUnitsDef"), units_);
    }
    emit connectionSet();
    return ERR_NONE;
}

// Writes report and units back under the same keys SetConnection reads; nothing happens without a
// handler.
void TFormConfig::StoreReportFormat() {
    TRegistryHandler* values = registry();
    if (!values) return;
    values->WriteString(QStringLiteral("report"), report_);
    values->WriteString(QStringLiteral("reportUnitsDef"), units_);
}

int TFormConfig::ApplyReportFormat() {
    // Without a reporting format an error code is returned, not thrown.
    if (!reportingFormat_) {
        debugLine(QStringLiteral("No reporting format to apply the report to."));
        return ERR_BAD_REP_FORMAT_HANDLE;
    }
    return reportingFormat_->Parse(report_, units_);
}

bool TFormConfig::SetConfigFromFile(const QString& path) {
    debugLine(QStringLiteral("Begin SetConfigFromFile"));
    // A new parameter-file reader for each call; the previous one is freed, and this one stays
    // after the call.
    preluneConfig_ = std::make_unique<TfrmPreluneConfig>();
    // Only an unreadable file is shown to the user; a file that loads but does not fill goes only
    // to the debug log.
    if (!preluneConfig_->LoadConfigFile(path)) {
        messages().showMessage(QStringLiteral("Error"),
                               QStringLiteral("Unable to open selected file"),
                               MessageIcon::Critical);
        return false;
    }
    // Exceptions from reading the file's contents become false, and the caller then ends the
    // program with its own box.
    try {
        return FillFromFile(*preluneConfig_);
    } catch (const std::exception& e) {
        debugLine(QStringLiteral("Prelune Config File Error: ") + QString::fromLocal8Bit(e.what()));
        return false;
    }
}

bool TFormConfig::FillFromFile(TfrmPreluneConfig& file) {
    QString reportString;
    // REPORT is the only item whose absence fails the fill; the other items the file lacks are
    // left as they are.
    if (!file.GetReportString(reportString)) {
        debugLine(QStringLiteral("Prelune Config File Error: Failed to get REPORT"));
        return false;
    }
    report_ = TfrmPreluneConfig::ExpandReport(reportString);
    debugLine(QStringLiteral("REPORT= ") + report_);

    QStringList fields;
    // One unit per report field keeps UNITS and REPORT at the same column count; three report
    // fields give three units joined with commas, a field without a known unit giving "-".
    SplitString(fields, report_, QLatin1Char(','));
    QStringList unitTexts;
    for (const QString& field : fields) unitTexts.append(FileUnitText(file, field));
    units_ = unitTexts.join(QLatin1Char(','));
    debugLine(QStringLiteral("UNITS: ") + units_);

    file.GetSensorTypeCommands(sensorTypeLines_);
    file.GetAnalogInputCommands(anipLines_, anipOptions_, anipHigh_, anipLow_);
    // The analog count follows the number of analog lines the file gives, and the digital count
    // the number of DIGCOUNT lines; SplitSensorTypes needs both.
    analogCount_ = static_cast<std::int32_t>(anipLines_.size());
    digCountLines_.clear();
    file.GetDigCountCommands(digCountLines_);
    digitalCount_ = static_cast<std::int32_t>(digCountLines_.size());
    SplitSensorTypes();

    // The field list ends with an extra CHECK field after the report's own fields.
    reportFields_ = fields;
    reportFields_.append(QStringLiteral("CHECK"));

    analogInputNames_.clear();
    file.GetAnalogInputNames(analogInputNames_);
    digitalInputNames_.clear();
    file.GetDigitalInputNames(digitalInputNames_);

    QString mode;
    // Message mode and heating keep their previous values when the file has none. Heating is read
    // only when the file states a heating capability, and is on only when that read succeeds and
    // contains ON.
    if (file.GetMsgMode(mode)) msgMode_ = mode;
    if (!file.GetHeatingCapability().isEmpty()) {
        QString heating;
        heatingOn_ = file.GetHeating(heating) && heating.contains(QStringLiteral("ON"));
        step();
    }
    return true;
}

// The unit of one report field as the file defines it; "-" when it defines none
// that the units file knows.
QString TFormConfig::FileUnitText(TfrmPreluneConfig& file, const QString& field) const {
    const QString none = QStringLiteral("-");
    QString measurement;
    int position = -1;
    // The file is asked under the field's units key, not the field name itself.
    if (!file.GetInputTypeAndUnits(TfrmPreluneConfig::UnitsKey(field), measurement, position)) {
        return none;
    }
    int found = 0;
    if (!FindMeasurement(found, measurement)) return none;
    const TDeviceUnits::Measurement& units = deviceUnits_.Measurements().at(found);
    // A field whose key gives position 2 returns the symbol of the measurement's third unit;
    // position 5 on a measurement with three units logs and gives "-".
    if (position < 0 || position >= static_cast<int>(units.units.size())) {
        debugLine(QStringLiteral("Parameter file: %1 has no unit %2 of %3; \"-\" used.")
                      .arg(field)
                      .arg(position)
                      .arg(measurement));
        return none;
    }
    QString symbol = units.units.at(position).symbol;
    // A symbol MM becomes MM/H for the PRECIPI field; every other field keeps the bare symbol.
    if (field == QStringLiteral("PRECIPI")) symbol += QStringLiteral("/H");
    return symbol;
}

// One attempt of the caller's read loop: command mode, enter setup mode, REPORT and UNITS, then
// the rest. It returns false at the first failure or cancel, and leaves setup mode on every path
// after a successful entry, normally or through LeaveAfterFailure.
bool TFormConfig::ReadDeviceSettings() {
    if (!sensorInterface_) {
        debugLine(QStringLiteral("No command layer: the configuration cannot be read."));
        return false;
    }
    TfrmInterface& io = *sensorInterface_;
    // A cancelled set-up sends nothing, not even the exit from setup mode.
    if (io.IsCancelled()) return false;
    debugLine(QStringLiteral("Generating config messages."));
    // An earlier failed attempt leaves the receive service in data mode, where
    // every exchange is refused.
    io.SetRxServiceMode(RX_MODE_COMMAND);
    debugLine(QStringLiteral("Entering setup mode2..."));
    // A failed entry still tries to leave setup mode and puts the receive service back into data
    // mode.
    if (io.EnterSetupMode() != ERR_NONE) {
        debugLine(QStringLiteral("Unable to enter setup mode!"));
        LeaveAfterFailure();
        return false;
    }
    debugLine(QStringLiteral("Entered setup mode!"));

    try {
        // A false ReadFormat means no answer; setup mode is left and the service stays in command
        // mode, unlike after an exception.
        if (!ReadFormat()) {
            io.ExitSetupMode();
            return false;
        }
    } catch (...) {
        debugLine(QStringLiteral("UNABLE_TO_READ_FORMAT_FROM_DEVICE"));
        LeaveAfterFailure();
        return false;
    }
    try {
        if (!ReadConfiguration()) {
            io.ExitSetupMode();
            return false;
        }
    } catch (const std::exception& e) {
        debugLine(QStringLiteral("Reading the configuration failed: ") +
                  QString::fromLocal8Bit(e.what()));
        LeaveAfterFailure();
        return false;
    } catch (...) {
        debugLine(QStringLiteral("Reading the configuration failed."));
        LeaveAfterFailure();
        return false;
    }
    io.ExitSetupMode();
    return true;
}

// Both steps are in one try, so an exception from leaving setup mode skips the switch to data mode
// and is only logged.
void TFormConfig::LeaveAfterFailure() {
    try {
        sensorInterface_->ExitSetupMode();
        sensorInterface_->SetRxServiceMode(RX_MODE_DATA);
    } catch (...) {
        debugLine(QStringLiteral("Leaving setup mode failed."));
    }
}

// Asks for REPORT or UNITS: the answer without its key, whether it had one; false
// when the sensor did not answer.
bool TFormConfig::ReadFormatSetting(const QString& command, QString& answer, bool& keyed) {
    if (Cancelled()) return false;
    // StripResponseKey removes everything up to and including the first '=' and all spaces, so
    // "REPORT= TEMP, HUM" gives "TEMP,HUM" with keyed true.
    sensorInterface_->SendCmdGetSingleResp(command, answer);
    keyed = StripResponseKey(answer);
    debugLine(answer);
    step();
    // Compared after the key is stripped, so a bare UNDEFINED and a keyed one both count as no
    // answer.
    return answer != kUndefined;
}

// REPORT and UNITS; false when the sensor gave no answer to either.
bool TFormConfig::ReadFormat() {
    QString reportAnswer;
    QString unitsAnswer;
    bool reportKeyed = false;
    bool unitsKeyed = false;
    // Both must answer; UNITS is not asked when REPORT gave no answer.
    if (!ReadFormatSetting(QStringLiteral("REPORT"), reportAnswer, reportKeyed)) return false;
    if (!ReadFormatSetting(QStringLiteral("UNITS"), unitsAnswer, unitsKeyed)) return false;

    // An answer without a key is not a setting (e.g. "ILLEGAL COMMAND LINE").
    if (!reportKeyed || !unitsKeyed) {
        debugLine(QStringLiteral("REPORT or UNITS answer not recognised; stored format kept."));
    } else if (reportAnswer.count(QLatin1Char(',')) == unitsAnswer.count(QLatin1Char(','))) {
        report_ = reportAnswer;
        units_ = unitsAnswer;
    } else {
        debugLine(QStringLiteral("REPORT and UNITS column counts differ; stored format kept."));
    }
    // True even when the stored format was kept, since the sensor did answer.
    return true;
}

bool TFormConfig::Cancelled() const {
    if (!sensorInterface_->IsCancelled()) return false;
    debugLine(QStringLiteral("Reading the configuration was cancelled."));
    return true;
}

// Everything after REPORT and UNITS, up to leaving setup mode; false when the
// set-up was cancelled (it stops before the next exchange).
bool TFormConfig::ReadConfiguration() {
    // A cancel check comes before each exchange; a cancel between steps returns false with the
    // values read so far left in place.
    if (Cancelled()) return false;
    ReadSubst();
    // Input lines and names are read only when SUBST gave usable lines; otherwise report_ stays as
    // REPORT gave it.
    if (substCount_ > 0) {
        if (Cancelled()) return false;
        ReadSensorTypes();
        step();
        if (Cancelled()) return false;
        ReadAnalogInputs();
        step();
        if (Cancelled()) return false;
        ReadDigCount();
        step();
        // MapInputNames needs the analog and digital counts from ANIP and DIGCOUNT, so it runs
        // after both.
        MapInputNames();
        step();
        // The report now carries AN and DIG labels in place of the sensor's input names.
        report_ = mappedReport_;
        // Sensor types are split once the counts are known: analog types first, then digital, in
        // SENSTYPE order.
        SplitSensorTypes();
        step();
    }
    // Rebuilt from the final report whether or not the input names were mapped.
    reportFields_.clear();
    SplitString(reportFields_, report_, QLatin1Char(','));
    if (Cancelled()) return false;
    ReadMsgMode();
    step();
    // unitName_ is the connection identity from SetConnection; HEATING is asked only when it
    // contains HEATING=.
    if (unitName_.contains(QStringLiteral("HEATING="))) {
        if (Cancelled()) return false;
        ReadHeating();
        step();
    }
    return true;
}

// A reply of ILLEGAL COMMAND LINE is dropped; a sensor that rejects SUBST with that single line
// leaves no lines and a count of 0.
void TFormConfig::ReadSubst() {
    QStringList lines;
    sensorInterface_->SendCmdGetMultipleResp(QStringLiteral("SUBST"), lines);
    substLines_.clear();
    for (const QString& line : lines) {
        debugLine(line);
        if (line != QStringLiteral("ILLEGAL COMMAND LINE")) substLines_.append(line);
    }
    substCount_ = substLines_.isEmpty() ? 0 : static_cast<std::int32_t>(lines.size());
}

void TFormConfig::ReadSensorTypes() {
    QStringList lines;
    sensorInterface_->SendCmdGetMultipleResp(QStringLiteral("SENSTYPE"), lines);
    sensorTypeLines_.clear();
    for (const QString& line : lines) {
        debugLine(line);
        // Kept whole with their keys; SplitSensorTypes strips the keys later.
        sensorTypeLines_.append(line);
    }
}

void TFormConfig::ReadAnalogInputs() {
    QStringList lines;
    sensorInterface_->SendCmdGetMultipleResp(QStringLiteral("ANIP"), lines);
    anipLines_.clear();
    anipOptions_.clear();
    anipHigh_.clear();
    anipLow_.clear();
    // line is a copy because StripResponseKey changes it.
    for (QString line : lines) {
        debugLine(line);
        // Lines without '=' are skipped and not counted as analog inputs.
        if (!StripResponseKey(line)) continue;
        anipLines_.append(line);
        QStringList parts;
        SplitString(parts, line, QLatin1Char(','));
        // After the first key is stripped, "K=a,H=10,L=0" splits into "a", "H=10" and "L=0",
        // giving option a, high 10 and low 0.
        if (parts.size() == 3) {
            QString high = parts.at(1);
            QString low = parts.at(2);
            StripResponseKey(high);
            StripResponseKey(low);
            anipOptions_.append(parts.at(0));
            anipHigh_.append(high);
            anipLow_.append(low);
        } else {
            // An undecodable line keeps its place with UNDEFINED and a 0 to 0 range, so the four
            // lists stay aligned by input index.
            debugLine(QStringLiteral("Failed to decode ANIP response"));
            anipOptions_.append(kUndefined);
            anipHigh_.append(QStringLiteral("0"));
            anipLow_.append(QStringLiteral("0"));
        }
    }
    analogCount_ = static_cast<std::int32_t>(anipLines_.size());
}

void TFormConfig::ReadDigCount() {
    QStringList lines;
    sensorInterface_->SendCmdGetMultipleResp(QStringLiteral("DIGCOUNT"), lines);
    digCountLines_.clear();
    for (const QString& line : lines) {
        debugLine(line);
        // Only lines containing DIGCOUNT count as digital inputs; other reply lines are ignored.
        if (line.contains(QStringLiteral("DIGCOUNT"))) digCountLines_.append(line);
    }
    digitalCount_ = static_cast<std::int32_t>(digCountLines_.size());
}

void TFormConfig::MapInputNames() {
    QStringList names;
    QStringList labels;
    qsizetype k = 0;
    // The SUBST lines name the analog inputs first, then the digital ones.
    const auto nextName = [&](const QString& label) {
        QString name;
        if (k < substLines_.size()) {
            name = substLines_.at(k);
            StripResponseKey(name);
        } else {
            debugLine(QStringLiteral("SUBST gave no name for ") + label);
        }
        ++k;
        // A missing or empty name must not capture the report's empty fields.
        if (!name.isEmpty()) {
            names.append(name);
            labels.append(label);
        }
        // The name, empty when missing, still takes its input's place in the name list.
        return name;
    };
    analogInputNames_.clear();
    for (int i = 1; i <= analogCount_; ++i) {
        analogInputNames_.append(nextName(QStringLiteral("AN%1").arg(i)));
    }
    digitalInputNames_.clear();
    for (int j = 1; j <= digitalCount_; ++j) {
        digitalInputNames_.append(nextName(QStringLiteral("DIG%1").arg(j)));
    }
    // Report fields equal to a name, ignoring case, become its label; names [WIND] and labels
    // [AN1] turn "TEMP,wind" into "TEMP,AN1".
    mappedReport_ = ReplaceFields(report_, names, QLatin1Char(','), labels);
}

void TFormConfig::SplitSensorTypes() {
    // Same order as MapInputNames: analog types come from the first SENSTYPE lines, then digital
    // ones; a short list gives empty types and a log line for each missing one.
    qsizetype k = 0;
    const auto nextType = [&]() {
        QString type;
        if (k < sensorTypeLines_.size()) {
            type = sensorTypeLines_.at(k);
            StripResponseKey(type);
        } else {
            debugLine(QStringLiteral("SENSTYPE gave no type for input %1").arg(k + 1));
        }
        ++k;
        return type;
    };
    analogSensorTypes_.clear();
    digitalSensorTypes_.clear();
    for (int i = 0; i < analogCount_; ++i) analogSensorTypes_.append(nextType());
    for (int j = 0; j < digitalCount_; ++j) digitalSensorTypes_.append(nextType());
}

void TFormConfig::ReadMsgMode() {
    QString answer;
    sensorInterface_->SendCmdGetSingleResp(QStringLiteral("MSGMODE"), answer);
    // The key and spaces are removed and control characters trimmed, so "MSGMODE=CONT\r" gives
    // "CONT".
    StripResponseKey(answer);
    msgMode_ = trimControl(answer);
}

void TFormConfig::ReadHeating() {
    QString answer;
    sensorInterface_->SendCmdGetSingleResp(QStringLiteral("HEATING"), answer);
    StripResponseKey(answer);
    debugLine(answer);
    // Any answer containing ON turns heating on, including one without a key, which is left whole.
    heatingOn_ = answer.contains(QStringLiteral("ON"));
}

void TFormConfig::GetReportFields(QStringList& fields) const { fields = reportFields_; }

// A bad index gives a 0 to 0 range, and a limit that is not a number reads as 0. The result is
// ordered whatever the order of high and low: high 5 and low 20 give 5 to 20.
void TFormConfig::GetAnalogRange(int index, double& minimum, double& maximum) const {
    double a = 0.0;
    double b = 0.0;
    if (index < 0 || index >= anipHigh_.size() || index >= anipLow_.size()) {
        minimum = maximum = 0.0;
        return;
    }
    const bool highRead = readLimit(entry(anipHigh_, index), a);
    const bool lowRead = readLimit(entry(anipLow_, index), b);
    if (!highRead || !lowRead) {
        debugLine(QStringLiteral("Analog input %1: a range limit is not a number; 0 used.")
                      .arg(index + 1));
    }
    minimum = a < b ? a : b;
    maximum = a < b ? b : a;
}

bool TFormConfig::StripResponseKey(QString& text) {
    debugLine(text);
    // Without '=' the text is left as it was and false is returned.
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0) {
        debugLine(QStringLiteral("Unrecognised response structure."));
        return false;
    }
    debugLine(QStringLiteral("Found = at %1").arg(equals + 1));
    // Everything up to and including the first '=' goes, and later ones stay, so "A=B=C" gives
    // "B=C"; spaces are then removed anywhere, not only at the ends.
    text.remove(0, equals + 1);
    text.remove(QLatin1Char(' '));
    debugLine(text);
    return true;
}

void TFormConfig::SplitString(QStringList& list, const QString& text, QChar separator) {
    AppendPieces(list, text, separator);
}

QString TFormConfig::ReplaceFields(const QString& text, const QStringList& names, QChar separator,
                                   const QStringList& labels) {
    QStringList pieces;
    SplitString(pieces, text, separator);
    for (QString& piece : pieces) {
        // The first matching name wins; names past the end of labels are ignored.
        for (qsizetype i = 0; i < names.size() && i < labels.size(); ++i) {
            if (names.at(i).compare(piece, Qt::CaseInsensitive) == 0) {
                piece = labels.at(i);
                break;
            }
        }
    }
    // The joined result is trimmed of blanks and control characters at both ends.
    return trimControl(pieces.join(separator));
}
