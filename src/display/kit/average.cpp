/*
 * Keeps the ring's prefix sums in step with its samples: Fill and SetSize mark every prefix sum
 * stale, and Add rebuilds them from the written position onward.
 */
#include "display/kit/average.h"

#include <algorithm>

TAverage::TAverage() : samples(1, 0.0), partialSums(1, 0.0) { Fill(0.0); }

void TAverage::Fill(double value) {
    std::fill(samples.begin(), samples.begin() + size, value);
    validSums = 0;
}

void TAverage::SetSize(std::uint32_t count) {
    size = std::clamp<std::uint32_t>(count, 1, MaxSize);
    index = 0;
    if (samples.size() < size) {
        samples.resize(size, 0.0);
        partialSums.resize(size, 0.0);
    }
    validSums = 0;
}

void TAverage::Add(double sample, double& mean) {
    samples[static_cast<std::size_t>(index)] = sample;
    // Sums before the written slot still hold, so with index 3 and all sums valid, Add reuses
    // partialSums[2] and re-adds from samples[3].
    std::uint32_t i = std::min(validSums, static_cast<std::uint32_t>(index));
    double sum = i == 0 ? 0.0 : partialSums[i - 1];
    for (; i < size; ++i) {
        sum += samples[i];
        partialSums[i] = sum;
    }
    validSums = size;
    mean = sum / size;
    if (++index >= static_cast<std::int32_t>(size)) index = 0;
}
