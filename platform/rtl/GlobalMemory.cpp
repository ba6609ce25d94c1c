#include "platform/rtl/GlobalMemory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>

namespace platform {
namespace {

struct Block {
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
    int locks = 0;
};

// Handles are serial numbers, so a freed handle never names a later block.
struct Blocks {
    std::mutex mutex;
    std::unordered_map<uintptr_t, Block> map;
    uintptr_t next = 1;
};

Blocks &Table() {
    static Blocks blocks;
    return blocks;
}

std::unique_ptr<uint8_t[]> Bytes(size_t size) {
    if (size > size_t(INT32_MAX))
        return nullptr;
    // Always zeroed: a block never shows what an earlier owner of the memory left.
    return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[size ? size : 1]());
}

Block *Find(HGLOBAL handle) {
    auto &map = Table().map;
    const auto it = map.find(reinterpret_cast<uintptr_t>(handle));
    return it == map.end() ? nullptr : &it->second;
}

} // namespace

HGLOBAL GlobalAlloc(uint32_t, size_t bytes) {
    auto memory = Bytes(bytes);
    if (!memory)
        return nullptr;
    Blocks &t = Table();
    std::lock_guard lock(t.mutex);
    const uintptr_t id = t.next++;
    t.map.emplace(id, Block{std::move(memory), bytes, 0});
    return reinterpret_cast<HGLOBAL>(id);
}

HGLOBAL GlobalReAlloc(HGLOBAL handle, size_t bytes, uint32_t) {
    auto memory = Bytes(bytes);
    std::lock_guard lock(Table().mutex);
    Block *block = Find(handle);
    // A locked block keeps its address: moving it would leave the lock holder a dangling pointer.
    if (!memory || !block || block->locks > 0)
        return nullptr;
    std::memcpy(memory.get(), block->bytes.get(), std::min(bytes, block->size));
    block->bytes = std::move(memory);
    block->size = bytes;
    return handle;
}

void *GlobalLock(HGLOBAL handle) {
    std::lock_guard lock(Table().mutex);
    Block *block = Find(handle);
    if (!block)
        return nullptr;
    ++block->locks;
    return block->bytes.get();
}

bool GlobalUnlock(HGLOBAL handle) {
    std::lock_guard lock(Table().mutex);
    Block *block = Find(handle);
    if (!block || block->locks == 0)
        return false;
    return --block->locks > 0;
}

size_t GlobalSize(HGLOBAL handle) {
    std::lock_guard lock(Table().mutex);
    const Block *block = Find(handle);
    return block ? block->size : 0;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
    std::lock_guard lock(Table().mutex);
    return Table().map.erase(reinterpret_cast<uintptr_t>(handle)) ? nullptr : handle;
}

} // namespace platform
