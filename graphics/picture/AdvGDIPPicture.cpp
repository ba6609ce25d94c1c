#include "graphics/picture/AdvGDIPPicture.h"

#include "platform/rtl/ClassBuilder.h"

namespace graphics {

PLATFORM_DESCRIBE(TAdvGDIPPicture, )

void TAdvGDIPPicture::Assign(platform::TPersistent *Source) {
    FIsEmpty = true;
    if (!Source) {
        FData.clear();
        Changed();
        Cleared();
        return;
    }
    if (auto *picture = dynamic_cast<TAdvGDIPPicture *>(Source)) {
        if (picture != this)
            FData = picture->FData;
        FIsEmpty = FData.empty();
        Changed();
    }
}

void TAdvGDIPPicture::Changed() {
    if (OnChange)
        OnChange(this);
}

void TAdvGDIPPicture::Cleared() {
    if (OnClear)
        OnClear(this);
}

} // namespace graphics
