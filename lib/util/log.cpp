/*
 * Turns JSON values into readable text and passes log lines to their readers. A Logger whose level
 * reaches the threshold hands its joined pieces to Log::write, which adds the prefix, tells the
 * listeners and then prints. Records go from dump_data into dumpRecord, which calls itself for
 * nested ones. Log::print and the two Logger methods here bypass the threshold.
 */
#include "lib/util/log.hpp"

#include "platform/ascii.hpp"
#include "platform/system.hpp"

#include <nlohmann/json.hpp>

namespace ombrax {
namespace {

using nlohmann::json;

std::string textForm(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return numberText(value.get<double>());
    if (value.is_structured()) return "table";
    return value.is_null() ? "nil" : value.dump();
}

// A line feed becomes a backslash followed by the real line feed, by way of the fallthrough, so
// quoted text can still span lines.
std::string quote(std::string_view text) {
    std::string result = "\"";
    for (const char c : text) {
        switch (c) {
        case '\r': result += "\\r"; break;
        case '\0': result += "\\000"; break;
        case '"':
        case '\\':
        case '\n': result += '\\'; [[fallthrough]];
        default: result += c;
        }
    }
    return result + '"';
}

// Array places count from 1 and every entry ends with a separator, the last included: [5, "a"]
// without pretty gives {1 = 5, 2 = "a", }. The closing brace takes the caller's indent, one tab
// less than the entries.
std::string dumpRecord(const json& record, bool recursive, bool pretty, const std::string& indent) {
    const std::string inner = pretty ? indent + '\t' : "";
    std::string text = pretty ? "{\n" : "{";
    int place = 0;
    for (const auto& entry : record.items()) {
        const json& value = entry.value();
        text += inner + (record.is_array() ? std::to_string(++place) : entry.key()) + " = ";
        if (value.is_structured() && recursive) {
            text += dumpRecord(value, recursive, pretty, inner);
        } else {
            text += value.is_string() ? quote(textForm(value)) : textForm(value);
        }
        text += pretty ? ",\n" : ", ";
    }
    return text + indent + '}';
}

// As HTML 4.01 encodes a form value.
std::string formEncode(std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A plain char may be signed, and a negative value would index outside DIGITS. Byte 227
        // gives 14 and 3, hence %E3.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            encoded += "%0D%0A";
        } else if (c == ' ') {
            encoded += '+';
        } else if (platform::isAlphanumeric(c)) {
            encoded += c;
        } else {
            encoded += {'%', DIGITS[byte / 16], DIGITS[byte % 16]};
        }
    }
    return encoded;
}

std::string_view prefixOf(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "[debug][";
    case LogLevel::Info: return "\t[info][";
    case LogLevel::Warn: return "\t\t[warn][";
    default: return "\t\t\t[error][";
    }
}

} // namespace

std::string dump_data(const json& value, bool recursive, bool pretty) {
    return value.is_structured() ? dumpRecord(value, recursive, pretty, "") : textForm(value);
}

void Log::print(std::string_view line) {
    system_.print(line);
}

void Log::write(LogLevel level, std::string_view path, std::string_view text) {
    const std::string line = std::string(prefixOf(level)).append(path).append("] ").append(text);
    // Listeners get a view of this local string, so they must copy what they keep.
    onLine.emit(line);
    print(line);
}

void Logger::webpreview(const json& value) const {
    log_->system_.openUrl(log_->previewServer_ + "/gamecenter_test/_get.php?hoge=" + formEncode(dump_data(value)));
}

void Logger::sep(int count) const {
    for (int i = 0; i < count; ++i) log_->print("\n");
}

} // namespace ombrax
