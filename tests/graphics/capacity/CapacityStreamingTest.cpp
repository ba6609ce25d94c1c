#include "graphics/capacity/GDIPCapacityBar.h"
#include "graphics/fill/GDIPFill.h"

#include "platform/gdi/Font.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <gtest/gtest.h>
#include <string>

namespace graphics {
namespace {

// A component carrying a bar and its items, as a form would.
class TCapacityHolder : public platform::TComponent {
    PLATFORM_CLASS(platform::TComponent)
public:
    using TComponent::TComponent;
    ~TCapacityHolder() override {
        platform::Free(bar_);
        platform::Free(items_);
    }
    TGDIPCapacityBar *bar_ = platform::Create<TGDIPCapacityBar>();
    TCapacityItems *items_ = platform::Create<TCapacityItems>(this);
};
PLATFORM_DESCRIBE(TCapacityHolder, .Property("Bar", &TCapacityHolder::bar_)
                                       .Property("Items", &TCapacityHolder::items_))

TEST(CapacityStreaming, BarAndItemsReadBackAsWritten) {
    platform::RegisterClass(TCapacityHolder::StaticClass());
    auto *holder = platform::Create<TCapacityHolder>(nullptr);
    holder->SetName("Holder");
    const std::string fresh = platform::WriteComponentText(*holder);
    EXPECT_EQ(fresh.find("Bar.Divisions"), std::string::npos) << "defaults are not written";
    EXPECT_EQ(fresh.find("Bar.Reflection "), std::string::npos) << fresh;

    TGDIPCapacityBar &bar = *holder->bar_;
    bar.SetDivisions(0);
    bar.SetLegendPos(lpTop);
    bar.SetReflection(false);
    bar.SetColor(0x00123456);
    bar.SetFreeFormat("%.2f GB");
    bar.SetOffsetX(3);
    bar.SetLegendTextShadowColor(clNone);
    bar.BackGroundFill()->SetColor(0x00010203);
    bar.LegendFont()->SetSize(11);
    TCapacityItem *item = holder->items_->Add();
    item->SetValue(42.5);
    item->SetDescription("Music");
    item->SetColorTo(0x00ABCDEF);
    item->SetTag(4);
    // A fresh item holds 10, so its 0 must be written to come back.
    holder->items_->Add()->SetValue(0);
    const std::string text = platform::WriteComponentText(*holder);
    platform::Free(holder);

    auto *read = dynamic_cast<TCapacityHolder *>(platform::ReadComponentText(text, nullptr));
    ASSERT_NE(read, nullptr) << text;
    const TGDIPCapacityBar &back = *read->bar_;
    EXPECT_EQ(back.Divisions(), 0);
    EXPECT_EQ(back.LegendPos(), lpTop);
    EXPECT_FALSE(back.Reflection());
    EXPECT_EQ(back.Color(), TColor(0x00123456));
    EXPECT_EQ(back.FreeFormat(), "%.2f GB");
    EXPECT_EQ(back.OffsetX(), 3);
    EXPECT_EQ(back.LegendTextShadowColor(), clNone);
    EXPECT_EQ(back.BackGroundFill()->Color(), TColor(0x00010203));
    EXPECT_EQ(back.LegendFont()->Size(), 11);
    ASSERT_EQ(read->items_->Count(), 2) << text;
    EXPECT_EQ(read->items_->Items(1)->Value(), 0) << text;
    const TCapacityItem *itemBack = read->items_->Items(0);
    EXPECT_EQ(itemBack->Value(), 42.5);
    EXPECT_EQ(itemBack->Description(), "Music");
    EXPECT_EQ(itemBack->ColorTo(), TColor(0x00ABCDEF));
    EXPECT_EQ(itemBack->Tag(), 4);
    platform::Free(read);
    platform::UnRegisterClass(TCapacityHolder::StaticClass());
}

} // namespace
} // namespace graphics
