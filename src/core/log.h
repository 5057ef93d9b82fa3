#pragma once
// The debug log: info, warning and error lines with "{0}" slots.
//   Log::Warning("Cannot Undo Because Not Enough SnapShoot!");
//   Log::Info("Update Changed: {0}=>{1}", oldValue, newValue);
// Lines go to stderr unless a sink is installed; LogCapture installs one for tests.
// Thread-safe: the pack parser logs from its worker thread.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Packs {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* ToString(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace detail {
template <typename T>
std::string ToLogText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}
}  // namespace detail

// Replaces "{N}" with the N-th argument; unknown slots stay as written.
std::string FormatSlots(std::string_view format, const std::vector<std::string>& args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatSlots(format, std::vector<std::string>{detail::ToLogText(args)...});
}

class Log {
  public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    template <typename... Args>
    static void Info(std::string_view format, const Args&... args) {
        Write(LogLevel::Info, Format(format, args...));
    }
    template <typename... Args>
    static void Warning(std::string_view format, const Args&... args) {
        Write(LogLevel::Warning, Format(format, args...));
    }
    template <typename... Args>
    static void Error(std::string_view format, const Args&... args) {
        Write(LogLevel::Error, Format(format, args...));
    }

    static void Write(LogLevel level, const std::string& text);
    // Installs a sink and returns the previous one (an empty sink means stderr).
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped (default Info).
    static void SetMinLevel(LogLevel level);
};

// Captures every log line while alive (restores the previous sink afterwards).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear();

  private:
    struct Impl;
    Impl* impl_;
    Log::Sink previous_;
};

}  // namespace Packs
