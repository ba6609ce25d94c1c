#include "platform/controls/SizeConstraints.h"

#include "platform/rtl/ClassBuilder.h"

#include <algorithm>

namespace platform {

void TSizeConstraints::Update(int32_t &field, int32_t value) {
    value = std::max(value, 0);
    if (field == value)
        return;
    field = value;
    if (OnChange)
        OnChange(this);
}

void TSizeConstraints::SetMinWidth(int32_t value) {
    Update(FMinWidth, value);
}
void TSizeConstraints::SetMinHeight(int32_t value) {
    Update(FMinHeight, value);
}
void TSizeConstraints::SetMaxWidth(int32_t value) {
    Update(FMaxWidth, value);
}
void TSizeConstraints::SetMaxHeight(int32_t value) {
    Update(FMaxHeight, value);
}

void TSizeConstraints::Apply(int32_t &width, int32_t &height) const {
    if (FMaxWidth > 0)
        width = std::min(width, FMaxWidth);
    if (FMaxHeight > 0)
        height = std::min(height, FMaxHeight);
    width = std::max(width, FMinWidth);
    height = std::max(height, FMinHeight);
}

void TSizeConstraints::Assign(TPersistent *source) {
    const auto *other = dynamic_cast<TSizeConstraints *>(source);
    if (other == nullptr) {
        inherited::Assign(source);
        return;
    }
    FMinWidth = other->FMinWidth;
    FMinHeight = other->FMinHeight;
    FMaxWidth = other->FMaxWidth;
    FMaxHeight = other->FMaxHeight;
    if (OnChange)
        OnChange(this);
}

PLATFORM_DESCRIBE(
    TSizeConstraints,
    .Property("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight)
        .Default(0)
        .Property("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth)
        .Default(0)
        .Property("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight)
        .Default(0)
        .Property("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth)
        .Default(0))

} // namespace platform
