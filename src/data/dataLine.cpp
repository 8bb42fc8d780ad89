/*
 * Implements the line-splitting and number-reading rules declared in the header. Split records
 * each field as a start and a length into the original text rather than copying it. Both readers
 * first pass the field through toAscii, which trims blanks and one leading '+' and copies the
 * ASCII characters into a fixed stack buffer. std::from_chars then converts the buffer without
 * regard to locale, and it must consume the whole buffer, so trailing text such as "1.5x" fails.
 */
#include "data/dataLine.h"

#include <charconv>
#include <cmath>

namespace DataLine {

namespace {

constexpr char16_t STX = 0x02;

// Longer fields are no numbers a sensor sends.
constexpr qsizetype MaxNumberLength = 64;

// The field without blanks around it, as ASCII in buffer, without a leading '+'
// (the conversion takes only '-'). False when it holds anything but ASCII or is too long.
bool toAscii(QStringView field, char (&buffer)[MaxNumberLength], qsizetype& length) {
    qsizetype first = 0;
    qsizetype last = field.size();
    while (first < last && field[first] == u' ') ++first;
    while (last > first && field[last - 1] == u' ') --last;
    if (first < last && field[first] == u'+') {
        ++first;
        // "+-1" and "++1" are no numbers.
        if (first < last && (field[first] == u'-' || field[first] == u'+')) return false;
    }
    length = last - first;
    // The limit equals the buffer size, so the copy below cannot overrun it; an all-blank field
    // fails here with length 0.
    if (length == 0 || length > MaxNumberLength) return false;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = field[first + i].unicode();
        if (c >= 0x80) return false;
        buffer[i] = static_cast<char>(c);
    }
    return true;
}

}  // namespace

void Split(QStringView line, std::vector<Field>& fields) {
    fields.clear();
    const qsizetype stx = line.indexOf(QChar(STX));
    // With no STX, indexOf gives -1 and splitting starts at 0; otherwise it starts after the first
    // STX, and any later STX stays inside a field.
    qsizetype start = stx < 0 ? 0 : stx + 1;
    const qsizetype end = line.size();
    const QChar* text = line.data();
    for (qsizetype i = start; i < end; ++i) {
        if (text[i] == u',') {
            fields.push_back({start, i - start});
            start = i + 1;
        }
    }
    // Example: "1,,2," gives fields (0,1), (2,0) and (3,1), and nothing for the trailing comma.
    if (start < end) fields.push_back({start, end - start});
}

bool ReadNumber(QStringView field, double& value) {
    char buffer[MaxNumberLength];
    qsizetype length = 0;
    if (!toAscii(field, buffer, length)) return false;
    double parsed = 0.0;
    const auto [end, error] =
        std::from_chars(buffer, buffer + length, parsed, std::chars_format::general);
    // The general format accepts both fixed and exponent forms such as "1e3"; out-of-range values
    // fail through the error, and spelled-out infinity or NaN fail isfinite.
    if (error != std::errc() || end != buffer + length || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool ReadWholeNumber(QStringView field, std::int32_t& value) {
    char buffer[MaxNumberLength];
    qsizetype length = 0;
    if (!toAscii(field, buffer, length)) return false;
    std::int32_t parsed = 0;
    // Base 10 only: "12.5" stops at '.' and fails the end check, and a value beyond 32 bits gives
    // result_out_of_range.
    const auto [end, error] = std::from_chars(buffer, buffer + length, parsed);
    if (error != std::errc() || end != buffer + length) return false;
    value = parsed;
    return true;
}

}  // namespace DataLine
