// Everything the portable core needs from its surroundings, in one bundle.
#pragma once

#include "seam/file_system.h"
#include "seam/interaction.h"

namespace topfland {

struct Platform {
    FileSystem& files;
    Interaction& ui;
    Clock& clock;
    Trace& trace;
    Codepage& codepage;
};

}  // namespace topfland
