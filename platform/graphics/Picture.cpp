#include "platform/graphics/Picture.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Icon.h"
#include "platform/graphics/JPEGImage.h"
#include "platform/rtl/Class.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Filer.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform {

PLATFORM_DESCRIBE(TPicture)

namespace {

struct FormatRegistry {
    std::mutex mutex;
    std::vector<const TClass *> classes{&TBitmap::StaticClass(), &TJPEGImage::StaticClass(),
                                        &TIcon::StaticClass()};
};

FormatRegistry &Classes() {
    static FormatRegistry registry;
    return registry;
}

// The printable start of a class name read from picture data, for an error text: data that is
// not the class library's carries anything there.
std::string PrintablePrefix(const std::string &name) {
    constexpr size_t kShown = 32;
    const auto end =
        std::find_if(name.begin(), name.end(), [](char c) { return c < ' ' || c > '~'; });
    const size_t printable = std::min(size_t(end - name.begin()), kShown);
    if (printable == 0)
        return "";
    return " " + name.substr(0, printable) + (printable < name.size() ? "..." : "");
}

// File extensions and the classes that read them.
struct Extension {
    const char *name;
    const TClass &(*cls)();
};
const Extension kExtensions[] = {{".bmp", &TBitmap::StaticClass},
                                 {".jpg", &TJPEGImage::StaticClass},
                                 {".jpeg", &TJPEGImage::StaticClass},
                                 {".ico", &TIcon::StaticClass}};

TGraphic *NewGraphic(const TClass &cls) {
    return static_cast<TGraphic *>(cls.NewInstance(nullptr));
}

} // namespace

TPicture::~TPicture() {
    Free(graphic_);
}

void TPicture::RegisterGraphicClass(const TClass &cls) {
    FormatRegistry &r = Classes();
    std::lock_guard lock(r.mutex);
    if (std::find(r.classes.begin(), r.classes.end(), &cls) == r.classes.end())
        r.classes.push_back(&cls);
}

const TClass *TPicture::FindGraphicClass(std::string_view name) {
    FormatRegistry &r = Classes();
    std::lock_guard lock(r.mutex);
    for (const TClass *cls : r.classes)
        if (SameText(cls->Name(), name))
            return cls;
    return nullptr;
}

void TPicture::Take(TGraphic *graphic) {
    Free(graphic_);
    graphic_ = graphic;
    if (graphic_)
        graphic_->OnChange = TNotifyEvent(this, &TPicture::GraphicChanged);
    GraphicChanged(this);
}

void TPicture::GraphicChanged(TObject *) {
    if (OnChange)
        OnChange(this);
}

void TPicture::SetGraphic(TGraphic *graphic) {
    if (!graphic) {
        Take(nullptr);
        return;
    }
    TGraphic *copy = NewGraphic(graphic->ClassType());
    try {
        copy->Assign(graphic);
    } catch (...) {
        Free(copy);
        throw;
    }
    Take(copy);
}

void TPicture::Assign(TPersistent *source) {
    if (!source)
        SetGraphic(nullptr);
    else if (auto *picture = dynamic_cast<TPicture *>(source))
        SetGraphic(picture->graphic_);
    else if (auto *graphic = dynamic_cast<TGraphic *>(source))
        SetGraphic(graphic);
    else
        TPersistent::Assign(source);
}

void TPicture::LoadFromFile(const std::string &fileName) {
    // The file's own extension: a dot in a folder's name does not count.
    const size_t dot = fileName.rfind('.');
    const size_t slash = fileName.rfind('/');
    const bool named = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string extension = named ? fileName.substr(dot) : "";
    const auto it = std::find_if(std::begin(kExtensions), std::end(kExtensions),
                                 [&](const Extension &e) { return SameText(e.name, extension); });
    if (it == std::end(kExtensions))
        throw EInvalidGraphic("Unknown picture file extension (" + extension + ")");
    TGraphic *graphic = NewGraphic(it->cls());
    try {
        graphic->LoadFromFile(fileName);
    } catch (...) {
        Free(graphic);
        throw;
    }
    Take(graphic);
}

void TPicture::SaveToFile(const std::string &fileName) {
    if (graphic_)
        graphic_->SaveToFile(fileName);
}

void TPicture::DefineProperties(TFiler &filer) {
    TPersistent::DefineProperties(filer);
    filer.DefineBinaryProperty(
        "Data", [this](const std::vector<uint8_t> &bytes) { ReadData(bytes); },
        [this] { return WriteData(); }, graphic_ != nullptr);
}

void TPicture::ReadData(const std::vector<uint8_t> &bytes) {
    if (bytes.empty() || size_t(bytes[0]) + 1 > bytes.size())
        throw EInvalidGraphic("Picture data ends before its class name");
    const std::string name(bytes.begin() + 1, bytes.begin() + 1 + bytes[0]);
    if (name.empty()) {
        Take(nullptr);
        return;
    }
    const TClass *cls = FindGraphicClass(name);
    if (!cls)
        throw EInvalidGraphic("Unknown picture format" + PrintablePrefix(name));
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
    stream.SetPosition(1 + bytes[0]);
    TGraphic *graphic = NewGraphic(*cls);
    try {
        graphic->ReadData(stream);
    } catch (...) {
        Free(graphic);
        throw;
    }
    Take(graphic);
}

std::vector<uint8_t> TPicture::WriteData() {
    TMemoryStream stream;
    const std::string &name = graphic_->ClassName();
    const uint8_t length = uint8_t(std::min<size_t>(name.size(), 255));
    stream.WriteBuffer(&length, 1);
    stream.WriteBuffer(name.data(), length);
    graphic_->WriteData(stream);
    return stream.Bytes();
}

} // namespace platform
