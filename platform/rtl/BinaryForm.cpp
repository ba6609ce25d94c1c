// Components in the binary form: written through the text form's writer, read by the form
// reader from the binary form's own tokens, so both forms apply the same class tables and rules.
#include "platform/rtl/BinaryForm.h"

#include "platform/rtl/BinaryFormTokens.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

namespace platform {

std::string WriteComponentBinary(TComponent &root) {
    return ObjectTextToBinary(WriteComponentText(root));
}

void LoadFormBinary(TComponent &root, std::string_view bytes) {
    TReader(std::make_unique<BinaryFormTokens>(bytes), &root).ReadRootComponent();
}

TComponent *ReadComponentBinary(std::string_view bytes, TComponent *owner) {
    BinaryFormTokens header(bytes);
    return ReadComponentFrom(
        header, [&](TComponent &root) { LoadFormBinary(root, bytes); }, owner);
}

} // namespace platform
