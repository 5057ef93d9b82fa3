/*
 * Reads a file in 64 KiB pieces while holding it to a size limit, checking by path before opening,
 * on the descriptor after opening, and on the running total during the read. On failure `text` is
 * left empty and `why` is set; on success `why` is not touched.
 */
#include "core/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Packs {

bool ReadBoundedFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& why) {
    text.clear();
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        why = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        why = "not a regular file";
        return false;
    }
    // A file of exactly maxBytes is accepted.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        why = "is " + std::to_string(info.st_size) + " bytes, more than the limit of " +
              std::to_string(maxBytes);
        return false;
    }
    // O_NONBLOCK: should the path have been swapped for a FIFO since the check, opening it does not
    // wait for a writer; the second check then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        why = "not a regular file";
        return false;
    }
    char buffer[1 << 16];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before it delivered data, so it is simply tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            why = std::strerror(errno);
            ::close(fd);
            text.clear();
            return false;
        }
        if (got == 0) break;
        // The earlier size may be out of date if the file is still being written. With a limit of
        // 100 and 90 bytes held, a piece of 20 is refused before it is appended.
        if (text.size() + static_cast<std::size_t>(got) > maxBytes) {
            ::close(fd);
            text.clear();
            why = "grew beyond the limit of " + std::to_string(maxBytes) + " bytes";
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

}  // namespace Packs
