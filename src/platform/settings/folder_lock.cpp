/*
 * Ties an exclusive lock on a file in the data folder to the lifetime of a movable object. take()
 * makes the folder, opens the file and tries the lock without waiting; the open descriptor is the
 * hold, with -1 for none. Moves hand it on, and release() gives it up at the end.
 */
#include "platform/settings/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace qb {

FolderLock FolderLock::take(const std::filesystem::path& dir, std::string& whyNot) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        whyNot = fmt::format("cannot create {}: {}", dir.string(), ec.message());
        return {};
    }
    std::filesystem::path file = dir / kFileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        whyNot = fmt::format("cannot write in {}: {}", dir.string(), std::strerror(errno));
        return {};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close() may overwrite errno.
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            throw FolderInUse(fmt::format("another copy of the game is already using {}", dir.string()));
        whyNot = fmt::format("cannot lock {}: {}", file.string(), std::strerror(err));
        return {};
    }
    return FolderLock(fd);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // A lock already held here is dropped first, or its descriptor would leak.
        release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FolderLock::~FolderLock() { release(); }

void FolderLock::release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace qb
