#include "support/fake_converter.h"

#include "core/exchange/recipe_conversion.h"

namespace topfland::testing {

std::vector<std::string> splitCommandLine(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

ProgramEnd FakeConverter::runAndWait(const std::string& commandLine, ShowMode show) {
    commandLines.push_back(commandLine);
    shows.push_back(show);
    if (answer != ProgramEnd::ended)
        return answer;
    const auto words = splitCommandLine(commandLine);
    std::string options;
    for (std::size_t i = 3; i < words.size(); ++i)
        options += words[i] + " ";
    const auto target = conversionTargetOf(options);
    if (words.size() >= 3 && target) {
        convertRecipeFile(platform_, words[1], words[2], *target);
    }
    return ProgramEnd::ended;
}

CurrentFolder::CurrentFolder(const std::string& folder)
    : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
}

CurrentFolder::~CurrentFolder() {
    std::filesystem::current_path(previous_);
}

}  // namespace topfland::testing
