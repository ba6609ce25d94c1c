#include "framework/components/CopyProperties.h"

#include "framework/locks/OWObject.h"
#include "platform/rtl/Class.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PropAccess.h"

namespace framework {
namespace {

using platform::TTypeKind;

void CopyObject(platform::TPersistent *dest, platform::TPersistent *source,
                const platform::TPropInfo &destProp, const platform::TPropInfo &sourceProp) {
    auto *target = dynamic_cast<platform::TPersistent *>(platform::GetObjectProp(*dest, destProp));
    auto *from =
        dynamic_cast<platform::TPersistent *>(platform::GetObjectProp(*source, sourceProp));
    if (!target || !from || dynamic_cast<platform::TComponent *>(target) ||
        dynamic_cast<TOWObject *>(target))
        return;
    target->Assign(from);
}

} // namespace

void CopyPublishedProperties(platform::TPersistent *Dest, platform::TPersistent *Source,
                             bool SkipName) {
    for (const platform::TPropInfo *prop : Dest->ClassType().PropList()) {
        const platform::TPropInfo *from = platform::GetPropInfo(*Source, prop->Name);
        if (!from)
            throw platform::EPropertyError("Unknown property: '" + prop->Name + "'");
        if ((SkipName && platform::SameText(prop->Name, "Name")) ||
            !platform::IsStoredProp(*Dest, *prop))
            continue;
        if (prop->Type.Kind == TTypeKind::tkClass) {
            CopyObject(Dest, Source, *prop, *from);
            continue;
        }
        if (!platform::IsWritable(*prop))
            continue;
        switch (prop->Type.Kind) {
        case TTypeKind::tkFloat:
            platform::SetFloatProp(*Dest, *prop, platform::GetFloatProp(*Source, *from));
            break;
        case TTypeKind::tkLString:
        case TTypeKind::tkUString:
            platform::SetStrProp(*Dest, *prop, platform::GetStrProp(*Source, *from));
            break;
        case TTypeKind::tkMethod:
            platform::SetMethodProp(*Dest, *prop, platform::GetMethodProp(*Source, *from));
            break;
        default:
            platform::SetOrdProp(*Dest, *prop, platform::GetOrdProp(*Source, *from));
            break;
        }
    }
}

} // namespace framework
