// The binary form format, in which forms and streamed components are kept as bytes: "TPF0",
// the root's class name and component name, then typed property values and the children.
// It carries exactly what the text form carries, and the two convert into each other.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class TComponent;

/// The binary form of a text form, as the 32-bit class library converts it. Integers take the
/// smallest tag that holds them; plain floats the 10-byte extended tag, floats with a type letter
/// the single, date or currency tag; ASCII strings one byte per character, other strings UTF-8
/// or UTF-16, whichever is shorter (UTF-16 when even). Malformed text raises EReadError naming
/// the line.
std::string ObjectTextToBinary(std::string_view text);

/// The text form of a binary form, laid out as the form writer lays out its text and spelled as
/// the class library's text spells each value. Malformed or truncated bytes, and bytes that
/// would make text more than 32 times their size (plus a megabyte), raise EReadError naming the
/// offset.
std::string ObjectBinaryToText(std::string_view bytes);

/// The binary form of a root component and its children.
std::string WriteComponentBinary(TComponent &root);

/// Reads a binary form into an existing root as LoadForm reads a text form, value by value from
/// the bytes: bytes that are not a binary form raise EReadError where they stand, and the
/// components the read made are freed again.
void LoadFormBinary(TComponent &root, std::string_view bytes);

/// Makes the root named by the binary form's class with `owner` and reads the form into it;
/// frees it again when the form is malformed.
TComponent *ReadComponentBinary(std::string_view bytes, TComponent *owner);

} // namespace platform
