// Feeds arbitrary bytes to the settings reader as the text of TOPFLAND.INI.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/settings/settings_file.h"

namespace {

using namespace topfland;

std::string upper(std::string_view text) {
    std::string result(text);
    // The cast to unsigned char matters: toupper is undefined for the negative values a signed
    // char gives bytes above 127.
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// The result points into the caller's text, so that text must outlive it.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A settings file read the way the private-profile functions read one: "[SECTION]" lines,
// "KEY=value" lines, names without regard to case, blanks around them dropped, the first
// entry of a key counting.
class TextProfile : public Profile {
  public:
    explicit TextProfile(std::string_view text) {
        std::string section;
        while (!text.empty()) {
            // The last line may lack its newline: find then gives npos, and both min calls keep
            // the cut within the text. Each pass removes at least one character, so the loop ends.
            const std::size_t end = std::min(text.find('\n'), text.size());
            const std::string_view line = trimmed(text.substr(0, end));
            text.remove_prefix(std::min(end + 1, text.size()));
            if (!line.empty() && line.front() == '[') {
                // Without a closing bracket the count becomes huge and substr takes the rest of
                // the line.
                section = upper(line.substr(1, line.find(']') - 1));
            } else if (const std::size_t equals = line.find('='); equals != line.npos) {
                // emplace leaves an existing entry alone, which makes the first one count. Keys
                // before any section line are stored under an empty section name.
                entries_.emplace(std::make_pair(section, upper(trimmed(line.substr(0, equals)))),
                                 std::string(trimmed(line.substr(equals + 1))));
            }
        }
    }

    std::optional<std::string> read(const char* section, const char* key,
                                    std::size_t capacity) override {
        // The names are compared as passed in, while the stored ones are upper case.
        const auto found = entries_.find({section, key});
        if (found == entries_.end())
            return std::nullopt;
        // The capacity includes a terminating zero: 5 returns at most 4 characters, 0 an empty
        // string.
        return found->second.substr(0, capacity == 0 ? 0 : capacity - 1);
    }
    void write(const char*, const char*, const std::string&) override {}

  private:
    std::map<std::pair<std::string, std::string>, std::string> entries_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TextProfile profile(std::string_view(reinterpret_cast<const char*>(data), size));
    Settings settings;
    // Both readers fill the same Settings object, so the second works on what the first left
    // there.
    readEarlySettings(profile, settings);
    readWindowPlacement(profile);
    readSettings(profile, settings);
    readSelectedCookbook(profile);
    return 0;
}
