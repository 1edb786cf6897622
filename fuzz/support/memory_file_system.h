// Files kept in memory for the fuzz targets: a fuzz input becomes a file without touching
// the disk, so that a target runs thousands of inputs a second.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "seam/file_system.h"

namespace topfland::fuzzing {

class MemoryFileSystem : public FileSystem {
  public:
    using Bytes = std::vector<std::uint8_t>;

    std::unique_ptr<File> open(const std::string& path, OpenMode mode, OpenStatus& status) override;
    bool exists(const std::string& path) override {
        return files_.count(path) != 0 || readOnly_.count(path) != 0;
    }
    bool remove(const std::string& path) override {
        return files_.erase(path) + readOnly_.erase(path) != 0;
    }
    bool rename(const std::string& from, const std::string& to) override;
    bool flushFolder(const std::string&) override { return true; }
    // Nothing else runs at the same time: every lock is taken at once.
    std::unique_ptr<FileLock> tryLockByte(File& file, std::int64_t offset, LockKind kind,
                                          OpenStatus& status) override;
    void sleepMilliseconds(int) override {}

    // Puts a file in place of any file of that name.
    void put(const std::string& path, std::string_view bytes);
    // Puts a file that only opens for reading and reads the given bytes where they are,
    // without a copy; they must stay until clear() or the file's removal.
    void putReadOnly(const std::string& path, std::string_view bytes);
    void clear() {
        files_.clear();
        readOnly_.clear();
    }

    // A file that grows beyond this refuses further writes, so that a damaged length cannot
    // take all the memory of the fuzzer.
    static constexpr std::size_t kMaxFileSize = 64u << 20;

  private:
    std::map<std::string, std::shared_ptr<Bytes>> files_;
    std::map<std::string, std::string_view> readOnly_;
};

}  // namespace topfland::fuzzing
