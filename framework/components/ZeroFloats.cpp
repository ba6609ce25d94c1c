#include "framework/components/ZeroFloats.h"

#include "platform/rtl/Class.h"
#include "platform/rtl/Persistent.h"
#include "platform/rtl/PropAccess.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <cmath>
#include <vector>

namespace framework {
namespace {

bool IsStreamedFloatProperty(const platform::TPropInfo &prop) {
    if (prop.Type.Kind != platform::TTypeKind::tkFloat)
        return false;
    for (const char *excluded : {"TTime", "TDate", "TDateTime"})
        if (platform::SameText(prop.Type.Name, excluded))
            return false;
    return true;
}

/// The streamed float properties of Instance that hold 0 or NaN, sorted by name.
std::vector<const platform::TPropInfo *>
ZeroFloatProperties(const platform::TPersistent &Instance) {
    std::vector<const platform::TPropInfo *> zeros;
    for (const platform::TPropInfo *prop : Instance.ClassType().PropList()) {
        if (!IsStreamedFloatProperty(*prop))
            continue;
        const double value = platform::GetFloatProp(Instance, *prop);
        if (value == 0.0 || std::isnan(value))
            zeros.push_back(prop);
    }
    return zeros;
}

void WriteFloats(platform::TWriter &Writer, const platform::TPersistent &Instance) {
    const auto zeros = ZeroFloatProperties(Instance);
    if (zeros.empty())
        return;
    Writer.WriteListBegin();
    for (const platform::TPropInfo *prop : zeros) {
        Writer.WriteListBegin();
        Writer.WriteIdent(prop->Name);
        Writer.WriteFloat(platform::GetFloatProp(Instance, *prop));
        Writer.WriteListEnd();
    }
    Writer.WriteListEnd();
}

void ReadFloats(platform::TReader &Reader, platform::TPersistent &Instance) {
    Reader.ReadListBegin();
    while (Reader.NextValue() == platform::TValueType::vaList) {
        Reader.ReadListBegin();
        const std::string name = Reader.ReadIdent();
        const double value = Reader.ReadFloat();
        if (const platform::TPropInfo *prop = platform::GetPropInfo(Instance, name)) {
            try {
                platform::SetFloatProp(Instance, *prop, value);
            } catch (const std::exception &) {
                // One entry that cannot be set does not spoil the others.
            }
        }
        Reader.ReadListEnd();
    }
    Reader.ReadListEnd();
}

} // namespace

void DefineZeroFloats(platform::TFiler &Filer, platform::TPersistent &Instance) {
    Filer.DefineProperty(
        "_Floats", [&Instance](platform::TReader &r) { ReadFloats(r, Instance); },
        [&Instance](platform::TWriter &w) { WriteFloats(w, Instance); },
        !ZeroFloatProperties(Instance).empty());
}

} // namespace framework
