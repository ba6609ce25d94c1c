#pragma once

#include "platform/rtl/Component.h"

namespace framework {

/// Base of the components that turn one stream type into another on a link.
class TOWFormatConverter : public platform::TComponent {
public:
    TOWFormatConverter() : platform::TComponent(nullptr) {}
};

} // namespace framework
