/*
 * Checks that texts come through unchanged: one from the string table, and a window title with an
 * umlaut set and read back through the ANSI functions.
 */
#include <windows.h>
#include <gtest/gtest.h>
TEST(Plumbing, StringTable) {
    char text[82] = {};
    ASSERT_GT(LoadStringA(GetModuleHandleA(nullptr), 100, text, sizeof text), 0);
    EXPECT_STREQ(text, "Rezept neu estellen");
    HWND w = CreateWindowA("STATIC", "Löschen", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                           nullptr, nullptr, nullptr);
    ASSERT_TRUE(w);
    char back[20] = {};
    GetWindowTextA(w, back, sizeof back);
    EXPECT_STREQ(back, "Löschen");
    DestroyWindow(w);
}
