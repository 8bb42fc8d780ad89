#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "config/fieldUnit.h"
#include "config/reportFields.h"

class TFormConfig;

// The reporting-format table of one connection: for every known report keyword
// the column of its field in a data line (or absent), the unit of that column,
// a presence flag, the inputs' unit texts and the number of fields a data line
// must have. Filled by Parse from the REPORT and UNITS texts.
class TfrmReportingFormat : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxPieces = 50;
    static constexpr int InputCount = 10;

    TfrmReportingFormat(QObject* owner, const TFormConfig* config);

    // 0, or ERR_REPORT_FIELD_COUNT when the units text has no piece for a
    // unit-bearing column: those columns get unit index -1, the rest is filled.
    int Parse(const QString& format, const QString& units);
    // Fields a data line must have: the length of the model's report field list.
    int GetColumnCount() const { return columnCount_; }
    // Every presence flag false; columns, unit indexes and texts stay.
    void Clear();

    // 0 and the column (and unit), or ERR_FIELD_NOT_IN_FORMAT with the outputs untouched.
    int GetColumn(ReportField field, int& column) const;
    int GetColumn(ReportField field, int& column, FieldUnit& unit) const;
    bool IsPresent(ReportField field) const { return present_[index(field)]; }

    // Inputs by index 0-9 (AN1-AN10, DIG1-DIG10); the unit's measurement is the
    // input's configured sensor type, asked at the call.
    int GetAnalogColumn(int input, int& column, FieldUnit& unit) const;
    int GetDigitalColumn(int input, int& column, FieldUnit& unit) const;
    bool IsAnalogPresent(int input) const { return validInput(input) && analog_[input].present; }
    bool IsDigitalPresent(int input) const { return validInput(input) && digital_[input].present; }
    // The raw unit text from the last Parse in which the input was present.
    QString GetAnalogUnitText(int input) const {
        return validInput(input) ? analog_[input].unitText : QString();
    }
    QString GetDigitalUnitText(int input) const {
        return validInput(input) ? digital_[input].unitText : QString();
    }

    // The pieces of a text between commas, at most MaxPieces: an empty piece
    // between two commas stays, a trailing comma gives a last empty piece, an
    // empty text one empty piece.
    static QStringList SplitPieces(const QString& text);

    // The named operations of every keyword.
#define NIMBALO_FORMAT_OPS_PLAIN(Key, keyword, alternative, kind)                           \
    int Get##Key##Column(int& column) const { return GetColumn(ReportField::Key, column); } \
    bool Is##Key##Present() const { return IsPresent(ReportField::Key); }
#define NIMBALO_FORMAT_OPS_HIDDEN(Key, keyword) \
    int Get##Key##Column(int& column) const { return GetColumn(ReportField::Key, column); }
#define NIMBALO_FORMAT_OPS_UNIT(Key, ...)                      \
    int Get##Key##Column(int& column, FieldUnit& unit) const { \
        return GetColumn(ReportField::Key, column, unit);      \
    }                                                          \
    bool Is##Key##Present() const { return IsPresent(ReportField::Key); }
    NIMBALO_REPORT_FIELDS(NIMBALO_FORMAT_OPS_PLAIN, NIMBALO_FORMAT_OPS_HIDDEN,
                          NIMBALO_FORMAT_OPS_UNIT, NIMBALO_FORMAT_OPS_UNIT)
#undef NIMBALO_FORMAT_OPS_PLAIN
#undef NIMBALO_FORMAT_OPS_HIDDEN
#undef NIMBALO_FORMAT_OPS_UNIT

private:
    struct Input {
        std::int32_t column = -1;
        std::int32_t unitIndex = -1;
        QString unitText;
        bool present = false;
    };

    static std::size_t index(ReportField field) { return static_cast<std::size_t>(field); }
    static bool validInput(int input) { return input >= 0 && input < InputCount; }
    int inputColumn(const Input& input, const QString& sensorType, int& column,
                    FieldUnit& unit) const;

    const TFormConfig* config_;
    std::int32_t columnCount_ = 0;
    std::array<std::int32_t, reportFieldCount> columns_;
    std::array<std::int32_t, reportFieldCount> unitIndexes_;
    std::array<bool, reportFieldCount> present_{};
    std::array<Input, InputCount> analog_;
    std::array<Input, InputCount> digital_;
};
