#pragma once

// The binders: each fills its family of primitive slots from the optional libraries or with the own
// routines, and records where each slot came from.

#include <string>
#include <vector>

/// Binds ippGetCpuType; run by LoadIppsLibraries.
void BindLoaderPrimitives();

/// The seven start-up binders; each fills its own slots once.
void BindNormL2Primitive();
void BindVectorPrimitives();
void BindMiscPrimitives();
void BindResizePrimitives();
void BindIntegerPrimitives();
void BindRampPrimitive();
void BindWaveAndFilterPrimitives();

/// Where a slot's routine came from.
enum class SlotSource { Library, Own, Empty };

/// One bound slot, as the listing shows it.
struct SlotRecord {
    std::string binder;
    std::string lookup; // "Signal", "Image" or "Core"
    std::string name;
    SlotSource source;
};

/// Every slot bound so far, in binding order.
std::vector<SlotRecord> SlotListing();

/// Points every slot that holds a library routine back at its own routine; run before the
/// libraries are released so no slot is left pointing into unmapped code.
void RestoreOwnRoutines();

/// Text name of a source ("library", "own", "empty").
const char *SlotSourceName(SlotSource source);
