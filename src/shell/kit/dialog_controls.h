// Reading and setting the controls of a dialog by their numbers. Texts are Windows-1252.
#pragma once

#include <windows.h>

#include <string>

namespace topfland {

std::string controlText(HWND dialog, int control);
void setControlText(HWND dialog, int control, const std::string& text);

bool isChecked(HWND dialog, int control);
void setChecked(HWND dialog, int control, bool checked);

void enableControl(HWND dialog, int control, bool enabled);

// Combo boxes and list boxes: items are appended; the selection is -1 when there is none.
void addComboItem(HWND dialog, int control, const std::string& text);
int comboSelection(HWND dialog, int control);
void selectComboItem(HWND dialog, int control, int index);

void addListItem(HWND dialog, int control, const std::string& text);
int listSelection(HWND dialog, int control);
void selectListItem(HWND dialog, int control, int index);

}  // namespace topfland
