#pragma once

// The real matrix buffer: doubles row after row in one store, seen as real buffers per row.

#include "audio/buffers/MemoryBuffer.h"

namespace audio {

class TSLRealBuffer;
class TSLRealMatrixBuffer;
// The matrix is the one implementation of both views.
/// A matrix seen as an array of real buffers, one per row.
using ISLRealBufferArray = TSLRealMatrixBuffer;
/// A matrix with direct access to its data and elements.
using ISLRealMatrixBuffer = TSLRealMatrixBuffer;

/// Matrix of doubles, row after row in one store; its shape changes through SetMatrixSize.
class TSLRealMatrixBuffer : public TSLMemoryBuffer {
public:
    /// Attaches to ADataContainer holding ARows x ACols doubles.
    TSLRealMatrixBuffer(TSLSmartBuffer *ADataContainer, std::uint64_t ASize, std::int32_t ARows,
                        std::int32_t ACols);

    /// A 0 x 0 matrix.
    static Ref<TSLRealMatrixBuffer> Create();
    /// ARows x ACols with undefined contents.
    static Ref<TSLRealMatrixBuffer> CreateSize(std::uint32_t ARows, std::uint32_t ACols);
    /// ARows x ACols doubles copied from AData.
    static Ref<TSLRealMatrixBuffer> CreateData(const double *AData, std::uint32_t ARows,
                                               std::uint32_t ACols);
    /// ARows x ACols, every element AValue.
    static Ref<TSLRealMatrixBuffer> CreateValue(double AValue, std::uint32_t ARows,
                                                std::uint32_t ACols);
    /// Other's shape and store, shared.
    static Ref<TSLRealMatrixBuffer> CreateEx(TSLRealMatrixBuffer &Other);
    static Ref<TSLRealMatrixBuffer> CreateCopy(const Ref<ISLRealMatrixBuffer> &Other);
    /// A matrix shares Other's shape and store; any other buffer becomes one row of
    /// byte size div 8 columns on its store.
    static Ref<TSLRealMatrixBuffer> CreateUniversal(const Ref<ISLData> &Other);

    Ref<ISLData> MakeCopy() override;
    /// Equal only to a matrix with the same bytes (the shapes are not compared).
    bool IsEqual(const Ref<ISLDataBuffer> &Other) override;
    /// Shares the other buffer's store and takes its shape as CreateUniversal does.
    void Assign(const Ref<ISLDataBuffer> &OtherBuffer) override;

    // Array view.
    void AssignArray(const Ref<ISLRealBufferArray> &Other);
    std::int32_t GetMaxBufferSize() const { return FCols; }
    std::int32_t GetBufferCount() const { return FRows; }
    std::int32_t GetBufferSize(std::int32_t) const { return FCols; }
    Ref<TSLRealBuffer> GetBuffer(std::int32_t Index) { return GetRow(Index); }
    void SetBuffer(std::int32_t Index, const Ref<TSLRealBuffer> &ABuffer) {
        SetRow(Index, ABuffer);
    }
    double GetElement(std::int32_t ARow, std::int32_t ACol) { return GetItem(ARow, ACol); }
    void SetElement(std::int32_t ARow, std::int32_t ACol, double Value) {
        SetItem(ARow, ACol, Value);
    }
    /// Row-wise arithmetic over the common rows and columns.
    void AddArray(const Ref<ISLRealBufferArray> &Right);
    void SubtractArray(const Ref<ISLRealBufferArray> &Right);
    void MultiplyArray(const Ref<ISLRealBufferArray> &Right);
    /// As the real buffer's Divide, row by row.
    void DivideArray(const Ref<ISLRealBufferArray> &Right);
    void SetValue(double AValue);
    /// The real buffer's constant operations, with the same skips.
    void AddValue(double AValue);
    void SubtractValue(double AValue);
    void MultiplyValue(double AValue);
    void DivideValue(double AValue);
    void Zero();
    void SetArraySize(std::int32_t ARows, std::int32_t ACols, bool PreserveData) {
        SetMatrixSize(ARows, ACols, PreserveData);
    }

    // Matrix view.
    const double *Read() { return reinterpret_cast<const double *>(ByteRead()); }
    double *Write() { return reinterpret_cast<double *>(ByteWrite()); }
    double *Modify() { return reinterpret_cast<double *>(ByteModify()); }
    std::int32_t GetCols() const { return FCols; }
    std::int32_t GetRows() const { return FRows; }
    /// Raises ERangeError for the column first, then for the row.
    double GetItem(std::int32_t ARow, std::int32_t ACol);
    /// Unshares (keeping the data), then checks as GetItem and stores.
    void SetItem(std::int32_t ARow, std::int32_t ACol, double Value);
    /// A copy of row Index.
    Ref<TSLRealBuffer> GetRow(std::int32_t Index);
    /// Copies the first min(columns, size) elements of ABuffer into row Index.
    void SetRow(std::int32_t Index, const Ref<TSLRealBuffer> &ABuffer);
    /// New shape with the data in its linear order; negative dimensions raise the column or row
    /// range error and change nothing.
    void SetMatrixSize(std::int32_t ARows, std::int32_t ACols, bool PreserveData);

protected:
    std::uint32_t GetElementSize() override { return sizeof(double); }

private:
    using RowOp = std::int32_t (*)(const double *, double *, std::int32_t);
    /// op(row r of Right, row r of self) over the common rows and columns; True per row when the
    /// operation reported a zero divisor is handled by fixZero.
    void RowWise(const Ref<ISLRealBufferArray> &Right, RowOp op, bool fixZero);
    void CheckRow(std::int32_t ARow) const;
    void CheckCell(std::int32_t ARow, std::int32_t ACol) const;

    std::int32_t FCols;
    std::int32_t FRows;
};

} // namespace audio
