#include "audio/buffers/RealMatrixBuffer.h"
#include "audio/buffers/RealBuffer.h"
#include "platform/rtl/Exceptions.h"
#include "tests/audio/BufferSharing.h"
#include "tests/audio/RangeErrorText.h"

#include <gtest/gtest.h>

#include <vector>

namespace audio {
namespace {

using Reals = std::vector<double>;

Ref<TSLRealMatrixBuffer> Matrix(const Reals &values, std::uint32_t rows, std::uint32_t cols) {
    return TSLRealMatrixBuffer::CreateData(values.data(), rows, cols);
}

Ref<TSLRealBuffer> Real(const Reals &values) {
    return TSLRealBuffer::CreateData(values.data(), std::uint32_t(values.size()));
}

Reals Values(TSLRealMatrixBuffer &m) {
    return Reals(m.Read(), m.Read() + m.GetSize());
}

TEST(RealMatrixBuffer, ElementAccessTestsTheColumnFirst) {
    auto m = Matrix({0, 1, 2, 3, 4, 5}, 2, 3);
    EXPECT_EQ(m->GetItem(1, 2), 5);
    const struct {
        std::int32_t row, col;
        const char *error;
    } cases[] = {{0, 3, "Column out of range = 3"},
                 {2, 0, "Row out of range = 2"},
                 {2, 3, "Column out of range = 3"},
                 {-1, 0, "Row out of range = 4294967295"}};
    for (const auto &c : cases)
        EXPECT_EQ(RangeErrorOf([&] { m->GetItem(c.row, c.col); }), c.error);
    EXPECT_EQ(RangeErrorOf([&] { m->GetRow(2); }), "Row out of range = 2");
}

TEST(RealMatrixBuffer, ShapeChangesKeepTheLinearOrder) {
    auto m = Matrix({0, 1, 2, 3, 4, 5}, 2, 3);
    TSLSmartBuffer *store = m->DataContainer();
    m->SetMatrixSize(3, 2, true);
    EXPECT_EQ(m->DataContainer(), store);
    EXPECT_EQ(m->GetItem(1, 0), 2);
    EXPECT_EQ(m->GetItem(1, 1), 3);
    m->SetMatrixSize(0, 5, true);
    EXPECT_EQ(m->GetSize(), 0u);
    EXPECT_EQ(m->GetCols(), 5);
    EXPECT_EQ(m->GetRows(), 0);
}

TEST(RealMatrixBuffer, NegativeDimensionsRaiseAndChangeNothing) {
    auto m = Matrix({0, 1, 2, 3, 4, 5}, 2, 3);
    EXPECT_EQ(RangeErrorOf([&] { m->SetMatrixSize(-1, -2, true); }),
              "Column out of range = 4294967294");
    EXPECT_EQ(RangeErrorOf([&] { m->SetMatrixSize(-1, 2, true); }),
              "Row out of range = 4294967295");
    EXPECT_THROW(m->SetMatrixSize(65536, 65536, false), platform::EOutOfMemory);
    EXPECT_EQ(m->GetRows(), 2);
    EXPECT_EQ(m->GetCols(), 3);
    EXPECT_EQ(Values(*m), (Reals{0, 1, 2, 3, 4, 5}));
}

TEST(RealMatrixBuffer, CreateUniversalSharesARealBufferAsOneRow) {
    auto real = Real({1, 2, 3, 4});
    auto m = TSLRealMatrixBuffer::CreateUniversal(real);
    EXPECT_EQ(m->GetRows(), 1);
    EXPECT_EQ(m->GetCols(), 4);
    EXPECT_EQ(m->ByteRead(), real->ByteRead());
    auto copy = TSLRealMatrixBuffer::CreateUniversal(m);
    EXPECT_EQ(copy->GetCols(), 4);
    EXPECT_EQ(copy->ByteRead(), real->ByteRead());
}

TEST(RealMatrixBuffer, AssignTakesTheShapeOfTheNewData) {
    auto m = Matrix({0, 1, 2, 3, 4, 5}, 2, 3);
    m->Assign(Real({7}));
    EXPECT_EQ(m->GetRows(), 1);
    EXPECT_EQ(m->GetCols(), 1);
    EXPECT_EQ(RangeErrorOf([&] { m->GetItem(0, 1); }), "Column out of range = 1");
    m->Assign(Matrix({1, 2, 3, 4}, 2, 2));
    EXPECT_EQ(m->GetRows(), 2);
    EXPECT_EQ(m->GetItem(1, 1), 4);
}

TEST(RealMatrixBuffer, RowWiseArithmeticTouchesOnlyTheOverlap) {
    auto m = TSLRealMatrixBuffer::CreateValue(1.5, 2, 3);
    EXPECT_EQ(Values(*m), (Reals(6, 1.5)));
    m->AddArray(Matrix({1, 1, 1, 1}, 1, 4)); // wider, fewer rows
    EXPECT_EQ(Values(*m), (Reals{2.5, 2.5, 2.5, 1.5, 1.5, 1.5}));
    m->DivideArray(Matrix({0, 1, 1, 0, 1, 1}, 2, 3));
    EXPECT_EQ(Values(*m), (Reals{1e15, 2.5, 2.5, 1e15, 1.5, 1.5}));
    m->SetRow(1, Real({-1}));
    EXPECT_EQ(m->GetItem(1, 0), -1);
    EXPECT_EQ(m->GetItem(1, 1), 1.5);
}

TEST(RealMatrixBuffer, GetRowIsACopyAndValueSkipsKeepSharing) {
    auto m = Matrix({1, 2, 3, 4}, 2, 2);
    auto row = m->GetRow(1);
    row->SetItem(0, 9);
    EXPECT_EQ(m->GetItem(1, 0), 3);
    ExpectSharing<TSLRealMatrixBuffer>(
        m, [](TSLRealMatrixBuffer &b) { b.MultiplyValue(1); }, false, "MultiplyValue(1)");
    ExpectSharing<TSLRealMatrixBuffer>(
        m, [](TSLRealMatrixBuffer &b) { b.SetItem(0, 0, 5); }, true, "SetItem");
}

TEST(RealMatrixBuffer, AssignArrayCopiesEveryRow) {
    auto m = TSLRealMatrixBuffer::Create();
    m->AssignArray(Matrix({1, 2, 3, 4, 5, 6}, 3, 2));
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(Values(*m), (Reals{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(m->IsEqual(Real({1, 2, 3, 4, 5, 6})));
    EXPECT_TRUE(m->IsEqual(Matrix({1, 2, 3, 4, 5, 6}, 2, 3)));
}

} // namespace
} // namespace audio
