#include "audio/buffers/RealConstants.h"

#include "binders/Slots.h"

namespace audio {

bool ChangesElements(RealConstantOp op, double AValue) {
    switch (op) {
    case RealConstantOp::Add:
    case RealConstantOp::Subtract:
        return AValue != 0;
    case RealConstantOp::Multiply:
        return AValue != 1;
    case RealConstantOp::Divide:
        return AValue != 0 && AValue != 1;
    }
    return false;
}

void ApplyRealConstant(RealConstantOp op, double AValue, double *data, std::int32_t n) {
    const decltype(slots::vector::ippsAddC_64f_I) slotOf[] = {
        slots::vector::ippsAddC_64f_I, slots::vector::ippsSubC_64f_I, slots::vector::ippsMulC_64f_I,
        slots::vector::ippsDivC_64f_I};
    slotOf[int(op)](AValue, data, n);
}

} // namespace audio
