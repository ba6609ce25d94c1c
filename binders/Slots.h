#pragma once

// Every primitive slot: slots::<binder>::<name>, a plain function pointer written once at
// start-up (by the library's export of that name, else by the own routine) before any thread
// starts. For a name bound by two binders, callers use the slot of slots::vector.

#include "binders/SlotTypes.h"
#include "binders/rows/AudioBufferRows.h"
#include "binders/rows/ComplexRows.h"
#include "binders/rows/ConvertRows.h"
#include "binders/rows/CoreRows.h"
#include "binders/rows/ExpLogRows.h"
#include "binders/rows/IirRows.h"
#include "binders/rows/Image8Rows.h"
#include "binders/rows/IntegerRows.h"
#include "binders/rows/MemoryRows.h"
#include "binders/rows/RandomRows.h"
#include "binders/rows/RealRows.h"
#include "binders/rows/ResizeRows.h"
#include "binders/rows/SampleDownRows.h"
#include "binders/rows/StatsRows.h"
#include "binders/rows/TransformsRows.h"
#include "binders/rows/WaveformRows.h"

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
    inline SlotType<decltype(own)> name = nullptr;                                                 \
    }
SV_ALL_SLOT_ROWS(SV_DECLARE_SLOT)
#undef SV_DECLARE_SLOT
