/*
 * Runs the Win32 file layer against real files in a temporary folder, so the results come from
 * Windows' own sharing and locking rules. Each test opens files through one file system object and
 * reads the outcome from two places: the returned handle, which tests false on failure, and the
 * status argument, which gives the reason. Handles and byte locks are owning objects, so resetting
 * or dropping one is what lets the next step succeed.
 */
#include "shell/platform/file_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "support/shell_fixture.h"

namespace topfland::gui {
namespace {

class Win32Files : public ::testing::Test {
  protected:
    // Must stay declared before the path, whose initializer calls it.
    TempFolder folder;
    Win32FileSystem files;
    std::string path = folder.file("TOPFLAND.IDX");
};

TEST_F(Win32Files, WritesReadsAndSeeks) {
    OpenStatus status;
    auto file = files.open(path, OpenMode::create, status);
    ASSERT_TRUE(file);
    EXPECT_EQ(status, OpenStatus::ok);
    EXPECT_EQ(file->write("Apfelkuchen", 11), 11u);
    EXPECT_TRUE(file->flush());
    EXPECT_EQ(file->size(), 11);
    ASSERT_TRUE(file->seek(5));
    // One char more than is read, so the zero fill terminates the text for the string comparison.
    char text[7] = {};
    EXPECT_EQ(file->read(text, 6), 6u);
    EXPECT_STREQ(text, "kuchen");
    // The seek to 5 plus 6 bytes read reaches the size of 11, and a read at the end returns 0.
    EXPECT_EQ(file->read(text, 6), 0u);
    EXPECT_FALSE(file->seek(-1));
}

TEST_F(Win32Files, OpenFailuresSayWhy) {
    OpenStatus status;
    EXPECT_FALSE(files.open(folder.file("FEHLT.DAT"), OpenMode::readWrite, status));
    EXPECT_EQ(status, OpenStatus::notFound);
    // Windows has separate error codes for a missing folder and a missing file; both must arrive
    // as notFound.
    EXPECT_FALSE(files.open(folder.file("KEIN\\ORDNER.DAT"), OpenMode::readWrite, status));
    EXPECT_EQ(status, OpenStatus::notFound);

    writeFileBytes(path, "1234");
    // Another program holding the file for itself is a conflict worth waiting for.
    const HANDLE exclusive = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(exclusive, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(files.open(path, OpenMode::readWrite, status));
    EXPECT_EQ(status, OpenStatus::sharingConflict);
    CloseHandle(exclusive);
    // The same call now succeeds, which pins the refusal above on the exclusive handle.
    EXPECT_TRUE(files.open(path, OpenMode::readWrite, status));
}

TEST_F(Win32Files, SharedOpensAllowEachOtherAndReplacement) {
    writeFileBytes(path, "alt");
    writeFileBytes(folder.file("A.IDX"), "neu");
    OpenStatus status;
    auto first = files.open(path, OpenMode::readWrite, status);
    auto second = files.open(path, OpenMode::readOnly, status);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    first.reset();
    second.reset();
    // The target still exists with "alt", so the rename has to replace it.
    EXPECT_TRUE(files.rename(folder.file("A.IDX"), path));
    EXPECT_FALSE(files.exists(folder.file("A.IDX")));
    const auto bytes = readFileBytes(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "neu");
    EXPECT_TRUE(files.remove(path));
    EXPECT_FALSE(files.exists(path));
}

// Two opens of TOPFLAND.LCK in one process keep each other out as two instances would: a
// shared byte beside a shared one, nothing beside an exclusive one; the bytes lie beyond
// the file's content, which stays readable and writable.
TEST_F(Win32Files, ByteLocksOfTwoOpensKeepEachOtherOutAsTheirKindsSay) {
    const std::string lockPath = folder.file("TOPFLAND.LCK");
    OpenStatus status;
    auto first = files.open(lockPath, OpenMode::openAlways, status);
    auto second = files.open(lockPath, OpenMode::openAlways, status);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    const struct {
        LockKind held;
        LockKind wanted;
        bool taken;
    } cases[] = {
        {LockKind::shared, LockKind::shared, true},
        {LockKind::shared, LockKind::exclusive, false},
        {LockKind::exclusive, LockKind::shared, false},
        {LockKind::exclusive, LockKind::exclusive, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.held)) + " then " +
                     std::to_string(static_cast<int>(c.wanted)));
        auto held = files.tryLockByte(*first, 2, c.held, status);
        ASSERT_TRUE(held);
        // The lock returned here is a temporary, released when the statement ends, so even a
        // granted one is gone before the next round.
        EXPECT_EQ(static_cast<bool>(files.tryLockByte(*second, 2, c.wanted, status)), c.taken);
        if (!c.taken) {
            EXPECT_EQ(status, OpenStatus::sharingConflict);
        }
        EXPECT_TRUE(files.tryLockByte(*second, 3, LockKind::exclusive, status));  // another byte
        // The second round writes at offsets 2 and 3 while lock byte 2 is held, which would fail
        // if lock numbers were plain file offsets.
        EXPECT_EQ(second->write("ab", 2), 2u);
        held.reset();
        EXPECT_TRUE(files.tryLockByte(*second, 2, c.wanted, status));
    }
}

}  // namespace
}  // namespace topfland::gui
