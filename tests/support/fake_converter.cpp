/*
 * Records each converter call before settling its outcome, and switches the process's current
 * directory for as long as a guard object lives.
 */
#include "support/fake_converter.h"

#include "core/exchange/recipe_conversion.h"

namespace topfland::testing {

ProgramEnd FakeConverter::runAndWait(const std::string& commandLine, ShowMode show) {
    commandLines.push_back(commandLine);
    shows.push_back(show);
    // Any other answer returns without converting, so no output is produced.
    if (answer != ProgramEnd::ended)
        return answer;
    return InProcessConverter(platform_).runAndWait(commandLine, show);
}

CurrentFolder::CurrentFolder(const std::string& folder)
    : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
}

CurrentFolder::~CurrentFolder() {
    std::filesystem::current_path(previous_);
}

}  // namespace topfland::testing
