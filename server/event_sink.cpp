/*
 * Joins a batch into one text, checks it against the file's size cap, then appends it, opening and
 * closing the file on each call.
 */
#include "event_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace GameComponents {

EventSink::Result EventSink::Append(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    // Held from the size check to the last write, so no other thread using this sink can fill the
    // space in between.
    std::lock_guard lock(mutex_);
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return Result::Failed;
    struct stat st {};
    Result result = Result::Stored;
    if (::fstat(fd, &st) != 0) {
        result = Result::Failed;
    } else if (st.st_size + static_cast<int64_t>(text.size()) > maxBytes_) {
        // With a cap of 100 and 90 bytes stored, 10 more fit and 11 are refused.
        result = Result::Full;
    } else {
        size_t done = 0;
        // write may take only part of the text, so the loop continues from what is done.
        while (done < text.size()) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n <= 0) {
                result = Result::Failed;
                break;
            }
            done += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    return result;
}

}  // namespace GameComponents
