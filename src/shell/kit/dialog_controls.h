// Reading and setting the controls of a dialog by their numbers. Texts are Windows-1252.
#pragma once

#include <windows.h>

#include <cstddef>
#include <initializer_list>
#include <string>

#include "core/common/fixed_text.h"

namespace topfland {

std::string controlText(HWND dialog, int control);
// The text cut to maxLength characters, as a fixed-size field takes it.
std::string controlText(HWND dialog, int control, int maxLength);
void setControlText(HWND dialog, int control, const std::string& text);
// A fixed-size field of a record: its text up to its first zero or its end.
template <std::size_t N>
void setControlText(HWND dialog, int control, const char (&field)[N]) {
    setControlText(dialog, control, std::string(fieldText(field)));
}
// A long text shown from its first line, nothing selected.
void setControlTextFromTop(HWND dialog, int control, const std::string& text);
// The most characters the user may type into an edit field or a combo box's field (0: as
// many as the control holds).
void limitControlText(HWND dialog, int control, int characters);

bool isChecked(HWND dialog, int control);
void setChecked(HWND dialog, int control, bool checked);

void setControlNumber(HWND dialog, int control, long number);

void enableControl(HWND dialog, int control, bool enabled);

// Combo boxes and list boxes: items are appended; the selection is -1 when there is none.
void addComboItem(HWND dialog, int control, const std::string& text);
void clearComboItems(HWND dialog, int control);
int comboSelection(HWND dialog, int control);
void selectComboItem(HWND dialog, int control, int index);

void addListItem(HWND dialog, int control, const std::string& text);
// The number kept with an item (the list box's item data).
LPARAM listItemData(HWND dialog, int control, int index);
// Tab stops in dialog units, for items in columns.
void setListTabStops(HWND dialog, int control, std::initializer_list<int> stops);
int listSelection(HWND dialog, int control);
void selectListItem(HWND dialog, int control, int index);
void insertListItem(HWND dialog, int control, int index, const std::string& text);
// Replaces the item at index by text, keeping its place in the list.
void replaceListItem(HWND dialog, int control, int index, const std::string& text);

}  // namespace topfland
