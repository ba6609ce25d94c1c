#include "transforms/filters/FIRMultiRate.h"

#include "transforms/FIR.h"

#include <algorithm>

namespace filters {
namespace {

/// The kept history followed by this call's inputs. Indices outside both count as 0, so no
/// window can read beyond the caller's input or before the history, whatever the tables hold.
struct Inputs {
    const double *history;
    std::int64_t historyLength;
    const double *src;
    std::int64_t count;
    double operator[](std::int64_t i) const {
        if (i < 0 || i >= historyLength + count)
            return 0.0;
        return i < historyLength ? history[i] : src[i - historyLength];
    }
};

/// Where the kernels of modes 1 and 3 stand: input base, table position, coefficient group.
struct Position {
    std::int64_t base = 0, r = 0, g = 0;
};

/// Mode 1: one input window for four outputs, one table step per pass.
void PassMode1(const FIRState &st, const Inputs &a, Position &p, double out[4]) {
    const std::int64_t K = st.mode1Taps, U = st.upFactor;
    p.base += st.phaseTable[p.r++];
    for (int m = 0; m < 4; ++m) {
        double s = 0.0;
        for (std::int64_t j = 0; j < K; ++j)
            s += a[p.base + j] * st.coefficients[4 * (p.g * K + j) + m];
        out[m] = s;
    }
    ++p.g;
    if (p.r == U) {
        p.r = p.g = 0;
        p.base += st.phaseTable[U];
    }
}

/// Mode 3: each of the four outputs has its own window offset and coefficient column.
void PassMode3(const FIRState &st, const Inputs &a, Position &p, double out[4]) {
    const std::int64_t C = st.historyLength, U = st.upFactor;
    for (int m = 0; m < 4; ++m) {
        double s = 0.0;
        const std::int64_t start = p.base + st.phaseTable[p.r + m];
        for (std::int64_t j = 0; j < C; ++j)
            s += a[start + j] * st.coefficients[4 * (p.g * C + j) + m];
        out[m] = s;
    }
    p.r += 4;
    ++p.g;
    if (p.r == 4 * U) {
        p.r = p.g = 0;
        p.base += st.phaseTable[4 * U];
    }
}

} // namespace

PrimitiveStatus FilterMultiRate(const double *src, double *dst, std::int64_t n, FIRState &st) {
    if (st.mode < 1 || st.mode > 3 || st.phaseTable == nullptr || st.coefficients == nullptr ||
        st.delayLine == nullptr || st.upFactor <= 0 || st.downFactor <= 0 || st.historyLength < 0)
        return kPrimContextMismatch;
    const std::int64_t inputs = n * st.downFactor, outputs = n * st.upFactor, C = st.historyLength;
    const Inputs a{st.delayLine, C, src, inputs};
    if (st.mode == 2) {
        const std::int64_t first = st.phaseTable[0], stride = st.phaseTable[1] - st.phaseTable[0];
        for (std::int64_t o = 0; o < outputs; ++o) {
            double s = 0.0;
            for (std::int64_t j = 0; j < C; ++j)
                s += st.coefficients[4 * j] * a[first + o * stride + j];
            dst[o] = s;
        }
    } else {
        Position p;
        double pass[4];
        for (std::int64_t o = 0; o < outputs; o += 4) {
            (st.mode == 1 ? PassMode1 : PassMode3)(st, a, p, pass);
            std::copy(pass, pass + std::min<std::int64_t>(4, outputs - o), dst + o);
        }
    }
    // The last C values of history and input become the history; reading ahead of the write
    // makes the shift safe when fewer than C inputs arrived.
    for (std::int64_t i = 0; i < C; ++i)
        st.delayLine[i] = a[inputs + i];
    return kPrimOk;
}

} // namespace filters
