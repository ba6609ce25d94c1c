#include "graphics/persistence/Saver.h"

#include "platform/rtl/BinaryForm.h"
#include "platform/rtl/ClassBuilder.h"

#include <memory>

namespace graphics {

PLATFORM_DESCRIBE(TSaver, .Property("SaveObject", &TSaver::FSaveObject, &TSaver::SetSaveObject))

namespace {

struct SaverDeleter {
    void operator()(TSaver *saver) const { platform::Free(saver); }
};

// A saver without owner that carries the object.
std::unique_ptr<TSaver, SaverDeleter> SaverOf(platform::TPersistent &object) {
    std::unique_ptr<TSaver, SaverDeleter> saver(platform::Create<TSaver>(nullptr));
    saver->SetSaveObject(&object);
    return saver;
}

} // namespace

std::string WriteSaverStream(platform::TPersistent &Object) {
    return platform::WriteComponentBinary(*SaverOf(Object));
}

void ReadSaverStream(platform::TPersistent &Object, std::string_view Stream) {
    platform::LoadFormBinary(*SaverOf(Object), Stream);
}

} // namespace graphics
