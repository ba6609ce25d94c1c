#include "platform/rtl/Strings.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

namespace platform {

PLATFORM_DESCRIBE(TStrings)

int TStrings::AddObject(const std::string &text, TObject *object) {
    const int index = Count();
    InsertObject(index, text, object);
    return index;
}

int TStrings::IndexOf(std::string_view text) const {
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(Get(i), text) == 0)
            return i;
    return -1;
}

int TStrings::CompareStrings(std::string_view a, std::string_view b) const {
    return CompareText(a, b);
}

int TStrings::IndexOfObject(const TObject *object) const {
    for (int i = 0; i < Count(); ++i)
        if (Objects(i) == object)
            return i;
    return -1;
}

std::string TStrings::Text() const {
    std::string text;
    for (int i = 0; i < Count(); ++i)
        text += Get(i) + "\n";
    return text;
}

void TStrings::SetText(std::string_view text) {
    BeginUpdate();
    try {
        Clear();
        while (!text.empty()) {
            const size_t end = text.find_first_of("\r\n");
            Add(std::string(text.substr(0, end)));
            if (end == std::string_view::npos)
                break;
            const size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
            text.remove_prefix(next);
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStrings::BeginUpdate() {
    if (updateCount_++ == 0)
        SetUpdateState(true);
}

void TStrings::EndUpdate() {
    if (updateCount_ > 0 && --updateCount_ == 0)
        SetUpdateState(false);
}

void TStrings::Assign(TPersistent *source) {
    auto *other = dynamic_cast<TStrings *>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    if (other == this)
        return;
    BeginUpdate();
    try {
        Clear();
        for (int i = 0; i < other->Count(); ++i)
            AddObject(other->Get(i), other->Objects(i));
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStrings::DefineProperties(TFiler &filer) {
    TPersistent::DefineProperties(filer);
    filer.DefineProperty(
        "Strings",
        [this](TReader &reader) {
            BeginUpdate();
            try {
                Clear();
                reader.ReadListBegin();
                while (!reader.EndOfList())
                    Add(reader.ReadString());
                reader.ReadListEnd();
            } catch (...) {
                EndUpdate();
                throw;
            }
            EndUpdate();
        },
        [this](TWriter &writer) {
            writer.WriteListBegin();
            for (int i = 0; i < Count(); ++i)
                writer.WriteString(Get(i));
            writer.WriteListEnd();
        },
        Count() > 0);
}

} // namespace platform
