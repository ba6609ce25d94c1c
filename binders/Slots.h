#pragma once

// Every primitive slot: slots::<binder>::<name>, a plain function pointer written once at
// start-up (by the library's export of that name, else by the own routine) before any thread
// starts. For a name bound by two binders, callers use the slot of slots::vector.

#include "binders/AudioBufferRows.h"
#include "binders/ComplexRows.h"
#include "binders/ConvertRows.h"
#include "binders/CoreRows.h"
#include "binders/ExpLogRows.h"
#include "binders/IirRows.h"
#include "binders/Image8Rows.h"
#include "binders/IntegerRows.h"
#include "binders/MemoryRows.h"
#include "binders/RandomRows.h"
#include "binders/RealRows.h"
#include "binders/ResizeRows.h"
#include "binders/SampleDownRows.h"
#include "binders/SlotTypes.h"
#include "binders/StatsRows.h"
#include "binders/TransformsRows.h"
#include "binders/WaveformRows.h"

/// Every slot row of every family: X(binder, lookup, name, own routine).
#define SV_ALL_SLOT_ROWS(X)                                                                        \
    SV_CORE_ROWS(X)                                                                                \
    SV_MEMORY_ROWS(X)                                                                              \
    SV_REAL_ROWS(X)                                                                                \
    SV_WAVEFORM_ROWS(X)                                                                            \
    SV_INTEGER_ROWS(X)                                                                             \
    SV_AUDIOBUFFER_ROWS(X)                                                                         \
    SV_STATS_ROWS(X)                                                                               \
    SV_CONVERT_ROWS(X)                                                                             \
    SV_EXPLOG_ROWS(X)                                                                              \
    SV_IMAGE8_ROWS(X)                                                                              \
    SV_RANDOM_ROWS(X)                                                                              \
    SV_IIR_ROWS(X)                                                                                 \
    SV_SAMPLEDOWN_ROWS(X)                                                                          \
    SV_COMPLEX_ROWS(X)                                                                             \
    SV_TRANSFORMS_ROWS(X)                                                                          \
    SV_RESIZE_ROWS(X)

#define SV_DECLARE_SLOT(binder, lookup, name, own)                                                 \
    namespace slots::binder {                                                                      \
    inline PrimitiveSlot<decltype(own)> name = nullptr;                                            \
    }
SV_ALL_SLOT_ROWS(SV_DECLARE_SLOT)
#undef SV_DECLARE_SLOT
