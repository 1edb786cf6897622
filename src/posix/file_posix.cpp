#include "posix/file_posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace topfland {
namespace {

// The database lock: one byte far beyond any real file content.
constexpr off_t kLockOffset = 0x7FFFFFF0;

class PosixFile : public File {
  public:
    explicit PosixFile(int fd) : fd_(fd) {}
    ~PosixFile() override { ::close(fd_); }
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    int descriptor() const { return fd_; }

    std::size_t read(void* data, std::size_t size) override {
        return transfer(size, [&](std::size_t done) {
            return ::read(fd_, static_cast<char*>(data) + done, size - done);
        });
    }
    std::size_t write(const void* data, std::size_t size) override {
        return transfer(size, [&](std::size_t done) {
            return ::write(fd_, static_cast<const char*>(data) + done, size - done);
        });
    }
    bool seek(std::int64_t offset) override {
        return offset >= 0 && ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) == offset;
    }
    std::int64_t size() override {
        struct stat info {};
        return ::fstat(fd_, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : -1;
    }
    bool flush() override { return ::fsync(fd_) == 0; }
    bool truncate(std::int64_t size) override {
        return size >= 0 && ::ftruncate(fd_, static_cast<off_t>(size)) == 0;
    }

  private:
    template <typename Step>
    static std::size_t transfer(std::size_t size, Step step) {
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = step(done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        return done;
    }

    int fd_;
};

// Takes (F_WRLCK, waiting) or lets go of (F_UNLCK) the lock byte through the descriptor.
// An open-file-description lock belongs to this descriptor alone, so closing other
// descriptors of the same file inside the locked span does not drop it.
bool setLock(int fd, short type) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = kLockOffset;
    range.l_len = 1;
    while (::fcntl(fd, F_OFD_SETLKW, &range) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// A lock on a descriptor of its own, released by closing it.
class PosixLock : public FileLock {
  public:
    explicit PosixLock(int fd) : fd_(fd) {}
    ~PosixLock() override { ::close(fd_); }
    PosixLock(const PosixLock&) = delete;
    PosixLock& operator=(const PosixLock&) = delete;

  private:
    int fd_;
};

// A lock through a held file's descriptor, which stays open when the lock is let go.
class HeldFileLock : public FileLock {
  public:
    explicit HeldFileLock(int fd) : fd_(fd) {}
    ~HeldFileLock() override { setLock(fd_, F_UNLCK); }
    HeldFileLock(const HeldFileLock&) = delete;
    HeldFileLock& operator=(const HeldFileLock&) = delete;

  private:
    int fd_;
};

bool sameFile(int fd, const std::string& path) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

std::unique_ptr<File> PosixFileSystem::open(const std::string& path, OpenMode mode,
                                            OpenStatus& status) {
    int flags = O_CLOEXEC;
    switch (mode) {
        case OpenMode::readWrite:
            flags |= O_RDWR;
            break;
        case OpenMode::readOnly:
            flags |= O_RDONLY;
            break;
        case OpenMode::create:
            flags |= O_RDWR | O_CREAT | O_TRUNC;
            break;
        case OpenMode::openAlways:
            flags |= O_RDWR | O_CREAT;
            break;
    }
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        status = errno == ENOENT ? OpenStatus::notFound : OpenStatus::failed;
        return nullptr;
    }
    status = OpenStatus::ok;
    return std::make_unique<PosixFile>(fd);
}

bool PosixFileSystem::exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool PosixFileSystem::remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool PosixFileSystem::rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFileSystem::flushFolder(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return flushed;
}

std::unique_ptr<FileLock> PosixFileSystem::lock(const std::string& path) {
    for (;;) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            return nullptr;
        if (!setLock(fd, F_WRLCK)) {
            ::close(fd);
            return nullptr;
        }
        // The holder we waited for may have replaced the file (a reorganisation does): a
        // lock on the old file would keep nobody out.
        if (sameFile(fd, path))
            return std::make_unique<PosixLock>(fd);
        ::close(fd);
    }
}

std::unique_ptr<FileLock> PosixFileSystem::lockHeld(File& held, const std::string& path) {
    const auto* file = dynamic_cast<PosixFile*>(&held);
    if (!file || !setLock(file->descriptor(), F_WRLCK))
        return nullptr;
    auto lock = std::make_unique<HeldFileLock>(file->descriptor());
    // As in lock(): the file we waited for may have been replaced meanwhile.
    return sameFile(file->descriptor(), path) ? std::move(lock) : nullptr;
}

void PosixFileSystem::sleepMilliseconds(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace topfland
