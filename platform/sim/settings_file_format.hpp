#pragma once
// The settings file's text, without any I/O: what the file store writes and how it reads it back.
//
// Format (UTF-8 or any bytes, '\n' line ends):
//   velkor-settings 1                      the format line, always first
//   KEY<TAB>KIND<TAB>VALUE                 one line per key, keys in ascending order
// KIND is "bool" (VALUE "true" or "false"), "float" (the shortest decimal text that reads
// back as exactly the same 32-bit float, e.g. "0.1", "1e-45"; see stored_value_text.hpp) or
// "int" (a signed 64-bit decimal). In KEY a backslash, tab, newline, carriage return and
// every other control byte is written as an escape: "\\", "\t", "\n", "\r", "\xHH" (two hex
// digits), so no key can break a line. Every line, the last included, ends with '\n'.
//
// Contract:
// - parseSettingsFile() never fails: it keeps every line that reads and counts the rest
//   (no format line, unreadable or cut-short lines, duplicate keys of which the later line
//   counts, a non-finite or out-of-range float, a wrong kind, carriage returns). Every file an
//   earlier build wrote reads whole.
// - formatSettingsFile() writes values of which every float is finite (the settings store
//   never passes another); parseSettingsFile(formatSettingsFile(v)) gives v back exactly,
//   with no damage (-0.0 and 0.0 stay distinct).
// - escapeSettingsKey() is the key as written, for diagnostics too.
#include <map>
#include <string>
#include <string_view>

#include "platform/key_value_store.hpp"

namespace platform::sim {

inline constexpr std::string_view kSettingsFormatLine = "velkor-settings 1";

struct ParsedSettingsFile {
    std::map<std::string, StoredValue> values;
    bool missingFormatLine = false;
    bool carriageReturns = false;
    bool duplicateKeys = false;
    bool lastLineCut = false;
    int unreadableLines = 0;

    bool damaged() const {
        return missingFormatLine || carriageReturns || duplicateKeys || lastLineCut || unreadableLines > 0;
    }
};

/// Reads every line it can from `data`. `complete` is false when `data` is only the first
/// part of a larger file: its last, partial line is then dropped without comment.
ParsedSettingsFile parseSettingsFile(std::string_view data, bool complete = true);
std::string formatSettingsFile(const std::map<std::string, StoredValue>& values);
std::string escapeSettingsKey(std::string_view key);

}  // namespace platform::sim
