#include "shell/view/toolbar_window.h"

#include <commctrl.h>

#include <array>
#include <string>

#include "shell/kit/dpi_win32.h"
#include "shell/kit/shell_win32.h"
#include "core/common/fixed_text.h"
#include "resource.h"

namespace topfland {
namespace {

constexpr int kImageCount = 13;
constexpr int kQuickSearchFirstSlot = 12;
constexpr int kQuickSearchLastSlot = 26;
constexpr int kCookbookFirstSlot = 28;
constexpr int kCookbookLastSlot = 50;
constexpr int kCookbookListHeight = 400;
constexpr int kTooltipWidth = 400;
constexpr int kComboFrame = 6;
// The images are drawn 18 x 16 and, for 144 DPI and more, 36 x 32: a larger strip instead
// of one stretched to blur by the toolbar.
constexpr int kImageWidth = 18;
constexpr int kImageHeight = 16;
constexpr int kButtonHeight = 17;
constexpr UINT kLargeImagesDpi = 144;

struct Slot {
    int image;
    int command;  // 0: a separator
};

// Slots that are not listed are separators: the two runs among them are the places of the
// quick-search field and the cookbook list.
constexpr Slot kButtons[] = {
    {0, IDM_NEW_RECIPE},
    {1, IDM_IMPORT},
    {2, IDM_EXPORT},
    {0, 0},
    {3, IDM_PRINT_RECIPE},
    {4, IDM_PRINT_RECIPE_PREVIEW},
    {0, 0},
    {5, IDM_COPY_MEAL_MASTER},
    {10, IDM_COPY_REZKONV},
    {6, IDM_PASTE},
    {9, IDM_READ_ALOUD},
    {11, IDM_CONVERT_UMLAUTS},
};
constexpr int kSearchSlot = 27;
constexpr Slot kSearchButton = {7, IDC_SEARCH};
constexpr Slot kTrailingButtons[] = {{12, IDM_TREE}, {8, IDM_HELP}};

// Separators are 8 pixels wide at 96 DPI; the toolbar does not scale them, and the two
// children would stay narrow (the cookbook names cut off) beside larger buttons.
constexpr int kSeparatorWidth = 8;

std::array<TBBUTTON, kToolbarSlots> toolbarSlots(UINT dpi) {
    std::array<TBBUTTON, kToolbarSlots> slots{};
    // A separator's iBitmap is its width; 0 leaves the toolbar's own.
    const int separatorWidth = dpi == kDesignDpi ? 0 : scaleToDpi(kSeparatorWidth, dpi);
    auto set = [&](int index, const Slot& slot) {
        slots[index].iBitmap = slot.command ? slot.image : separatorWidth;
        slots[index].idCommand = slot.command;
        slots[index].fsState = TBSTATE_ENABLED;
        slots[index].fsStyle = slot.command ? BTNS_BUTTON : BTNS_SEP;
    };
    for (int i = 0; i < kToolbarSlots; ++i)
        set(i, {0, 0});
    int index = 0;
    for (const Slot& slot : kButtons)
        set(index++, slot);
    set(kSearchSlot, kSearchButton);
    index = kCookbookLastSlot + 1;
    for (const Slot& slot : kTrailingButtons)
        set(index++, slot);
    return slots;
}

RECT slotRectangle(HWND toolbar, int slot) {
    RECT area{};
    SendMessageA(toolbar, TB_GETITEMRECT, slot, reinterpret_cast<LPARAM>(&area));
    return area;
}

// The stock GUI font is made for the system's DPI; a window on a monitor of another DPI
// gets it scaled to its own.
HFONT childFont(Shell& shell) {
    const HFONT stock = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const UINT dpi = windowDpi(shell.windows.mainWindow);
    const UINT system = systemDpi();
    if (shell.toolbarFont) {
        DeleteObject(shell.toolbarFont);
        shell.toolbarFont = nullptr;
    }
    LOGFONTA font{};
    if (dpi == system || !GetObjectA(stock, sizeof font, &font))
        return stock;
    font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(system));
    shell.toolbarFont = CreateFontIndirectA(&font);
    return shell.toolbarFont ? shell.toolbarFont : stock;
}

HWND createChild(Shell& shell, const char* className, DWORD style, int control, int left, int top,
                 int width, int height, HFONT font) {
    const HWND child = CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, left, top,
                                       width, height, shell.windows.toolbar,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(control)),
                                       shell.instance, nullptr);
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

