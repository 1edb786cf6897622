/*
 * Brings the program up in two stages that share their state through Shell. startProgram runs
 * before the message loop and makes the hidden main window, opens the database and creates the
 * toolbar; if it fails, WinMain ends without a loop. Creating the window posts WM_USER to it, and
 * handling that message runs deferredStartUp, which places the window, reads the remaining
 * settings, fills the cookbook list and shows everything. The second stage relies on the window,
 * database and toolbar of the first.
 */
#include "shell/app/startup_win32.h"

#include <commctrl.h>

#include <algorithm>

#include "shell/app/about_dialog.h"
#include "shell/app/main_window.h"
#include "shell/platform/profile_win32.h"
#include "core/settings/settings_file.h"
#include "shell/kit/dpi_win32.h"
#include "shell/kit/shell_win32.h"
#include "shell/view/toolbar_window.h"
#include "shell/view/view_pane_dialog.h"
#include "shell/print/preview_window.h"
#include "core/db/open_recovered_database.h"
#include "core/db/title_index.h"
#include "resource.h"
#include "shell/tree/tree_dialog.h"
#include "shell/picture/picture_window.h"

namespace topfland {
namespace {

// Provisional: the window is created hidden, and deferredStartUp gives it its real size before
// showing it.
constexpr int kInitialWidth = 312;
constexpr int kInitialHeight = 313;

// The width that shows the whole toolbar, cut to the work area of the window's monitor. If the
// toolbar wants 1500 and the work area runs from 0 to 1280, the answer is 1280; a wish for 900
// stays 900.
int defaultWidth(const Shell& shell) {
    MONITORINFO monitor{};
    // GetMonitorInfoA fails unless the size is filled in first; after a failure the wanted width
    // is used uncut.
    monitor.cbSize = sizeof monitor;
    const int wanted = widthForWholeToolbar(shell);
    if (!GetMonitorInfoA(MonitorFromWindow(shell.windows.mainWindow, MONITOR_DEFAULTTOPRIMARY),
                         &monitor))
        return wanted;
    return std::min(wanted, static_cast<int>(monitor.rcWork.right - monitor.rcWork.left));
}

bool registerClass(HINSTANCE instance, const char* name, UINT style, WNDPROC procedure, HICON icon,
                   HBRUSH background, const char* menu) {
    WNDCLASSA windowClass{};
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszMenuName = menu;
    windowClass.lpszClassName = name;
    // GetLastError is asked only when RegisterClassA has returned 0, and directly after it, before
    // another call can overwrite the code.
    return RegisterClassA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void showCheck(Shell& shell, int item, int on) {
    CheckMenuItem(GetMenu(shell.windows.mainWindow), item,
                  MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

// Searches from before the first entry, so both positions start at -1; findMarked hands the place
// it found back through position.
void showFirstMarkedRecipe(Shell& shell) {
    Database& db = shell.db;
    // An index without entries leaves the view pane as it is.
    if (db.lastEntry < 0)
        return;
    db.currentPos = -1;
    std::int32_t position = -1;
    if (findMarked(db, position, Direction::forwards)) {
        showRecipeAt(shell, position, RecipeFocus::recipeText);
        return;
    }
    // Nothing is marked, so the pane shows what db.currentHeader holds.
    fillRecipeFields(shell, db.currentHeader, shell.windows.viewPane);
    SetFocus(GetDlgItem(shell.windows.viewPane, IDC_RECIPE_TEXT));
}

}  // namespace

bool registerWindowClasses(HINSTANCE instance) {
    const HICON icon = LoadIconA(instance, "MEHLWERK");
    // The && chain stops at the first class that cannot be registered. COLOR_BTNFACE + 1 is the
    // form in which Windows takes a system colour in place of a brush handle.
    return registerClass(instance, kMainWindowClass, CS_BYTEALIGNWINDOW, mainWindowProcedure, icon,
                         reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), "MENUBAR") &&
           registerClass(instance, kPreviewClass, CS_BYTEALIGNCLIENT, previewWndProc, nullptr,
                         static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), nullptr) &&
           registerClass(instance, kPictureWindowClass, CS_BYTEALIGNWINDOW, pictureWndProc, nullptr,
                         reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr);
}

bool startProgram(Shell& shell) {
    // Held while the program runs; a second instance is welcome all the same.
    shell.instanceMutex = CreateMutexA(nullptr, TRUE, "Topfland");
    if (!registerWindowClasses(shell.instance))
        return false;
    PrivateProfile profile(shell.settingsPath);
    // Read before the window is created, because CreateWindowExA runs onCreate, which already
    // builds the view pane.
    readEarlySettings(profile, shell.settings);
    // The Shell travels as the creation parameter to mainWindowProcedure. When this call returns,
    // onCreate has stored the window in shell.windows, set the hook and posted WM_USER; if it
    // answered -1, the window is null here.
    const HWND window = CreateWindowExA(0, kMainWindowClass, kProgramCaption, WS_OVERLAPPEDWINDOW,
                                        CW_USEDEFAULT, CW_USEDEFAULT, kInitialWidth, kInitialHeight,
                                        nullptr, nullptr, shell.instance, &shell);
    if (!window)
        return false;
    shell.accelerators = LoadAcceleratorsA(shell.instance, "ACCELERATORS");

    const OpenDatabaseResult opened = openRecoveredDatabase(shell.db, shell.names);
    if (!opened.ok) {
        shell.ui.showMessage(opened.message, MessageKind::error);
        // DestroyWindow does not go through WM_CLOSE, so onClose never runs on this path and the
        // hook set in onCreate has to be removed by hand.
        shell.hook.removeHook();
        DestroyWindow(window);
        return false;
    }
    SetWindowTextA(window, kProgramCaption);
    return createToolbar(shell);
}

void deferredStartUp(Shell& shell) {
    PrivateProfile profile(shell.settingsPath);
    const WindowPlacement placement = readWindowPlacement(profile);
    const HWND window = shell.windows.mainWindow;
    // The first start (no width saved) shows the whole toolbar, whatever the DPI, as far as
    // the screen has room for it.
    const int width = placement.width > 0 ? placement.width : defaultWidth(shell);
    // Saved sizes below the minimum are raised to it: at 96 DPI a saved width of 400 becomes 610,
    // and a height of 0 becomes 470.
    MoveWindow(window, placement.x, placement.y,
               std::max(width, scaledForWindow(window, kMinimumWidth)),
               std::max(placement.height, scaledForWindow(window, kMinimumHeight)), TRUE);

    Settings& settings = shell.settings;
    // Must precede the steps below, which take the character, the converter, the menu ticks and
    // the tree from these settings.
    readSettings(profile, settings);
    if (settings.agentNumber > 0)
        shell.agent.createCharacter(settings.agentNumber,
                                    "Hallo, ich werde Dir Deine Rezepte vorlesen.");
    if (settings.converterActive)
        shell.agent.openConverter();
    // The menu keeps its own check marks, so they are brought in line with the settings once here.
    showCheck(shell, IDM_PRINT_A5, settings.printA5);
    showCheck(shell, IDM_SHOW_PICTURES, settings.showPictures);
    showCheck(shell, IDM_PRINT_PICTURES, settings.printPictures);

    // saveSettings writes this same field back when the window closes, so the selection carries
    // over to the next start.
    shell.db.currentCookbook = readSelectedCookbook(profile);
    fillCookbookList(shell);
    // Shown only now, with its final place and a filled cookbook list, so the provisional size
    // never appears on screen.
    ShowWindow(shell.windows.mainWindow, SW_SHOW);
    // Comes before the SetFocus below, since it can put the focus on the recipe text.
    showFirstMarkedRecipe(shell);
    // The keyboard starts in the quick search (once the start-up box is closed).
    SetFocus(shell.windows.quickSearchEdit);
    if (settings.showTreeAtStart)
        openTree(shell, shell.windows.mainWindow);
    // Last, over the shown windows, as it takes the activation while it is shown.
    showStartupAboutBox(shell);
}

}  // namespace topfland
