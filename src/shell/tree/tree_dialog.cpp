#include "shell/tree/tree_dialog.h"

#include <commctrl.h>

#include <array>
#include <string>
#include <unordered_map>

#include "core/common/fixed_text.h"
#include "core/search/search_lists.h"
#include "core/tree/cookbook_tree.h"
#include "resource.h"
#include "shell/kit/dialog_controls.h"
#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_templates.h"
#include "shell/kit/scoped_win32.h"
#include "shell/kit/shell_win32.h"
#include "shell/kit/tree_refresh.h"
#include "shell/platform/profile_win32.h"
#include "shell/view/view_pane_dialog.h"

namespace topfland {
namespace {

// Posted to the tree window to build its tree after the window is placed.
constexpr UINT kBuildTreeMessage = 32000;
// Posted to the tree window to list the next page of cookbook wParam in place of its
// "weitere …" item, once the selection of that item is through.
constexpr UINT kNextPageMessage = 32001;
// The check box strip above the tree.
constexpr int kCheckBoxHeight = 32;

// Positions in the image list, so they must follow the order in which buildImageList loads the
// bitmaps.
enum TreeImage { closedBook = 0, openBook = 1, recipeCard = 2 };

struct TreeWindow {
    TreeWindow(Shell& shell, TreeFocus focus) : shell(shell), focus(focus) {}
    Shell& shell;
    TreeFocus focus;
    HWND treeView = nullptr;
    HIMAGELIST images = nullptr;
    std::array<HTREEITEM, kTreeCookbooks> cookbookItems{};
    // The "weitere …" item ending each cookbook with recipes still to list, or none.
    std::array<HTREEITEM, kTreeCookbooks> moreItems{};
    CookbookTreeListing listing;
    // The titles of the listed recipes as their records hold them, by index position: the
    // index keys spell umlauts out and lose the case of a title's later words.
    std::unordered_map<std::int32_t, std::string> titles;
    // The index the items were built from (indexFingerprint): their positions hold while
    // the index in memory still gives this.
    std::size_t builtFrom = 0;
    // Handed to the tree view as the text of an item; it must outlive the notification.
    char itemText[68] = {};
};

struct TreeRectangle {
    int x, y, width, height;
};

TreeRectangle readRectangle(Shell& shell) {
    PrivateProfile profile(shell.settingsPath);
    return {readProfileInt(profile, "WINDOWS", "TREEX", 10),
            readProfileInt(profile, "WINDOWS", "TREEY", 10),
            readProfileInt(profile, "WINDOWS", "TREEDX", 300),
            readProfileInt(profile, "WINDOWS", "TREEDY", 600)};
}

// Stores the outer rectangle in screen coordinates, as width and height instead of right and
// bottom: left 10 and right 310 give TREEDX 300. WM_INITDIALOG passes these values straight to
// SetWindowPos.
void writeRectangle(Shell& shell, HWND window) {
    RECT area;
    GetWindowRect(window, &area);
    PrivateProfile profile(shell.settingsPath);
    profile.write("WINDOWS", "TREEX", std::to_string(area.left));
    profile.write("WINDOWS", "TREEY", std::to_string(area.top));
    profile.write("WINDOWS", "TREEDX", std::to_string(area.right - area.left));
    profile.write("WINDOWS", "TREEDY", std::to_string(area.bottom - area.top));
}

// Answers null when the first bitmap can't be loaded; the tree then goes without images. Each
// bitmap has to be one image 16 pixels wide, since a wider one would add several and shift the
// numbers of TreeImage.
HIMAGELIST buildImageList(HINSTANCE instance) {
    HIMAGELIST images =
        ImageList_LoadImageA(instance, "BITMAP1", 16, 10, CLR_NONE, IMAGE_BITMAP, LR_DEFAULTCOLOR);
    for (const char* name : {"BITMAP2", "BITMAP3"}) {
        const HBITMAP bitmap =
            static_cast<HBITMAP>(LoadImageA(instance, name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
        if (images && bitmap)
            ImageList_Add(images, bitmap, nullptr);
        // ImageList_Add copies the pixels, so the bitmap is still ours to delete, whether it was
        // added or not.
        if (bitmap)
            DeleteObject(bitmap);
    }
    return images;
}

HTREEITEM insertItem(HWND treeView, HTREEITEM parent, int image, LPARAM parameter,
                     HTREEITEM after = TVI_LAST) {
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = LPSTR_TEXTCALLBACKA;
    insert.item.iImage = image;
    insert.item.iSelectedImage = image == closedBook ? openBook : image;
    insert.item.lParam = parameter;
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(treeView, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

HTREEITEM addRecipeItem(TreeWindow& tree, RecordTitles& titles, std::int32_t position,
                        HTREEITEM after = TVI_LAST) {
    const IndexEntry& entry = tree.shell.db.indexBlock[static_cast<std::size_t>(position)];
    const int cookbook = entry.cookbook;
    tree.titles[position] = titles.titleOf(entry);
    return insertItem(tree.treeView, tree.cookbookItems[static_cast<std::size_t>(cookbook)],
                      recipeCard, position, after);
}

// The client area below the check box strip. The result holds edges, not sizes: a client area of
// 300 x 500 gives top 32 and bottom 500, so callers subtract to get the height of 468.
RECT treeArea(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return {0, kCheckBoxHeight, client.right, client.bottom};
}

// Runs for the first build and again after each change of the check box. The image list and the
// check box outlive the tree view and are made just once; the tree view is created hidden and
// shown by onBuildTree.
void buildTree(HWND window, TreeWindow& tree) {
    if (!tree.images)
        tree.images = buildImageList(tree.shell.instance);
    const RECT area = treeArea(window);
    tree.treeView =
        CreateWindowExA(0, WC_TREEVIEWA, "",
                        WS_CHILD | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                            TVS_LINESATROOT | TVS_DISABLEDRAGDROP,
                        area.left, area.top, area.right - area.left, area.bottom - area.top, window,
                        nullptr, tree.shell.instance, nullptr);
    SendMessageA(tree.treeView, TVM_SETIMAGELIST, TVSIL_NORMAL,
                 reinterpret_cast<LPARAM>(tree.images));
    for (int cookbook = 0; cookbook < kTreeCookbooks; ++cookbook)
        tree.cookbookItems[static_cast<std::size_t>(cookbook)] =
            insertItem(tree.treeView, TVI_ROOT, closedBook, cookbookItemParameter(cookbook));
    // BS_CHECKBOX doesn't change its mark by itself when clicked; onBuildTree sets it from
    // onlyMarkedInTree.
    if (!GetDlgItem(window, IDC_TREE_ONLY_MARKED)) {
        const HWND check = CreateWindowExA(
            0, "BUTTON", "Nur markierte Rezepte anzeigen",
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_CHECKBOX, 16, 0, 400, kCheckBoxHeight, window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_TREE_ONLY_MARKED)),
            tree.shell.instance, nullptr);
        SendMessageA(check, WM_SETFONT, SendMessageA(window, WM_GETFONT, 0, 0), FALSE);
    }
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void listFirstRecipes(TreeWindow& tree) {
    RecordTitles titles(tree.shell.db);
    for (const std::int32_t position :
         firstRecipeOfEachCookbook(tree.shell.db, tree.shell.onlyMarkedInTree, tree.listing))
        addRecipeItem(tree, titles, position);
}

void onBuildTree(HWND window, TreeWindow& tree) {
    tree.builtFrom = indexFingerprint(tree.shell.db);
    buildTree(window, tree);
    ShowWindow(tree.treeView, SW_SHOW);
    setChecked(window, IDC_TREE_ONLY_MARKED, tree.shell.onlyMarkedInTree);
    listFirstRecipes(tree);
    InvalidateRect(GetDlgItem(window, IDC_TREE_ONLY_MARKED), nullptr, TRUE);
    if (tree.focus == TreeFocus::take) {
        tree.focus = TreeFocus::leave;
        SetForegroundWindow(window);
        SetFocus(tree.treeView);
        const int cookbook = tree.shell.db.currentCookbook;
        if (cookbook >= 0 && cookbook < kTreeCookbooks)
            TreeView_SelectItem(tree.treeView,
                                tree.cookbookItems[static_cast<std::size_t>(cookbook)]);
    }
}

// Closes the tree; the keyboard it had goes back to the quick search.
void closeTree(Shell& shell, HWND window) {
    const HWND focus = GetFocus();
    const bool hadFocus = focus && (focus == window || IsChild(window, focus));
    DestroyWindow(window);
    if (hadFocus)
        SetFocus(shell.windows.quickSearchEdit);
}

// A recipe item shows its recipe in the view pane and makes its cookbook the current one.
void showTreeRecipe(TreeWindow& tree, const NMTREEVIEWA& notification) {
    const LPARAM parameter = notification.itemNew.lParam;
    if (parameter < 0)
        return;
    Database& db = tree.shell.db;
    if (parameter > db.lastEntry)
        return;
    showRecipeAt(tree.shell, static_cast<std::int32_t>(parameter), RecipeFocus::keep);
    db.currentCookbook = static_cast<std::int16_t>(db.currentEntry.cookbook);
}

// Puts a page of a cookbook's recipes into the tree after the item after (its last recipe
// item), with the "weitere …" item at the end while recipes are left; the tree does not
// redraw while they go in. Answers the first item of the page, or none.
HTREEITEM listPage(TreeWindow& tree, int cookbook, const CookbookPage& page, HTREEITEM after) {
    HTREEITEM& more = tree.moreItems[static_cast<std::size_t>(cookbook)];
    if (page.positions.empty() && !page.more)
        return nullptr;
    SendMessageA(tree.treeView, WM_SETREDRAW, FALSE, 0);
    HTREEITEM first = nullptr;
    RecordTitles titles(tree.shell.db);
    for (const std::int32_t position : page.positions) {
        after = addRecipeItem(tree, titles, position, after);
        if (!first)
            first = after;
    }
    if (page.more && !more)
        more = insertItem(tree.treeView, tree.cookbookItems[static_cast<std::size_t>(cookbook)],
                          recipeCard, moreItemParameter(cookbook));
    SendMessageA(tree.treeView, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(tree.treeView, nullptr, TRUE);
    return first;
}

// A cookbook that lists only its first recipe gets its first page when first opened or
// selected.
void fillCookbook(TreeWindow& tree, const NMTREEVIEWA& notification) {
    const LPARAM parameter = notification.itemNew.lParam;
    if (!isCookbookItem(parameter))
        return;
    const int cookbook = cookbookOfItem(parameter);
    listPage(tree, cookbook,
             openingPageOf(tree.shell.db, cookbook, tree.shell.onlyMarkedInTree, tree.listing,
                           kTreePageSize),
             TVI_LAST);
}

// The "weitere …" item, chosen: the next page goes in before it and the selection moves to
// the page's first recipe (which shows it); the item goes once nothing is left to list.
void listNextPage(TreeWindow& tree, int cookbook) {
    HTREEITEM& more = tree.moreItems[static_cast<std::size_t>(cookbook)];
    if (!more)
        return;
    const HTREEITEM lastRecipe = TreeView_GetPrevSibling(tree.treeView, more);
    const CookbookPage page = nextPageOf(tree.shell.db, cookbook, tree.shell.onlyMarkedInTree,
                                         tree.listing, kTreePageSize);
    const HTREEITEM first = listPage(tree, cookbook, page, lastRecipe ? lastRecipe : TVI_FIRST);
    if (first)
        TreeView_SelectItem(tree.treeView, first);
    if (!page.more) {
        TreeView_DeleteItem(tree.treeView, more);
        more = nullptr;
    }
}

void answerTextRequest(TreeWindow& tree, NMTVDISPINFOA& request) {
    request.item.mask = TVIF_TEXT;
    const LPARAM parameter = request.item.lParam;
    std::string_view text;
    if (isCookbookItem(parameter)) {
        const int cookbook = cookbookOfItem(parameter);
        if (cookbook < kTreeCookbooks)
            text = cookbookName(tree.shell.names.cookbookTable[cookbook]);
    } else if (isMoreItem(parameter)) {
        text = kMoreRecipesText;
    } else if (const auto title = tree.titles.find(static_cast<std::int32_t>(parameter));
               title != tree.titles.end()) {
        text = title->second;
    }
    const std::size_t length = std::min(text.size(), sizeof tree.itemText - 1);
    text.copy(tree.itemText, length);
    tree.itemText[length] = 0;
    request.item.pszText = tree.itemText;
}

bool isStale(const TreeWindow& tree) {
    return indexFingerprint(tree.shell.db) != tree.builtFrom;
}

INT_PTR onNotify(HWND window, TreeWindow& tree, const NMHDR& header) {
    switch (header.code) {
        case TVN_ITEMEXPANDINGA:
        case TVN_SELCHANGEDA: {
            if (refusedDuringOperation(tree.shell))
                return 0;
            // The index changed under the tree (while a dialog of the main window is open,
            // say): its positions may name other recipes now, so it is built again first.
            if (isStale(tree)) {
                PostMessageA(window, kRebuildTreeMessage, 0, 0);
                return 0;
            }
            const auto& notification = reinterpret_cast<const NMTREEVIEWA&>(header);
            ScopedWaitCursor wait;
            showTreeRecipe(tree, notification);
            fillCookbook(tree, notification);
            if (header.code == TVN_SELCHANGEDA && isMoreItem(notification.itemNew.lParam))
                PostMessageA(window, kNextPageMessage,
                             static_cast<WPARAM>(cookbookOfMoreItem(notification.itemNew.lParam)),
                             0);
            return 0;
        }
        case TVN_GETDISPINFOA:
            answerTextRequest(tree, reinterpret_cast<NMTVDISPINFOA&>(const_cast<NMHDR&>(header)));
            return 0;
        default:
            return 0;
    }
}

void toggleOnlyMarked(HWND window, TreeWindow& tree) {
    tree.shell.onlyMarkedInTree = !tree.shell.onlyMarkedInTree;
    DestroyWindow(tree.treeView);
    tree.treeView = nullptr;
    tree.listing.clear();
    tree.titles.clear();
    tree.moreItems.fill(nullptr);
    PostMessageA(window, kBuildTreeMessage, 0, 0);
}

// Counterpart of WM_SIZE, which hides the tree while the window's size changes; SWP_SHOWWINDOW
// brings it back at its new size.
void fitTreeView(HWND window, TreeWindow& tree) {
    const RECT area = treeArea(window);
    SetWindowPos(tree.treeView, nullptr, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOZORDER | SWP_NOREDRAW | SWP_SHOWWINDOW);
    InvalidateRect(tree.treeView, nullptr, TRUE);
}

INT_PTR handleTree(HWND window, UINT message, WPARAM wParam, LPARAM lParam, TreeWindow& tree) {
    switch (message) {
        case WM_INITDIALOG: {
            tree.listing.clear();
            const TreeRectangle place = readRectangle(tree.shell);
            SetWindowPos(window, nullptr, place.x, place.y, place.width, place.height,
                         SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
            PostMessageA(window, kBuildTreeMessage, 0, 0);
            return TRUE;
        }
        case kBuildTreeMessage:
            onBuildTree(window, tree);
            return TRUE;
        case kNextPageMessage:
            // The index may have changed since the item was chosen.
            if (tree.treeView && !refusedDuringOperation(tree.shell) && !isStale(tree))
                listNextPage(tree, static_cast<int>(wParam));
            return TRUE;
        case kRebuildTreeMessage: {
            // Nothing to do before the first build (it reads the index as it is then) or
            // while the index is the one the items were built from.
            if (!tree.treeView || !isStale(tree))
                return TRUE;
            // Closing saves the rectangle, opening reads it again and builds from the index;
            // the keyboard stays in the tree when it was there.
            Shell& shell = tree.shell;
            const HWND owner = GetWindow(window, GW_OWNER);
            const bool focused = IsChild(window, GetFocus());
            DestroyWindow(window);
            openTree(shell, owner, focused ? TreeFocus::take : TreeFocus::leave);
            return TRUE;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDCANCEL) {
                closeTree(tree.shell, window);
                return TRUE;
            }
            if (LOWORD(wParam) == IDC_TREE_ONLY_MARKED) {
                toggleOnlyMarked(window, tree);
                return TRUE;
            }
            return FALSE;
        case WM_NOTIFY:
            if (tree.treeView && reinterpret_cast<const NMHDR*>(lParam)->hwndFrom == tree.treeView)
                return onNotify(window, tree, *reinterpret_cast<const NMHDR*>(lParam));
            return FALSE;
        case WM_SIZE:
            if (tree.treeView)
                ShowWindow(tree.treeView, SW_HIDE);
            return FALSE;
        case WM_EXITSIZEMOVE:
            if (tree.treeView)
                fitTreeView(window, tree);
            return FALSE;
        case WM_DESTROY:
            writeRectangle(tree.shell, window);
            tree.shell.windows.treeDialog = nullptr;
            return FALSE;
        case WM_NCDESTROY:
            if (tree.images)
                ImageList_Destroy(tree.images);
            delete &tree;
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

HWND openTree(Shell& shell, HWND owner, TreeFocus focus) {
    if (shell.windows.treeDialog)
        return shell.windows.treeDialog;
    auto* tree = new TreeWindow(shell, focus);
    const HWND window =
        createModelessDialog<TreeWindow, handleTree>(shell, dialog_templates::kTree, owner, *tree);
    if (!window)
        delete tree;
    // Built again during an operation, it takes no input until the operation ends.
    else if (operationRunning(shell))
        EnableWindow(window, FALSE);
    shell.windows.treeDialog = window;
    return window;
}

void toggleTree(Shell& shell) {
    if (shell.windows.treeDialog)
        closeTree(shell, shell.windows.treeDialog);
    else
        openTree(shell, shell.windows.mainWindow, TreeFocus::take);
}

}  // namespace topfland
