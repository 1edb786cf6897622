// The export dialog EXPORT: choose a file and a format, then write every marked recipe.
#pragma once

namespace topfland {

class Shell;

// Runs the dialog modally over the main window. True when an export ran.
bool runExportDialog(Shell& shell);

}  // namespace topfland
