#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Tools {

namespace {
bool Refuse(std::string& error, const std::string& path, const std::string& why) {
    error = path + ": cannot read: " + why;
    return false;
}
}  // namespace

bool InputFile::Read(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return Refuse(error, path, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return Refuse(error, path, "not a regular file");
    if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        return Refuse(error, path,
                      "is " + std::to_string(info.st_size) + " bytes, more than the limit of " +
                          std::to_string(maxBytes));
    // O_NONBLOCK: should the path have been swapped for a FIFO since the check, opening it does not
    // wait for a writer; the second check then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Refuse(error, path, std::strerror(errno));
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Refuse(error, path, "not a regular file");
    }
    text.clear();
    char buffer[1 << 16];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const std::string why = std::strerror(errno);
            ::close(fd);
            return Refuse(error, path, why);
        }
        if (got == 0) break;
        if (text.size() + static_cast<std::size_t>(got) > maxBytes) {
            ::close(fd);
            return Refuse(error, path, "grew beyond the limit of " + std::to_string(maxBytes) + " bytes");
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

bool InputFile::SidesFit(int cols, int rows, int maxSide, std::string& error) {
    if (cols <= maxSide && rows <= maxSide) return true;
    error = "the board is " + std::to_string(cols) + "x" + std::to_string(rows) + ", more than the limit of " +
            std::to_string(maxSide) + " a side";
    return false;
}

bool InputFile::LoadPack(const std::string& indexPath, const std::string& levelPath, int maxSide,
                         GameComponents::PackFiles& out, std::string& error) {
    std::string indexText, levelText;
    if (!Read(indexPath, kMaxPackBytes, indexText, error)) return false;
    if (!Read(levelPath, kMaxPackBytes, levelText, error)) return false;
    if (!GameComponents::PackFiles::Parse(indexPath, levelPath, std::move(indexText), std::move(levelText), 0, out,
                                          error))
        return false;
    for (const auto& level : out.levels) {
        std::string why;
        if (!SidesFit(level.col, level.row, maxSide, why)) {
            error = levelPath + ": level " + level.id + ": " + why;
            return false;
        }
    }
    return true;
}

}  // namespace Tools
