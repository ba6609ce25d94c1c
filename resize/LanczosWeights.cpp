#include "resize/LanczosWeights.h"

#include <array>
#include <cmath>
#include <numbers>

namespace resize {

namespace {

double sinc(double x) {
    if (x == 0.0)
        return 1.0;
    const double angle = std::numbers::pi * x;
    return std::sin(angle) / angle;
}

std::array<float, kLanczosTableSize> makeTable() {
    std::array<float, kLanczosTableSize> table{};
    for (int k = 0; k < kLanczosTableSize; ++k) {
        const double x = k / 100.0;
        table[k] = static_cast<float>(sinc(x) * sinc(x / 3.0));
    }
    // sin(k pi) is not exactly 0 in floating point; the weights rely on exact zeros there.
    table[100] = -0.0f;
    table[200] = 0.0f;
    table[300] = 0.0f;
    return table;
}

} // namespace

const float *LanczosWindowTable::data() const {
    static const std::array<float, kLanczosTableSize> table = makeTable();
    return table.data();
}

void BuildLanczosWeights(const float *fractions, std::int32_t count, float *weights) {
    const float *table = LanczosTable.data();
    for (std::int32_t i = 0; i < count; ++i) {
        float *record = weights + 6 * static_cast<std::ptrdiff_t>(i);
        double x = -2.0 - fractions[i];
        double sum = 0.0;
        for (int t = 0; t < 6; ++t, x += 1.0) {
            double weight = 0.0;
            if (x > -3.0 && x < 3.0) {
                const double m = std::fabs(x) * 100.0;
                const int k = static_cast<int>(m);
                weight = table[k] + (double{table[k + 1]} - table[k]) * (m - k);
            }
            record[t] = static_cast<float>(weight);
            sum += weight;
        }
        for (int t = 0; t < 6; ++t)
            record[t] = static_cast<float>(record[t] / sum);
    }
}

} // namespace resize
