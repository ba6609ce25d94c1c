#include "graphics/helpers/LookFlags.h"

namespace graphics {
namespace {

bool win7 = false;
bool glass = false;

} // namespace

void SetWin7(bool value) {
    win7 = value;
}
bool IsWin7() {
    return win7;
}
void SetGlass(bool value) {
    glass = value;
}
bool IsGlass() {
    return glass;
}

} // namespace graphics
