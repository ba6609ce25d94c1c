#include "audio/buffers/RealMatrixBuffer.h"

#include "audio/buffers/RealBuffer.h"
#include "audio/buffers/RealConstants.h"
#include "binders/Slots.h"

#include <algorithm>

namespace audio {

namespace {

std::uint64_t MatrixBytes(std::uint64_t rows, std::uint64_t cols) {
    return rows * cols * sizeof(double);
}

} // namespace

TSLRealMatrixBuffer::TSLRealMatrixBuffer(TSLSmartBuffer *ADataContainer, std::uint64_t ASize,
                                         std::int32_t ARows, std::int32_t ACols)
    : TSLMemoryBuffer(ADataContainer, ASize), FCols(ACols), FRows(ARows) {}

Ref<TSLRealMatrixBuffer> TSLRealMatrixBuffer::Create() {
    return CreateSize(0, 0);
}

Ref<TSLRealMatrixBuffer> TSLRealMatrixBuffer::CreateSize(std::uint32_t ARows, std::uint32_t ACols) {
    return CreateData(nullptr, ARows, ACols);
}

Ref<TSLRealMatrixBuffer> TSLRealMatrixBuffer::CreateData(const double *AData, std::uint32_t ARows,
                                                         std::uint32_t ACols) {
    if (std::int32_t(ACols) < 0)
        RaiseRangeError("Column out of range = %u", ACols);
    if (std::int32_t(ARows) < 0)
        RaiseRangeError("Row out of range = %u", ARows);
    const std::uint64_t bytes = MatrixBytes(ARows, ACols);
    return platform::MakeRef<TSLRealMatrixBuffer>(new TSLSmartMemoryBuffer(AData, bytes), bytes,
                                                  std::int32_t(ARows), std::int32_t(ACols));
}

Ref<TSLRealMatrixBuffer> TSLRealMatrixBuffer::CreateValue(double AValue, std::uint32_t ARows,
                                                          std::uint32_t ACols) {
    Ref<TSLRealMatrixBuffer> matrix = CreateSize(ARows, ACols);
    matrix->SetValue(AValue);
    return matrix;
}

Ref<TSLRealMatrixBuffer> TSLRealMatrixBuffer::CreateEx(TSLRealMatrixBuffer &Other) {
    return platform::MakeRef<TSLRealMatrixBuffer>(Other.DataContainer(), Other.GetCharSize(),
                                                  Other.FRows, Other.FCols);
}

Ref<TSLRealMatrixBuffer> TSLRealMatrixBuffer::CreateCopy(const Ref<ISLRealMatrixBuffer> &Other) {
    return CreateUniversal(Other);
}

Ref<TSLRealMatrixBuffer> TSLRealMatrixBuffer::CreateUniversal(const Ref<ISLData> &Other) {
    TSLGenericBuffer &other = GenericBufferOf(Other);
    if (auto *matrix = dynamic_cast<TSLRealMatrixBuffer *>(&other))
        return CreateEx(*matrix);
    return platform::MakeRef<TSLRealMatrixBuffer>(other.DataContainer(), other.GetCharSize(), 1,
                                                  std::int32_t(other.GetByteSize() / 8));
}

Ref<ISLData> TSLRealMatrixBuffer::MakeCopy() {
    return CreateEx(*this);
}

bool TSLRealMatrixBuffer::IsEqual(const Ref<ISLDataBuffer> &Other) {
    return dynamic_cast<TSLRealMatrixBuffer *>(Other.get()) && TSLGenericBuffer::IsEqual(Other);
}

void TSLRealMatrixBuffer::Assign(const Ref<ISLDataBuffer> &OtherBuffer) {
    TSLGenericBuffer::Assign(OtherBuffer);
    // The shape must describe the new data, or element access would run past it.
    if (auto *matrix = dynamic_cast<TSLRealMatrixBuffer *>(OtherBuffer.get())) {
        FRows = matrix->FRows;
        FCols = matrix->FCols;
    } else {
        FRows = 1;
        FCols = std::int32_t(FCharSize / 8);
    }
}

void TSLRealMatrixBuffer::CheckRow(std::int32_t ARow) const {
    if (ARow < 0 || ARow >= FRows)
        RaiseRangeError("Row out of range = %u", ARow);
}

void TSLRealMatrixBuffer::CheckCell(std::int32_t ARow, std::int32_t ACol) const {
    if (ACol < 0 || ACol >= FCols)
        RaiseRangeError("Column out of range = %u", ACol);
    CheckRow(ARow);
}

double TSLRealMatrixBuffer::GetItem(std::int32_t ARow, std::int32_t ACol) {
    CheckCell(ARow, ACol);
    return Read()[std::size_t(ARow) * FCols + ACol];
}

void TSLRealMatrixBuffer::SetItem(std::int32_t ARow, std::int32_t ACol, double Value) {
    Unique(true);
    CheckCell(ARow, ACol);
    Modify()[std::size_t(ARow) * FCols + ACol] = Value;
}

Ref<TSLRealBuffer> TSLRealMatrixBuffer::GetRow(std::int32_t Index) {
    CheckRow(Index);
    return TSLRealBuffer::CreateData(Read() + std::size_t(Index) * FCols, std::uint32_t(FCols));
}

void TSLRealMatrixBuffer::SetRow(std::int32_t Index, const Ref<TSLRealBuffer> &ABuffer) {
    CheckRow(Index);
    const std::int32_t m = std::min(FCols, std::int32_t(ABuffer->GetSize()));
    HeldRead<double> row(*ABuffer);
    slots::vector::ippsCopy_64f(row.get(), Modify() + std::size_t(Index) * FCols, m);
}

void TSLRealMatrixBuffer::SetMatrixSize(std::int32_t ARows, std::int32_t ACols, bool PreserveData) {
    if (ACols < 0)
        RaiseRangeError("Column out of range = %u", ACols);
    if (ARows < 0)
        RaiseRangeError("Row out of range = %u", ARows);
    if (ARows == FRows && ACols == FCols && ARows != 0 && ACols != 0)
        return;
    ChangeLength(std::uint64_t(ARows) * std::uint64_t(ACols), PreserveData);
    FRows = ARows;
    FCols = ACols;
}

void TSLRealMatrixBuffer::AssignArray(const Ref<ISLRealBufferArray> &Other) {
    const std::int32_t rows = Other->GetBufferCount();
    SetMatrixSize(rows, Other->GetMaxBufferSize(), false);
    for (std::int32_t r = 0; r < rows; ++r)
        SetRow(r, Other->GetBuffer(r));
}

void TSLRealMatrixBuffer::RowWise(const Ref<ISLRealBufferArray> &Right, RowOp op, bool fixZero) {
    double *data = Modify();
    const std::int32_t rows = std::min(FRows, Right->GetBufferCount());
    for (std::int32_t r = 0; r < rows; ++r, data += FCols) {
        Ref<TSLRealBuffer> row = Right->GetBuffer(r);
        const std::int32_t m = std::min(FCols, std::int32_t(row->GetSize()));
        if (op(row->Read(), data, m) == kPrimDivByZero && fixZero)
            FixZeroDivisors(row->Read(), data, m);
    }
}

void TSLRealMatrixBuffer::AddArray(const Ref<ISLRealBufferArray> &Right) {
    RowWise(Right, slots::vector::ippsAdd_64f_I, false);
}
void TSLRealMatrixBuffer::SubtractArray(const Ref<ISLRealBufferArray> &Right) {
    RowWise(Right, slots::vector::ippsSub_64f_I, false);
}
void TSLRealMatrixBuffer::MultiplyArray(const Ref<ISLRealBufferArray> &Right) {
    RowWise(Right, slots::vector::ippsMul_64f_I, false);
}
void TSLRealMatrixBuffer::DivideArray(const Ref<ISLRealBufferArray> &Right) {
    RowWise(Right, slots::vector::ippsDiv_64f_I, true);
}

void TSLRealMatrixBuffer::SetValue(double AValue) {
    slots::vector::ippsSet_64f(AValue, Write(), std::int32_t(GetSize()));
}
void TSLRealMatrixBuffer::AddValue(double AValue) {
    ApplyConstant(*this, RealConstantOp::Add, AValue);
}
void TSLRealMatrixBuffer::SubtractValue(double AValue) {
    ApplyConstant(*this, RealConstantOp::Subtract, AValue);
}
void TSLRealMatrixBuffer::MultiplyValue(double AValue) {
    ApplyConstant(*this, RealConstantOp::Multiply, AValue);
}
void TSLRealMatrixBuffer::DivideValue(double AValue) {
    ApplyConstant(*this, RealConstantOp::Divide, AValue);
}
void TSLRealMatrixBuffer::Zero() {
    slots::vector::ippsZero_64f(Write(), std::int32_t(GetSize()));
}

} // namespace audio
