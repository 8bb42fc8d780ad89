/*
 * Keeps a ring of samples and its mean: Add overwrites the slot at index and averages all size
 * slots, so filled values count until replaced. With size 4 filled with 0, Add(8) gives 2.
 */
#include "display/average.h"

#include <algorithm>

TAverage::TAverage() : samples(1, 0.0) { Fill(0.0); }

void TAverage::Fill(double value) { std::fill(samples.begin(), samples.begin() + size, value); }

void TAverage::SetSize(std::uint32_t count) {
    size = std::clamp<std::uint32_t>(count, 1, MaxSize);
    index = 0;
    if (samples.size() < size) samples.resize(size, 0.0);
}

void TAverage::Add(double sample, double& mean) {
    samples[static_cast<std::size_t>(index)] = sample;
    double sum = 0.0;
    for (std::uint32_t i = 0; i < size; ++i) sum += samples[i];
    mean = sum / size;
    if (++index >= static_cast<std::int32_t>(size)) index = 0;
}
