#pragma once

// The shared store under every buffer (owners, transports, sequence number) and its size
// rules.

#include <atomic>
#include <cstdint>
#include <mutex>

namespace audio {

/// Largest block a store ever holds, in bytes.
inline constexpr std::uint64_t kMaxStoreBytes = std::uint64_t(1) << 30;

/// Smallest power of two from 4 to 2^30 that holds ASize bytes (2^30 for anything larger).
std::uint32_t RoundUpAllocationSize(std::uint64_t ASize);

/// Raises EOutOfMemory "Out of memory" for a byte count no store can hold; returns it otherwise.
std::uint32_t CheckedStoreSize(std::uint64_t ASize);

/// Shared data container without memory: counts its owners (who decide copy-on-write) and its
/// transports (who keep it alive), and carries the sequence number of its data.
class TSLSmartBuffer {
public:
    TSLSmartBuffer() = default;
    TSLSmartBuffer(const TSLSmartBuffer &) = delete;
    TSLSmartBuffer &operator=(const TSLSmartBuffer &) = delete;
    virtual ~TSLSmartBuffer() = default;

    /// Attaches one buffer; an owner also counts towards copy-on-write.
    virtual void AddReff(bool OwnsData);
    /// Detaches one buffer; the store frees itself when the last transport goes.
    virtual void RemoveReff(bool OwnsData);
    /// One owner becomes a mere transport.
    virtual void RemoveOwnerShip();
    /// True when at most one attached buffer owns the data.
    virtual bool SingleOwner();
    /// A new store of the same kind; with Preserve it holds a copy of the data.
    virtual TSLSmartBuffer *Clone(bool Preserve);

    /// Start of the data block, or null for a store without memory.
    virtual std::uint8_t *GetRawData() const { return nullptr; }
    /// Capacity of the data block in bytes (0 without memory).
    virtual std::uint32_t AllocatedSize() const { return 0; }
    /// Copies min(both capacities) bytes from Other's block to the start of this one.
    void CopyFrom(const TSLSmartBuffer &Other);

    void EnterRead() { FCriticalSection.lock(); }
    void LeaveRead() { FCriticalSection.unlock(); }
    void EnterWrite() { FCriticalSection.lock(); }
    void LeaveWrite() { FCriticalSection.unlock(); }

    bool GetBufferNumberAvailable() const {
        return FBufferNumberAvailable.load(std::memory_order_relaxed);
    }
    void SetBufferNumberAvailable(bool AValue) {
        FBufferNumberAvailable.store(AValue, std::memory_order_relaxed);
    }
    std::int64_t GetBufferNumber() const { return FBufferNumber.load(std::memory_order_relaxed); }
    void SetBufferNumber(std::int64_t AValue) {
        FBufferNumber.store(AValue, std::memory_order_relaxed);
    }

    /// Owner and transport counts (for tests and diagnostics).
    int CountOwners();
    int CountTransports();

protected:
    /// The store's lock; re-entrant so a clone may call back into its source under it.
    std::recursive_mutex FCriticalSection;

private:
    int FCountOwners = 0;
    int FCountTransports = 0;
    std::atomic<bool> FBufferNumberAvailable{false};
    std::atomic<std::int64_t> FBufferNumber{0};
};

/// Keeps a store alive as a transport for as long as it lives (a read pointer stays valid).
class StoreHold {
public:
    explicit StoreHold(TSLSmartBuffer *store) : store_(store) {
        if (store_)
            store_->AddReff(false);
    }
    StoreHold(const StoreHold &) = delete;
    StoreHold &operator=(const StoreHold &) = delete;
    ~StoreHold() {
        if (store_)
            store_->RemoveReff(false);
    }

private:
    TSLSmartBuffer *store_;
};

} // namespace audio
