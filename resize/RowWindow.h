#pragma once

// The window of filtered source rows a separable kernel works through.

#include <cstddef>
#include <cstdint>

namespace resize {

/// The horizontally filtered source rows that a separable kernel's current destination row
/// needs, cached in N work rows. A row stays filtered while consecutive destination rows use
/// it; a row needed in two slots (a clamped edge row) is filtered once and shared.
template <class Work, int N> class RowWindow {
public:
    explicit RowWindow(void *const *workRows) {
        for (int b = 0; b < N; ++b)
            buffers_[b] = static_cast<Work *>(workRows[b]);
    }

    /// Makes slot k hold source row needed[k]; filter(row, out) fills a work row.
    template <class Filter> void Update(const std::ptrdiff_t (&needed)[N], Filter &&filter) {
        bool inUse[N] = {};
        for (int k = 0; k < N; ++k) {
            slots_[k] = nullptr;
            for (int b = 0; b < N; ++b)
                if (filled_[b] && held_[b] == needed[k]) {
                    slots_[k] = buffers_[b];
                    inUse[b] = true;
                    break;
                }
        }
        for (int k = 0; k < N; ++k) {
            if (slots_[k] != nullptr)
                continue;
            int b = 0;
            while (inUse[b])
                ++b;
            filter(needed[k], buffers_[b]);
            held_[b] = needed[k];
            filled_[b] = true;
            inUse[b] = true;
            for (int later = k; later < N; ++later)
                if (needed[later] == needed[k])
                    slots_[later] = buffers_[b];
        }
    }

    /// The filtered row of slot k.
    const Work *operator[](int k) const { return slots_[k]; }
    /// The filtered rows of all slots, in order.
    const Work *const *slots() const { return slots_; }

private:
    Work *buffers_[N];
    std::ptrdiff_t held_[N] = {};
    bool filled_[N] = {};
    const Work *slots_[N] = {};
};

/// Runs a separable kernel over every destination row: rowsOf(i, needed) names the N source
/// rows that destination row i combines, filter(row, out) filters one of them horizontally and
/// combine(i, window) writes destination row i from the window's slots.
template <class Work, int N, class RowsOf, class Filter, class Combine>
void RunSeparable(void *const *workRows, std::int32_t height, RowsOf &&rowsOf, Filter &&filter,
                  Combine &&combine) {
    RowWindow<Work, N> window(workRows);
    for (std::int32_t i = 0; i < height; ++i) {
        std::ptrdiff_t needed[N];
        rowsOf(i, needed);
        window.Update(needed, filter);
        combine(i, window);
    }
}

} // namespace resize
