// Reading and setting the controls of a dialog by their numbers. Texts are Windows-1252.
#pragma once

#include <windows.h>

#include <string>

namespace topfland {

std::string controlText(HWND dialog, int control);
// The text cut to maxLength characters, as a fixed-size field takes it.
std::string controlText(HWND dialog, int control, int maxLength);
void setControlText(HWND dialog, int control, const std::string& text);

bool isChecked(HWND dialog, int control);
void setChecked(HWND dialog, int control, bool checked);

void setControlNumber(HWND dialog, int control, long number);

void enableControl(HWND dialog, int control, bool enabled);

// Combo boxes and list boxes: items are appended; the selection is -1 when there is none.
void addComboItem(HWND dialog, int control, const std::string& text);
int comboSelection(HWND dialog, int control);
void selectComboItem(HWND dialog, int control, int index);

void addListItem(HWND dialog, int control, const std::string& text);
int listSelection(HWND dialog, int control);
void selectListItem(HWND dialog, int control, int index);
void insertListItem(HWND dialog, int control, int index, const std::string& text);
// Replaces the item at index by text, keeping its place in the list.
void replaceListItem(HWND dialog, int control, int index, const std::string& text);

}  // namespace topfland
