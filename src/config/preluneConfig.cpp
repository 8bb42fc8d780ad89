/*
 * Reads a device parameter file and turns its parameters into command lines and values for the
 * rest of the program. LoadConfigFile keeps the loaded products and their first device. The
 * parameter queries walk that device's categories, find a parameter by its exact command text and
 * read one value from it through readValue or ChosenOption. A value that is missing or cannot be
 * read counts as not given, so callers skip it or use a default instead of failing. Per-input
 * queries repeat over inputs 1 to 10 of the AN and DIG kinds.
 */
#include "config/preluneConfig.h"

#include <exception>

#include "config/config.h"
#include "services/debugWin.h"

namespace {

// Inputs are numbered 1 to InputCount, so the labels run AN1..AN10 and DIG1..DIG10.
constexpr int InputCount = 10;

QString inputLabel(const char* kind, int number) {
    return QLatin1String(kind) + QString::number(number);
}

// True only for those twenty labels; e.g. AN3 and DIG10 match, while AN0, AN11 and TEMP do not.
bool isInputLabel(const QString& field) {
    for (int n = 1; n <= InputCount; ++n) {
        if (field == inputLabel("AN", n) || field == inputLabel("DIG", n)) return true;
    }
    return false;
}

void notGiven(const QString& command, const QString& what) {
    debugLine(
        QStringLiteral("Parameter file: %1 has %2; it counts as not given.").arg(command, what));
}

// One value of a parameter: false when there is no parameter, or (with a debug
// line) when the value cannot be read.
template <typename Element, typename Value, typename Read>
bool readValue(Element param, const QString& command, Read read, const char* what, Value& out) {
    if (param.IsNull()) return false;
    const auto value = read(param);
    if (!value) {
        notGiven(command, QLatin1String(what));
        return false;
    }
    // out is written only on success, so a caller can preset a default and keep it when this
    // returns false.
    out = *value;
    return true;
}

bool readSelected(TXMLparamType param, const QString& command, int& selected) {
    return readValue(
        param, command, [](TXMLparamType& p) { return p.Get_selected(); },
        "no whole-number selected value", selected);
}

}  // namespace

bool TfrmPreluneConfig::LoadConfigFile(const QString& path) {
    try {
        // Loading and the device check run on locals, and products and device are replaced only
        // after both succeed, so a failed load leaves the earlier file in use.
        TXMLproductsType loaded = Loadproducts(path);
        TXMLdeviceType first = loaded.Get_Item(0);
        if (first.IsNull()) {
            debugLine(QStringLiteral("Parameter file %1 holds no device.").arg(path));
            return false;
        }
        products = loaded;
        device = first;
        return true;
    } catch (const std::exception& e) {
        // Any std::exception thrown while loading ends as a debug line and false instead of
        // reaching the caller.
        debugLine(QString::fromLocal8Bit(e.what()));
        return false;
    }
}

QString TfrmPreluneConfig::GetDeviceName() {
    // These are the fallbacks when no device is loaded or the value is missing: NAME here, 0 for
    // the protocol version and an empty heating value, which makes PreluneIdentity leave HEATING
    // out.
    if (device.IsNull()) return QStringLiteral("NAME");
    return device.Get_name().value_or(QStringLiteral("NAME"));
}

QString TfrmPreluneConfig::GetProtocolVersion() {
    if (device.IsNull()) return QStringLiteral("0");
    const auto version = device.Get_protocolversion();
    return version ? QString::number(*version) : QStringLiteral("0");
}

QString TfrmPreluneConfig::GetHeatingCapability() {
    if (device.IsNull()) return QString();
    const auto capability = device.Get_heatingcapability();
    return capability ? QString::number(*capability) : QString();
}

TXMLparamType TfrmPreluneConfig::FindParam(const QString& command) {
    // Categories are scanned in file order, and the first parameter whose cmd equals the command
    // exactly wins; with no match a default-constructed parameter is returned.
    for (int c = 0; c < device.Count(); ++c) {
        TXMLcategoryType category = device.Get_Item(c);
        for (int p = 0; p < category.Count(); ++p) {
            TXMLparamType param = category.Get_Item(p);
            if (param.Get_cmd() == command) return param;
        }
    }
    return TXMLparamType();
}

bool TfrmPreluneConfig::GetReportString(QString& report) {
    for (int c = 0; c < device.Count(); ++c) {
        TXMLcategoryType category = device.Get_Item(c);
        for (int p = 0; p < category.Count(); ++p) {
            TXMLparamType param = category.Get_Item(p);
            // Only the first reportstr parameter counts: if it has no text, the search ends with
            // false instead of trying a later one.
            if (param.Get_type() != QStringLiteral("reportstr")) continue;
            const auto value = param.Get_reportvalue();
            if (!value) {
                notGiven(QStringLiteral("the report parameter"), QStringLiteral("no text"));
                return false;
            }
            report = *value;
            return true;
        }
    }
    return false;
}

