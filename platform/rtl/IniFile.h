// Ini files: named sections of key=value lines, read and written through the file.
#pragma once

#include "platform/rtl/Exceptions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// An ini file could not be written.
PLATFORM_EXCEPTION(EIniFileException, Exception);

/// An ini file read when made (CR LF or LF lines, UTF-8, a byte-order mark skipped) and written
/// back with CR LF by every writer, so a failed write raises at the call that made it. Section
/// and key names compare ignoring ASCII case; lines that are no setting are kept as they stand.
class TIniFile {
public:
    /// Reads the file when it exists; a missing file is an empty one.
    explicit TIniFile(std::string fileName);

    const std::string &FileName() const { return fileName_; }

    /// The value, at most 2047 characters of it, or `defaultValue` when the key is missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    /// Sets the value and writes the file; raises EIniFileException "Unable to write to <file>".
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    /// The value read as a signed decimal or $, x or 0x hexadecimal integer, else `defaultValue`.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);
    /// The integer value is not 0.
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;
    /// Writes 1 or 0.
    void WriteBool(std::string_view section, std::string_view key, bool value);
    /// True when the section holds at least one key.
    bool SectionExists(std::string_view section) const;
    /// Removes a section with its keys and writes the file.
    void EraseSection(std::string_view section);
    /// Writes the file; raises EIniFileException naming the file when it cannot be written.
    void UpdateFile();

    /// The key's whole stored line ("key=value", uncut by the read limit), or nothing when the
    /// key is missing.
    const std::string *Find(std::string_view section, std::string_view key) const;

private:
    struct Line {
        std::string key; // empty for a line that is no setting
        std::string text;
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
    };

    void Parse(std::string_view text);
    Section *FindSection(std::string_view name);
    const Section *FindSection(std::string_view name) const;

    std::string fileName_;
    std::vector<Line> preamble_; // lines before the first section
    std::vector<Section> sections_;
};

/// Copies the value of `key` in `section` of the ini file `fileName` (or `defaultValue`) into a
/// buffer of `size` UTF-16 units, cut to size - 1 and ended by a null; returns the units copied.
uint32_t GetPrivateProfileStringW(std::string_view section, std::string_view key,
                                  std::string_view defaultValue, char16_t *buffer, uint32_t size,
                                  const std::string &fileName);

} // namespace platform
