// The custom items of a spinner column: a text, a value and an optional picture per row, and
// their collection.
#pragma once

#include "controls/common/StoreChange.h"
#include "platform/rtl/Collection.h"
#include "platform/rtl/Method.h"

#include <cstdint>
#include <string>

namespace controls {

class TAdvSmoothSpinner;

/// One row of a custom column. Every change repaints the spinner.
class TAdvSmoothSpinnerCustomItem : public platform::TCollectionItem {
    PLATFORM_CLASS(platform::TCollectionItem)

    explicit TAdvSmoothSpinnerCustomItem(platform::TCollection *Collection);
    /// Copies Text, Value, ImageIndex and PictureName, then repaints.
    void Assign(platform::TPersistent *Source) override;

    const std::string &Text() const { return FText; }
    void SetText(const std::string &Value) { Update(FText, Value); }
    /// Stored and copied; the column's selection never reads it.
    double Value() const { return FValue; }
    void SetValue(double Value) { Update(FValue, Value); }
    /// Index into the spinner's image list; -1 for none.
    int32_t ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int32_t Value) { Update(FImageIndex, Value); }
    /// The name of a picture in the spinner's picture container.
    const std::string &PictureName() const { return FPictureName; }
    void SetPictureName(const std::string &Value) { Update(FPictureName, Value); }

private:
    void Repaint();
    template <class V> void Update(V &field, const V &value) {
        if (Store(field, value))
            Repaint();
    }

    TAdvSmoothSpinner *FOwner;
    std::string FText;
    double FValue = 0;
    int32_t FImageIndex = -1;
    std::string FPictureName;
};

/// The custom items of one column, owned by the spinner.
class TAdvSmoothSpinnerCustomItems : public platform::TCollection {
    PLATFORM_CLASS(platform::TCollection)

    explicit TAdvSmoothSpinnerCustomItems(TAdvSmoothSpinner *AOwner);

    /// The spinner the items belong to.
    TAdvSmoothSpinner *Spinner() const { return FOwner; }
    TAdvSmoothSpinnerCustomItem *Add();
    TAdvSmoothSpinnerCustomItem *Insert(int Index);
    TAdvSmoothSpinnerCustomItem *Items(int Index) const;

    /// Bound by the owning column; nothing raises it.
    platform::TNotifyEvent OnChange;

protected:
    void Update(platform::TCollectionItem *Item) override;

private:
    TAdvSmoothSpinner *FOwner;
};

} // namespace controls
