#include "audio/buffers/BlockBuffer.h"
#include "binders/Slots.h"
#include "platform/rtl/Exceptions.h"
#include "tests/audio/BufferSharing.h"
#include "tests/audio/RangeErrorText.h"
#include "tests/audio/SlotSpy.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace audio {
namespace {

using Bytes = std::vector<std::uint8_t>;

Ref<TSLBlockBuffer> Block(const Bytes &bytes) {
    return TSLBlockBuffer::CreateData(bytes.data(), std::uint32_t(bytes.size()));
}

Bytes Contents(TSLGenericBuffer &buffer) {
    return Bytes(buffer.ByteRead(), buffer.ByteRead() + buffer.GetByteSize());
}

TEST(BlockBuffer, ArithmeticSaturatesOverTheCommonLength) {
    using Op = void (TSLBlockBuffer::*)(const Ref<TSLBlockBuffer> &);
    const struct {
        const char *name;
        Op op;
        Bytes left, right, expected;
    } cases[] = {
        {"add", &TSLBlockBuffer::Add, {200, 1, 2, 9, 9}, {100, 2, 3}, {255, 3, 5, 9, 9}},
        {"subtract", &TSLBlockBuffer::Subtract, {10, 30}, {20, 5}, {0, 25}},
        {"multiply", &TSLBlockBuffer::Multiply, {16, 3}, {16, 4}, {255, 12}},
        {"divide", &TSLBlockBuffer::Divide, {7, 0, 9, 200}, {2, 0, 0, 3}, {3, 0, 255, 66}},
    };
    for (const auto &c : cases) {
        auto left = Block(c.left);
        ((*left).*c.op)(Block(c.right));
        EXPECT_EQ(Contents(*left), c.expected) << c.name;
    }
}

TEST(BlockBuffer, OperationsCallTheirSlotWithTheStatedCount) {
    auto five = Block({1, 2, 3, 4, 5});
    auto three = Block({1, 1, 1});
    {
        SlotSpy<slots::vector::ippsAdd_8u_ISfs> spy;
        five->Add(three);
        EXPECT_EQ(spy.calls, 1);
        EXPECT_EQ(spy.ints, (std::vector<std::int32_t>{3, 0})); // n, scale factor
    }
    {
        SlotSpy<slots::vector::ippsSet_8u> spy;
        five->SetValue(7);
        EXPECT_EQ(spy.ints, (std::vector<std::int32_t>{5}));
    }
    {
        SlotSpy<slots::vector::ippsZero_8u> spy;
        three->Zero();
        EXPECT_EQ(spy.ints, (std::vector<std::int32_t>{3}));
    }
}

TEST(BlockBuffer, WritersCopyASharedStoreReadersDoNot) {
    const struct {
        const char *name;
        std::function<void(TSLBlockBuffer &)> op;
        bool copies;
    } cases[] = {
        {"GetItem", [](TSLBlockBuffer &b) { (void)b.GetItem(1); }, false},
        {"IsEqual", [](TSLBlockBuffer &b) { (void)b.IsEqual(Block({1})); }, false},
        {"SetItem", [](TSLBlockBuffer &b) { b.SetItem(0, 9); }, true},
        {"Add",
         [](TSLBlockBuffer &b) {
             b.Add(Block({1, 1}));
         },
         true},
        {"SetValue", [](TSLBlockBuffer &b) { b.SetValue(3); }, true},
        {"Zero", [](TSLBlockBuffer &b) { b.Zero(); }, true},
        {"Resize shorter", [](TSLBlockBuffer &b) { b.Resize(2, true); }, false},
        {"Resize shorter, not preserving", [](TSLBlockBuffer &b) { b.Resize(2, false); }, true},
    };
    for (const auto &c : cases)
        ExpectSharing<TSLBlockBuffer>(Block({1, 2, 3}), c.op, c.copies, c.name);
}

TEST(BlockBuffer, ModifyKeepsTheDataWhenItUnshares) {
    auto a = Block({1, 2, 3});
    auto b = a->MakeCopy().As<TSLBlockBuffer>();
    a->Modify()[0] = 9;
    EXPECT_EQ(Contents(*a), (Bytes{9, 2, 3}));
    EXPECT_EQ(Contents(*b), (Bytes{1, 2, 3}));
}

TEST(BlockBuffer, ATransportWritesIntoTheOwnersData) {
    auto owner = Block({1, 2});
    auto transport = owner->MakeCopy().As<TSLBlockBuffer>();
    transport->RemoveOwnerShip();
    transport->SetItem(0, 7);
    EXPECT_EQ(owner->GetItem(0), 7);
    owner->SetItem(1, 8); // sole owner: in place as well
    EXPECT_EQ(transport->GetItem(1), 8);
}

TEST(BlockBuffer, ElementAccessOutsideRaisesWithTheIndex) {
    auto b = Block({1, 2, 3});
    EXPECT_EQ(RangeErrorOf([&] { b->GetItem(-1); }), "Index out of range = 4294967295");
    EXPECT_EQ(RangeErrorOf([&] { b->GetItem(3); }), "Index out of range = 3");
    auto shared = b->MakeCopy().As<TSLBlockBuffer>();
    EXPECT_EQ(RangeErrorOf([&] { b->SetItem(3, 0); }), "Index out of range = 3");
    EXPECT_NE(b->ByteRead(), shared->ByteRead()) << "SetItem unshares before it checks";
}

TEST(BlockBuffer, IsEqualTestsTheClassOneWay) {
    auto block = Block({4, 5});
    auto generic = TSLGenericBuffer::CreateUniversal(Block({4, 5}));
    EXPECT_TRUE(block->IsEqual(Block({4, 5})));
    EXPECT_FALSE(block->IsEqual(Block({4, 6})));
    EXPECT_FALSE(block->IsEqual(Block({4})));
    EXPECT_FALSE(block->IsEqual(generic));
    EXPECT_TRUE(generic->IsEqual(block));
}

TEST(GenericBuffer, DataPointerFollowsTheStoreAfterCopyOnWrite) {
    auto block = Block({1, 2, 3});
    auto generic = TSLGenericBuffer::CreateUniversal(block);
    generic->ByteModify()[0] = 9;
    EXPECT_EQ(block->GetItem(0), 1);
    EXPECT_EQ(generic->ByteRead(), generic->DataContainer()->GetRawData());
    EXPECT_EQ(Contents(*generic), (Bytes{9, 2, 3}));
}

TEST(GenericBuffer, AssignSharesTheOtherStore) {
    auto a = Block({1, 2, 3});
    auto b = Block({7});
    TSLSmartBuffer *store = b->DataContainer();
    a->Assign(b);
    EXPECT_EQ(a->DataContainer(), store);
    EXPECT_EQ(store->CountOwners(), 2);
    EXPECT_EQ(Contents(*a), (Bytes{7}));
    a->Assign(b); // same store: no counting
    EXPECT_EQ(store->CountOwners(), 2);
}

TEST(GenericBuffer, CreateUniversalNeedsABuffer) {
    EXPECT_THROW(TSLBlockBuffer::CreateUniversal(nullptr), platform::EIntfCastError);
}

TEST(GenericBuffer, SequenceStampLivesInTheStore) {
    auto a = Block({1, 2});
    auto b = a->MakeCopy().As<TSLBlockBuffer>();
    a->GetSequenceStamp().SetBufferNumber(42);
    a->GetSequenceStamp().SetBufferNumberAvailable(true);
    EXPECT_EQ(b->GetSequenceStamp().GetBufferNumber(), 42);
    EXPECT_TRUE(b->GetSequenceStamp().GetBufferNumberAvailable());
    b->Zero(); // copy-on-write: the new store has no number yet
    EXPECT_FALSE(b->GetSequenceStamp().GetBufferNumberAvailable());
}

TEST(BlockBuffer, ResizeKeepsGrowsOrReplacesTheStore) {
    auto b = TSLBlockBuffer::CreateSize(5); // capacity 8
    TSLSmartBuffer *store = b->DataContainer();
    b->Resize(3, true);
    EXPECT_EQ(b->DataContainer(), store);
    b->Resize(8, true); // sole owner, within capacity
    EXPECT_EQ(b->DataContainer(), store);
    EXPECT_EQ(b->GetSize(), 8u);
    b->SetItem(0, 42);
    b->Resize(9, true); // beyond capacity: new store, old bytes copied
    EXPECT_NE(b->DataContainer(), store);
    EXPECT_EQ(b->GetItem(0), 42);
    store = b->DataContainer();
    b->Resize(0, false);
    EXPECT_EQ(b->DataContainer(), store);
    EXPECT_EQ(b->GetSize(), 0u);
    EXPECT_THROW(TSLBlockBuffer::CreateSize(0)->Resize(0xFFFFFFFFu, false), platform::EOutOfMemory);
}

TEST(BlockBuffer, CopyToChecksRangesAndHandlesOverlap) {
    auto b = Block({1, 2, 3, 4, 5});
    b->CopyTo(0, b, 1, 4); // overlapping, forward
    EXPECT_EQ(Contents(*b), (Bytes{1, 1, 2, 3, 4}));
    auto dest = Block({0, 0, 0});
    b->CopyTo(3, dest, 1, 0); // nothing
    b->CopyTo(3, dest, 1, -2);
    EXPECT_EQ(Contents(*dest), (Bytes{0, 0, 0}));
    EXPECT_EQ(RangeErrorOf([&] { b->CopyTo(-1, dest, 0, 1); }), "Index out of range = 4294967295");
    EXPECT_EQ(RangeErrorOf([&] { b->CopyTo(4, dest, 0, 2); }), "Index out of range = 4");
    EXPECT_EQ(RangeErrorOf([&] { b->CopyTo(0, dest, 2, 2); }), "Index out of range = 2");
    EXPECT_EQ(Contents(*dest), (Bytes{0, 0, 0}));
    b->CopyTo(3, dest, 1, 2);
    EXPECT_EQ(Contents(*dest), (Bytes{0, 3, 4}));
}

class BufferFileTest : public ::testing::Test {
protected:
    void TearDown() override { std::remove(path.c_str()); }
    void WriteFile(const Bytes &bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    }
    // Named after the process and the test: runs go side by side.
    const std::string path = ::testing::TempDir() + "block-buffer-" + std::to_string(::getpid()) +
                             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             ".raw";
};

TEST_F(BufferFileTest, RoundTripIsTheRawBytes) {
    WriteFile({9, 9, 9, 9, 9, 9, 9}); // replaced on save
    Block({1, 2, 3})->SaveToFile(path);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), (Bytes{1, 2, 3}));
    auto loaded = TSLBlockBuffer::CreateSize(3);
    loaded->LoadFromFile(path);
    EXPECT_EQ(Contents(*loaded), (Bytes{1, 2, 3}));
}

TEST_F(BufferFileTest, LoadReadsTheBufferLengthOnlyAndFailsWithoutChange) {
    WriteFile({1, 2, 3, 4});
    auto b = Block({7, 7});
    b->LoadFromFile(path);
    EXPECT_EQ(Contents(*b), (Bytes{1, 2}));
    auto longer = Block({5, 5, 5, 5, 5});
    auto shared = longer->MakeCopy().As<TSLBlockBuffer>();
    EXPECT_THROW(longer->LoadFromFile(path), platform::EReadError);
    EXPECT_EQ(Contents(*longer), (Bytes{5, 5, 5, 5, 5}));
    EXPECT_EQ(longer->ByteRead(), shared->ByteRead()) << "nothing unshared on failure";
    EXPECT_THROW(b->LoadFromFile(path + ".missing"), platform::EStreamError);
}

} // namespace
} // namespace audio
