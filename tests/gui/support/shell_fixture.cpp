/*
 * Runs a real Shell on a private folder and drives it from the test's own thread. A test stores
 * recipes and settings in that folder first, then start() builds the Shell on it; the helpers that
 * use windows or the index need that Shell. No message loop runs between calls, so posted work
 * advances only when pump() hands the queue to processMessage. Message boxes run a modal loop of
 * their own, which is why they are answered from a thread hook instead.
 */
#include "support/shell_fixture.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "shell/app/message_loop_win32.h"
#include "shell/app/startup_win32.h"
#include "core/common/fixed_text.h"
#include "core/db/open_database.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"

namespace topfland::gui {

// The process id separates test programs running at once, the counter the folders within one: the
// second folder of process 4711 is "topfland-4711-2\".
TempFolder::TempFolder() {
    static int counter = 0;
    const auto base =
        std::filesystem::temp_directory_path() /
        ("topfland-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(base);
    path_ = base.string() + "\\";
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure instead of throwing, which would end the
    // program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// A file that can't be opened gives an empty vector, just as an empty file does.
std::vector<unsigned char> readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
    // Binary mode keeps "\r\n" as it is; text mode would write "\r\r\n".
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

MessageBoxCatcher* MessageBoxCatcher::active_ = nullptr;

// The hook procedure gets no user pointer and finds its catcher through active_, so only one
// catcher may be alive at a time.
MessageBoxCatcher::MessageBoxCatcher(int answer)
    : hook_(SetWindowsHookExA(WH_CBT, watch, nullptr, GetCurrentThreadId())), answer_(answer) {
    active_ = this;
}

MessageBoxCatcher::~MessageBoxCatcher() {
    UnhookWindowsHookEx(hook_);
    active_ = nullptr;
}

LRESULT CALLBACK MessageBoxCatcher::watch(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && active_) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        char className[32] = {};
        GetClassNameA(box, className, sizeof className);
        char text[1024] = {};
        // A message box is a dialog whose first unnamed control holds its text; it is
        // activated again when a window in front of it closes.
        if (std::string(className) == "#32770" && box != active_->lastBox_ &&
            GetDlgItemTextA(box, 0xFFFF, text, sizeof text) > 0) {
            active_->lastBox_ = box;
            active_->texts.emplace_back(text);
            GetWindowTextA(box, text, sizeof text);
            active_->captions.emplace_back(text);
            // Posted, not sent: the box is still being activated here and takes the answer once
            // its own loop runs.
            PostMessageA(box, WM_COMMAND, active_->answer_, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The windows go while the Shell still exists, since the members are destroyed only after this
// body.
ShellTest::~ShellTest() {
    if (!shell)
        return;
    if (shell->windows.mainWindow)
        close();
    if (shell->windows.aboutBox)
        DestroyWindow(shell->windows.aboutBox);
    pump();
}

bool ShellTest::start() {
    shell = std::make_unique<Shell>(GetModuleHandleA(nullptr), folder.path());
    if (!startProgram(*shell))
        return false;
    pump();
    return true;
}

void ShellTest::pressKey(HWND target, WPARAM key, bool control) {
    BYTE keys[256];
    // Ctrl is set in the thread's key table, where GetKeyState looks, and put back afterwards so
    // that later keys don't inherit it.
    GetKeyboardState(keys);
    const BYTE heldBefore = keys[VK_CONTROL];
    keys[VK_CONTROL] = control ? 0x80 : 0;
    SetKeyboardState(keys);
    MSG message{};
    message.hwnd = target;
    message.message = WM_KEYDOWN;
    message.wParam = key;
    message.lParam = 1;
    processMessage(*shell, message);
    keys[VK_CONTROL] = heldBefore;
    SetKeyboardState(keys);
}

void ShellTest::pump() {
    // A few rounds, so that what the handled messages post is handled too.
    for (int round = 0; round < 5; ++round) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            // WM_QUIT is taken out and dropped, so closing the program doesn't stop the test.
            if (message.message != WM_QUIT)
                processMessage(*shell, message);
        }
        Sleep(10);
    }
}

void ShellTest::close() {
    SendMessageA(shell->windows.mainWindow, WM_CLOSE, 0, 0);
    pump();
}

// Call it before pump(), which would dispatch the command.
int ShellTest::takePostedCommand() {
    MSG message;
    if (!PeekMessageA(&message, shell->windows.viewPane, WM_COMMAND, WM_COMMAND, PM_REMOVE))
        return 0;
    return LOWORD(message.wParam);
}

void ShellTest::storeRecipes(const std::vector<RecipeSeed>& recipes) {
    Win32FileSystem files;
    const HWND noWindow = nullptr;
    Win32Interaction ui(noWindow);
    Win32Clock clock;
    Win32Trace trace;
    Win32Codepage codepage;
    Platform platform{files, ui, clock, trace, codepage};
    Database db(platform, folder.path());
    NameTables names;
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(openDatabase(db, names).ok);
    for (const RecipeSeed& seed : recipes) {
        RecipeHeader header{};
        setFieldText(header.title, seed.title);
        std::vector<char> text(kMaxRecordSize);
        // The cast gives setFieldText an array reference, from which it can take the size that a
        // plain pointer lacks.
        setFieldText(reinterpret_cast<char(&)[kMaxRecordSize]>(*text.data()), seed.text);
        db.currentEntry = IndexEntry{};
        std::int32_t position = 0;
        ASSERT_TRUE(storeRecipe(db, {header, db.currentRows.data(), text.data()}, position, true,
                                seed.cookbook));
    }
}

void ShellTest::writeSettings(const std::string& text) {
    writeFileBytes(folder.file("TOPFLAND.INI"), text);
}

bool ShellTest::stored(const char* title) {
    RecipeHeader wanted{};
    setFieldText(wanted.title, title);
    std::int32_t position = 0;
    return findTitle(shell->db, wanted, position);
}

void addToClipboard(UINT format, const std::string& data, bool emptyFirst) {
    // Tries up to 50 times, 20 ms apart, so about one second.
    for (int attempt = 0; attempt < 50 && !OpenClipboard(nullptr); ++attempt)
        Sleep(20);
    if (emptyFirst)
        EmptyClipboard();
    // SetClipboardData wants a movable block, and the extra byte holds the terminating null that
    // CF_TEXT needs.
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, data.size() + 1);
    std::memcpy(GlobalLock(block), data.c_str(), data.size() + 1);
    GlobalUnlock(block);
    // Once this succeeds the system owns the block, so it isn't freed here.
    SetClipboardData(format, block);
    CloseClipboard();
}

void putOnClipboard(const std::string& text) {
    addToClipboard(CF_TEXT, text, true);
}

}  // namespace topfland::gui
