// The agent character of sprech.dll: it appears at start-up with its greeting, reads the
// shown recipe item by item, falls silent on stop and goes away when the program closes.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/speech/spoken_recipe.h"
#include "dll/sprech/agent_window.h"
#include "resource.h"
#include "support/shell_fixture.h"
#include "support/window_shot.h"

namespace topfland::gui {
namespace {

// Fixture that works the character only through its window, found by class name, and through
// messages to it. FindWindowA searches the whole desktop, so a second running program with the
// same character could be found instead.
class Agent : public ShellTest {
  protected:
    HWND agentWindow() const { return FindWindowA(sprech::kAgentWindowClass, nullptr); }

    // The window's text is the text being spoken. Without a window the result is also "", so tests
    // that expect silence check for the window separately.
    std::string shownText() const {
        char text[4096] = {};
        GetWindowTextA(agentWindow(), text, sizeof text);
        return text;
    }

    // Counts the texts behind the one being shown: right after the start of a reading with n items
    // it is n - 1.
    LRESULT waiting() const {
        return SendMessageA(agentWindow(), sprech::kAgentQueueLengthMessage, 0, 0);
    }

    // Builds the expected texts from the record the shell has loaded, with spokenRecipeItems. The
    // tests therefore check order and delivery, not the wording of the items.
    std::vector<std::string> shownItems() const {
        const Database& db = shell->db;
        return spokenRecipeItems(db.currentHeader, db.currentRows.data(), db.recordBuffer.data());
    }

    // Starts reading the shown recipe with the character held at each text.
    void startReading() {
        // The hold has to be set before the command, or the character could move on by itself
        // before the first text is checked.
        SendMessageA(agentWindow(), sprech::kAgentHoldMessage, 1, 0);
        SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_READ_ALOUD, 0);
        pump();
    }

    void next() {
        SendMessageA(agentWindow(), sprech::kAgentNextTextMessage, 0, 0);
        pump();
    }
};

// Follows one character from start to close. The hold keeps each text in place until next() is
// called, which makes the order checkable without waiting for speech.
TEST_F(Agent, GreetsAtStartReadsTheShownRecipeInOrderAndLeavesOnClose) {
    writeSettings("[AGENT]\r\nNR=1\r\n");
    storeRecipes({{"Linsensuppe", 0, "Alles kochen."}});
    ASSERT_TRUE(start());
    const HWND agent = agentWindow();
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(IsWindowVisible(agent));
    EXPECT_TRUE(GetWindowLongA(agent, GWL_EXSTYLE) & WS_EX_TOPMOST);
    SendMessageA(agent, sprech::kAgentHoldMessage, 1, 0);
    // Wine's speech engine refuses to speak: the character says so once, then greets.
    EXPECT_EQ(shownText(), sprech::kNoVoiceNotice);
    next();
    EXPECT_EQ(shownText(), "Hallo, ich werde Dir Deine Rezepte vorlesen.");

    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_READ_ALOUD, 0);
    pump();
    const auto items = shownItems();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(shownText(), items[0]);
    EXPECT_EQ(waiting(), static_cast<LRESULT>(items.size() - 1));
    for (std::size_t i = 1; i < items.size(); ++i) {
        next();
        EXPECT_EQ(shownText(), items[i]);
        if (items[i] == "Linsensuppe")
            saveWindowShot(GetDesktopWindow(), "agent");
    }
    // One step past the last item leaves the character with nothing to say.
    next();
    EXPECT_EQ(shownText(), "");
    EXPECT_EQ(waiting(), 0);
    // Silent, it no longer stands over the program's windows.
    EXPECT_FALSE(GetWindowLongA(agent, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(IsWindowVisible(agent));

    close();
    // Uses the handle taken at the start, so it checks that this very window is destroyed.
    EXPECT_FALSE(IsWindow(agent));
}

TEST_F(Agent, StopEmptiesTheQueue) {
    writeSettings("[AGENT]\r\nNR=2\r\n");
    storeRecipes({{"Linsensuppe", 0, "Alles kochen."}});
    ASSERT_TRUE(start());
    SendMessageA(agentWindow(), sprech::kAgentHoldMessage, 1, 0);
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_READ_ALOUD, 0);
    pump();
    // Without texts in the queue the checks after stopping would prove nothing.
    ASSERT_GT(waiting(), 0);
    shell->agent.stopSpeaking();
    pump();
    EXPECT_EQ(waiting(), 0);
    EXPECT_EQ(shownText(), "");
    ASSERT_NE(agentWindow(), nullptr);
    EXPECT_TRUE(IsWindowVisible(agentWindow()));
}

// Each way to stop leaves the character shown and silent; reading again starts over.
TEST_F(Agent, TheCommandAgainEscOrAClickStopsAndReadingAgainStartsOver) {
    struct Stop {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers; all three
        // windows are passed and each way to stop takes the one it needs.
        void (*press)(HWND mainWindow, HWND viewPane, HWND agent);
    };
    const Stop stops[] = {
        {"the command again",
         [](HWND mainWindow, HWND, HWND) {
             SendMessageA(mainWindow, WM_COMMAND, IDM_READ_ALOUD, 0);
         }},
        {"Esc",
         [](HWND, HWND viewPane, HWND) { PostMessageA(viewPane, WM_KEYDOWN, VK_ESCAPE, 0); }},
        {"a click on the character",
         [](HWND, HWND, HWND agent) {
             // The button comes up at once, so the drag that the press starts ends there.
             PostMessageA(agent, WM_LBUTTONUP, 0, 0);
             // Pressing on a caption enters the system's move loop, and SendMessageA does not
             // return until that loop ends. The release therefore has to be in the queue
             // beforehand.
             SendMessageA(agent, WM_NCLBUTTONDOWN, HTCAPTION, 0);
         }},
    };
    writeSettings("[AGENT]\r\nNR=1\r\n");
    storeRecipes({{"Linsensuppe", 0, "Alles kochen."}});
    ASSERT_TRUE(start());
    // All rounds share one running program, so the second and third also check that reading works
    // again after the previous way of stopping.
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        startReading();
        const auto items = shownItems();
        ASSERT_EQ(shownText(), items[0]);
        EXPECT_EQ(waiting(), static_cast<LRESULT>(items.size() - 1));
        // Moves on to the second text before stopping, so the next round's check for items[0] can
        // tell starting over from carrying on.
        next();
        stop.press(shell->windows.mainWindow, shell->windows.viewPane, agentWindow());
        pump();
        EXPECT_EQ(shownText(), "");
        EXPECT_EQ(waiting(), 0);
        EXPECT_TRUE(IsWindowVisible(agentWindow()));
    }
}

TEST_F(Agent, WithoutACharacterReadingAloudTellsWhereToChooseOne) {
    storeRecipes({{"Linsensuppe"}});
    ASSERT_TRUE(start());
    EXPECT_EQ(agentWindow(), nullptr);
    // Has to exist before the command is sent, because a real message box would wait for a click
    // and hold up the test.
    MessageBoxCatcher boxes;
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_READ_ALOUD, 0);
    pump();
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("einen Agenten"), std::string::npos);
    EXPECT_EQ(agentWindow(), nullptr);
}

}  // namespace
}  // namespace topfland::gui
