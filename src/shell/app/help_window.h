// The program's help: a page beside the program file, shown in the user's browser.
#pragma once

#include "shell/kit/shell_win32.h"

namespace topfland {

inline constexpr const char* kHelpPageName = "topfland-hilfe.html";

// Opens the page; says so when the system finds no program for it.
void openHelpPage(Shell& shell);

}  // namespace topfland