bool TfrmPreluneConfig::ChosenOption(const QString& command, QString& text) {
    TXMLparamType param = FindParam(command);
    int selected = -1;
    // A selected value of -1 means nothing is chosen, and the method returns false without a debug
    // line.
    if (!readSelected(param, command, selected) || selected == -1) return false;
    const TXMLoptionTypeList options = param.Get_option();
    // e.g. selected 3 with three options (positions 0..2) is logged as not given.
    if (selected < 0 || selected >= options.Count()) {
        notGiven(command,
                 QStringLiteral("selected %1 but %2 options").arg(selected).arg(options.Count()));
        return false;
    }
    TXMLoptionType option = options.Get_Item(selected);
    return readValue(
        option, command, [](TXMLoptionType& o) { return o.Get_Text(); }, "an option without text",
        text);
}

bool TfrmPreluneConfig::GetSensorTypeOption(const QString& input, QString& option) {
    return ChosenOption(QStringLiteral("SENSTYPE ") + input, option);
}

bool TfrmPreluneConfig::GetUnitsIndex(const QString& key, int& index) {
    const QString command = QStringLiteral("UNITS ") + key;
    return readSelected(FindParam(command), command, index);
}

bool TfrmPreluneConfig::GetUnitsMeasure(const QString& key, QString& measure) {
    const QString command = QStringLiteral("UNITS ") + key;
    return readValue(
        FindParam(command), command, [](TXMLparamType& p) { return p.Get_measure(); },
        "a measure without text", measure);
}

bool TfrmPreluneConfig::GetInputTypeAndUnits(const QString& field, QString& measurement,
                                             int& position) {
    // For AN and DIG inputs the answer is always true, even when neither SENSTYPE nor UNITS gives
    // a value; the caller then sees an empty measurement and position -1. Other fields need a
    // UNITS measure text, e.g. field TEMP reads UNITS TEMP.
    if (isInputLabel(field)) {
        // Nothing is carried over from an earlier field.
        measurement.clear();
        position = -1;
        GetSensorTypeOption(field, measurement);
        GetUnitsIndex(field, position);
        return true;
    }
    // The outputs are not reset on this path, so a missing UNITS index leaves position as the
    // caller passed it.
    if (!GetUnitsMeasure(field, measurement)) return false;
    GetUnitsIndex(field, position);
    return true;
}

bool TfrmPreluneConfig::GetSensorTypeCommand(const QString& input, QString& line) {
    QString option;
    if (!GetSensorTypeOption(input, option)) return false;
    // e.g. input AN2 with chosen option X gives "SENSTYPE AN2 = X".
    line = QStringLiteral("SENSTYPE ") + input + QStringLiteral(" = ") + option;
    return true;
}

bool TfrmPreluneConfig::GetSensorTypeCommands(QStringList& list) {
    list.clear();
    // Lines come in the order AN1..AN10, then DIG1..DIG10, and inputs without a chosen option are
    // left out; the result is always true.
    for (const char* kind : {"AN", "DIG"}) {
        for (int n = 1; n <= InputCount; ++n) {
            QString line;
            if (GetSensorTypeCommand(inputLabel(kind, n), line)) list.append(line);
        }
    }
    return true;
}

bool TfrmPreluneConfig::GetAnalogInputCommand(const QString& input, QString& line) {
    const QString command = QStringLiteral("ANIP ") + input;
    QString option;
    if (!ChosenOption(command, option)) return false;
    // ChosenOption already found this parameter, and this second lookup returns the same one to
    // read its limits.
    TXMLparamType param = FindParam(command);
    QString high = QStringLiteral("0");
    // HIGH is read as a whole number and LOW as text, and each falls back to 0 with a debug line;
    // e.g. option X, high 50 and low -5 give "ANIP AN1 = X, HIGH = 50, LOW = -5".
    if (const auto value = param.Get_high()) {
        high = QString::number(*value);
    } else {
        notGiven(command, QStringLiteral("no whole-number high limit; 0 used"));
    }
    QString low = QStringLiteral("0");
    if (const auto value = param.Get_low()) {
        low = *value;
    } else {
        notGiven(command, QStringLiteral("no text as low limit; 0 used"));
    }
    line = command + QStringLiteral(" = ") + option + QStringLiteral(", HIGH = ") + high +
           QStringLiteral(", LOW = ") + low;
    return true;
}

bool TfrmPreluneConfig::SplitAnalogInputCommand(const QString& line, QString& option, QString& high,
                                                QString& low) {
    QString values = line;
    TFormConfig::StripResponseKey(values);
    QStringList parts;
    TFormConfig::SplitString(parts, values, QLatin1Char(','));
    // Anything but three parts after splitting at commas (option, HIGH, LOW) fails, and the
    // outputs stay untouched.
    if (parts.size() != 3) return false;
    QString highPart = parts.at(1);
    QString lowPart = parts.at(2);
    TFormConfig::StripResponseKey(highPart);
    TFormConfig::StripResponseKey(lowPart);
    option = parts.at(0);
    high = highPart;
    low = lowPart;
    return true;
}

