#include "framework/stdtypes/ValueSinkPins.h"

namespace framework {

TOWNotifyResult TOWRealSinkPin::DispatchData(const platform::TGUID *, const OperationRef &Operation,
                                             TOWNotifyState) {
    if (const auto *real = OperationAs<TOWSuppliedRealOperation>(Operation))
        Take(real->Value);
    else if (const auto *single = OperationAs<TOWSuppliedSingleOperation>(Operation))
        Take(static_cast<double>(single->Value));
    return 0;
}

} // namespace framework
