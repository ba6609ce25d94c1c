#include "platform/rtl/TypeInfo.h"

#include <algorithm>

namespace platform {

namespace {

// Letters compare as capitals, as the class library folds them: "_" (between the capitals and
// the small letters) sorts after every letter, not before.
unsigned char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? (unsigned char)(c - 'a' + 'A') : (unsigned char)c;
}

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareText(a, b) == 0;
}

int CompareText(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = Upper(a[i]), y = Upper(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

EnumDescription::EnumDescription(std::string typeName, std::string_view names)
    : typeName_(std::move(typeName)) {
    while (!names.empty()) {
        const size_t comma = names.find(',');
        names_.emplace_back(Trim(names.substr(0, comma)));
        names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    }
}

int EnumDescription::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (SameText(names_[i], name))
            return int(i);
    return -1;
}

} // namespace platform
