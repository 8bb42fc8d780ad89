/*
 * Tests the TAverage moving average. A fresh window has size one and echoes each sample. SetSize
 * clamps the request to the range one through 150000 and rewinds the write position to zero. Fill
 * sets the entries without moving that position. Each Add writes at the position, advances it with
 * wraparound and reports the mean of the first Size() entries. The add helper turns Add's
 * out-parameter into a return value, so each expectation reads as a mean.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/average.h"

namespace {
double add(TAverage& average, double sample) {
    // Seeds the out-parameter with -1, so if Add left it unwritten the helper would return -1
    // rather than an uninitialised value.
    double mean = -1.0;
    average.Add(sample, mean);
    return mean;
}
}  // namespace

TEST(MovingAverage, NewAverageReturnsEachSample) {
    TAverage average;
    EXPECT_EQ(average.Size(), 1u);
    for (double sample : {3.5, -2.0, 1e6}) EXPECT_DOUBLE_EQ(add(average, sample), sample);
}

TEST(MovingAverage, SizeIsClampedToOneUpToTheCapacity) {
    struct Case {
        std::uint32_t asked;
        std::uint32_t size;
    };
    // Zero rises to one, while 150001 and a value near the uint32 limit both fall to the 150000
    // ceiling; each case leaves the write position at zero.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{150000, 150000}, Case{150001, 150000},
                         Case{4000000000u, 150000}}) {
        TAverage average;
        average.SetSize(c.asked);
        EXPECT_EQ(average.Size(), c.size) << c.asked;
        EXPECT_EQ(average.Index(), 0);
    }
}

TEST(MovingAverage, FilledWindowMovesToTheTrueMeanAndWraps) {
    TAverage average;
    average.SetSize(4);
    average.Fill(10.0);
    std::vector<double> means;
    // The window starts as 10, 10, 10, 10 and each 14 replaces one entry, adding 4 to the sum: 44
    // / 4 = 11, 48 / 4 = 12, and so on, until the fourth add wraps the index back to 0.
    for (int i = 0; i < 4; ++i) means.push_back(add(average, 14.0));
    EXPECT_EQ(means, (std::vector<double>{11.0, 12.0, 13.0, 14.0}));
    EXPECT_EQ(average.Index(), 0);
    // The fifth sample overwrites entry 0: (2 + 14 + 14 + 14) / 4.
    EXPECT_DOUBLE_EQ(add(average, 2.0), 11.0);
    EXPECT_EQ(average.Index(), 1);
}

TEST(MovingAverage, FillLeavesTheWritePosition) {
    TAverage average;
    average.SetSize(3);
    average.Fill(0.0);
    // Add writes entry 0 and moves to index 1; the second Fill then rewrites every entry but keeps
    // index 1.
    add(average, 3.0);
    average.Fill(6.0);
    EXPECT_EQ(average.Index(), 1);
    // Entry 1 gets 0: (6 + 0 + 6) / 3.
    EXPECT_DOUBLE_EQ(add(average, 0.0), 4.0);
}

TEST(MovingAverage, ShrunkWindowReadsOnlyItsFirstEntriesAndKeepsTheRest) {
    TAverage average;
    average.SetSize(4);
    average.Fill(8.0);
    // Shrinking to two keeps the four stored 8s; the next Fill and the mean touch only entries 0
    // and 1.
    average.SetSize(2);
    average.Fill(2.0);
    EXPECT_DOUBLE_EQ(add(average, 2.0), 2.0);
    // Growing again without a fill: entries 2 and 3 still hold 8.
    average.SetSize(4);
    // SetSize rewinds to index 0, so this 2 lands in entry 0: (2 + 2 + 8 + 8) / 4 = 5.
    EXPECT_DOUBLE_EQ(add(average, 2.0), 5.0);
}
