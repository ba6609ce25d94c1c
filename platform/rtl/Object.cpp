#include "platform/rtl/Object.h"

#include "platform/rtl/Class.h"

namespace platform {

const TClass &TObject::StaticClass() {
    static const TClass info = [] {
        ClassParts parts;
        parts.Name = "TObject";
        return TClass(parts);
    }();
    return info;
}

const std::string &TObject::ClassName() const {
    return ClassType().Name();
}

bool TObject::InheritsFrom(std::string_view className) const {
    return ClassType().InheritsFrom(className);
}

bool TObject::InheritsFrom(const TClass &cls) const {
    return ClassType().InheritsFrom(cls);
}

void Free(TObject *object) {
    if (!object)
        return;
    object->BeforeDestruction();
    delete object;
}

} // namespace platform