void placeChildren(Shell& shell) {
    const HWND toolbar = shell.windows.toolbar;
    const HFONT font = childFont(shell);
    const RECT searchFirst = slotRectangle(toolbar, kQuickSearchFirstSlot);
    const RECT searchLast = slotRectangle(toolbar, kQuickSearchLastSlot);
    shell.windows.quickSearchEdit = createChild(
        shell, "EDIT", WS_BORDER | ES_AUTOHSCROLL, IDC_QUICK_SEARCH, searchFirst.left,
        searchFirst.top, searchLast.right - searchFirst.left, searchFirst.bottom - 2, font);

    const RECT bookFirst = slotRectangle(toolbar, kCookbookFirstSlot);
    const RECT bookLast = slotRectangle(toolbar, kCookbookLastSlot);
    shell.windows.cookbookCombo = createChild(
        shell, "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | CBS_DISABLENOSCROLL | CBS_AUTOHSCROLL,
        IDC_COOKBOOK_LIST, bookFirst.left, bookFirst.top, bookLast.right - bookFirst.left,
        scaledForWindow(toolbar, kCookbookListHeight), font);
    // The selection field as tall as the slot (less its frame), so that it covers the
    // separators it stands on however large the buttons are.
    const LRESULT fieldHeight =
        SendMessageA(shell.windows.cookbookCombo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    const int slotHeight = bookFirst.bottom - bookFirst.top;
    if (fieldHeight != CB_ERR && fieldHeight < slotHeight - kComboFrame)
        SendMessageA(shell.windows.cookbookCombo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                     slotHeight - kComboFrame);
}

// The quick-search field gets its tooltip like the buttons, by its control number.
void addQuickSearchTooltip(Shell& shell) {
    const HWND tooltips =
        reinterpret_cast<HWND>(SendMessageA(shell.windows.toolbar, TB_GETTOOLTIPS, 0, 0));
    if (!tooltips)
        return;
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = shell.windows.mainWindow;
    tool.uId = reinterpret_cast<UINT_PTR>(shell.windows.quickSearchEdit);
    tool.lpszText = LPSTR_TEXTCALLBACKA;
    SendMessageA(tooltips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    // Two-line tips break at their "\n" only with a maximum width.
    SendMessageA(tooltips, TTM_SETMAXTIPWIDTH, 0,
                 scaledForWindow(shell.windows.toolbar, kTooltipWidth));
}

// Picks up a changed cookbook selection and lets the view pane mark that cookbook.
// The shell comes as the subclass's reference data.
LRESULT CALLBACK cookbookSelectionHook(HWND toolbar, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR shellData) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_COOKBOOK_LIST &&
        HIWORD(wParam) == CBN_SELCHANGE) {
        Shell& shell = *reinterpret_cast<Shell*>(shellData);
        const LRESULT selected = SendMessageA(shell.windows.cookbookCombo, CB_GETCURSEL, 0, 0);
        if (selected != CB_ERR) {
            const auto previous = shell.db.currentCookbook;
            shell.db.currentCookbook = static_cast<std::int16_t>(selected);
            if (shell.db.currentCookbook != previous)
                PostMessageA(shell.windows.viewPane, WM_COMMAND, IDC_COOKBOOK_SELECTED, 0);
        }
    }
    return DefSubclassProc(toolbar, message, wParam, lParam);
}

}  // namespace

bool createToolbar(Shell& shell) {
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    const UINT dpi = windowDpi(shell.windows.mainWindow);
    auto slots = toolbarSlots(dpi);
    const int scale = dpi >= kLargeImagesDpi ? 2 : 1;
    shell.windows.toolbar = CreateToolbarEx(
        shell.windows.mainWindow, WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS, IDC_TOOLBAR,
        kImageCount, shell.instance, scale == 2 ? IDB_TOOLBAR_2X : IDB_TOOLBAR, slots.data(),
        kToolbarSlots, kImageWidth * scale, kButtonHeight * scale, kImageWidth * scale,
        kImageHeight * scale, sizeof(TBBUTTON));
    if (!shell.windows.toolbar)
        return false;
    placeChildren(shell);
    addQuickSearchTooltip(shell);
    SetWindowSubclass(shell.windows.toolbar, cookbookSelectionHook, 0,
                      reinterpret_cast<DWORD_PTR>(&shell));
    return true;
}

int widthForWholeToolbar(const Shell& shell) {
    const RECT last = slotRectangle(shell.windows.toolbar, kToolbarSlots - 1);
    RECT window{};
    RECT client{};
    GetWindowRect(shell.windows.mainWindow, &window);
    GetClientRect(shell.windows.mainWindow, &client);
    const int frame = (window.right - window.left) - (client.right - client.left);
    return last.right + frame;
}

void rebuildToolbar(Shell& shell) {
    char quickSearch[68] = "";
    GetWindowTextA(shell.windows.quickSearchEdit, quickSearch, sizeof quickSearch);
    const bool hadFocus = GetFocus() == shell.windows.quickSearchEdit;
    DestroyWindow(shell.windows.toolbar);
    shell.windows.toolbar = shell.windows.quickSearchEdit = shell.windows.cookbookCombo = nullptr;
    if (!createToolbar(shell))
        return;
    fillCookbookList(shell);
    SetWindowTextA(shell.windows.quickSearchEdit, quickSearch);
    if (hadFocus)
        SetFocus(shell.windows.quickSearchEdit);
}

void fillCookbookList(Shell& shell) {
    const HWND list = shell.windows.cookbookCombo;
    SendMessageA(list, CB_RESETCONTENT, 0, 0);
    for (int slot = 0; slot < kCookbooks; ++slot) {
        const std::string name(fieldText(shell.names.cookbookTable[slot].bytes));
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    SendMessageA(list, CB_SETCURSEL, shell.db.currentCookbook, 0);
}

void takeQuickSearchText(Shell& shell) {
    char(&text)[68] = shell.quickSearchText();
    text[0] = 0;
    GetWindowTextA(shell.windows.quickSearchEdit, text, sizeof text);
}

void answerTooltipRequest(Shell& shell, NMHDR* request) {
    auto* tip = reinterpret_cast<NMTTDISPINFOA*>(request);
    const UINT_PTR id =
        (tip->uFlags & TTF_IDISHWND)
            ? static_cast<UINT_PTR>(GetDlgCtrlID(reinterpret_cast<HWND>(request->idFrom)))
            : request->idFrom;
    // The whole text, not just what fits the notification's own 80 characters: the tip of
    // the search button is longer.
    static char text[256];
    text[0] = 0;
    LoadStringA(shell.instance, static_cast<UINT>(id), text, sizeof text);
    tip->lpszText = text;
    tip->hinst = nullptr;
}

}  // namespace topfland
