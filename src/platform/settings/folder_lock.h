#pragma once
// One copy of the game per data folder: each copy holds an exclusive lock on a
// file in the folder for as long as it runs. The system drops the lock when the
// process ends, however it ends.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace qb {

class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FolderLock {
public:
    static constexpr const char* kFileName = "quarnball.lock";

    // Creates the folder if needed and takes its lock. Throws FolderInUse when
    // another copy holds it. When the folder cannot hold the lock file, returns
    // a lock that is not held and says why in `whyNot`.
    static FolderLock take(const std::filesystem::path& dir, std::string& whyNot);

    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool held() const { return fd_ >= 0; }

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    void release();
    int fd_ = -1;
};

}  // namespace qb
