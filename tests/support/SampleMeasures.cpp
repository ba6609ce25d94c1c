#include "tests/support/SampleMeasures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace measure {

int Peak(const std::vector<int16_t> &samples) {
    int peak = 0;
    for (int16_t s : samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

double Rms(const std::vector<int16_t> &samples) {
    double sum = 0;
    for (int16_t s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / samples.size());
}

double CrestFactor(const std::vector<int16_t> &samples) {
    const double rms = Rms(samples);
    return rms == 0 ? 0.0 : Peak(samples) / rms;
}

namespace {

/// Upward zero crossings (interpolated) of samples [begin, end): how many cycles they span,
/// and over how many samples.
struct Cycles {
    double count = 0;
    double span = 0;
};

Cycles CyclesIn(const std::vector<int16_t> &samples, size_t begin, size_t end) {
    double first = -1, last = -1;
    size_t crossings = 0;
    for (size_t i = begin + 1; i < end; ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            const double at =
                i - 1 + double(-samples[i - 1]) / (double(samples[i]) - samples[i - 1]);
            if (first < 0)
                first = at;
            last = at;
            ++crossings;
        }
    }
    return crossings < 2 ? Cycles{} : Cycles{double(crossings - 1), last - first};
}

} // namespace

double Frequency(const std::vector<int16_t> &samples, double rate) {
    // Each stretch between gaps counts on its own: a gap shifts the phase of what follows.
    Cycles total;
    size_t begin = 0;
    while (begin < samples.size()) {
        size_t end = begin, zeros = 0;
        while (end < samples.size() && zeros < kGapSamples)
            zeros = samples[end++] == 0 ? zeros + 1 : 0;
        const Cycles stretch = CyclesIn(samples, begin, end - zeros);
        total.count += stretch.count;
        total.span += stretch.span;
        while (end < samples.size() && samples[end] == 0)
            ++end;
        begin = end;
    }
    return total.span <= 0 ? 0.0 : total.count * rate / total.span;
}

size_t LongestSilence(const std::vector<int16_t> &samples) {
    size_t longest = 0, run = 0;
    for (int16_t s : samples) {
        run = s == 0 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace measure
