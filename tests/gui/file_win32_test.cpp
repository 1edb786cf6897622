#include "shell/platform/file_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "support/shell_fixture.h"

namespace topfland::gui {
namespace {

class Win32Files : public ::testing::Test {
  protected:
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
    char text[7] = {};
    EXPECT_EQ(file->read(text, 6), 6u);
    EXPECT_STREQ(text, "kuchen");
    EXPECT_EQ(file->read(text, 6), 0u);
    EXPECT_FALSE(file->seek(-1));
}

TEST_F(Win32Files, OpenFailuresSayWhy) {
    OpenStatus status;
    EXPECT_FALSE(files.open(folder.file("FEHLT.DAT"), OpenMode::readWrite, status));
    EXPECT_EQ(status, OpenStatus::notFound);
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
    EXPECT_TRUE(files.rename(folder.file("A.IDX"), path));
    EXPECT_FALSE(files.exists(folder.file("A.IDX")));
    const auto bytes = readFileBytes(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "neu");
    EXPECT_TRUE(files.remove(path));
    EXPECT_FALSE(files.exists(path));
}

TEST_F(Win32Files, TheDatabaseLockWaitsForItsHolder) {
    writeFileBytes(path, std::string(4, '\xFF'));
    auto held = files.lock(path);
    ASSERT_TRUE(held);
    std::atomic<bool> taken{false};
    std::thread other([&] {
        Win32FileSystem otherFiles;
        auto lock = otherFiles.lock(path);
        taken = lock != nullptr;
    });
    Sleep(200);
    EXPECT_FALSE(taken);
    // The lock lies beyond the file's content: reading and writing go on meanwhile.
    OpenStatus status;
    auto file = files.open(path, OpenMode::readWrite, status);
    ASSERT_TRUE(file);
    char bytes[4];
    EXPECT_EQ(file->read(bytes, 4), 4u);
    held.reset();
    other.join();
    EXPECT_TRUE(taken);
}

// A turbo import keeps TOPFLAND.DAT open and locks through that handle: the lock keeps
// other instances out as lock() does, again and again through the same handle.
TEST_F(Win32Files, ALockThroughAHeldFileKeepsOthersOutUntilItIsLetGo) {
    const std::string data = folder.file("TOPFLAND.DAT");
    writeFileBytes(data, "1234");
    OpenStatus status;
    auto held = files.open(data, OpenMode::readWrite, status);
    ASSERT_TRUE(held);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto lock = files.lockHeld(*held, data);
        ASSERT_TRUE(lock);
        std::atomic<bool> taken{false};
        std::thread other([&] {
            Win32FileSystem otherFiles;
            taken = otherFiles.lock(data) != nullptr;
        });
        Sleep(200);
        EXPECT_FALSE(taken);
        EXPECT_EQ(held->write("56", 2), 2u);  // the held file stays writable under its lock
        lock.reset();
        other.join();
        EXPECT_TRUE(taken);
    }
}

// Another instance's reorganisation moves the held file aside and puts its copy under the
// name, or the name is gone: the held handle no longer locks the database.
TEST_F(Win32Files, ALockThroughAHeldFileIsRefusedOnceItIsNoLongerUnderTheName) {
    const std::string data = folder.file("TOPFLAND.DAT");
    const std::string copy = folder.file("A.DAT");
    const std::string old = folder.file("TOPFALT.DAT");
    const struct {
        const char* name;
        bool copyMovedIn;
    } cases[] = {{"replaced by a copy", true}, {"deleted", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFileBytes(data, "alt");
        writeFileBytes(copy, "neu");
        OpenStatus status;
        auto held = files.open(data, OpenMode::readWrite, status);
        ASSERT_TRUE(held);
        // Locked once before, as by the stores of an import until the file is replaced.
        ASSERT_TRUE(files.lockHeld(*held, data));
        ASSERT_TRUE(files.rename(data, old));
        if (c.copyMovedIn) {
            ASSERT_TRUE(files.rename(copy, data));
        }
        EXPECT_TRUE(files.remove(old));
        EXPECT_FALSE(files.lockHeld(*held, data));
        held.reset();
        EXPECT_FALSE(files.exists(old));
        files.remove(copy);
    }
}

}  // namespace
}  // namespace topfland::gui
