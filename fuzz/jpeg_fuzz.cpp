// Feeds arbitrary bytes to the JPEG decoder as a picture file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "core/picture/jpeg_decoder.h"

namespace {

using namespace topfland;

class MemoryFile : public File {
  public:
    MemoryFile(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t read(void* out, std::size_t count) override {
        const std::size_t n = count < size_ - pos_ ? count : size_ - pos_;
        std::memcpy(out, data_ + pos_, n);
        pos_ += n;
        return n;
    }
    std::size_t write(const void*, std::size_t) override { return 0; }
    bool seek(std::int64_t offset) override {
        if (offset < 0 || static_cast<std::size_t>(offset) > size_)
            return false;
        pos_ = static_cast<std::size_t>(offset);
        return true;
    }
    std::int64_t size() override { return static_cast<std::int64_t>(size_); }
    bool flush() override { return true; }
    bool truncate(std::int64_t) override { return false; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

class MemoryFileSystem : public FileSystem {
  public:
    MemoryFileSystem(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::unique_ptr<File> open(const std::string&, OpenMode, OpenStatus& status) override {
        status = OpenStatus::ok;
        return std::make_unique<MemoryFile>(data_, size_);
    }
    bool exists(const std::string&) override { return true; }
    bool remove(const std::string&) override { return false; }
    bool rename(const std::string&, const std::string&) override { return false; }
    bool flushFolder(const std::string&) override { return true; }
    std::unique_ptr<FileLock> lock(const std::string&) override { return nullptr; }
    void sleepMilliseconds(int) override {}

  private:
    const std::uint8_t* data_;
    std::size_t size_;
};

class SilentInteraction : public Interaction {
  public:
    MessageAnswer showMessage(std::string_view, MessageKind) override { return MessageAnswer::ok; }
    void beep() override {}
    bool progressTick(int) override { return false; }
    void showCounter(long) override {}
    void setBusy(bool) override {}
};

class NoClock : public Clock {
  public:
    CalendarDate today() override { return {}; }
};

// Touches every traced byte, so that a trace built from unread memory shows up.
class CheckingTrace : public Trace {
  public:
    void write(std::string_view text) override {
        for (const char c : text)
            sum += static_cast<unsigned char>(c);
    }
    unsigned sum = 0;
};

class NoCodepage : public Codepage {
  public:
    void oemToAnsi(char*, std::size_t) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryFileSystem files(data, size);
    SilentInteraction ui;
    NoClock clock;
    CheckingTrace trace;
    NoCodepage codepage;
    Platform platform{files, ui, clock, trace, codepage};
    const auto picture = decodeJpegFile(platform, "fuzz.jpg");
    if (picture) {
        // Every byte of the bitmap must be written or zeroed: read them all.
        unsigned sum = 0;
        for (std::size_t i = 0; i < picture->blockSize(); ++i)
            sum += picture->block()[i];
        if (sum == 1)
            trace.write("");
    }
    return 0;
}
