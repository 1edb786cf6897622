#include "shell/kit/list_type_ahead.h"

#include <commctrl.h>

#include <string>

namespace topfland {
namespace {

// Letters further apart than this start a new run.
constexpr LONG kRunPause = 1000;  // milliseconds

struct TypedRun {
    std::wstring letters;
    LONG lastTime = 0;
};

bool oneLetterRepeated(const std::wstring& letters) {
    return letters.find_first_not_of(letters.front()) == std::wstring::npos;
}

LRESULT findFrom(HWND list, LRESULT after, const std::wstring& beginning) {
    return SendMessageW(list, LB_FINDSTRING, static_cast<WPARAM>(after),
                        reinterpret_cast<LPARAM>(beginning.c_str()));
}

// The item the run selects: the first that begins with all its letters; for one letter
// typed again and again, the next item after the selected one that begins with it.
LRESULT itemOfRun(HWND list, const std::wstring& letters) {
    if (letters.size() > 1 && oneLetterRepeated(letters)) {
        const LRESULT selected = SendMessageW(list, LB_GETCURSEL, 0, 0);
        return findFrom(list, selected, letters.substr(0, 1));
    }
    return findFrom(list, -1, letters);
}

bool movesInTheList(WPARAM key) {
    switch (key) {
        case VK_UP:
        case VK_DOWN:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_HOME:
        case VK_END:
            return true;
        default:
            return false;
    }
}

void select(HWND list, LRESULT item) {
    if (item == SendMessageW(list, LB_GETCURSEL, 0, 0))
        return;
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(item), 0);
    SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
}

// A subclass procedure gets its messages in Unicode, whatever the list's own.
LRESULT CALLBACK typeAheadProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR data) {
    auto* run = reinterpret_cast<TypedRun*>(data);
    switch (message) {
        case WM_CHAR: {
            const auto letter = static_cast<wchar_t>(wParam);
            if (letter < L' ')
                break;
            const LONG now = GetMessageTime();
            if (now - run->lastTime > kRunPause)
                run->letters.clear();
            run->lastTime = now;
            run->letters += letter;
            const LRESULT item = itemOfRun(list, run->letters);
            if (item == LB_ERR)
                run->letters.pop_back();  // no item fits: the letter is not taken
            else
                select(list, item);
            return 0;
        }
        case WM_KEYDOWN:
            if (movesInTheList(wParam))
                run->letters.clear();
            break;
        case WM_KILLFOCUS:
            run->letters.clear();
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(list, typeAheadProcedure, 0);
            delete run;
            break;
        default:
            break;
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

}  // namespace

void findItemsByTypedBeginning(HWND list) {
    // The subclass owns the run and deletes it when the list goes.
    auto* run = new TypedRun;
    if (!SetWindowSubclass(list, typeAheadProcedure, 0, reinterpret_cast<DWORD_PTR>(run)))
        delete run;
}

}  // namespace topfland
