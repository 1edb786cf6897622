/*
 * Carries out file access and byte locking with POSIX calls on plain descriptors. Opening a path
 * yields a file object that owns its descriptor and closes it when destroyed; reads, writes, seeks
 * and flushes then go through that object. A byte lock is taken through the same descriptor and
 * let go when the lock object is destroyed, so it has to be destroyed before its file. Failures
 * come back as a status, false, -1 or a short count.
 */
#include "posix/file_posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace topfland {
namespace {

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
        // A negative offset is refused before the call; otherwise lseek has to report exactly the
        // position asked for.
        return offset >= 0 && ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) == offset;
    }
    std::int64_t size() override {
        struct stat info {};
        return ::fstat(fd_, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : -1;
    }
    bool flush() override { return ::fsync(fd_) == 0; }
    // A size beyond the current end lengthens the file with zero bytes; the file position stays
    // where it was.
    bool truncate(std::int64_t size) override {
        return size >= 0 && ::ftruncate(fd_, static_cast<off_t>(size)) == 0;
    }

  private:
    // Repeats step until size bytes are moved, passing it the bytes already done as the offset.
    // With size 100 and a first read of 60, the second asks for 40 at offset 60; if that returns
    // 0, the result is 60. An error also ends the loop, so a caller sees only a count below size.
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

// Sets (F_RDLCK, F_WRLCK) or lets go of (F_UNLCK) one byte through the descriptor without
// waiting. An open-file-description lock belongs to this open of the file alone.
bool setByteLock(int fd, off_t offset, short type) {
    // Zeroed because an open-file-description lock is refused unless l_pid is 0.
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = offset;
    range.l_len = 1;
    while (::fcntl(fd, F_OFD_SETLK, &range) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// Borrows the descriptor and doesn't close it. Destroyed after the file, it would unlock through a
// number that is closed or already reused.
class PosixByteLock : public FileLock {
  public:
    PosixByteLock(int fd, off_t offset) : fd_(fd), offset_(offset) {}
    ~PosixByteLock() override { setByteLock(fd_, offset_, F_UNLCK); }
    PosixByteLock(const PosixByteLock&) = delete;
    PosixByteLock& operator=(const PosixByteLock&) = delete;

  private:
    int fd_;
    off_t offset_;
};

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
    // Takes the path of a file and syncs the folder holding it, which makes a new or renamed entry
    // durable. The slash is kept so that "/x" gives "/"; "a/b" gives "a/" and a bare "b" gives
    // ".".
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return flushed;
}

std::unique_ptr<FileLock> PosixFileSystem::tryLockByte(File& file, std::int64_t offset,
                                                       LockKind kind, OpenStatus& status) {
    const auto* posixFile = dynamic_cast<PosixFile*>(&file);
    const auto at = static_cast<off_t>(offset);
    if (!posixFile ||
        !setByteLock(posixFile->descriptor(), at, kind == LockKind::shared ? F_RDLCK : F_WRLCK)) {
        // errno counts only when the lock call was made, hence the test of posixFile first. An
        // exclusive lock on a file opened readOnly ends as failed, not as a conflict, since
        // F_WRLCK needs a writable descriptor.
        status = posixFile && (errno == EAGAIN || errno == EACCES) ? OpenStatus::sharingConflict
                                                                   : OpenStatus::failed;
        return nullptr;
    }
    status = OpenStatus::ok;
    return std::make_unique<PosixByteLock>(posixFile->descriptor(), at);
}

void PosixFileSystem::sleepMilliseconds(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace topfland
