#include "platform/sim/settings_file_format.hpp"

#include <optional>
#include <vector>

#include "platform/c_escape.hpp"
#include "platform/stored_value_text.hpp"

namespace platform::sim {

namespace {

// ---- keys -------------------------------------------------------------------------------

std::string escapeKeyText(std::string_view key) {
    return cEscaped(key, Quotes::Kept);
}

/// The key written as `field`, or none when the field holds a raw control byte or a
/// broken escape (neither is ever written).
std::optional<std::string> unescapeKey(std::string_view field) {
    return cUnescaped(field);
}

// ---- values -----------------------------------------------------------------------------

std::string_view kindName(const StoredValue& value) {
    switch (value.index()) {
        case 0:
            return "bool";
        case 1:
            return "float";
        default:
            return "int";
    }
}

std::string valueText(const StoredValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const float* f = std::get_if<float>(&value)) return floatText(*f).value_or("nan");
    return integerText(std::get<std::int64_t>(value));
}

/// The value of a line, or none when the text is not exactly one value of the kind.
std::optional<StoredValue> parseValue(std::string_view kind, std::string_view text) {
    if (kind == "bool") {
        if (text == "true") return StoredValue{true};
        if (text == "false") return StoredValue{false};
        return std::nullopt;
    }
    // Out of range, trailing bytes (a NUL included), "nan" and "inf" are all unreadable.
    if (kind == "float") {
        if (const auto value = parseFloatText(text)) return StoredValue{*value};
        return std::nullopt;
    }
    if (kind == "int") {
        if (const auto value = parseIntegerText(text)) return StoredValue{*value};
        return std::nullopt;
    }
    return std::nullopt;
}

// ---- parsing ----------------------------------------------------------------------------

}  // namespace

/// Reads every line it can from `data`. `complete` is false when `data` is only the
/// first part of a larger file: its last, partial line is then dropped without comment.
ParsedSettingsFile parseSettingsFile(std::string_view data, bool complete) {
    ParsedSettingsFile parsed;
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < data.size()) {
        const std::size_t end = data.find('\n', start);
        if (end == std::string_view::npos) {
            // A line without its '\n' may be a value cut short ("12" of "123"): never trust it.
            if (complete) parsed.lastLineCut = true;
            break;
        }
        lines.push_back(data.substr(start, end - start));
        start = end + 1;
    }

    bool first = true;
    for (std::string_view line : lines) {
        if (!line.empty() && line.back() == '\r') {
            parsed.carriageReturns = true;
            line.remove_suffix(1);
        }
        if (first) {
            first = false;
            if (line == kSettingsFormatLine) continue;
            parsed.missingFormatLine = true;  // the line may still be an entry: try it
        }
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos) {
            ++parsed.unreadableLines;
            continue;
        }
        std::optional<std::string> key = unescapeKey(line.substr(0, tab1));
        std::optional<StoredValue> value =
            parseValue(line.substr(tab1 + 1, tab2 - tab1 - 1), line.substr(tab2 + 1));
        if (!key || !value) {
            ++parsed.unreadableLines;
            continue;
        }
        // Never written twice; of two lines for one key the later one counts.
        if (!parsed.values.insert_or_assign(std::move(*key), *value).second) parsed.duplicateKeys = true;
    }
    if (data.empty()) parsed.missingFormatLine = true;
    return parsed;
}

std::string formatSettingsFile(const std::map<std::string, StoredValue>& values) {
    std::string text(kSettingsFormatLine);
    text += '\n';
    for (const auto& [key, value] : values) {
        text += escapeKeyText(key);
        text += '\t';
        text += kindName(value);
        text += '\t';
        text += valueText(value);
        text += '\n';
    }
    return text;
}

std::string escapeSettingsKey(std::string_view key) {
    return escapeKeyText(key);
}

}  // namespace platform::sim
