/*
 * Builds on the file interface the waiting open and the number format of the database files.
 * Numbers are put together byte by byte, so the files read the same whatever the byte order of the
 * machine. The number helpers go through the exact read and write, which turn a short transfer
 * into false.
 */
#include "seam/file_system.h"

#include <cstring>

namespace topfland {

std::unique_ptr<File> openShared(FileSystem& files, const std::string& path, OpenMode mode,
                                 OpenStatus& status) {
    for (;;) {
        auto file = files.open(path, mode, status);
        // Only a sharing conflict is retried, without limit, so the call blocks as long as the
        // other process holds the file.
        if (file || status != OpenStatus::sharingConflict)
            return file;
        files.sleepMilliseconds(2);
    }
}

std::unique_ptr<File> openShared(FileSystem& files, const std::string& path, OpenMode mode) {
    OpenStatus status;
    return openShared(files, path, mode, status);
}

bool readExactly(File& file, void* data, std::size_t size) {
    return file.read(data, size) == size;
}

bool writeExactly(File& file, const void* data, std::size_t size) {
    return file.write(data, size) == size;
}

bool readInt32(File& file, std::int32_t& value) {
    unsigned char bytes[4];
    // On a short read value keeps its old content, though the file position may have moved.
    if (!readExactly(file, bytes, sizeof bytes))
        return false;
    // The bytes 78 56 34 12 (hex) give 0x12345678. Widening to unsigned first keeps a top byte of
    // 0x80 or more from being shifted into the sign of an int.
    value = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
        static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
    return true;
}

bool writeInt32(File& file, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
        static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
    return writeExactly(file, bytes, sizeof bytes);
}

bool readInt16(File& file, std::int16_t& value) {
    unsigned char bytes[2];
    if (!readExactly(file, bytes, sizeof bytes))
        return false;
    // FE FF gives 0xFFFE, which the cast turns into -2.
    value = static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
    return true;
}

bool writeInt16(File& file, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    const unsigned char bytes[2] = {static_cast<unsigned char>(u),
                                    static_cast<unsigned char>(u >> 8)};
    return writeExactly(file, bytes, sizeof bytes);
}

}  // namespace topfland
