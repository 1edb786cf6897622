/*
 * Shows an error, then ends the process without unwinding the callers' locals.
 */
#include "seam/interaction.h"

#include <cstdlib>

namespace topfland {

void Interaction::fatalExit(std::string_view text) {
    showMessage(text, MessageKind::error);
    std::exit(EXIT_FAILURE);
}

}  // namespace topfland
