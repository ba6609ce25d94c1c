#include "platform/rtl/Persistent.h"

#include "platform/rtl/ClassBuilder.h"

namespace platform {

PLATFORM_DESCRIBE(TPersistent)

void TPersistent::Assign(TPersistent *source) {
    if (!source)
        AssignError(nullptr);
    source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent *dest) const {
    dest->AssignError(this);
}

void TPersistent::AssignError(const TPersistent *source) const {
    const std::string from = source ? source->ClassName() : "nil";
    throw EConvertError("Cannot assign a " + from + " to a " + ClassName());
}

void TPersistent::DefineProperties(TFiler &) {}

std::string TPersistent::GetNamePath() const {
    const std::string ownerPath = GetOwner() ? GetOwner()->GetNamePath() : "";
    return ownerPath.empty() ? ClassName() : ownerPath + "." + ClassName();
}

} // namespace platform
