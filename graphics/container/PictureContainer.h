// Named pictures held together: a component with a published collection that controls look
// pictures up in by name, and a plain list of pictures looked up by identifier.
#pragma once

#include "platform/rtl/Collection.h"
#include "platform/rtl/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace graphics {

class TAdvGDIPPicture;

/// One named picture of a container.
class TPictureItem : public platform::TCollectionItem {
    PLATFORM_CLASS(platform::TCollectionItem)
public:
    explicit TPictureItem(platform::TCollection *Collection);
    ~TPictureItem() override;

    /// Copies name, tag and picture of another item; other sources raise EConvertError.
    void Assign(platform::TPersistent *Source) override;

    TAdvGDIPPicture *Picture() const { return FPicture; }
    /// Copies the picture's content into the owned picture.
    void SetPicture(TAdvGDIPPicture *Value);
    const std::string &Name() const { return FName; }
    void SetName(const std::string &Value) { FName = Value; }
    int32_t Tag() const { return FTag; }
    void SetTag(int32_t Value) { FTag = Value; }

private:
    TAdvGDIPPicture *FPicture;
    int32_t FTag = 0;
    std::string FName;
};

/// The pictures of a container, owned by it.
class TPictureCollection : public platform::TCollection {
    PLATFORM_CLASS(platform::TCollection)
public:
    explicit TPictureCollection(platform::TComponent *AOwner);

    TPictureItem *Add();
    TPictureItem *Insert(int32_t index);
    TPictureItem *Items(int32_t index) const;

private:
    friend class TGDIPPictureContainer;
    platform::TComponent *FOwner;
};

/// A component holding named pictures.
class TGDIPPictureContainer : public platform::TComponent {
    PLATFORM_CLASS(platform::TComponent)
public:
    explicit TGDIPPictureContainer(platform::TComponent *AOwner);
    ~TGDIPPictureContainer() override;

    TPictureCollection *Items() const { return FItems; }
    /// Takes the collection over (freeing the one held before); a collection another
    /// container holds is taken from it, so no two containers ever free the same one.
    void SetItems(TPictureCollection *Value);
    /// Always "1.0.0.0"; writing it changes nothing.
    std::string Version() const;
    void SetVersion(const std::string &) {}

    /// The picture of the first item named s, ignoring letter case; nil when none.
    virtual TAdvGDIPPicture *FindPicture(const std::string &s) const;

private:
    TPictureCollection *FItems;
};

/// A list of pictures, owned, found by their identifiers.
class TAdvGDIPPictureCache {
public:
    TAdvGDIPPictureCache() = default;
    TAdvGDIPPictureCache(const TAdvGDIPPictureCache &) = delete;
    TAdvGDIPPictureCache &operator=(const TAdvGDIPPictureCache &) = delete;
    ~TAdvGDIPPictureCache() { ClearPictures(); }

    /// Appends a new empty picture and returns it.
    TAdvGDIPPicture *AddPicture();
    /// The first picture whose identifier equals ID exactly; nil when none.
    TAdvGDIPPicture *FindPicture(const std::string &ID) const;
    /// Frees every picture and empties the list.
    void ClearPictures();
    int32_t Count() const { return int32_t(pictures_.size()); }
    TAdvGDIPPicture *GetPicture(int32_t index) const { return pictures_.at(size_t(index)); }
    /// Puts a picture at an index; the list owns it and frees the one it replaces.
    void SetPicture(int32_t index, TAdvGDIPPicture *picture);

private:
    std::vector<TAdvGDIPPicture *> pictures_;
};

} // namespace graphics
