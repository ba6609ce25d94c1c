#pragma once

// Arithmetic of a real buffer with one constant, shared by the real buffer operations.

#include <cstdint>

namespace audio {

/// The constant operations shared by the real buffer and the real matrix.
enum class RealConstantOp { Add, Subtract, Multiply, Divide };

/// False for the values that change nothing (0 to add or subtract, 1 to multiply, 0 or 1 to
/// divide): those are skipped entirely, so a shared store stays shared.
bool ChangesElements(RealConstantOp op, double AValue);

/// data[i] := data[i] op AValue through the operation's primitive slot.
void ApplyRealConstant(RealConstantOp op, double AValue, double *data, std::int32_t n);

/// Applies op to every element of a real buffer or matrix, unless the value changes nothing.
template <class Buffer> void ApplyConstant(Buffer &buffer, RealConstantOp op, double AValue) {
    if (ChangesElements(op, AValue))
        ApplyRealConstant(op, AValue, buffer.Modify(), std::int32_t(buffer.GetSize()));
}

} // namespace audio
