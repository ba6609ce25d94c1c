#include "graphics/container/PictureContainer.h"
#include "graphics/picture/AdvGDIPPicture.h"

#include <gtest/gtest.h>

namespace graphics {
namespace {

using namespace platform;

TEST(PictureContainer, FindsTheFirstItemIgnoringCase) {
    auto *container = Create<TGDIPPictureContainer>(nullptr);
    TPictureItem *first = container->Items()->Add();
    first->SetName("Logo");
    TPictureItem *second = container->Items()->Add();
    second->SetName("LOGO");
    container->Items()->Add()->SetName("Other");
    EXPECT_EQ(container->FindPicture("logo"), first->Picture());
    EXPECT_EQ(container->FindPicture("other"), container->Items()->Items(2)->Picture());
    EXPECT_EQ(container->FindPicture("missing"), nullptr);
    container->SetVersion("2.0");
    EXPECT_EQ(container->Version(), "1.0.0.0");
    Free(container);
}

TEST(PictureContainer, ItemsAreTakenOverAndNeverSharedBetweenContainers) {
    auto *a = Create<TGDIPPictureContainer>(nullptr);
    auto *b = Create<TGDIPPictureContainer>(nullptr);
    a->Items()->Add()->SetName("x");
    TPictureCollection *taken = a->Items();
    b->SetItems(taken); // b frees its own collection and owns a's
    EXPECT_EQ(b->Items(), taken);
    EXPECT_NE(a->Items(), taken);
    EXPECT_EQ(a->Items()->Count(), 0);
    EXPECT_NE(b->FindPicture("X"), nullptr);
    b->SetItems(b->Items());
    Free(a);
    Free(b); // each collection freed once (checked under the sanitizers)
}

TEST(PictureContainer, ItemAssignCopiesNameTagAndPicture) {
    auto *container = Create<TGDIPPictureContainer>(nullptr);
    TPictureItem *source = container->Items()->Add();
    source->SetName("a");
    source->SetTag(7);
    TPictureItem *target = container->Items()->Add();
    target->Assign(source);
    EXPECT_EQ(target->Name(), "a");
    EXPECT_EQ(target->Tag(), 7);
    EXPECT_THROW(target->Assign(container), EConvertError);
    Free(container);
}

TEST(PictureCache, FindsByExactIdentifierAndOwnsItsPictures) {
    TAdvGDIPPictureCache cache;
    cache.AddPicture()->SetID("Tab1");
    TAdvGDIPPicture *second = cache.AddPicture();
    second->SetID("tab2");
    EXPECT_EQ(cache.FindPicture("tab2"), second);
    EXPECT_EQ(cache.FindPicture("TAB2"), nullptr);
    EXPECT_EQ(cache.FindPicture("tab1"), nullptr);
    cache.SetPicture(0, Create<TAdvGDIPPicture>()); // the replaced one is freed
    EXPECT_EQ(cache.Count(), 2);
    cache.ClearPictures();
    EXPECT_EQ(cache.Count(), 0);
}

} // namespace
} // namespace graphics
