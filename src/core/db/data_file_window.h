// A stretch of a data file held in memory and read from as from the file itself, so that
// many records lying near each other cost one read of the file instead of three each.
#pragma once

#include <cstdint>
#include <vector>

#include "seam/file_system.h"

namespace topfland {

class DataFileWindow : public File {
  public:
    DataFileWindow(File& file, std::int64_t fileSize) : file_(file), fileSize_(fileSize) {}

    // Makes the bytes from offset on (at most length, and not past the end of the file)
    // readable, reading the file from offset on when the window does not hold them yet.
    // False on a read error.
    bool cover(std::int64_t offset, std::int64_t length);

    std::size_t read(void* data, std::size_t size) override;
    bool seek(std::int64_t offset) override;
    std::int64_t size() override { return fileSize_; }
    // The window only reads.
    std::size_t write(const void*, std::size_t) override { return 0; }
    bool flush() override { return false; }
    bool truncate(std::int64_t) override { return false; }

  private:
    File& file_;
    std::int64_t fileSize_;
    std::vector<unsigned char> bytes_;
    std::int64_t start_ = 0;     // the file offset of bytes_[0]
    std::int64_t position_ = 0;  // the file offset the next read starts at
};

}  // namespace topfland
