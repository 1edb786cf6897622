// A file system that passes everything to a real one but lets a test fail, or stop the
// process at, any single operation: open, rename, read, write, flush and the rest.
#pragma once

#include <functional>
#include <string>

#include "seam/file_system.h"

namespace topfland::testing {

enum class FileOperation {
    open,
    exists,
    remove,
    rename,
    flushFolder,
    lock,
    read,
    write,
    seek,
    size,
    flush,
    truncate,
};

class FaultyFileSystem : public FileSystem {
  public:
    explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}

    // Asked before every operation with its number (counted from 1), its kind and the path
    // of its file; true makes the operation fail: opens and locks give nothing, reads and
    // writes move half their bytes, the others report failure. exists is never failed.
    std::function<bool(int number, FileOperation operation, const std::string& path)> fails;
    int operations() const { return count_; }
    // Whether flush reaches the disk. A test of a process that dies can do without: the
    // system keeps what a dead process wrote, and thousands of syncs only cost time.
    bool syncToDisk = true;

    std::unique_ptr<File> open(const std::string& path, OpenMode mode, OpenStatus& status) override;
    bool exists(const std::string& path) override;
    bool remove(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool flushFolder(const std::string& path) override;
    std::unique_ptr<FileLock> tryLockByte(File& file, std::int64_t offset, LockKind kind,
                                          OpenStatus& status) override;
    void sleepMilliseconds(int milliseconds) override { inner_.sleepMilliseconds(milliseconds); }

    // Counts the operation and answers whether it is to fail.
    bool shouldFail(FileOperation operation, const std::string& path);

  private:
    FileSystem& inner_;
    int count_ = 0;
};

// Stops the process at once, as a crash or a power cut would, at operation number n.
std::function<bool(int, FileOperation, const std::string&)> crashAtOperation(int n);

// Fails the n-th operation of that kind on files whose path ends with the name.
std::function<bool(int, FileOperation, const std::string&)> failNth(FileOperation operation,
                                                                    const std::string& fileName,
                                                                    int n);

}  // namespace topfland::testing
