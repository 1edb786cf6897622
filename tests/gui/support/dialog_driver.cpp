/*
 * Reads and answers dialogs while the code under test is blocked in their modal loops. The timer
 * calls tick(), which passes control to the active driver's step(); that collects the usable
 * dialogs and handles at most one of them, trying message boxes first, then standing steps, then
 * the front scripted step. The free functions below let steps read a dialog's controls or fill in
 * the file dialog. They work through window messages and keep no state.
 */
#include "support/dialog_driver.h"

#include <commctrl.h>

#include <utility>

namespace topfland::gui {
namespace {

// Controls of the common file dialog: the filter list, and the file name field (a combo
// box on Windows, an edit field on Wine).
constexpr int kFilterList = 0x470;
constexpr int kFileNameCombo = 0x47c;
constexpr int kFileNameEdit = 0x480;
constexpr int kMessageText = 0xFFFF;

// The enabled, visible dialogs of this thread: modal dialogs disable their owners, so these
// are the ones a person could use.
BOOL CALLBACK collectDialogs(HWND window, LPARAM result) {
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    if (std::string(className) == "#32770" && IsWindowVisible(window) && IsWindowEnabled(window))
        reinterpret_cast<std::vector<HWND>*>(result)->push_back(window);
    return TRUE;
}

// List boxes and combo boxes have separate message numbers for the same questions, so the caller
// passes them in. Each text gets its length plus one byte for the ending zero, then shrinks to the
// length copied: "Mehl" takes 5 bytes, then 4. A missing control or an error count gives an empty
// list.
std::vector<std::string> itemsOf(HWND list, UINT countMessage, UINT lengthMessage,
                                 UINT textMessage) {
    std::vector<std::string> items;
    const LRESULT count = SendMessageA(list, countMessage, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const auto item = static_cast<WPARAM>(i);
        std::string text(static_cast<std::size_t>(SendMessageA(list, lengthMessage, item, 0)) + 1,
                         '\0');
        text.resize(static_cast<std::size_t>(
            SendMessageA(list, textMessage, item, reinterpret_cast<LPARAM>(text.data()))));
        items.push_back(std::move(text));
    }
    return items;
}

}  // namespace

// A timer callback gets no pointer to an object, so tick() finds the driver here. There is one
// slot, so one driver may live at a time.
DialogDriver* DialogDriver::active_ = nullptr;

// Without a window the timer belongs to the thread, and whichever message loop is running there
// dispatches it, a modal one too. Windows picks the id, which KillTimer needs later.
DialogDriver::DialogDriver() : timer_(SetTimer(nullptr, 0, 40, tick)) {
    active_ = this;
}

DialogDriver::~DialogDriver() {
    KillTimer(nullptr, timer_);
    active_ = nullptr;
}

void CALLBACK DialogDriver::tick(HWND, UINT, UINT_PTR, DWORD) {
    // KillTimer does not remove a timer message already queued, so a tick may still arrive after
    // the driver is gone.
    if (active_)
        active_->step();
}

void DialogDriver::step() {
    std::vector<HWND> dialogs;
    EnumThreadWindows(GetCurrentThreadId(), collectDialogs, reinterpret_cast<LPARAM>(&dialogs));
    for (HWND dialog : dialogs) {
        // The answer is posted, so the box can still be open at the next tick; without the handle
        // check it would be recorded and answered twice.
        if (isMessageBox(dialog) && dialog != lastMessageBox_) {
            lastMessageBox_ = dialog;
            messageTexts.push_back(itemText(dialog, kMessageText));
            messageCaptions.push_back(windowText(dialog));
            if (lookAtMessageBox_)
                lookAtMessageBox_(dialog);
            PostMessageA(dialog, WM_COMMAND, messageAnswer, 0);
            return;
        }
    }
    for (HWND dialog : dialogs) {
        for (const DialogStep& standing : standingSteps_) {
            if (!isMessageBox(dialog) && standing(dialog))
                return;
        }
    }
    for (HWND dialog : dialogs) {
        // A step leaves the queue only after it returns true. Until then it blocks those behind
        // it, which keeps the script in order.
        if (!isMessageBox(dialog) && !steps_.empty() && steps_.front()(dialog)) {
            steps_.pop_front();
            return;
        }
    }
}

std::string windowText(HWND window) {
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string itemText(HWND dialog, int control) {
    return windowText(GetDlgItem(dialog, control));
}

std::vector<std::string> listBoxItems(HWND dialog, int control) {
    return itemsOf(GetDlgItem(dialog, control), LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}

std::vector<std::string> comboBoxItems(HWND dialog, int control) {
    return itemsOf(GetDlgItem(dialog, control), CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

int defaultButton(HWND dialog) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LONG style = GetWindowLongA(child, GWL_STYLE);
        // The button type is a number in the low style bits, not a flag, so it is masked out and
        // compared whole.
        if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return GetDlgCtrlID(child);
    }
    return 0;
}

// The main window has the same caption, so the message text control must be there as well.
bool isMessageBox(HWND dialog) {
    return windowText(dialog) == "Topfland, V3.62" && GetDlgItem(dialog, kMessageText) != nullptr;
}

bool isFileDialog(HWND dialog) {
    return GetDlgItem(dialog, kFilterList) != nullptr;
}

std::vector<std::string> fileDialogFilters(HWND dialog) {
    const HWND list = GetDlgItem(dialog, kFilterList);
    std::vector<std::string> labels;
    const LRESULT count = SendMessageA(list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char label[256] = {};
        SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(label));
        labels.emplace_back(label);
    }
    return labels;
}

void answerFileDialog(HWND dialog, const std::string& fileName, int filterIndex) {
    const HWND list = GetDlgItem(dialog, kFilterList);
    // filterIndex counts from 1, the combo box from 0. CB_SETCURSEL does not notify the parent, so
    // the notification that applies the filter is sent by hand.
    SendMessageA(list, CB_SETCURSEL, filterIndex - 1, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kFilterList, CBN_SELENDOK),
                 reinterpret_cast<LPARAM>(list));
    const int nameField = GetDlgItem(dialog, kFileNameCombo) ? kFileNameCombo : kFileNameEdit;
    SetDlgItemTextA(dialog, nameField, fileName.c_str());
    // Posted so that this function returns before the dialog closes.
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

std::string fileDialogName(HWND dialog) {
    return itemText(dialog, GetDlgItem(dialog, kFileNameCombo) ? kFileNameCombo : kFileNameEdit);
}

namespace {

BOOL CALLBACK findListView(HWND window, LPARAM result) {
    char className[32] = {};
    GetClassNameA(window, className, sizeof className);
    if (std::string(className) != WC_LISTVIEWA)
        return TRUE;
    *reinterpret_cast<HWND*>(result) = window;
    return FALSE;
}

}  // namespace

std::vector<std::string> fileDialogListedNames(HWND dialog) {
    HWND list = nullptr;
    // The search covers nested child windows and ends at the first list view; with none, list
    // stays null and the result is empty.
    EnumChildWindows(dialog, findListView, reinterpret_cast<LPARAM>(&list));
    std::vector<std::string> names;
    if (!list)
        return names;
    const LRESULT count = SendMessageA(list, LVM_GETITEMCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char name[MAX_PATH] = {};
        LVITEMA item{};
        item.pszText = name;
        item.cchTextMax = sizeof name;
        SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(&item));
        names.emplace_back(name);
    }
    return names;
}

}  // namespace topfland::gui
