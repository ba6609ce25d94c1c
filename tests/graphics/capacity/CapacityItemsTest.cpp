#include "graphics/capacity/CapacityItems.h"
#include "tests/graphics/support/ChangeCount.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace graphics {
namespace {

TEST(CapacityItems, NewItemsTakeDefaultsAndTheColoursOfTheirPosition) {
    TCapacityItems items(nullptr);
    const std::pair<TColor, TColor> expected[] = {{0x00FF35AE, 0x00FF17A3},
                                                  {0x0028FFFF, 0x0000F0F0},
                                                  {0x0058D16D, 0x0035C44E},
                                                  {0x0009B5FF, 0x001780FF},
                                                  {0x00FF35AE, 0x00FF17A3}};
    for (const auto &[color, colorTo] : expected) {
        const TCapacityItem *item = items.Add();
        EXPECT_EQ(item->Color(), color) << item->Index();
        EXPECT_EQ(item->ColorTo(), colorTo) << item->Index();
        EXPECT_EQ(item->Value(), 10);
        EXPECT_EQ(item->Description(), "Item");
        EXPECT_EQ(item->Tag(), 0);
    }
}

TEST(CapacityItems, CreationAndDeletionAreReportedWithTheItemsIndex) {
    TCapacityItems items(nullptr);
    std::vector<int32_t> created, deleted;
    items.OnCreateItem = [&](platform::TObject *sender, int32_t index) {
        EXPECT_EQ(sender, &items);
        created.push_back(index);
    };
    items.OnDeleteItem = [&](platform::TObject *, int32_t index) { deleted.push_back(index); };
    items.Add();
    items.Add();
    items.Insert(0);
    items.Delete(1);
    EXPECT_EQ(created, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(deleted, (std::vector<int32_t>{1}));
}

TEST(CapacityItems, WritersReportOnlyChangesThroughTheCollection) {
    TCapacityItems items(nullptr);
    TCapacityItem *item = items.Add();
    test::ChangeCount changes;
    items.OnChange = changes.Bind();
    item->SetValue(10);
    item->SetDescription("Item");
    item->SetColor(item->Color());
    EXPECT_EQ(changes.Count, 0);
    item->SetValue(42.5);
    item->SetColor(0x00123456);
    item->SetColorTo(0x00654321);
    item->SetName("n");
    item->SetHint("h");
    item->SetDescription("Music");
    item->SetTag(7);
    EXPECT_EQ(changes.Count, 7);
    EXPECT_EQ(changes.Sender, &items);
    EXPECT_EQ(item->Value(), 42.5);
    EXPECT_EQ(item->Description(), "Music");
}

TEST(CapacityItems, AssignCopiesItemsAndRefusesOtherSources) {
    TCapacityItems items(nullptr);
    TCapacityItem *source = items.Add();
    source->SetValue(3);
    source->SetColor(0x00010203);
    source->SetColorTo(0x00040506);
    source->SetName("name");
    source->SetHint("hint");
    source->SetDescription("Photos");
    source->SetTag(9);
    TCapacityItem *target = items.Add();
    test::ChangeCount changes;
    items.OnChange = changes.Bind();
    items.SetItem(1, source);
    EXPECT_EQ(changes.Count, 7);
    EXPECT_EQ(target->Value(), 3);
    EXPECT_EQ(target->Color(), TColor(0x00010203));
    EXPECT_EQ(target->ColorTo(), TColor(0x00040506));
    EXPECT_EQ(target->Name(), "name");
    EXPECT_EQ(target->Hint(), "hint");
    EXPECT_EQ(target->Description(), "Photos");
    EXPECT_EQ(target->Tag(), 9);
    EXPECT_THROW(target->Assign(&items), platform::EConvertError);
}

} // namespace
} // namespace graphics
