// The file seam on POSIX systems: the native tests, benchmarks and the command-line tool.
#pragma once

#include "seam/file_system.h"

namespace topfland {

class PosixFileSystem : public FileSystem {
  public:
    std::unique_ptr<File> open(const std::string& path, OpenMode mode, OpenStatus& status) override;
    bool exists(const std::string& path) override;
    bool remove(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool flushFolder(const std::string& path) override;
    std::unique_ptr<FileLock> tryLockByte(File& file, std::int64_t offset, LockKind kind,
                                          OpenStatus& status) override;
    void sleepMilliseconds(int milliseconds) override;
};

}  // namespace topfland
