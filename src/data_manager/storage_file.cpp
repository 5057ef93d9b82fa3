/*
 * Reads whole files, replaces them through a temporary file and renames files out of the way,
 * reporting failures as text. WriteAtomically writes and flushes the temporary file before
 * renaming it over the target, so a failure up to the rename leaves the old file as it was. One
 * process-wide hook can stop a write at two stages, which then fails like any other error.
 */
#include "data_manager/storage_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/date_time.h"

namespace Packs {

namespace {
StorageFile::WriteHook& Hook() {
    static StorageFile::WriteHook hook;
    return hook;
}

bool HookAllows(StorageFile::WriteStage stage) {
    return !Hook() || Hook()(stage);
}

std::string ErrnoText(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// write may take fewer bytes than asked, so the loop continues from there: if 6 of 10 bytes are
// taken, the next round offers 4. A call interrupted by a signal is repeated.
bool WriteFully(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// lstat looks at the link itself, so a dangling symlink also counts as an existing name.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}
}  // namespace

std::string StorageFile::Join(const std::string& folder, const std::string& fileName) {
    if (folder.empty()) return fileName;
    return (std::filesystem::path(folder) / fileName).string();
}

StorageFile::ReadStatus StorageFile::ReadAll(const std::string& path, std::string& bytes,
                                             std::string& error) {
    bytes.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file has its own status and sets no error text, so callers can tell it from a
        // failed read.
        if (errno == ENOENT) return ReadStatus::Missing;
        error = ErrnoText("cannot open", path);
        return ReadStatus::Failed;
    }
    struct stat st {};
    // Opening a folder read-only succeeds, so the file type has to be checked separately.
    if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "not a regular file: " + path;
        return ReadStatus::Failed;
    }
    // The size only reserves memory; the loop reads to the end of the file whatever it says.
    if (st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = ErrnoText("cannot read", path);
            ::close(fd);
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

bool StorageFile::WriteAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    std::filesystem::path target(path);
    std::filesystem::path folder = target.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create folder " + folder.string() + ": " + ec.message();
            return false;
        }
    }

    const std::string temp = TempPathOf(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = ErrnoText("cannot create", temp);
        return false;
    }
    // Callers build the message before this runs, so close and unlink cannot change the errno it
    // reports. An fd of -1 means already closed.
    auto fail = [&](std::string why) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        error = std::move(why);
        return false;
    };

    // The split gives the hook a point with only part of the data written: 7 bytes go out as 3,
    // then 4.
    const std::size_t half = bytes.size() / 2;
    if (!WriteFully(fd, bytes.data(), half)) return fail(ErrnoText("cannot write", temp));
    if (!HookAllows(WriteStage::HalfWritten)) return fail("write interrupted: " + temp);
    if (!WriteFully(fd, bytes.data() + half, bytes.size() - half))
        return fail(ErrnoText("cannot write", temp));
    // Flushed before the rename, or a crash could leave the target's name on incomplete contents.
    if (::fsync(fd) != 0) return fail(ErrnoText("cannot flush", temp));
    if (::close(fd) != 0) {
        // A failed close is not retried, since the descriptor number may already belong to another
        // file.
        fd = -1;
        return fail(ErrnoText("cannot close", temp));
    }
    fd = -1;
    if (!HookAllows(WriteStage::BeforeRename)) return fail("rename interrupted: " + temp);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(ErrnoText("cannot replace", path));

    // The rename is durable only once the folder's entry is on disk too.
    std::string folderText = folder.empty() ? std::string(".") : folder.string();
    int dirFd = ::open(folderText.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The target is already replaced here, so a folder that cannot be opened does not turn the
    // result into a failure.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

std::string StorageFile::MoveAside(const std::string& path, std::string& error) {
    DateTime now = DateTime::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    std::string base = path + ".corrupt-" + stamp;
    std::string aside = base;
    // rename would replace an existing file, so a second one moved aside within the same second
    // gets "-2", the next "-3".
    for (int n = 2; Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        error = ErrnoText("cannot move aside", path);
        // An empty name tells the caller that the file was not moved.
        return {};
    }
    return aside;
}

void StorageFile::SetWriteHook(WriteHook hook) {
    Hook() = std::move(hook);
}

}  // namespace Packs
