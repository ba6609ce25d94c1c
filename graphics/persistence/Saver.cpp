#include "graphics/persistence/Saver.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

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
    return platform::WriteComponentText(*SaverOf(Object));
}

void ReadSaverStream(platform::TPersistent &Object, std::string_view Stream) {
    platform::LoadForm(*SaverOf(Object), Stream);
}

} // namespace graphics
