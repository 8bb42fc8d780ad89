/*
 * Runs TfrmInterface::ValidateChecksum over a table of raw lines, each decoded from Latin-1 and
 * paired with its expected result. The cases pin the frame rules: STX first, then ETX or ENQ, then
 * two upper-case hex digits. A leading line feed and a trailing CR LF are accepted, while a second
 * end marker after the checksum is not. Each case's name serves as both its printed form and its
 * test name.
 */
#include <gtest/gtest.h>

#include "fixtures/qtPrinters.h"
#include "link/interface.h"

namespace {

// Literals such as "\x03" "4C" are split because a hex escape would otherwise absorb the following
// hex digits into one character.
struct ChecksumCase {
    const char* name;
    QByteArray line;  // as received, decoded as Latin-1
    // This is the value ValidateChecksum must return for the line.
    int result;
};

// "Q,1" XORs to 0x4C; "\xB0" alone to 0xB0; "Z" ^ 0xD0 to 0x8A.
const ChecksumCase cases[] = {
    {"EtxEnding",
     "\x02Q,1\x03"
     "4C",
     ERR_NONE},
    {"EnqEnding",
     "\x02Q,1\x05"
     "4C",
     ERR_NONE},
    {"LeadingLineFeed",
     "\n\x02Q,1\x03"
     "4C",
     ERR_NONE},
    {"TrailingBytesAfterChecksum",
     "\x02Q,1\x03"
     "4C\r\n",
     ERR_NONE},
    {"NothingBetweenMarkers",
     "\x02\x03"
     "00",
     ERR_NONE},
    {"ByteAbove7F",
     "\x02\xB0\x03"
     "B0",
     ERR_NONE},
    {"LettersInChecksum",
     "\x02Z\xD0\x03"
     "8A",
     ERR_NONE},
    {"LowerCaseHex",
     "\x02Z\xD0\x03"
     "8a",
     ERR_CHECKSUM_FAILED},
    {"WrongChecksum",
     "\x02Q,1\x03"
     "4D",
     ERR_CHECKSUM_FAILED},
    {"BothEndMarkers",
     "\x02Q,1\x03"
     "4C\x05",
     ERR_CHECKSUM_FAILED},
    {"NoEndMarker", "\x02Q,1 4C", ERR_CHECKSUM_FAILED},
    {"NoStx",
     "Q,1\x03"
     "4C",
     ERR_CHECKSUM_FAILED},
    {"OneCharacterAfterEndMarker",
     "\x02Q,1\x03"
     "4",
     ERR_CHECKSUM_FAILED},
    {"NothingAfterEndMarker", "\x02Q,1\x03", ERR_CHECKSUM_FAILED},
    {"Empty", "", ERR_CHECKSUM_FAILED},
};

// Failure output prints only the case name instead of the raw bytes.
void PrintTo(const ChecksumCase& c, std::ostream* os) { *os << c.name; }

class ChecksumTable : public ::testing::TestWithParam<ChecksumCase> {};

TEST_P(ChecksumTable, FrameAndChecksum) {
    const ChecksumCase& c = GetParam();
    EXPECT_EQ(TfrmInterface::ValidateChecksum(QString::fromLatin1(c.line)), c.result);
}

// Test names come from the case names, so each name must be unique and made only of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lines, ChecksumTable, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
