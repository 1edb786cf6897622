// Menu command "Duplikate erkennen...": the duplicate scan with its compare dialog.
#pragma once

#include "shell/kit/shell_win32.h"

namespace topfland {

void runDuplicateScan(Shell& shell);

}  // namespace topfland
