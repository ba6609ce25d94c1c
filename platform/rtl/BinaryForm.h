// The binary form format, in which forms and streamed components are kept as bytes: "TPF0",
// the root's class name and component name, then typed property values and the children.
// It carries exactly what the text form carries, and the two convert into each other.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class TComponent;

/// The binary form of a text form. Integers take the smallest tag that holds them; floats
/// spelled with 18 decimals the 10-byte extended tag, others the double tag; strings the tag of
/// how the text wrote them. Malformed text raises EReadError naming the line.
std::string ObjectTextToBinary(std::string_view text);

/// The text form of a binary form, laid out as the form writer lays out its text. Malformed
/// or truncated bytes raise EReadError ("Invalid stream format", "Stream read error").
std::string ObjectBinaryToText(std::string_view bytes);

/// The binary form of a root component and its children.
std::string WriteComponentBinary(TComponent &root);

/// Reads a binary form into an existing root, as LoadForm reads a text form. Bytes that are not
/// a binary form raise EReadError before anything is read into the root.
void LoadFormBinary(TComponent &root, std::string_view bytes);

/// Makes the root named by the binary form's class with `owner` and reads the form into it;
/// frees it again when the form is malformed.
TComponent *ReadComponentBinary(std::string_view bytes, TComponent *owner);

} // namespace platform