bool TfrmPreluneConfig::GetAnalogInputCommands(QStringList& lines, QStringList& options,
                                               QStringList& highs, QStringList& lows) {
    lines.clear();
    options.clear();
    highs.clear();
    lows.clear();
    // The four lists stay parallel: each input that yields a line adds exactly one entry to each
    // list, using UNDEFINED, 0 and 0 when the line cannot be split back.
    for (int n = 1; n <= InputCount; ++n) {
        QString line;
        if (!GetAnalogInputCommand(inputLabel("AN", n), line)) continue;
        lines.append(line);
        QString option;
        QString high;
        QString low;
        if (!SplitAnalogInputCommand(line, option, high, low)) {
            debugLine(QStringLiteral("Failed to decode ANIP response"));
            option = QStringLiteral("UNDEFINED");
            high = low = QStringLiteral("0");
        }
        options.append(option);
        highs.append(high);
        lows.append(low);
    }
    return true;
}

// "<command> <input> = <string>" of a DIGCOUNT or SUBST parameter.
bool TfrmPreluneConfig::BuildKeyedLine(const QString& command, const QString& input,
                                       QString& line) {
    const QString full = command + QLatin1Char(' ') + input;
    QString value;
    if (!readValue(
            FindParam(full), full, [](TXMLparamType& p) { return p.Get_string(); },
            "a string that is not text", value)) {
        return false;
    }
    line = full + QStringLiteral(" = ") + value;
    return true;
}

bool TfrmPreluneConfig::GetDigCountCommand(const QString& input, QString& line) {
    return BuildKeyedLine(QStringLiteral("DIGCOUNT"), input, line);
}

bool TfrmPreluneConfig::GetDigCountCommands(QStringList& list) {
    // The list is not cleared first, so lines are appended after whatever the caller already
    // holds.
    for (int n = 1; n <= InputCount; ++n) {
        QString line;
        if (GetDigCountCommand(inputLabel("DIG", n), line)) list.append(line);
    }
    return true;
}

bool TfrmPreluneConfig::GetSubstCommand(const QString& input, QString& line) {
    return BuildKeyedLine(QStringLiteral("SUBST"), input, line);
}

bool TfrmPreluneConfig::AppendSubstNames(const char* kind, QStringList& list) {
    for (int n = 1; n <= InputCount; ++n) {
        QString line;
        // Inputs without a SUBST string are skipped, so once any are missing a list position no
        // longer tells which input number a name belongs to.
        if (!GetSubstCommand(inputLabel(kind, n), line)) continue;
        TFormConfig::StripResponseKey(line);
        list.append(line);
    }
    return true;
}

bool TfrmPreluneConfig::GetAnalogInputNames(QStringList& list) {
    return AppendSubstNames("AN", list);
}

bool TfrmPreluneConfig::GetDigitalInputNames(QStringList& list) {
    return AppendSubstNames("DIG", list);
}

bool TfrmPreluneConfig::GetMsgMode(QString& mode) {
    return ChosenOption(QStringLiteral("MSGMODE"), mode);
}

bool TfrmPreluneConfig::GetHeating(QString& heating) {
    return ChosenOption(QStringLiteral("HEATING"), heating);
}

QString TfrmPreluneConfig::ExpandReport(const QString& reportString) {
    QStringList pieces;
    TFormConfig::SplitString(pieces, reportString, QLatin1Char(' '));
    for (QString& piece : pieces) {
        // Compound report items are spelled out as their fields; e.g. the pieces TIME POLAR TEMP
        // join as TIME,DIR,SPEED,TEMP.
        if (piece == QStringLiteral("POLAR")) {
            piece = QStringLiteral("DIR,SPEED");
        } else if (piece == QStringLiteral("AXIS")) {
            piece = QStringLiteral("U-AXIS,V-AXIS");
        }
    }
    return pieces.join(QLatin1Char(','));
}

QString TfrmPreluneConfig::UnitsKey(const QString& field) {
    // Maps a field to the key of its UNITS parameter: the wind-speed fields share WIND, so GSPEED
    // gives WIND, and any field not listed is its own key.
    static const QStringList wind{"SPEED", "CSPEED", "AVGSPEED", "GSPEED", "AVGCSPEED", "CGSPEED"};
    static const QStringList press{"PASL", "PQNH", "PSTN"};
    static const QStringList precip{"PRECIPT", "PRECIPI"};
    if (wind.contains(field)) return QStringLiteral("WIND");
    if (press.contains(field)) return QStringLiteral("PRESS");
    if (precip.contains(field)) return QStringLiteral("PRECIP");
    if (field == QStringLiteral("GPSSPEED")) return QStringLiteral("GPS");
    return field;
}

QString PreluneIdentity(TfrmPreluneConfig& file) {
    // With no file loaded this gives ID:0000 "NAME" 0.00 [-] PV=0; HEATING= is added only when the
    // capability is present.
    QString identity = QStringLiteral("ID:0000 \"") + file.GetDeviceName() +
                       QStringLiteral("\" 0.00 [-] PV=") + file.GetProtocolVersion();
    const QString heating = file.GetHeatingCapability();
    if (!heating.isEmpty()) identity += QStringLiteral(" HEATING=") + heating;
    return identity;
}
