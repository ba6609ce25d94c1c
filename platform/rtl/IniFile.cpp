#include "platform/rtl/IniFile.h"

#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/TypeInfo.h"
#include "platform/rtl/Utf8.h"
#include "platform/rtl/WholeFile.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

namespace platform {
namespace {

// The ini class's own reader returns at most this many characters of a value.
constexpr size_t kMostValueChars = 2047;

std::string_view Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The value of a "key=value" line: blanks and one pair of surrounding quotes removed.
std::string_view ValueOf(std::string_view line) {
    std::string_view value = Trimmed(line.substr(line.find('=') + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

// The UTF-16 units of UTF-8 text; bytes that are not UTF-8 read as their own code point.
std::u16string Utf16(std::string_view text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const size_t n = Utf8SequenceLength(text, i);
        uint32_t cp = n ? DecodeUtf8(text, i, n) : uint8_t(text[i]);
        i += n ? n : 1;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += char16_t(0xD800 + (cp >> 10));
            cp = 0xDC00 + (cp & 0x3FF);
        }
        out += char16_t(cp);
    }
    return out;
}

// An integer as the library's conversion reads it: an optional sign, then decimal digits or
// hexadecimal ones after '$', 'x' or "0x". Hexadecimal gives the 32-bit pattern ($FFFFFFFF is -1)
// before the sign applies; decimal must fit a 32-bit integer.
std::optional<int32_t> ParseInteger(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    int base = 10;
    for (const std::string_view prefix : {"$", "0x", "0X", "x", "X"})
        if (text.substr(0, prefix.size()) == prefix) {
            text.remove_prefix(prefix.size());
            base = 16;
            break;
        }
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (base == 16) {
        if (value > UINT32_MAX)
            return std::nullopt;
        const uint32_t pattern = uint32_t(value);
        return int32_t(negative ? 0u - pattern : pattern);
    }
    if (value > uint64_t(INT32_MAX) + (negative ? 1 : 0))
        return std::nullopt;
    return int32_t(negative ? -int64_t(value) : int64_t(value));
}

} // namespace

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(fileName_, error))
        return;
    TMemoryStream stream;
    stream.LoadFromFile(fileName_);
    Parse(std::string_view(reinterpret_cast<const char *>(stream.Memory()), size_t(stream.Size())));
}

void TIniFile::Parse(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<Line> *lines = &preamble_;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::string_view trimmed = Trimmed(line);
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
            sections_.push_back({std::string(Trimmed(trimmed.substr(1, trimmed.size() - 2))), {}});
            lines = &sections_.back().lines;
            continue;
        }
        const size_t equals = line.find('=');
        const bool setting = equals != std::string_view::npos && trimmed.front() != ';';
        lines->push_back(
            {setting ? std::string(Trimmed(line.substr(0, equals))) : "", std::string(line)});
    }
}

TIniFile::Section *TIniFile::FindSection(std::string_view name) {
    const auto it = std::find_if(sections_.begin(), sections_.end(),
                                 [&](const Section &s) { return SameText(s.name, name); });
    return it == sections_.end() ? nullptr : &*it;
}

const TIniFile::Section *TIniFile::FindSection(std::string_view name) const {
    return const_cast<TIniFile *>(this)->FindSection(name);
}

const std::string *TIniFile::Find(std::string_view section, std::string_view key) const {
    const Section *s = FindSection(section);
    if (!s || key.empty())
        return nullptr;
    for (const Line &line : s->lines)
        if (!line.key.empty() && SameText(line.key, key))
            return &line.text;
    return nullptr;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
    const std::string *line = Find(section, key);
    const std::string_view value = line ? ValueOf(*line) : defaultValue;
    // Cut after whole characters only.
    size_t at = 0;
    for (size_t chars = 0; at < value.size() && chars < kMostValueChars; ++chars)
        at += std::max<size_t>(Utf8SequenceLength(value, at), 1);
    return std::string(value.substr(0, at));
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    if (key.empty() || key.find_first_of("=\r\n") != std::string_view::npos ||
        value.find_first_of("\r\n") != std::string_view::npos)
        throw EIniFileException("Invalid ini key or value for \"" + fileName_ + "\"");
    Section *s = FindSection(section);
    if (!s) {
        sections_.push_back({std::string(section), {}});
        s = &sections_.back();
    }
    const std::string text = std::string(key) + "=" + std::string(value);
    const auto it = std::find_if(s->lines.begin(), s->lines.end(), [&](const Line &line) {
        return !line.key.empty() && SameText(line.key, key);
    });
    if (it != s->lines.end())
        it->text = text;
    else
        s->lines.push_back({std::string(key), text});
    UpdateFile();
}

int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                              int32_t defaultValue) const {
    const std::string *line = Find(section, key);
    if (!line)
        return defaultValue;
    return ParseInteger(ValueOf(*line)).value_or(defaultValue);
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

bool TIniFile::SectionExists(std::string_view section) const {
    const Section *s = FindSection(section);
    return s && std::any_of(s->lines.begin(), s->lines.end(),
                            [](const Line &line) { return !line.key.empty(); });
}

void TIniFile::EraseSection(std::string_view section) {
    const size_t before = sections_.size();
    std::erase_if(sections_, [&](const Section &s) { return SameText(s.name, section); });
    if (sections_.size() != before)
        UpdateFile();
}

void TIniFile::UpdateFile() {
    std::string text;
    for (const Line &line : preamble_)
        text += line.text + "\r\n";
    for (const Section &s : sections_) {
        text += "[" + s.name + "]\r\n";
        for (const Line &line : s.lines)
            text += line.text + "\r\n";
    }
    // A failed write (a full disk) leaves the file as it was rather than cut short.
    if (WriteWholeFile(fileName_, text) != 0)
        throw EIniFileException("Unable to write to " + fileName_);
}

uint32_t GetPrivateProfileStringW(std::string_view section, std::string_view key,
                                  std::string_view defaultValue, char16_t *buffer, uint32_t size,
                                  const std::string &fileName) {
    if (!buffer || size == 0)
        return 0;
    const TIniFile ini(fileName);
    const std::string *line = ini.Find(section, key);
    const std::u16string value = Utf16(line ? ValueOf(*line) : defaultValue);
    const size_t n = std::min<size_t>(value.size(), size - 1);
    std::copy_n(value.begin(), n, buffer);
    buffer[n] = 0;
    return uint32_t(n);
}

} // namespace platform
