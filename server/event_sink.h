#pragma once
// EventSink: the analytics intake. Each accepted event is appended as one JSON line to a file; the
// file never grows past its cap (a batch that does not fit is refused whole).

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace GameComponents {

class EventSink {
  public:
    enum class Result { Stored, Full, Failed };

    EventSink(std::string path, int64_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}
    // Appends the lines (each without a line break) as one write.
    Result Append(const std::vector<std::string>& lines);

  private:
    std::string path_;
    int64_t maxBytes_;
    std::mutex mutex_;
};

}  // namespace GameComponents
