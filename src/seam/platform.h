// Everything the portable core needs from its surroundings, in one bundle.
#pragma once

#include "seam/file_system.h"
#include "seam/interaction.h"
#include "seam/programs.h"

namespace topfland {

struct Platform {
    FileSystem& files;
    Interaction& ui;
    Clock& clock;
    Trace& trace;
    Codepage& codepage;
    // Null where no other program can be started (the command-line tool, most tests).
    Programs* programs = nullptr;
};

}  // namespace topfland
