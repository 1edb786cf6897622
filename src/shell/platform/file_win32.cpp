#include "shell/platform/file_win32.h"

#include <windows.h>

#include <optional>

namespace topfland {
namespace {

// The database lock: one byte far beyond any real file content.
constexpr DWORD kLockOffset = 0x7FFFFFF0;

// Every database file is shared with everybody, so that several instances can work on it
// and a file may be renamed or deleted while another instance has it open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Which file a handle is: the volume it is on and its number there.
struct FileIdentity {
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info))
        return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

class Win32File : public File {
  public:
    explicit Win32File(HANDLE handle) : handle_(handle) {}
    ~Win32File() override { CloseHandle(handle_); }
    Win32File(const Win32File&) = delete;
    Win32File& operator=(const Win32File&) = delete;

    HANDLE handle() const { return handle_; }

    // Asked once: a handle stays the file it was opened on. Under Wine the volume's serial
    // number costs a round trip to its mount manager, which a store would pay every time.
    const std::optional<FileIdentity>& identity() {
        if (!identity_)
            identity_ = identityOf(handle_);
        return identity_;
    }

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
    std::optional<FileIdentity> identity_;
};

// Without LOCKFILE_FAIL_IMMEDIATELY the call waits until the other instance lets go.
bool lockByte(HANDLE handle) {
    OVERLAPPED where{};
    where.Offset = kLockOffset;
    return LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &where) != 0;
}

void unlockByte(HANDLE handle) {
    OVERLAPPED where{};
    where.Offset = kLockOffset;
    UnlockFileEx(handle, 0, 1, 0, &where);
}

// The lock on a handle of its own, or through a held file's handle (which stays open).
class Win32Lock : public FileLock {
  public:
    Win32Lock(HANDLE handle, bool ownsHandle) : handle_(handle), ownsHandle_(ownsHandle) {}
    ~Win32Lock() override {
        unlockByte(handle_);
        if (ownsHandle_)
            CloseHandle(handle_);
    }
    Win32Lock(const Win32Lock&) = delete;
    Win32Lock& operator=(const Win32Lock&) = delete;

  private:
    HANDLE handle_;
    bool ownsHandle_;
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

namespace {

// Whether the file of that identity is the one now found under the path (and not one that
// was replaced).
bool sameFile(const std::optional<FileIdentity>& held, const std::string& path) {
    if (!held)
        return false;
    const HANDLE named = CreateFileA(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    const bool same = identityOf(named) == held;
    CloseHandle(named);
    return same;
}

HANDLE openForLock(const std::string& path) {
    for (;;) {
        const HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE ||
            statusOf(GetLastError()) != OpenStatus::sharingConflict)
            return handle;
        Sleep(2);
    }
}

}  // namespace

std::unique_ptr<FileLock> Win32FileSystem::lock(const std::string& path) {
    for (;;) {
        const HANDLE handle = openForLock(path);
        if (handle == INVALID_HANDLE_VALUE)
            return nullptr;
        if (!lockByte(handle)) {
            CloseHandle(handle);
            return nullptr;
        }
        auto lock = std::make_unique<Win32Lock>(handle, true);
        // The holder we waited for may have replaced the file (a reorganisation does): a
        // lock on the old file would keep nobody out.
        if (sameFile(identityOf(handle), path))
            return lock;
    }
}

std::unique_ptr<FileLock> Win32FileSystem::lockHeld(File& held, const std::string& path) {
    auto* file = dynamic_cast<Win32File*>(&held);
    if (!file || !lockByte(file->handle()))
        return nullptr;
    auto lock = std::make_unique<Win32Lock>(file->handle(), false);
    // As in lock(): the file we waited for may have been replaced meanwhile.
    return sameFile(file->identity(), path) ? std::move(lock) : nullptr;
}

void Win32FileSystem::sleepMilliseconds(int milliseconds) {
    Sleep(static_cast<DWORD>(milliseconds));
}

}  // namespace topfland
