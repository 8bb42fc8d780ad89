#pragma once

#include <QStringView>
#include <cstdint>
#include <vector>

// The text rules of one data line: where its fields lie and how a field reads
// as a number. Independent of the value store, so they test and measure alone.
namespace DataLine {

// One field: its position and length in the line.
struct Field {
    qsizetype start = 0;
    qsizetype length = 0;
};

// The fields of a line: the text up to and including the first STX is cut off
// (a line without STX is split whole); every comma ends a field, and the text
// after the last comma is a field only when it is not empty, so a trailing comma
// adds no empty field and an empty text has none. The list is reused.
void Split(QStringView line, std::vector<Field>& fields);

inline QStringView FieldText(QStringView line, const Field& field) {
    return line.mid(field.start, field.length);
}

// A decimal number with '.' as the separator whatever the locale, an optional
// leading sign and blanks around it; false for an empty field, "#", anything
// else that is not wholly a number, and a value that is not finite.
bool ReadNumber(QStringView field, double& value);

// A whole number in 32 bits with an optional leading sign and blanks around it.
bool ReadWholeNumber(QStringView field, std::int32_t& value);

}  // namespace DataLine
