/*
 * Keeps files as entries in two maps from path to bytes: one holds vectors through shared
 * pointers, the other only views bytes that belong to the caller. Opening a path looks among the
 * views first and returns a handle with its own position, starting at 0. Handles on the same
 * vector share its contents, so what one writes the others read at once. Putting or renaming a
 * file erases the target path from the other map, which keeps a path in at most one of them.
 */
#include "support/memory_file_system.h"

#include <algorithm>
#include <cstring>

namespace topfland::fuzzing {
namespace {

// An open file: the bytes stay shared with the file system, so that a file removed or
// renamed while open keeps working like an open file on disk.
class MemoryFile : public File {
  public:
    MemoryFile(std::shared_ptr<MemoryFileSystem::Bytes> bytes, bool writable)
        : bytes_(std::move(bytes)), writable_(writable) {}

    std::size_t read(void* data, std::size_t size) override {
        const std::size_t have = bytes_->size();
        // The position may lie past the end after a seek or a truncation, and the unsigned
        // subtraction would then wrap. With 8 bytes and position 10, n is 0; with position 6 and
        // size 4, n is 2.
        const std::size_t n = pos_ < have ? std::min(size, have - pos_) : 0;
        if (n != 0)
            std::memcpy(data, bytes_->data() + pos_, n);
        pos_ += n;
        return n;
    }
    std::size_t write(const void* data, std::size_t size) override {
        // A write is taken whole or refused with 0, leaving position and contents alone. Testing
        // size first keeps the subtraction from wrapping, and subtracting avoids the overflow that
        // pos_ + size could have.
        if (!writable_ || size > MemoryFileSystem::kMaxFileSize ||
            pos_ > MemoryFileSystem::kMaxFileSize - size)
            return 0;
        if (bytes_->size() < pos_ + size)
            bytes_->resize(pos_ + size);  // a gap after a seek beyond the end reads as zeros
        if (size != 0)
            std::memcpy(bytes_->data() + pos_, data, size);
        pos_ += size;
        return size;
    }
    bool seek(std::int64_t offset) override {
        if (offset < 0)
            return false;
        pos_ = static_cast<std::size_t>(offset);
        return true;
    }
    std::int64_t size() override { return static_cast<std::int64_t>(bytes_->size()); }
    bool flush() override { return true; }
    // Only shrinks a file or leaves its size as it is. The position stays put, so a later write
    // past the new end fills the gap with zeros.
    bool truncate(std::int64_t size) override {
        if (!writable_ || size < 0 || static_cast<std::size_t>(size) > bytes_->size())
            return false;
        bytes_->resize(static_cast<std::size_t>(size));
        return true;
    }

  private:
    std::shared_ptr<MemoryFileSystem::Bytes> bytes_;
    bool writable_;
    std::size_t pos_ = 0;
};

// A file that reads bytes it does not own.
class ReadOnlyFile : public File {
  public:
    explicit ReadOnlyFile(std::string_view bytes) : bytes_(bytes) {}

    std::size_t read(void* data, std::size_t size) override {
        const std::size_t n = pos_ < bytes_.size() ? std::min(size, bytes_.size() - pos_) : 0;
        if (n != 0)
            std::memcpy(data, bytes_.data() + pos_, n);
        pos_ += n;
        return n;
    }
    std::size_t write(const void*, std::size_t) override { return 0; }
    bool seek(std::int64_t offset) override {
        if (offset < 0)
            return false;
        pos_ = static_cast<std::size_t>(offset);
        return true;
    }
    std::int64_t size() override { return static_cast<std::int64_t>(bytes_.size()); }
    bool flush() override { return true; }
    bool truncate(std::int64_t) override { return false; }

  private:
    // The handle has its own copy of the view, so the bytes must also outlive every open handle,
    // even once the path is removed.
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

class MemoryLock : public FileLock {};

}  // namespace

std::unique_ptr<File> MemoryFileSystem::open(const std::string& path, OpenMode mode,
                                             OpenStatus& status) {
    if (const auto view = readOnly_.find(path); view != readOnly_.end()) {
        // Any mode but reading fails here, even create, so opening can't turn a viewed file into a
        // writable one.
        if (mode != OpenMode::readOnly) {
            status = OpenStatus::failed;
            return nullptr;
        }
        status = OpenStatus::ok;
        return std::make_unique<ReadOnlyFile>(view->second);
    }
    auto found = files_.find(path);
    if (mode == OpenMode::openAlways && found == files_.end())
        found = files_.emplace(path, std::make_shared<Bytes>()).first;
    if (mode == OpenMode::create) {
        // Like a truncating open on disk: handles already open see the emptied file.
        if (found == files_.end())
            found = files_.emplace(path, std::make_shared<Bytes>()).first;
        else
            found->second->clear();
    } else if (found == files_.end()) {
        status = OpenStatus::notFound;
        return nullptr;
    }
    status = OpenStatus::ok;
    return std::make_unique<MemoryFile>(found->second, mode != OpenMode::readOnly);
}

bool MemoryFileSystem::rename(const std::string& from, const std::string& to) {
    if (const auto view = readOnly_.find(from); view != readOnly_.end()) {
        // Copied first, because erasing the entry invalidates the iterator.
        const std::string_view bytes = view->second;
        readOnly_.erase(view);
        putReadOnly(to, bytes);
        return true;
    }
    const auto found = files_.find(from);
    if (found == files_.end())
        return false;
    // This reference keeps the bytes alive across the erase, which also makes renaming a file to
    // its own name harmless.
    std::shared_ptr<Bytes> bytes = found->second;
    files_.erase(found);
    readOnly_.erase(to);
    files_[to] = std::move(bytes);
    return true;
}

std::unique_ptr<FileLock> MemoryFileSystem::tryLockByte(File&, std::int64_t, LockKind,
                                                        OpenStatus& status) {
    status = OpenStatus::ok;
    return std::make_unique<MemoryLock>();
}

void MemoryFileSystem::put(const std::string& path, std::string_view bytes) {
    readOnly_.erase(path);
    // A new vector takes the place of the old one, so handles already open go on reading the old
    // bytes, unlike after an open with create.
    files_[path] = std::make_shared<Bytes>(bytes.begin(), bytes.end());
}

void MemoryFileSystem::putReadOnly(const std::string& path, std::string_view bytes) {
    files_.erase(path);
    readOnly_[path] = bytes;
}

}  // namespace topfland::fuzzing
