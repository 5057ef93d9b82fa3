/*
 * Routes log lines to one process-wide sink, or to stderr when none is set, and fills numbered
 * slots in their text. One mutex guards the sink and the minimum level. LogCapture swaps in a sink
 * that stores lines under its own mutex, and puts the old sink back when destroyed.
 */
#include "core/log.h"

#include <cstdio>
#include <mutex>

namespace Packs {

namespace {
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
LogLevel& MinLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

// Copies the text and fills each slot whose digits name an argument: "{0}=>{1}" with 3 and 5 gives
// "3=>5", while "{}", "{x}" and an index past the end stay as written. Arguments go straight to
// the output, so slots inside them are not expanded.
std::string FormatSlots(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            std::size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view inner = format.substr(i + 1, close - i - 1);
                bool digits = true;
                std::size_t index = 0;
                for (char c : inner) {
                    if (c < '0' || c > '9') {
                        digits = false;
                        break;
                    }
                    index = index * 10 + static_cast<std::size_t>(c - '0');
                }
                if (digits && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += format[i];
    }
    return out;
}

void Log::Write(LogLevel level, const std::string& text) {
    // Held while the sink runs, so lines arrive one at a time and a sink must not log or call
    // SetSink itself.
    std::lock_guard<std::mutex> lock(LogMutex());
    if (static_cast<int>(level) < static_cast<int>(MinLevel())) return;
    if (CurrentSink()) {
        CurrentSink()(level, text);
    } else {
        std::fprintf(stderr, "[%s] %s\n", ToString(level), text.c_str());
    }
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard<std::mutex> lock(LogMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinLevel(LogLevel level) {
    std::lock_guard<std::mutex> lock(LogMutex());
    MinLevel() = level;
}

struct LogCapture::Impl {
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

LogCapture::LogCapture() : impl_(new Impl) {
    Impl* impl = impl_;
    previous_ = Log::SetSink([impl](LogLevel level, const std::string& text) {
        std::lock_guard<std::mutex> lock(impl->mutex);
        impl->lines.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    // Must come before the delete: SetSink waits for a Write in progress, so no later line can
    // reach impl_. Nested captures must end in reverse order, or the sink of a destroyed one would
    // be put back.
    Log::SetSink(std::move(previous_));
    delete impl_;
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Returns a copy, so callers can loop over it while other threads go on logging.
    return impl_->lines;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& line : Lines())
        if (line.level == level) out.push_back(line.text);
    return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : Lines())
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& line : Lines())
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->lines.clear();
}

}  // namespace Packs
