// Diagnostic lines under one threshold for the whole program, which silences them all as delivered.
#pragma once

#include "lib/util/stringutil.hpp"
#include "platform/signal.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <type_traits>

namespace platform {
class System;
}

namespace ombrax {

enum class LogLevel { Debug = 1, Info = 2, Warn = 4, Error = 8, None = 16 };

// A record as "key = value," entries in braces; anything else in its text form.
[[nodiscard]] std::string dump_data(const nlohmann::json& value, bool recursive = true, bool pretty = true);

class Logger;

class Log {
public:
    Log(platform::System& system, LogLevel threshold, std::string previewServer)
        : system_(system), threshold_(threshold), previewServer_(std::move(previewServer)) {}

    // Hears every line that is written.
    platform::Signal<std::string_view> onLine;

    // `path` names the module, and must outlive the logger.
    [[nodiscard]] Logger create(std::string_view path);

    // Straight to the console, at any threshold.
    void print(std::string_view line);

private:
    friend class Logger;

    void write(LogLevel level, std::string_view path, std::string_view text);

    platform::System& system_;
    LogLevel threshold_;
    std::string previewServer_;
};

// A line is given in pieces (texts, numbers, flags, records), which are joined only if it is written.
class Logger {
public:
    Logger(Log& log, std::string_view path) : log_(&log), path_(path) {}

    void debug(const auto&... pieces) const { line(LogLevel::Debug, pieces...); }
    void info(const auto&... pieces) const { line(LogLevel::Info, pieces...); }
    void warn(const auto&... pieces) const { line(LogLevel::Warn, pieces...); }
    void error(const auto&... pieces) const { line(LogLevel::Error, pieces...); }

    // Both work at any threshold.
    void webpreview(const nlohmann::json& value) const;
    void sep(int count = 1) const;

private:
    template <class T>
    static std::string textOf(const T& piece) {
        if constexpr (std::is_same_v<T, nlohmann::json>) {
            return dump_data(piece);
        } else if constexpr (std::is_same_v<T, bool>) {
            return piece ? "true" : "false";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return numberText(static_cast<double>(piece));
        } else {
            return std::string(piece);
        }
    }

    void line(LogLevel level, const auto&... pieces) const {
        if (log_->threshold_ > level) return;
        std::string text;
        (text.append(textOf(pieces)), ...);
        log_->write(level, path_, text);
    }

    Log* log_;
    std::string_view path_;
};

inline Logger Log::create(std::string_view path) {
    return {*this, path};
}

} // namespace ombrax
