// The state of the running program, held in one place: the database with the shown
// recipe, the name tables, the settings, the windows and the companion libraries.
// The program makes one Shell in WinMain; a GUI test makes its own in a temporary folder.
// There is no global way to it: windows get it through their creation parameter (dialogs
// through dialog_kit.h, the main window in its user data, the toolbar's subclass as its
// reference data) and functions take it as their first parameter.
#pragma once

#include <windows.h>

#include <deque>
#include <memory>
#include <string>

#include "shell/platform/hook_library_win32.h"
#include "core/settings/settings.h"
#include "core/db/database.h"
#include "core/db/name_tables.h"
#include "core/scaling/scaled_view.h"
#include "core/search/search_criteria.h"
#include "core/units/unit_table.h"
#include "core/picture/decoded_picture.h"
#include "core/picture/picture_failure.h"
#include "shell/platform/file_win32.h"
#include "shell/platform/interaction_win32.h"
#include "shell/platform/programs_win32.h"
#include "shell/platform/agent_library_win32.h"

namespace topfland {

struct ShellWindows {
    HWND mainWindow = nullptr;
    HWND viewPane = nullptr;
    HWND toolbar = nullptr;
    HWND quickSearchEdit = nullptr;
    HWND cookbookCombo = nullptr;
    // Modeless windows that may be open; null while closed.
    HWND searchDialog = nullptr;
    HWND previewWindow = nullptr;
    HWND treeDialog = nullptr;
    HWND aboutBox = nullptr;
    HWND progressBox = nullptr;
    HWND smartCatchDialog = nullptr;
    HWND pictureWindow = nullptr;
    HWND editorDialog = nullptr;  // the recipe editor while it is open
    HWND helpWindow = nullptr;    // the program's own help window while it is open
};

// What runs modally now (shell/kit/modal_scope.h).
struct ModalState {
    int depth = 0;              // modal dialogs and long operations running, one in another
    HWND front = nullptr;       // the innermost one's window: the owner of what opens now
    bool closeWaiting = false;  // the main window was asked to close meanwhile
};

class Shell {
  public:
    // programFolder ends with a backslash; the database and TOPFLAND.INI live there.
    Shell(HINSTANCE instance, std::string programFolder);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    HINSTANCE instance;
    ShellWindows windows;
    HACCEL accelerators = nullptr;
    // The font of the toolbar's children when the window's DPI is not the system's (null:
    // the stock font serves).
    HFONT toolbarFont = nullptr;
    HANDLE instanceMutex = nullptr;

    ModalState modal;

    Win32FileSystem files;
    Win32Interaction ui{windows.mainWindow};
    Win32Clock clock;
    Win32Trace trace;
    Win32Codepage codepage;
    Win32Programs programs{ui};
    Platform platform{files, ui, clock, trace, codepage, &programs};

    Database db;
    NameTables names;
    // The unit vocabulary of the imports and the editor, built once at start-up.
    UnitTable units;
    Settings settings;
    std::string settingsPath;  // TOPFLAND.INI beside the database

    // Kept from one import or export to the next while the program runs.
    std::string importFileName;  // the exchange file chosen last
    std::string exportFileName;  // the file exported to last, offered by the save dialog
    std::string importSummary;   // what the last import dialog did, for the pane's status line
    std::string defaultAuthor;   // for imported recipes that name none, and the editor's
    std::string defaultDate;     // the date last typed in the recipe editor
    bool dosCharset = false;     // imported files are in the DOS code page

    // Set by any command that reaches the progress box; the print job clears and reads it.
    int printAborted = 0;
    // The shown recipe's decoded picture, held from the first paint of a picture window
    // until the next recipe is read, null when none; the printout prints it and never
    // decodes one of its own.
    std::unique_ptr<DecodedPicture> pictureHandle;
    // Why the last decode of the shown recipe's picture gave none; none before a decode.
    PictureFailure pictureFailure = PictureFailure::none;
    // Texts other processes handed over, oldest first, each kept until the clipboard import
    // takes it (a message names no text, so a second hand-over cannot change or free the
    // text of a first one that is still on its way).
    std::deque<std::string> handedOverTexts;
    // The shown recipe for other servings, while the pane's servings field asks for them.
    ScaledView scaledView;
    // The cookbook tree lists marked recipes only; kept while the program runs.
    bool onlyMarkedInTree = false;
    // The last handed-over block asked for the mouse pointer to be put back afterwards.
    bool handedOverRestoresCursor = false;

    HookLibrary hook;
    AgentLibrary agent;

    // The criteria of the last search, kept for the next one.
    SearchCriteria searchCriteria;
    // The text taken from the quick-search field: the title of the search criteria.
    char (&quickSearchText())[68] { return searchCriteria.title; }
};

// The folder of the running program file, ending with a backslash.
std::string programFolderOf(HINSTANCE instance);

}  // namespace topfland
