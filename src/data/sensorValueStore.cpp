/*
 * Parses one data line into typed slots by the reporting format and answers typed reads from them.
 * parse first marks every slot invalid, splits the line into the reused fields_, checks the field
 * count against the format, then reads each present keyword and each input that has a column. The
 * reads check validity and kind before writing any output, so a failed read leaves the caller's
 * variables as they were.
 */
#include "data/sensorValueStore.h"

#include "config/reportingFormat.h"
#include "link/resultCodes.h"
#include "services/debugWin.h"

void SensorValueStore::invalidate() {
    for (Slot& slot : slots_) slot.valid = false;
    for (InputSlot& slot : analog_) slot.valid = false;
    for (InputSlot& slot : digital_) slot.valid = false;
}

QStringView SensorValueStore::fieldAt(QStringView line, int column, bool& exists) const {
    // A column of -1, which stays when the format names no column, or one past the last field
    // gives exists false and an empty view.
    exists = column >= 0 && static_cast<std::size_t>(column) < fields_.size();
    return exists ? DataLine::FieldText(line, fields_[column]) : QStringView();
}

int SensorValueStore::parse(QStringView line, const TfrmReportingFormat* format) {
    invalidate();
    if (!format) {
        debugLine(QStringLiteral("ERR_BAD_REP_FORMAT_HANDLE"));
        return ERR_BAD_REP_FORMAT_HANDLE;
    }
    DataLine::Split(line, fields_);
    // Slots were already made invalid above, so a line with the wrong field count leaves every
    // keyword and input unreadable.
    if (static_cast<qsizetype>(fields_.size()) != format->GetColumnCount()) {
        debugLine(QStringLiteral("ERR_REPORT_FIELD_COUNT"));
        return ERR_REPORT_FIELD_COUNT;
    }
    for (const ReportFieldDescriptor& row : reportFieldTable) {
        // Keywords the format does not report keep the invalid mark from invalidate().
        if (!format->IsPresent(row.field)) continue;
        int column = -1;
        Slot& slot = slots_[index(row.field)];
        // Unit-bearing keywords take their unit from the format into the slot, where the
        // three-argument number() hands it out.
        if (hasUnit(row.field)) {
            format->GetColumn(row.field, column, slot.unit);
        } else {
            format->GetColumn(row.field, column);
        }
        readField(row, line, column);
    }
    for (int n = 0; n < InputCount; ++n) {
        int column = -1;
        bool exists = false;
        InputSlot& an = analog_[n];
        // An input without a column in the format stays invalid; with one, it is valid only when
        // the field exists and reads as a number.
        if (format->GetAnalogColumn(n, column, an.unit) == ERR_NONE) {
            const QStringView field = fieldAt(line, column, exists);
            an.valid = exists && DataLine::ReadNumber(field, an.value);
        }
        InputSlot& dig = digital_[n];
        if (format->GetDigitalColumn(n, column, dig.unit) == ERR_NONE) {
            const QStringView field = fieldAt(line, column, exists);
            dig.valid = exists && DataLine::ReadNumber(field, dig.value);
        }
    }
    return ERR_NONE;
}

void SensorValueStore::readField(const ReportFieldDescriptor& row, QStringView line, int column) {
    Slot& slot = slots_[index(row.field)];
    bool exists = false;
    const QStringView field = fieldAt(line, column, exists);
    switch (row.kind) {
        case FieldKind::Number:
            slot.valid = exists && DataLine::ReadNumber(field, slot.number);
            break;
        case FieldKind::YesNo:
            // Any non-empty field counts as valid; it means yes when it holds a capital Y
            // anywhere, so "YES" gives true and "N" gives false.
            slot.valid = !field.isEmpty();
            if (slot.valid) slot.yes = field.contains(u'Y');
            break;
        case FieldKind::Text:
            // The stored string is replaced only when the text differs, so an unchanged value
            // keeps its existing QString.
            if (slot.text != field) slot.text = field.toString();
            slot.valid = !field.isEmpty();
            break;
        case FieldKind::Orientation: {
            // A whole number of 1 or more reads as "UP", and 0 or less as "DOWN": 2 gives UP, 0
            // and -3 give DOWN. A field that does not read as a whole number clears the text.
            if (field.isEmpty() && exists) break;  // invalid, the text stays
            std::int32_t whole = 0;
            slot.valid = DataLine::ReadWholeNumber(field, whole);
            if (!slot.valid) {
                slot.text.clear();
            } else {
                slot.text = whole >= 1 ? QStringLiteral("UP") : QStringLiteral("DOWN");
            }
            break;
        }
        case FieldKind::UserText:
            if (slot.text != field) slot.text = field.toString();
            // User text is valid even when empty, unlike the Text kind.
            slot.valid = true;
            break;
    }
}

int SensorValueStore::number(ReportField field, double& value) const {
    const Slot& slot = slots_[index(field)];
    // The kind check makes a number read of a yes/no or text keyword answer ERR_NO_VALID_VALUE
    // even when its slot is valid.
    if (!slot.valid || describe(field).kind != FieldKind::Number) return ERR_NO_VALID_VALUE;
    value = slot.number;
    return ERR_NONE;
}

int SensorValueStore::number(ReportField field, double& value, FieldUnit& unit) const {
    const int result = number(field, value);
    // The unit is written only on success, matching the rule that failed reads leave outputs
    // untouched.
    if (result == ERR_NONE) unit = slots_[index(field)].unit;
    return result;
}

int SensorValueStore::yesNo(ReportField field, bool& value) const {
    const Slot& slot = slots_[index(field)];
    if (!slot.valid || describe(field).kind != FieldKind::YesNo) return ERR_NO_VALID_VALUE;
    value = slot.yes;
    return ERR_NONE;
}

int SensorValueStore::text(ReportField field, QString& value) const {
    const Slot& slot = slots_[index(field)];
    const FieldKind kind = describe(field).kind;
    // Text reads serve the Text, Orientation and UserText kinds.
    if (!slot.valid || kind == FieldKind::Number || kind == FieldKind::YesNo) {
        return ERR_NO_VALID_VALUE;
    }
    value = slot.text;
    return ERR_NONE;
}

int SensorValueStore::answer(const InputSlot& slot, double& value, FieldUnit& unit) {
    if (!slot.valid) return ERR_NO_VALID_VALUE;
    value = slot.value;
    unit = slot.unit;
    return ERR_NONE;
}

int SensorValueStore::analog(int input, double& value, FieldUnit& unit) const {
    // An index outside 0 to InputCount-1 answers the same code as an invalid value, before any
    // array access.
    if (input < 0 || input >= InputCount) return ERR_NO_VALID_VALUE;
    return answer(analog_[input], value, unit);
}

int SensorValueStore::digital(int input, double& count, FieldUnit& unit) const {
    if (input < 0 || input >= InputCount) return ERR_NO_VALID_VALUE;
    return answer(digital_[input], count, unit);
}
