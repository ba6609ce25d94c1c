// UTF-8 sequences: lengths, decoding and encoding of code points.
#pragma once

// UTF-8 decoding and encoding, and conversion between UTF-8 and UTF-16 text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// Length of the well-formed UTF-8 sequence that starts at s[i] (1 for ASCII), or 0.
size_t Utf8SequenceLength(std::string_view s, size_t i);

/// Appends a code point (at most 0x10FFFF, no surrogate) as UTF-8.
void AppendUtf8(std::string &out, uint32_t codePoint);

/// The code point of the sequence at s[i] of length n (from Utf8SequenceLength).
uint32_t DecodeUtf8(std::string_view s, size_t i, size_t n);

/// UTF-16 text as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

/// UTF-8 text as UTF-16; a byte that starts no well-formed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

/// The first `most` characters of UTF-8 text followed by an ellipsis, or the whole text when it
/// has no more than `most`; a byte that starts no well-formed sequence counts as a character.
std::string Utf8Shortened(std::string_view text, size_t most);

} // namespace platform
