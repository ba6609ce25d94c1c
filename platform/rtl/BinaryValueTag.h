// The one-byte tags that start each value of a binary form.
#pragma once

#include <cstdint>

namespace platform {

/// Deepest nesting of components or lists a stored form may have: deeper is refused rather
/// than allowed to exhaust the stack.
inline constexpr int kMaxFormDepth = 200;

/// Value tags of the binary form, numbered as the format fixes them.
enum class TBinaryValueTag : uint8_t {
    Null = 0, // ends a list, a property list or a child list
    List = 1,
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5, // 10-byte extended precision
    String = 6,   // 1-byte length, one byte per character
    Ident = 7,
    False = 8,
    True = 9,
    Binary = 10, // 4-byte length
    Set = 11,    // names until an empty one
    LString = 12,
    Nil = 13,
    Collection = 14,
    Single = 15,
    Currency = 16, // 64-bit integer, ten-thousandths
    Date = 17,     // 8-byte double
    WString = 18,  // 4-byte count of UTF-16 units
    Int64 = 19,
    UTF8String = 20,
    Double = 21,
};

/// What starts every binary form.
inline constexpr char kBinaryFormSignature[] = "TPF0";

} // namespace platform
