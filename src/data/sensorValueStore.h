#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <vector>

#include "config/fieldUnit.h"
#include "config/reportFields.h"
#include "data/dataLine.h"

class TfrmReportingFormat;

// The newest value of every known report keyword and of the 20 inputs, as plain
// data: a line is parsed in by the reporting-format table, typed reads answer 0
// with their outputs, or ERR_NO_VALID_VALUE with them untouched.
class SensorValueStore {
public:
    static constexpr int InputCount = 10;

    // Every slot invalid, then the line's fields read by the table: 0,
    // ERR_BAD_REP_FORMAT_HANDLE without a table, ERR_REPORT_FIELD_COUNT when the
    // line's field count is not the table's (every slot stays invalid).
    int parse(QStringView line, const TfrmReportingFormat* format);
    // Marks every slot invalid; values and units stay.
    void invalidate();

    // The accepted lines so far; a reader that adds values up adds each line once.
    void countLine() { ++lineNumber_; }
    std::int64_t lineNumber() const { return lineNumber_; }

    // By keyword; a read of the wrong kind answers ERR_NO_VALID_VALUE.
    int number(ReportField field, double& value) const;
    int number(ReportField field, double& value, FieldUnit& unit) const;
    int yesNo(ReportField field, bool& value) const;
    int text(ReportField field, QString& value) const;
    bool isValid(ReportField field) const { return slots_[index(field)].valid; }

    // Inputs by index 0-9. A digital input's count stays readable by every reader
    // until the next line; lineNumber() tells the lines apart.
    int analog(int input, double& value, FieldUnit& unit) const;
    int digital(int input, double& count, FieldUnit& unit) const;

private:
    struct Slot {
        double number = 0.0;
        bool yes = false;
        QString text;
        FieldUnit unit;
        bool valid = false;
    };
    struct InputSlot {
        double value = 0.0;
        FieldUnit unit;
        bool valid = false;
    };

    static std::size_t index(ReportField field) { return static_cast<std::size_t>(field); }
    void readField(const ReportFieldDescriptor& row, QStringView line, int column);
    QStringView fieldAt(QStringView line, int column, bool& exists) const;
    static int answer(const InputSlot& slot, double& value, FieldUnit& unit);

    std::array<Slot, reportFieldCount> slots_;
    std::array<InputSlot, InputCount> analog_;
    std::array<InputSlot, InputCount> digital_;
    std::vector<DataLine::Field> fields_;  // reused for every line
    std::int64_t lineNumber_ = 0;
};
