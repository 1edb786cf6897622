#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "resource.h"
#include "shell/app/main_window.h"
#include "support/dialog_driver.h"
#include "support/shell_fixture.h"
#include "support/window_shot.h"

namespace topfland::gui {
namespace {

constexpr int kRecipes = 40;

std::string recipeTitle(int n) {
    char title[32];
    std::snprintf(title, sizeof title, "Rezept %04d", n);
    return title;
}

// Long enough that the text field scrolls, and different in every line from recipe to
// recipe, so that a remnant of another recipe shows on screen.
std::string recipeText(int n) {
    std::string text;
    for (int line = 0; line < 60; ++line)
        text += "Zeile " + std::to_string(line) + " von " + recipeTitle(n) +
                (line % 3 == 0 ? " mit etwas mehr Text am Ende" : "") + "\r\n";
    return text;
}

RECT rectangleIn(HWND parent, HWND child) {
    RECT area;
    GetWindowRect(child, &area);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

// What the window shows on screen, its client area pixel by pixel.
std::vector<std::uint32_t> screenPixels(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    const HDC dc = GetDC(window);
    const HDC memory = CreateCompatibleDC(dc);
    BITMAPINFO info{};
    info.bmiHeader = {
        sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> pixels(first, first + client.right * client.bottom);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, dc);
    return pixels;
}

// Whether the screen already shows what the window and its children paint when asked to
// paint everything anew: nothing stale, nothing left unpainted.
bool showsItsOwnPainting(HWND window) {
    const std::vector<std::uint32_t> before = screenPixels(window);
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return before == screenPixels(window);
}

// Recipes numbered from 0, stored before the start; the about box is closed.
class NumberedRecipes : public ShellTest {
  protected:
    void startWith(int count) {
        std::vector<std::string> texts;
        std::vector<std::string> titles;
        for (int n = 0; n < count; ++n) {
            titles.push_back(recipeTitle(n));
            texts.push_back(recipeText(n));
        }
        std::vector<RecipeSeed> seeds;
        for (int n = 0; n < count; ++n)
            seeds.push_back({titles[n].c_str(), 0, texts[n].c_str()});
        storeRecipes(seeds);
        ASSERT_TRUE(start());
        if (shell->windows.aboutBox)
            DestroyWindow(shell->windows.aboutBox);
        shell->windows.aboutBox = nullptr;
        pump();
    }
    HWND pane() const { return shell->windows.viewPane; }
    std::string shown(int number) const {
        char text[4096] = {};
        GetDlgItemTextA(pane(), number, text, sizeof text);
        return text;
    }
    void resize(int width, int height) {
        SetWindowPos(shell->windows.mainWindow, nullptr, 0, 0, width, height,
                     SWP_NOZORDER | SWP_NOMOVE);
        pump();
    }
};

class MainWindow : public NumberedRecipes {
  protected:
    void SetUp() override { startWith(kRecipes); }

    HWND control(int number) const { return GetDlgItem(pane(), number); }
    // A key that reaches the program's message loop from the queue, at the focused window.
    void press(WPARAM key) { pressKey(GetFocus(), key); }
};

TEST_F(MainWindow, KeepsItsLayoutAtEverySize) {
    saveWindowShot(shell->windows.mainWindow, "main-window-start");
    struct Case {
        int width, height;  // asked for
        const char* shot;
    } cases[] = {{300, 200, "main-window-300x200"},
                 {800, 640, nullptr},
                 {1200, 950, "main-window-1200x950"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        resize(c.width, c.height);
        RECT outer;
        GetWindowRect(shell->windows.mainWindow, &outer);
        EXPECT_GE(outer.right - outer.left, std::max(c.width, kMinimumWidth));
        EXPECT_GE(outer.bottom - outer.top, std::max(c.height, kMinimumHeight));

        RECT client;
        GetClientRect(pane(), &client);
        for (int number : {IDC_PREVIOUS_RECIPE, IDC_NEXT_RECIPE, IDC_SEARCH, IDC_CHANGE_RECIPE,
                           IDC_DELETE_RECIPE, IDC_NEW_RECIPE, IDC_RECIPE_TEXT, IDC_PICTURE}) {
            const RECT area = rectangleIn(pane(), control(number));
            EXPECT_LE(area.right, client.right) << "control " << number;
            EXPECT_LE(area.bottom, client.bottom) << "control " << number;
        }
        // The picture keeps to the right end of the text, the header fields reach up to it.
        const RECT text = rectangleIn(pane(), control(IDC_RECIPE_TEXT));
        const RECT picture = rectangleIn(pane(), control(IDC_PICTURE));
        const RECT pictureWindow = rectangleIn(pane(), shell->windows.pictureWindow);
        EXPECT_EQ(picture.right, text.right);
        EXPECT_EQ(pictureWindow.left, picture.left);
        for (int number : {IDC_TITLE, IDC_CATEGORY, IDC_KEYWORDS})
            EXPECT_EQ(rectangleIn(pane(), control(number)).right, picture.left - kHeaderFieldGap)
                << "field " << number;

        // The toolbar shows whole, its last buttons too, without waiting for a repaint.
        EXPECT_TRUE(showsItsOwnPainting(shell->windows.toolbar));
        if (c.shot)
            saveWindowShot(shell->windows.mainWindow, c.shot);
    }
}

TEST_F(MainWindow, LabelsEndBeforeTheirFields) {
    // The labels are the statics left of each value field, in the template's order.
    struct Pair {
        const char* label;
        int field;
    } pairs[] = {{"Rezept ", IDC_TITLE},
                 {"Rubrik ", IDC_CATEGORY},
                 {"Stichworte ", IDC_KEYWORDS},
                 {"Portionen ", IDC_SERVINGS}};
    for (const Pair& pair : pairs) {
        HWND label = nullptr;
        for (HWND child = GetWindow(pane(), GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            char text[32] = {};
            GetWindowTextA(child, text, sizeof text);
            if (std::string(text) == pair.label)
                label = child;
        }
        ASSERT_NE(label, nullptr) << pair.label;
        // The label's text must fit its own rectangle, which ends before the field.
        const HDC dc = GetDC(label);
        const HGDIOBJ font =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(label, WM_GETFONT, 0, 0)));
        SIZE extent{};
        GetTextExtentPoint32A(dc, pair.label, static_cast<int>(std::strlen(pair.label)), &extent);
        SelectObject(dc, font);
        ReleaseDC(label, dc);
        const RECT labelArea = rectangleIn(pane(), label);
        EXPECT_LE(extent.cx, labelArea.right - labelArea.left) << pair.label;
        EXPECT_LT(labelArea.right, rectangleIn(pane(), control(pair.field)).left) << pair.label;
    }
}

// With the white background off, each value field's text must sit on the field's own
// colour: under colours where the menu colour is not the button face each line was a band.
TEST_F(MainWindow, ValueFieldsAreOfOneColourWithoutTheWhiteBackground) {
    for (bool white : {false, true}) {
        SCOPED_TRACE(white ? "white background" : "button face");
        shell->settings.searchFlags = white ? 8 : 0;
        for (int number : {IDC_TITLE, IDC_RECIPE_TEXT}) {
            const HWND field = control(number);
            const HDC dc = GetDC(field);
            SetBkColor(dc, RGB(1, 2, 3));
            const UINT message = number == IDC_RECIPE_TEXT ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
            const auto brush = reinterpret_cast<HBRUSH>(SendMessageA(
                pane(), message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(field)));
            LOGBRUSH style{};
            ASSERT_NE(GetObjectA(brush, sizeof style, &style), 0);
            const COLORREF text = GetBkColor(dc);
            ReleaseDC(field, dc);
            // The white stock brush comes with the control's own white text background.
            if (!white)
                EXPECT_EQ(text, style.lbColor) << "field " << number;
            else
                EXPECT_EQ(style.lbColor, RGB(255, 255, 255)) << "field " << number;
        }
    }
    shell->settings.searchFlags = 0;
    RedrawWindow(pane(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    saveWindowShot(shell->windows.mainWindow, "main-window-grey");
}

TEST_F(MainWindow, TabWalksQuickSearchCookbookListAndThePane) {
    const std::vector<HWND> order = {shell->windows.quickSearchEdit,
                                     shell->windows.cookbookCombo,
                                     control(IDC_SCALE_SERVINGS),
                                     control(IDC_RECIPE_TEXT),
                                     control(IDC_PREVIOUS_RECIPE),
                                     control(IDC_NEXT_RECIPE),
                                     control(IDC_SEARCH),
                                     control(IDC_CHANGE_RECIPE),
                                     control(IDC_DELETE_RECIPE),
                                     control(IDC_NEW_RECIPE)};
    SetFocus(order[0]);
    for (std::size_t i = 1; i <= order.size(); ++i) {
        press(VK_TAB);
        EXPECT_EQ(GetFocus(), order[i % order.size()]) << "after " << i << " Tab";
    }
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    for (std::size_t i = 1; i <= order.size(); ++i) {
        press(VK_TAB);
        EXPECT_EQ(GetFocus(), order[(order.size() - i) % order.size()])
            << "after " << i << " Shift+Tab";
    }
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    // No tab character lands anywhere.
    MSG message;
    EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_CHAR, WM_CHAR, PM_NOREMOVE));
}

// Holding a browse key steps faster than paints come: every step must leave the pane
// showing the recipe whose title it shows, in the text and on the screen.
TEST_F(MainWindow, FastSteppingShowsTheRecipeOfTheShownTitle) {
    resize(900, 700);
    for (int steps : {1, 7, 25}) {
        SCOPED_TRACE(std::to_string(steps) + " steps");
        const int before = shell->db.currentPos;
        for (int i = 0; i < steps; ++i)
            SendMessageA(pane(), WM_COMMAND, IDC_NEXT_RECIPE, 0);
        const int position = std::min(before + steps, kRecipes - 1);
        EXPECT_EQ(shown(IDC_TITLE), recipeTitle(position));
        EXPECT_NE(shown(IDC_RECIPE_TEXT).find("Zeile 0 von " + recipeTitle(position) + " "),
                  std::string::npos);
        EXPECT_TRUE(showsItsOwnPainting(control(IDC_RECIPE_TEXT)));
        EXPECT_TRUE(showsItsOwnPainting(pane()));
        pump();
    }
}

// Holding F4 over a large database and choosing the export and the import at once, while
// the steps still wait in the queue. The short form runs with the other tests; the long
// form, with TOPFLAND_STRESS set (for example TOPFLAND_STRESS=1), takes 300 recipes,
// 1,000 key presses and several rounds.
struct StressSize {
    int recipes;
    int keyPresses;
    int rounds;
};

StressSize stressSize() {
    const char* value = std::getenv("TOPFLAND_STRESS");
    if (value && *value)
        return {300, 1000, 5};
    return {100, 200, 1};
}

int countOf(const std::string& text, const std::string& what) {
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

class BrowseStress : public NumberedRecipes {
  protected:
    void SetUp() override {
        startWith(stressSize().recipes);
        resize(900, 700);
    }

    // Key presses as they come from a held key: into the queue, ahead of what follows.
    void holdKey(WPARAM key, int presses) {
        for (int i = 0; i < presses; ++i)
            PostMessageA(GetFocus(), WM_KEYDOWN, key, 1);
    }

    std::string readText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The common file dialog, answered with the path.
    static DialogStep chooseFile(const std::string& path) {
        return [path](HWND dialog) {
            if (!isFileDialog(dialog))
                return false;
            answerFileDialog(dialog, path);
            return true;
        };
    }
};

TEST_F(BrowseStress, ExportAndImportRightAfterAHeldBrowseKey) {
    const StressSize size = stressSize();
    const std::string exported = folder.file("STRESS.MM");
    for (int round = 0; round < size.rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        DeleteFileA(exported.c_str());
        {
            DialogDriver driver;
            driver.then(chooseFile(exported));
            holdKey(VK_F4, size.keyPresses);
            PostMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_EXPORT, 0);
            pump();
            EXPECT_TRUE(driver.allStepsDone());
        }
        ASSERT_TRUE(IsWindow(shell->windows.mainWindow));
        const std::string text = readText(exported);
        EXPECT_EQ(countOf(text, "MMMMM----- Meal-Master"), size.recipes);
        EXPECT_EQ(countOf(text, "Title: " + recipeTitle(size.recipes - 1)), 1);

        {
            // The same recipes again: every one is a title already there and is skipped.
            DialogDriver driver;
            driver.then(chooseFile(exported));
            driver.then([&](HWND dialog) {
                if (!GetDlgItem(dialog, IDC_DEFAULT_AUTHOR))
                    return false;
                CheckDlgButton(dialog, IDC_IGNORE_SAME_TITLES, BST_CHECKED);
                PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                return true;
            });
            holdKey(VK_F3, size.keyPresses / 2);
            PostMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_IMPORT, 0);
            pump();
            EXPECT_TRUE(driver.allStepsDone());
        }
        ASSERT_TRUE(IsWindow(shell->windows.mainWindow));
        EXPECT_EQ(shell->db.lastEntry + 1, size.recipes);

        // Whatever ran in between, the pane shows the recipe it names.
        holdKey(VK_F4, size.keyPresses / 3);
        pump();
        const std::int32_t position = shell->db.currentPos;
        ASSERT_GE(position, 0);
        RecipeHeader header{};
        ASSERT_TRUE(readRecipe(shell->db, header, shell->db.currentRows.data(), position,
                               ReadMode::headerOnly));
        EXPECT_EQ(shown(IDC_TITLE), std::string(fieldText(header.title)));
    }
}

}  // namespace
}  // namespace topfland::gui
