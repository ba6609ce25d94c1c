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

double Frequency(const std::vector<int16_t> &samples, double rate) {
    double first = -1, last = -1;
    size_t crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            const double at =
                i - 1 + double(-samples[i - 1]) / (double(samples[i]) - samples[i - 1]);
            if (first < 0)
                first = at;
            last = at;
            ++crossings;
        }
    }
    return crossings < 2 ? 0.0 : (crossings - 1) * rate / (last - first);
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
