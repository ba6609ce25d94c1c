// One segment of the capacity bar: its value, colours and legend text, and where the last
// layout put its segment and legend entry.
#pragma once

#include "graphics/helpers/Color.h"
#include "graphics/helpers/Geometry.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/rtl/Collection.h"

#include <cstdint>
#include <string>

namespace graphics {

class TCapacityItems;
class TGDIPCapacityBar;

/// A share of the capacity, drawn as a coloured segment and a legend entry.
class TCapacityItem : public platform::TCollectionItem {
    PLATFORM_CLASS(platform::TCollectionItem)
public:
    explicit TCapacityItem(platform::TCollection *Collection);

    /// Joins the collection, takes the colours of its position and reports its creation.
    void AfterConstruction() override;
    /// Reports its deletion while it still has its index.
    void BeforeDestruction() override;
    /// Copies value, colours and texts of another item; other sources raise.
    void Assign(platform::TPersistent *Source) override;

    double Value() const { return FValue; }
    TColor Color() const { return FColor; }
    TColor ColorTo() const { return FColorTo; }
    const std::string &Name() const { return FName; }
    const std::string &Hint() const { return FHint; }
    const std::string &Description() const { return FDescription; }
    int32_t Tag() const { return FTag; }

    void SetValue(double Value);
    void SetColor(TColor Value);
    void SetColorTo(TColor Value);
    void SetName(const std::string &Value);
    void SetHint(const std::string &Value);
    void SetDescription(const std::string &Value);
    void SetTag(int32_t Value);

    /// The legend's value text and the value it shows, from the last Draw.
    const std::string &LegendFormat() const { return FLegendFormat; }
    double DisplayValue() const { return FDisplayValue; }
    /// Layout results of the last Draw: legend texts, legend mark and segment.
    const TGPRectF &DesRect() const { return FDesRect; }
    const TGPRectF &FormatRect() const { return FFormatRect; }
    const TPoint &MarkPT() const { return FMarkPT; }
    int32_t Width() const { return FWidth; }
    int32_t Left() const { return FLeft; }

private:
    friend class TGDIPCapacityBar;
    template <class V> void Write(V &field, const V &value);
    void Change();
    TCapacityItems *Items() const;

    std::string FName;
    std::string FHint;
    TColor FColor = clNone;
    int32_t FTag = 0;
    std::string FDescription = "Item";
    double FValue = 10;
    TColor FColorTo = clNone;
    std::string FLegendFormat;
    double FDisplayValue = 0;
    TGPRectF FDesRect{};
    TGPRectF FFormatRect{};
    TPoint FMarkPT{};
    int32_t FWidth = 0;
    int32_t FLeft = 0;
};

} // namespace graphics
