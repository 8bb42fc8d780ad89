/*
 * Tests LineAssembler, which takes one byte at a time, cuts lines at each CR and queues them for
 * popLine. A parameter table covers line endings, dropped and kept bytes, and the 1023-byte cap.
 * Separate tests cover the 500-line queue limit and the partial line flag. Others cover setting
 * aside lines that hold STX, the echo text flag and dropping a partial line. The helpers feed
 * bytes in and drain the queue in order.
 */
#include <gtest/gtest.h>

#include <QByteArrayList>

#include "link/lineAssembler.h"

namespace {

struct AssemblyCase {
    const char* name;
    QByteArray input;
    QByteArrayList expected;
};

// Lets googletest print a failing case by its name instead of its raw bytes.
void PrintTo(const AssemblyCase& c, std::ostream* os) { *os << c.name; }

// Feeds every byte, then pops all queued lines in order.
QByteArrayList assemble(const QByteArray& input) {
    LineAssembler assembler;
    for (const char c : input) assembler.addByte(static_cast<std::uint8_t>(c));
    QByteArrayList lines;
    QByteArray line;
    while (assembler.popLine(line)) lines.append(line);
    return lines;
}

// All 128 byte values from 0x80 to 0xFF.
QByteArray highBytes() {
    QByteArray bytes;
    for (int b = 0x80; b <= 0xFF; ++b) bytes.append(static_cast<char>(b));
    return bytes;
}

class LineAssemblyTable : public ::testing::TestWithParam<AssemblyCase> {};

TEST_P(LineAssemblyTable, QueuesExactlyTheseLines) {
    const AssemblyCase& c = GetParam();
    EXPECT_EQ(assemble(c.input), c.expected);
}

// Empty lines and lines of only control or high bytes queue nothing and lead the next line; an LF
// after a CR heads the next line; NUL is dropped; a line keeps its first 1023 bytes and loses the
// rest up to its CR.
INSTANTIATE_TEST_SUITE_P(
    Streams, LineAssemblyTable,
    ::testing::Values(
        AssemblyCase{"PlainLine", "abc\r", {"abc"}},
        AssemblyCase{"NoCarriageReturnNoLine", "abc", {}},
        AssemblyCase{"EmptyLineQueuesNothing", "\rabc\r", {"abc"}},
        AssemblyCase{"ControlOnlyLinePrefixesNext", "\n\x01\rabc\r", {"\n\x01" "abc"}},
        AssemblyCase{"CrLfLeavesLfAtHeadOfNext", "one\r\ntwo\r\n", {"one", "\ntwo"}},
        AssemblyCase{"CrLfThenCrQueuesNothingMore", "one\r\n\r", {"one"}},
        AssemblyCase{"StxAloneIsALine", "\x02\r", {"\x02"}},
        AssemblyCase{"DataLineFramed", "\x02Q,1\x03" "12\r\n\x02Q,2\x03" "11\r\n",
                     {"\x02Q,1\x03" "12", "\n\x02Q,2\x03" "11"}},
        AssemblyCase{"FrameBytesKept", "a\x03\x05\x11\x13z\r", {"a\x03\x05\x11\x13z"}},
        AssemblyCase{"HighBytesKept", highBytes() + "x\r", {highBytes() + "x"}},
        AssemblyCase{"HighBytesAloneAreNotPrintable", highBytes() + "\rok\r",
                     {highBytes() + "ok"}},
        AssemblyCase{"NulIsNotACharacter", QByteArray("a\0b\r", 4), {"ab"}},
        AssemblyCase{"LongLineKeepsFirst1023", QByteArray(1500, 'x') + "\rnext\r",
                     {QByteArray(1023, 'x'), "next"}},
        AssemblyCase{"LineOfExactly1023", QByteArray(1023, 'y') + "\r", {QByteArray(1023, 'y')}},
        AssemblyCase{"LineOf1024KeepsFirst1023",
                     QByteArray(1023, 'y') + "Z\r", {QByteArray(1023, 'y')}}),
    [](const ::testing::TestParamInfo<AssemblyCase>& info) { return std::string(info.param.name); });

// After 501 lines the oldest, 1, has been dropped, so the queue holds 2 through 501.
TEST(LineAssembler, QueueKeepsNewest500Lines) {
    LineAssembler assembler;
    for (int i = 1; i <= 501; ++i) {
        for (const char c : QByteArray::number(i) + "\r") assembler.addByte(static_cast<std::uint8_t>(c));
    }
    EXPECT_EQ(assembler.lineCount(), 500);
    QByteArray line;
    ASSERT_TRUE(assembler.popLine(line));
    EXPECT_EQ(line, "2");
    QByteArray last;
    while (assembler.popLine(line)) last = line;
    EXPECT_EQ(last, "501");
}

TEST(LineAssembler, PartialLineFlagFollowsBytes) {
    LineAssembler assembler;
    EXPECT_FALSE(assembler.partialLine());
    assembler.addByte('a');
    EXPECT_TRUE(assembler.partialLine());
    assembler.addByte('\r');
    EXPECT_FALSE(assembler.partialLine());
    // A control-only line is kept back, and so is its flag.
    assembler.addByte('\n');
    assembler.addByte('\r');
    EXPECT_TRUE(assembler.partialLine());
    EXPECT_EQ(assembler.lineLength(), 1);
    // dropPartialLine clears both the held bytes and the flag.
    assembler.dropPartialLine();
    EXPECT_FALSE(assembler.partialLine());
    EXPECT_EQ(assembler.lineLength(), 0);
}

void feed(LineAssembler& assembler, const QByteArray& bytes) {
    for (const char c : bytes) assembler.addByte(static_cast<std::uint8_t>(c));
}

QByteArrayList drain(LineAssembler& assembler) {
    QByteArrayList lines;
    QByteArray line;
    while (assembler.popLine(line)) lines.append(line);
    return lines;
}

// Any line holding STX is a data line, also when an echoed character or the LF
// of the line before leads it.
TEST(LineAssembler, SetsAsideEveryLineHoldingStx) {
    LineAssembler assembler;
    feed(assembler, "one\r\n\x02Q,1\x03" "12\r\n%\x02Q,2\x03" "11\r\ntwo\r\x02\r");
    // Three lines hold STX: the two framed records and the bare STX; a second call reads 0.
    EXPECT_EQ(assembler.setAsideDataLines(), 3);
    EXPECT_EQ(drain(assembler), QByteArrayList({"one", "\ntwo"}));
    EXPECT_EQ(assembler.setAsideDataLines(), 0);
}

TEST(LineAssembler, EchoTextIgnoresDataLines) {
    LineAssembler assembler;
    feed(assembler, "\n\x02Q,1\x03" "12\r\n");
    EXPECT_TRUE(assembler.partialLine());  // the LF
    // An LF alone is partial text but not echo text.
    EXPECT_FALSE(assembler.echoText());
    // An echoed character, then a data line completed behind it: still an echo.
    feed(assembler, "R\x02Q,1\x03" "12\r\n");
    EXPECT_TRUE(assembler.echoText());
    // Clearing the partial flag clears the echo flag as well.
    assembler.clearPartialFlag();
    EXPECT_FALSE(assembler.echoText());
    feed(assembler, "EP");
    EXPECT_TRUE(assembler.echoText());
    // Queued as a line of its own, the text no longer counts, as the partial flag.
    feed(assembler, "\r");
    EXPECT_FALSE(assembler.echoText());
    EXPECT_FALSE(assembler.partialLine());
}

TEST(LineAssembler, DroppingAPartialDataLineDropsItsTailToo) {
    LineAssembler assembler;
    feed(assembler, "\n\x02Q,045,00");
    // Dropping in the middle of a data line also discards its tail up to the next CR, and that
    // tail sets neither echo text nor partial state.
    assembler.dropPartialLine();
    feed(assembler, "2.31\x03" "4C");
    EXPECT_FALSE(assembler.echoText());
    EXPECT_FALSE(assembler.partialLine());
    feed(assembler, "\r\nok\r");
    EXPECT_EQ(drain(assembler), QByteArrayList({"\nok"}));
    // Other partial lines go alone.
    feed(assembler, "stale");
    assembler.dropPartialLine();
    feed(assembler, "new\r");
    EXPECT_EQ(drain(assembler), QByteArrayList({"new"}));
}

}  // namespace
