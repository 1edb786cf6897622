/*
 * Passes file operations on to a real file system, but first counts them and asks a test's
 * predicate whether this one should fail. Files opened here are wrapped, so their reads and writes
 * report to the same counter as the folder operations. The numbering therefore runs across all
 * files, which lets a test break or end the program at one exact step.
 */
#include "support/faulty_file_system.h"

#include <unistd.h>

#include <memory>

namespace topfland::testing {
namespace {

class FaultyFile : public File {
  public:
    FaultyFile(FaultyFileSystem& files, std::unique_ptr<File> inner, std::string path)
        : files_(files), inner_(std::move(inner)), path_(std::move(path)) {}

    // A failing read or write is a short one, not an empty one: half the bytes still go through,
    // so 512 become 256.
    std::size_t read(void* data, std::size_t size) override {
        return inner_->read(data, check(FileOperation::read) ? size / 2 : size);
    }
    std::size_t write(const void* data, std::size_t size) override {
        return inner_->write(data, check(FileOperation::write) ? size / 2 : size);
    }
    bool seek(std::int64_t offset) override {
        return !check(FileOperation::seek) && inner_->seek(offset);
    }
    std::int64_t size() override { return check(FileOperation::size) ? -1 : inner_->size(); }
    // Without syncToDisk the flush is counted and reported as done, but the inner file is not
    // flushed.
    bool flush() override {
        return !check(FileOperation::flush) && (!files_.syncToDisk || inner_->flush());
    }
    bool truncate(std::int64_t size) override {
        return !check(FileOperation::truncate) && inner_->truncate(size);
    }

    File& inner() { return *inner_; }
    const std::string& path() const { return path_; }

  private:
    bool check(FileOperation operation) { return files_.shouldFail(operation, path_); }

    FaultyFileSystem& files_;
    std::unique_ptr<File> inner_;
    std::string path_;
};

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

bool FaultyFileSystem::shouldFail(FileOperation operation, const std::string& path) {
    // Counted even when no predicate is set, so numbers start at 1 and a plain run can measure how
    // many steps there are.
    ++count_;
    return fails && fails(count_, operation, path);
}

std::unique_ptr<File> FaultyFileSystem::open(const std::string& path, OpenMode mode,
                                             OpenStatus& status) {
    if (shouldFail(FileOperation::open, path)) {
        status = OpenStatus::failed;
        return nullptr;
    }
    auto file = inner_.open(path, mode, status);
    if (!file)
        return nullptr;
    return std::make_unique<FaultyFile>(*this, std::move(file), path);
}

bool FaultyFileSystem::exists(const std::string& path) {
    // The result is dropped because a bool answer has no room for failure; the call still counts,
    // and a crash can be placed on it.
    shouldFail(FileOperation::exists, path);
    return inner_.exists(path);
}

bool FaultyFileSystem::remove(const std::string& path) {
    return !shouldFail(FileOperation::remove, path) && inner_.remove(path);
}

bool FaultyFileSystem::rename(const std::string& from, const std::string& to) {
    return !shouldFail(FileOperation::rename, from) && inner_.rename(from, to);
}

bool FaultyFileSystem::flushFolder(const std::string& path) {
    return !shouldFail(FileOperation::flushFolder, path) &&
           (!syncToDisk || inner_.flushFolder(path));
}

std::unique_ptr<FileLock> FaultyFileSystem::tryLockByte(File& file, std::int64_t offset,
                                                        LockKind kind, OpenStatus& status) {
    // The inner file system has to get its own file back, so the wrapper is taken off. A file that
    // was not opened here is refused without being counted.
    auto* faulty = dynamic_cast<FaultyFile*>(&file);
    if (!faulty || shouldFail(FileOperation::lock, faulty->path())) {
        status = OpenStatus::failed;
        return nullptr;
    }
    return inner_.tryLockByte(faulty->inner(), offset, kind, status);
}

std::function<bool(int, FileOperation, const std::string&)> crashAtOperation(int n) {
    return [n](int number, FileOperation, const std::string&) {
        if (number == n)
            _exit(0);
        return false;
    };
}

std::function<bool(int, FileOperation, const std::string&)> failNth(FileOperation operation,
                                                                    const std::string& fileName,
                                                                    int n) {
    // Copies of the returned function share this counter. It rises only when operation and file
    // name both match: with n = 2 the first match passes, the second fails and later ones pass
    // again.
    auto seen = std::make_shared<int>(0);
    return [=](int, FileOperation kind, const std::string& path) {
        return kind == operation && endsWith(path, fileName) && ++*seen == n;
    };
}

}  // namespace topfland::testing
