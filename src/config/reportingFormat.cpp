/*
 * Maps a sensor's comma-separated report format and its matching UNITS text onto column positions
 * and unit indexes. Parse must run before the getters: it finds each known keyword, its
 * alternative, and each AN/DIG input, looks up each unit through the configuration, and sets the
 * presence flags that every getter tests first.
 */
#include "config/reportingFormat.h"

#include "config/config.h"
#include "link/resultCodes.h"
#include "services/debugWin.h"

TfrmReportingFormat::TfrmReportingFormat(QObject* owner, const TFormConfig* config)
    : QObject(owner), config_(config) {
    setObjectName(QStringLiteral("frmReportingFormat"));
    columns_.fill(-1);
    unitIndexes_.fill(-1);
}

// Only the presence flags are reset; columns and unit indexes keep their last values, so the
// getters depend on the flags to refuse fields that are absent.
void TfrmReportingFormat::Clear() {
    present_.fill(false);
    for (Input& input : analog_) input.present = false;
    for (Input& input : digital_) input.present = false;
}

// Splits at each comma and keeps empty pieces: "A,,B" gives "A", "", "B", and an empty text gives
// one empty piece.
QStringList TfrmReportingFormat::SplitPieces(const QString& text) {
    QStringList pieces;
    qsizetype start = 0;
    for (;;) {
        const qsizetype comma = text.indexOf(QLatin1Char(','), start);
        if (comma < 0) {
            pieces.append(text.mid(start));
            break;
        }
        pieces.append(text.mid(start, comma - start));
        // The count never exceeds MaxPieces, because this check follows every comma-ended piece
        // and the last piece is added only while the count is still below it.
        if (pieces.size() == MaxPieces) break;  // the rest of the text is ignored
        start = comma + 1;
    }
    return pieces;
}

int TfrmReportingFormat::Parse(const QString& format, const QString& units) {
    Clear();
    QString formatText = format;
    QString unitsText = units;
    // Blanks are removed so that "DIR, SPEED" matches SPEED and the unit pieces line up with the
    // format pieces by position.
    formatText.remove(QLatin1Char(' '));
    unitsText.remove(QLatin1Char(' '));
    const QStringList pieces = SplitPieces(formatText);
    const QStringList unitPieces = SplitPieces(unitsText);

    QStringList fields;
    if (config_) config_->GetReportFields(fields);
    // The column count comes from the configuration's field list, not from the format pieces, and
    // is 0 without a configuration.
    columnCount_ = static_cast<std::int32_t>(fields.size());

    // Returns the first position whose piece equals the keyword, ignoring case, or -1; with a
    // duplicated keyword, the earlier column wins.
    const auto columnOf = [&pieces](const QString& keyword) -> std::int32_t {
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (pieces.at(i).compare(keyword, Qt::CaseInsensitive) == 0) {
                return static_cast<std::int32_t>(i);
            }
        }
        return -1;
    };
    for (const ReportFieldDescriptor& row : reportFieldTable) {
        std::int32_t column = columnOf(QLatin1String(row.keyword));
        if (column < 0 && row.alternative[0] != '\0') {
            column = columnOf(QLatin1String(row.alternative));
        }
        columns_[index(row.field)] = column;
    }
    for (int n = 0; n < InputCount; ++n) {
        analog_[n].column = columnOf(QStringLiteral("AN%1").arg(n + 1));
        digital_[n].column = columnOf(QStringLiteral("DIG%1").arg(n + 1));
    }

    // The unit of a column is the units piece at the same position.
    bool unitsShort = false;
    // Example: format "DIR,SPEED,TEMP" with units "X,U1" gives SPEED column 1 and piece "U1". TEMP
    // sits at column 2, but there are only two pieces, so it gets -1, a debug line and the short
    // flag.
    const auto unitIndexOf = [&](const QString& measurement, std::int32_t column,
                                 const QString& name, QString* piece) -> std::int32_t {
        if (column >= unitPieces.size()) {
            debugLine(
                QStringLiteral("UNITS has no unit for column %1 (%2).").arg(column + 1).arg(name));
            unitsShort = true;
            if (piece) piece->clear();
            return -1;
        }
        const QString& text = unitPieces.at(column);
        if (piece) *piece = text;
        return config_ ? config_->FindUnitIndex(measurement, text) : -1;
    };
    for (const ReportFieldDescriptor& row : reportFieldTable) {
        const std::int32_t column = columns_[index(row.field)];
        if (column < 0 || row.measurement[0] == '\0') continue;
        unitIndexes_[index(row.field)] = unitIndexOf(QLatin1String(row.measurement), column,
                                                     QLatin1String(row.keyword), nullptr);
    }
    // The wind axes are given in SPEED's unit; without a SPEED column each keeps its own.
    if (columns_[index(ReportField::Speed)] >= 0) {
        // This runs after the general loop and overwrites the axes' own lookups, so each axis
        // takes SPEED's index, which is -1 when SPEED has no unit piece.
        for (const ReportFieldDescriptor& row : reportFieldTable) {
            if (row.usesSpeedUnit) {
                unitIndexes_[index(row.field)] = unitIndexes_[index(ReportField::Speed)];
            }
        }
    }
    for (int n = 0; n < InputCount; ++n) {
        if (analog_[n].column >= 0) {
            // The unit text of an input is looked up under the sensor type configured for that
            // input.
            const QString type = config_ ? config_->GetAnalogSensorType(n) : QString();
            analog_[n].unitIndex = unitIndexOf(
                type, analog_[n].column, QStringLiteral("AN%1").arg(n + 1), &analog_[n].unitText);
        }
    }
    for (int n = 0; n < InputCount; ++n) {
        if (digital_[n].column >= 0) {
            const QString type = config_ ? config_->GetDigitalSensorType(n) : QString();
            digital_[n].unitIndex =
                unitIndexOf(type, digital_[n].column, QStringLiteral("DIG%1").arg(n + 1),
                            &digital_[n].unitText);
        }
    }

    for (std::size_t i = 0; i < reportFieldCount; ++i) present_[i] = columns_[i] >= 0;
    for (Input& input : analog_) input.present = input.column >= 0;
    for (Input& input : digital_) input.present = input.column >= 0;
    // Short UNITS does not stop parsing: all columns and flags are still set, and only the
    // returned code reports a missing unit.
    return unitsShort ? ERR_REPORT_FIELD_COUNT : ERR_NONE;
}

