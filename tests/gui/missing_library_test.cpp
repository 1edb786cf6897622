// The program in a folder without sprech.dll (run from a copy of its own, see the build):
// the agent chosen in the settings cannot come, and reading aloud says why.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "resource.h"
#include "shell/kit/shell_win32.h"
#include "support/shell_fixture.h"

namespace topfland::gui {
namespace {

class MissingLibrary : public ShellTest {};

TEST_F(MissingLibrary, ReadingAloudSaysThatSprechDllIsMissing) {
    ASSERT_FALSE(std::filesystem::exists(programFolderOf(GetModuleHandleA(nullptr)) + "sprech.dll"))
        << "run from the folder without sprech.dll";
    writeSettings("[AGENT]\r\nNR=1\r\n");
    storeRecipes({{"Linsensuppe"}});
    ASSERT_TRUE(start());
    EXPECT_FALSE(shell->agent.libraryLoaded());
    MessageBoxCatcher boxes;
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_READ_ALOUD, 0);
    pump();
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("fehlt die Bibliothek „sprech.dll“"), std::string::npos)
        << boxes.texts[0];
}

}  // namespace
}  // namespace topfland::gui
