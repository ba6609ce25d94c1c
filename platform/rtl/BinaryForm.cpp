// Components in the binary form: written and read through the text form's writer and reader,
// so both forms apply the same class tables and the same rules.
#include "platform/rtl/BinaryForm.h"

#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

namespace platform {

std::string WriteComponentBinary(TComponent &root) {
    return ObjectTextToBinary(WriteComponentText(root));
}

void LoadFormBinary(TComponent &root, std::string_view bytes) {
    LoadForm(root, ObjectBinaryToText(bytes));
}

TComponent *ReadComponentBinary(std::string_view bytes, TComponent *owner) {
    return ReadComponentText(ObjectBinaryToText(bytes), owner);
}

} // namespace platform