int TfrmReportingFormat::GetColumn(ReportField field, int& column) const {
    if (!present_[index(field)]) return ERR_FIELD_NOT_IN_FORMAT;
    column = columns_[index(field)];
    return ERR_NONE;
}

int TfrmReportingFormat::GetColumn(ReportField field, int& column, FieldUnit& unit) const {
    if (!present_[index(field)]) return ERR_FIELD_NOT_IN_FORMAT;
    column = columns_[index(field)];
    unit.measurement = QLatin1String(describe(field).measurement);
    unit.unitId = unitIndexes_[index(field)];
    return ERR_NONE;
}

// The sensor type is read from the configuration by the caller when the getter runs; Parse does
// not store it.
int TfrmReportingFormat::inputColumn(const Input& input, const QString& sensorType, int& column,
                                     FieldUnit& unit) const {
    column = input.column;
    unit.measurement = sensorType;
    unit.unitId = input.unitIndex;
    return ERR_NONE;
}

// Returns ERR_FIELD_NOT_IN_FORMAT when IsAnalogPresent is false; otherwise inputColumn always
// gives ERR_NONE.
int TfrmReportingFormat::GetAnalogColumn(int input, int& column, FieldUnit& unit) const {
    if (!IsAnalogPresent(input)) return ERR_FIELD_NOT_IN_FORMAT;
    return inputColumn(analog_[input], config_ ? config_->GetAnalogSensorType(input) : QString(),
                       column, unit);
}

int TfrmReportingFormat::GetDigitalColumn(int input, int& column, FieldUnit& unit) const {
    if (!IsDigitalPresent(input)) return ERR_FIELD_NOT_IN_FORMAT;
    return inputColumn(digital_[input], config_ ? config_->GetDigitalSensorType(input) : QString(),
                       column, unit);
}
