// The program's own help window: the help page shown as formatted text, for systems where
// no browser opens it. Headings stand out; the links of the table of contents jump to their
// section.
#pragma once

#include <string>

namespace topfland {

class Shell;

inline constexpr char kHelpWindowClass[] = "TopflandHilfe";

// Shows the page (UTF-8 HTML) in the help window, which is made the first time and brought
// to the front later. False when the window cannot be made.
bool showHelpReader(Shell& shell, const std::string& html);

}  // namespace topfland
