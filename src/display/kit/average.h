#pragma once

#include <cstdint>
#include <vector>

// The moving average of one quantity over a window of samples. The mean is
// recomputed over the whole window on every Add, always divided by the window
// size, so right after SetSize and Fill it starts from the filled value.
// The ring grows to the largest window asked for and never shrinks: entries
// beyond the window keep their values until the window grows again.
// The running sums of the ring in index order are kept, so that an Add at
// position k sums again only from k on: the same additions in the same order,
// so the same mean to the last bit, for half the work on average.
class TAverage {
public:
    static constexpr std::uint32_t MaxSize = 150000;

    TAverage();

    // Writes value into every entry of the window; the write position stays.
    void Fill(double value);
    // Window = count, clamped to 1..MaxSize; write position 0; entries unchanged.
    void SetSize(std::uint32_t count);
    // Writes the sample at the write position, gives the window's mean, moves on.
    void Add(double sample, double& mean);

    std::uint32_t Size() const { return size; }
    std::int32_t Index() const { return index; }

private:
    std::vector<double> samples;
    std::vector<double> partialSums;  // partialSums[i]: 0 + samples[0] + ... + samples[i]
    std::uint32_t validSums = 0;      // leading partial sums still true
    std::int32_t index = 0;
    std::uint32_t size = 1;
};
