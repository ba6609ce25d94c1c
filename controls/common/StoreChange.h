// The compare-and-store step of the controls' property writers.
#pragma once

namespace controls {

/// Stores `value` in `field` when it differs; true when it did.
template <class T> bool Store(T &field, const T &value) {
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace controls
