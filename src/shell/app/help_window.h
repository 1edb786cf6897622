// The program's help: a page beside the program file, shown in the user's browser, or in
// the program's own help window where no browser opens it.
#pragma once

#include "shell/kit/shell_win32.h"

namespace topfland {

inline constexpr const char* kHelpPageName = "topfland-hilfe.html";

// Opens the page; says so when the page is missing.
void openHelpPage(Shell& shell);

}  // namespace topfland
