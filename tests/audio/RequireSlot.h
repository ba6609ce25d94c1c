#pragma once

// Skipping a test whose primitive slot holds no working routine yet.

#include "binders/Binders.h"

#include <gtest/gtest.h>

#include <string>

/// True when the slot of that name holds a working routine (not a stand-in for one that has not
/// landed yet).
inline bool SlotBuilt(const std::string &name) {
    for (const SlotRecord &record : SlotListing())
        if (record.name == name)
            return record.source == SlotSource::Library || record.source == SlotSource::Own;
    return false;
}

/// Skips the test while a primitive it needs is only a stand-in.
#define REQUIRE_SLOT(name)                                                                         \
    if (!SlotBuilt(name))                                                                          \
    GTEST_SKIP() << name << " has not landed yet"
