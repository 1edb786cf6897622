// Converting a file of recipes from one exchange format into another, as the converter
// program REZKONV.EXE does: the file is read with the program's own readers and written
// again with its writers, recipe by recipe in the order of the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/import_context.h"
#include "seam/platform.h"

namespace topfland {

enum class ConversionTarget { rezKonv, mealMaster };

// "/fr" asks for RezKonv text, "/fm" for Meal-Master text; other options are ignored.
std::optional<ConversionTarget> conversionTargetOf(std::string_view options);

// A compare answer that keeps a recipe whose title is stored already under the next free
// title "Titel (2)", "Titel (3)", ..., as a user would rename it in the compare dialog. It
// remembers the last number it gave each title, so that the many recipes of one title take
// a look or two each, not one for every number before theirs.
CompareDialog keepUnderNewTitles();

// Reads input (Meal-Master, RezKonv or B&S, recognised by its content) and writes every
// recipe to output as it was read: titles unchanged, in the same order. False,
// with a message, when nothing could be read or the output cannot be written.
bool convertRecipeFile(Platform& platform, const std::string& input, const std::string& output,
                       ConversionTarget target);

// The words of a converter's command line: separated by blanks; a quoted word keeps its
// blanks.
std::vector<std::string> commandLineWords(std::string_view line);

// Runs the converter's command line ("REZKONV INPUT OUTPUT OPTIONS") in this process with
// convertRecipeFile, where no converter program is started: the command-line tool. The
// conversion ends as a started converter does; a failed one leaves no output file.
class InProcessConverter : public Programs {
  public:
    explicit InProcessConverter(Platform& platform) : platform_(platform) {}
    ProgramEnd runAndWait(const std::string& commandLine, ShowMode show) override;

  private:
    Platform& platform_;
};

}  // namespace topfland
