#include "binders/Binders.h"

#include "binders/OptionalLibraries.h"
#include "binders/Slots.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

enum class Binder { loader, normL2, vector, misc, resize, integer, ramp, waveAndFilter };

const char *binderName(Binder binder) {
    static const char *const kNames[] = {"loader", "normL2",  "vector", "misc",
                                         "resize", "integer", "ramp",   "waveAndFilter"};
    return kNames[static_cast<int>(binder)];
}

using Lookup = platform::FARPROC (*)(const wchar_t *);
constexpr Lookup SignalLookup = GetIppsProcAddress;
constexpr Lookup ImageLookup = GetIppiProcAddress;
constexpr Lookup CoreLookup = GetIppCoreProcAddress;

struct BoundSlot {
    SlotRecord record;
    SlotSource ownSource;
    std::function<void()> restoreOwn;
};

// Written at start-up and at shutdown only, before and after every other thread.
std::vector<BoundSlot> &boundSlots() {
    static std::vector<BoundSlot> slots;
    return slots;
}

template <typename R, typename... Args> auto ownRoutine(R (&routine)(Args...)) {
    return &routine;
}
template <typename S> S *ownRoutine(const NoOwnRoutine<S> &) {
    return nullptr;
}

template <typename R, typename... Args> SlotSource ownSource(R (&)(Args...)) {
    return SlotSource::Own;
}
template <typename S> SlotSource ownSource(const NoOwnRoutine<S> &) {
    return SlotSource::Empty;
}

// Binding one name: the library's export when there is one, else the own routine.
template <typename Slot, typename Own>
void bindSlot(Slot &slot, const char *binder, const char *lookupName, const char *name,
              Lookup lookup, Own &own) {
    const Slot ownPointer = ownRoutine(own);
    BoundSlot bound{{binder, lookupName, name, ownSource(own)},
                    ownSource(own),
                    [&slot, ownPointer] { slot = ownPointer; }};
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    if (platform::FARPROC found = lookup(wideName.c_str())) {
        slot = reinterpret_cast<Slot>(found);
        bound.record.source = SlotSource::Library;
    } else {
        slot = ownPointer;
    }
    boundSlots().push_back(std::move(bound));
}

// A binder that runs again replaces its earlier records.
template <Binder B> void bindRows() {
    std::erase_if(boundSlots(),
                  [](const BoundSlot &bound) { return bound.record.binder == binderName(B); });
#define SV_BIND_ROW(binder, lookup, name, own)                                                     \
    if constexpr (B == Binder::binder)                                                             \
        bindSlot(slots::binder::name, #binder, #lookup, #name, lookup##Lookup, own);
    SV_ALL_SLOT_ROWS(SV_BIND_ROW)
#undef SV_BIND_ROW
}

} // namespace

void BindLoaderPrimitives() {
    bindRows<Binder::loader>();
}
void BindNormL2Primitive() {
    bindRows<Binder::normL2>();
}
void BindVectorPrimitives() {
    bindRows<Binder::vector>();
}
void BindMiscPrimitives() {
    bindRows<Binder::misc>();
}
void BindResizePrimitives() {
    bindRows<Binder::resize>();
}
void BindIntegerPrimitives() {
    bindRows<Binder::integer>();
}
void BindRampPrimitive() {
    bindRows<Binder::ramp>();
}
void BindWaveAndFilterPrimitives() {
    bindRows<Binder::waveAndFilter>();
}

std::vector<SlotRecord> SlotListing() {
    std::vector<SlotRecord> records;
    for (const BoundSlot &bound : boundSlots())
        records.push_back(bound.record);
    return records;
}

void RestoreOwnRoutines() {
    for (BoundSlot &bound : boundSlots())
        if (bound.record.source == SlotSource::Library) {
            bound.restoreOwn();
            bound.record.source = bound.ownSource;
        }
}

const char *SlotSourceName(SlotSource source) {
    static const char *const kNames[] = {"library", "own", "empty"};
    return kNames[static_cast<int>(source)];
}
