/*
 * Tests the moving average: its window size limits, the mean after fills and samples, and how the
 * write position wraps and survives fills and resizes. A randomised run is also checked against a
 * plain vector model, which it must match to the bit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "display/kit/average.h"

namespace {
// Returns the mean that Add writes to its out parameter; the -1 seed is what a call leaving it
// untouched would return.
double add(TAverage& average, double sample) {
    double mean = -1.0;
    average.Add(sample, mean);
    return mean;
}
}  // namespace

TEST(MovingAverage, NewAverageReturnsEachSample) {
    TAverage average;
    EXPECT_EQ(average.Size(), 1u);
    // A new average has one entry, so each mean is just the sample.
    for (double sample : {3.5, -2.0, 1e6}) EXPECT_DOUBLE_EQ(add(average, sample), sample);
}

TEST(MovingAverage, SizeIsClampedToOneUpToTheCapacity) {
    struct Case {
        std::uint32_t asked;
        std::uint32_t size;
    };
    // Sizes below 1 become 1 and sizes above 150000 become 150000; each resize leaves the write
    // position at 0.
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
    // With three entries still holding 10, each 14 raises the mean by 1: (14 + 10 + 10 + 10) / 4 =
    // 11, then 12, 13 and 14.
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
    // Moves the write position to 1; the fill below must not reset it.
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
    average.SetSize(2);
    average.Fill(2.0);
    // After shrinking, only entries 0 and 1 count: (2 + 2) / 2 = 2.
    EXPECT_DOUBLE_EQ(add(average, 2.0), 2.0);
    // Growing again without a fill: entries 2 and 3 still hold 8.
    average.SetSize(4);
    // One sample of 2 into a window of 2, 2, 8, 8 gives (2 + 2 + 8 + 8) / 4 = 5.
    EXPECT_DOUBLE_EQ(add(average, 2.0), 5.0);
}

// The mean is the window summed in index order from 0.0 and divided by the size,
// to the last bit, whatever mix of sizes, fills and samples came before.
TEST(MovingAverage, MeanIsTheInOrderSumToTheLastBit) {
    TAverage average;
    std::vector<double> window(1, 0.0);
    std::size_t index = 0;
    std::uint32_t seed = 12345;
    // Linear congruential generator. The top 24 bits divided by 65536 give values in [-128, 128),
    // plus up to 255e-7 from the low byte, so samples carry bits far below their integer part.
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>(seed >> 8) / 65536.0 - 128.0 + 1e-7 * (seed & 0xFF);
    };
    for (int step = 0; step < 5000; ++step) {
        const std::uint32_t action = (seed >> 4) % 50;
        // On action 0 the window is resized and refilled in both the average and the model, and
        // the model's write position is reset to 0 as SetSize does.
        if (action == 0) {
            const std::uint32_t size = 1 + (seed >> 10) % 40;
            average.SetSize(size);
            window.resize(std::max<std::size_t>(window.size(), size), 0.0);
            window.resize(size);
            index = 0;
            const double fill = next();
            average.Fill(fill);
            std::fill(window.begin(), window.end(), fill);
            continue;
        }
        // Action 1 feeds a negative zero, which the bitwise compare tells apart from positive
        // zero.
        const double sample = action == 1 ? -0.0 : next();
        window[index] = sample;
        double sum = 0.0;
        for (double v : window) sum += v;
        const double expected = sum / static_cast<double>(window.size());
        const double mean = add(average, sample);
        // memcmp compares the bits, so a sum taken in another order or a differing sign of zero
        // fails.
        ASSERT_EQ(std::memcmp(&mean, &expected, sizeof mean), 0) << "step " << step;
        // The model's write position wraps the same way as the average's.
        index = (index + 1) % window.size();
    }
}
