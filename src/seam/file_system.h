// The file side of the platform seam. Every database file is opened shared (read and write
// allowed to everybody), so that several instances of the program can work on one database.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace topfland {

class File {
  public:
    virtual ~File() = default;
    // Reads or writes at the current position; the result is the number of bytes moved.
    virtual std::size_t read(void* data, std::size_t size) = 0;
    virtual std::size_t write(const void* data, std::size_t size) = 0;
    // Moves the position to a byte offset from the start of the file.
    virtual bool seek(std::int64_t offset) = 0;
    virtual std::int64_t size() = 0;
    // Pushes written bytes to the disk, for replacements that must survive a crash.
    virtual bool flush() = 0;
    // Cuts the file to the size (taking back a record that could not be written whole).
    virtual bool truncate(std::int64_t size) = 0;
};

// Held while alive: a byte-range lock on an open file (core/db/database_lock.h builds the
// database lock from a few of these).
class FileLock {
  public:
    virtual ~FileLock() = default;
};

enum class OpenMode {
    readWrite,   // an existing file, for reading and writing
    readOnly,    // an existing file, for reading
    create,      // a new, empty file (an existing one is truncated), for reading and writing
    openAlways,  // an existing file as it is, or a new empty one, for reading and writing
};

enum class LockKind { shared, exclusive };

enum class OpenStatus {
    ok,
    sharingConflict,  // another process holds the file; worth retrying
    notFound,
    failed,  // no access, no space, a folder in the way, ...
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    virtual std::unique_ptr<File> open(const std::string& path, OpenMode mode,
                                       OpenStatus& status) = 0;
    virtual bool exists(const std::string& path) = 0;
    virtual bool remove(const std::string& path) = 0;
    // Renames, replacing an existing target in one step: whoever opens the target sees
    // either the old or the new file, never a mixture, even after a crash.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    // Pushes the renames done in the folder of the path to the disk, so that a replacement
    // survives a power cut.
    virtual bool flushFolder(const std::string& path) = 0;
    // Locks one byte of an open file, shared or exclusively, without waiting. The byte may
    // lie beyond the end of the file. The lock belongs to this open of the file, not to the
    // process: two opens in one process keep each other out as two processes do, and
    // closing another open of the same file does not drop it. Null when it is not taken:
    // status is sharingConflict while another open holds the byte in the way, failed when
    // the file cannot be locked at all. The file must outlive the lock.
    virtual std::unique_ptr<FileLock> tryLockByte(File& file, std::int64_t offset, LockKind kind,
                                                  OpenStatus& status) = 0;
    virtual void sleepMilliseconds(int milliseconds) = 0;
};

// Opens a database file shared, retrying every 2 ms while another process holds it.
// Any other failure ends the retrying at once: the result is null and status says why.
std::unique_ptr<File> openShared(FileSystem& files, const std::string& path, OpenMode mode,
                                 OpenStatus& status);
std::unique_ptr<File> openShared(FileSystem& files, const std::string& path,
                                 OpenMode mode = OpenMode::readWrite);

// Little-endian helpers for the fixed-width numbers of the database files.
bool readInt32(File& file, std::int32_t& value);
bool writeInt32(File& file, std::int32_t value);
bool readInt16(File& file, std::int16_t& value);
bool writeInt16(File& file, std::int16_t value);
bool readExactly(File& file, void* data, std::size_t size);
bool writeExactly(File& file, const void* data, std::size_t size);

}  // namespace topfland
