#include "shell/platform/file_win32.h"

#include <windows.h>

#include <cstdint>

namespace topfland {
namespace {

// Every database file is shared with everybody, so that several instances can work on it
// and a file may be renamed or deleted while another instance has it open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

class Win32File : public File {
  public:
    explicit Win32File(HANDLE handle) : handle_(handle) {}
    ~Win32File() override { CloseHandle(handle_); }
    Win32File(const Win32File&) = delete;
    Win32File& operator=(const Win32File&) = delete;

    HANDLE handle() const { return handle_; }

    std::size_t read(void* data, std::size_t size) override {
        return transfer(size, [&](std::size_t done, DWORD chunk, DWORD& moved) {
            return ReadFile(handle_, static_cast<char*>(data) + done, chunk, &moved, nullptr);
        });
    }
    std::size_t write(const void* data, std::size_t size) override {
        return transfer(size, [&](std::size_t done, DWORD chunk, DWORD& moved) {
            return WriteFile(handle_, static_cast<const char*>(data) + done, chunk, &moved,
                             nullptr);
        });
    }
    bool seek(std::int64_t offset) override {
        LARGE_INTEGER distance;
        distance.QuadPart = offset;
        return offset >= 0 && SetFilePointerEx(handle_, distance, nullptr, FILE_BEGIN);
    }
    std::int64_t size() override {
        LARGE_INTEGER size;
        return GetFileSizeEx(handle_, &size) ? size.QuadPart : -1;
    }
    bool flush() override { return FlushFileBuffers(handle_) != 0; }
    bool truncate(std::int64_t size) override { return seek(size) && SetEndOfFile(handle_) != 0; }

  private:
    template <typename Step>
    static std::size_t transfer(std::size_t size, Step step) {
        std::size_t done = 0;
        while (done < size) {
            const std::size_t left = size - done;
            const DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
            DWORD moved = 0;
            if (!step(done, chunk, moved) || moved == 0)
                break;
            done += moved;
        }
        return done;
    }

    HANDLE handle_;
};

OVERLAPPED atByte(std::int64_t offset) {
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(offset);
    where.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return where;
}

// One locked byte of a handle, which stays open when the lock is let go.
class Win32ByteLock : public FileLock {
  public:
    Win32ByteLock(HANDLE handle, std::int64_t offset) : handle_(handle), offset_(offset) {}
    ~Win32ByteLock() override {
        OVERLAPPED where = atByte(offset_);
        UnlockFileEx(handle_, 0, 1, 0, &where);
    }
    Win32ByteLock(const Win32ByteLock&) = delete;
    Win32ByteLock& operator=(const Win32ByteLock&) = delete;

  private:
    HANDLE handle_;
    std::int64_t offset_;
};

OpenStatus statusOf(DWORD error) {
    switch (error) {
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return OpenStatus::sharingConflict;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return OpenStatus::notFound;
        default:
            return OpenStatus::failed;
    }
}

}  // namespace

std::unique_ptr<File> Win32FileSystem::open(const std::string& path, OpenMode mode,
                                            OpenStatus& status) {
    DWORD access = GENERIC_READ | GENERIC_WRITE;
    DWORD disposition = OPEN_EXISTING;
    switch (mode) {
        case OpenMode::readWrite:
            break;
        case OpenMode::readOnly:
            access = GENERIC_READ;
            break;
        case OpenMode::create:
            disposition = CREATE_ALWAYS;
            break;
        case OpenMode::openAlways:
            disposition = OPEN_ALWAYS;
            break;
    }
    const HANDLE handle = CreateFileA(path.c_str(), access, kShareAll, nullptr, disposition,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        status = statusOf(GetLastError());
        return nullptr;
    }
    status = OpenStatus::ok;
    return std::make_unique<Win32File>(handle);
}

bool Win32FileSystem::exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool Win32FileSystem::remove(const std::string& path) {
    return DeleteFileA(path.c_str()) != 0;
}

bool Win32FileSystem::rename(const std::string& from, const std::string& to) {
    return MoveFileExA(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool Win32FileSystem::flushFolder(const std::string&) {
    return true;  // MOVEFILE_WRITE_THROUGH has already put the rename on the disk
}

std::unique_ptr<FileLock> Win32FileSystem::tryLockByte(File& file, std::int64_t offset,
                                                       LockKind kind, OpenStatus& status) {
    auto* win32File = dynamic_cast<Win32File*>(&file);
    if (!win32File) {
        status = OpenStatus::failed;
        return nullptr;
    }
    OVERLAPPED where = atByte(offset);
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY |
                        (kind == LockKind::exclusive ? LOCKFILE_EXCLUSIVE_LOCK : DWORD{0});
    if (!LockFileEx(win32File->handle(), flags, 0, 1, 0, &where)) {
        status = statusOf(GetLastError());
        return nullptr;
    }
    status = OpenStatus::ok;
    return std::make_unique<Win32ByteLock>(win32File->handle(), offset);
}

void Win32FileSystem::sleepMilliseconds(int milliseconds) {
    Sleep(static_cast<DWORD>(milliseconds));
}

}  // namespace topfland
