/*
 * Thin wrappers that turn a dialog and a control number into the matching window message or API
 * call, using the ANSI variants throughout. They keep no state: each call finds its control anew,
 * and the control itself holds the text, items and selection. Replacing a list item is built from
 * a deletion and an insertion, and the cut text from the full one.
 */
#include "shell/kit/dialog_controls.h"

#include <vector>

namespace topfland {

std::string controlText(HWND dialog, int control) {
    const HWND item = GetDlgItem(dialog, control);
    const int length = item ? GetWindowTextLengthA(item) : 0;
    // The extra character is room for the terminating zero that GetWindowTextA writes. The
    // reported length may be larger than the real one, so the string is then cut to the count
    // actually copied.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    if (length > 0)
        text.resize(static_cast<std::size_t>(GetWindowTextA(item, text.data(), length + 1)));
    else
        text.clear();
    return text;
}

// A negative maxLength means no cut. With 5, "Apfelkuchen" comes back as "Apfel".
std::string controlText(HWND dialog, int control, int maxLength) {
    std::string text = controlText(dialog, control);
    if (maxLength >= 0 && text.size() > static_cast<std::size_t>(maxLength))
        text.resize(static_cast<std::size_t>(maxLength));
    return text;
}

void setControlText(HWND dialog, int control, const std::string& text) {
    SetDlgItemTextA(dialog, control, text.c_str());
}

void setControlTextFromTop(HWND dialog, int control, const std::string& text) {
    setControlText(dialog, control, text);
    // Setting the selection moves the caret to the start but does not scroll an edit field, hence
    // the separate scroll message.
    SendDlgItemMessageA(dialog, control, EM_SETSEL, 0, 0);
    SendDlgItemMessageA(dialog, control, WM_VSCROLL, SB_TOP, 0);
}

void limitControlText(HWND dialog, int control, int characters) {
    char className[16] = {};
    GetClassNameA(GetDlgItem(dialog, control), className, sizeof className);
    // Combo boxes and edit fields use different messages for the limit, so the window class
    // decides; the comparison ignores case.
    const UINT message = lstrcmpiA(className, "ComboBox") == 0 ? CB_LIMITTEXT : EM_LIMITTEXT;
    SendDlgItemMessageA(dialog, control, message, static_cast<WPARAM>(characters), 0);
}

bool isChecked(HWND dialog, int control) {
    // The third, indeterminate state of a check box counts as not checked.
    return IsDlgButtonChecked(dialog, control) == BST_CHECKED;
}

void setChecked(HWND dialog, int control, bool checked) {
    CheckDlgButton(dialog, control, checked ? BST_CHECKED : BST_UNCHECKED);
}

void setControlNumber(HWND dialog, int control, long number) {
    setControlText(dialog, control, std::to_string(number));
}

void enableControl(HWND dialog, int control, bool enabled) {
    EnableWindow(GetDlgItem(dialog, control), enabled ? TRUE : FALSE);
}

void addComboItem(HWND dialog, int control, const std::string& text) {
    // A combo box with the sort style puts the item at its sorted place, so its index need not be
    // the last.
    SendDlgItemMessageA(dialog, control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void clearComboItems(HWND dialog, int control) {
    SendDlgItemMessageA(dialog, control, CB_RESETCONTENT, 0, 0);
}

int comboSelection(HWND dialog, int control) {
    const LRESULT selected = SendDlgItemMessageA(dialog, control, CB_GETCURSEL, 0, 0);
    return selected == CB_ERR ? -1 : static_cast<int>(selected);
}

void selectComboItem(HWND dialog, int control, int index) {
    // An index of -1 clears the selection.
    SendDlgItemMessageA(dialog, control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void addListItem(HWND dialog, int control, const std::string& text) {
    SendDlgItemMessageA(dialog, control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

LPARAM listItemData(HWND dialog, int control, int index) {
    // An index out of range gives LB_ERR, which is -1 and cannot be told from a stored -1.
    return SendDlgItemMessageA(dialog, control, LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
}

void setListTabStops(HWND dialog, int control, std::initializer_list<int> stops) {
    // The message needs the stops as one array of INT; the vector lives until the list box has
    // handled it.
    std::vector<INT> units(stops.begin(), stops.end());
    SendDlgItemMessageA(dialog, control, LB_SETTABSTOPS, units.size(),
                        reinterpret_cast<LPARAM>(units.data()));
}

int listSelection(HWND dialog, int control) {
    const LRESULT selected = SendDlgItemMessageA(dialog, control, LB_GETCURSEL, 0, 0);
    return selected == LB_ERR ? -1 : static_cast<int>(selected);
}

void selectListItem(HWND dialog, int control, int index) {
    SendDlgItemMessageA(dialog, control, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void insertListItem(HWND dialog, int control, int index, const std::string& text) {
    // Unlike adding, inserting does not sort, even in a sorted list box; index -1 puts the item at
    // the end.
    SendDlgItemMessageA(dialog, control, LB_INSERTSTRING, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(text.c_str()));
}

void replaceListItem(HWND dialog, int control, int index, const std::string& text) {
    // Deleting item 2 moves item 3 up to 2, and the insertion pushes it back to 3. The new item
    // does not take over the old one's item data or selection, so a caller that needs them must
    // set them again.
    SendDlgItemMessageA(dialog, control, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
    insertListItem(dialog, control, index, text);
}

}  // namespace topfland
