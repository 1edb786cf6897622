/*
 * Turns a web recipe into the paragraphs of a preparation text and reads such a text back. Both
 * directions keep to one layout: a line of times first, then the steps and section names, and last
 * a paragraph with the addresses of source and picture. The recipe holds UTF-8 and the text
 * Windows-1252, so each direction converts. The labels and the colon after a section name are the
 * only marks the reader has, so a change to them affects texts written earlier as well.
 */
#include "core/exchange/web_recipe_text.h"

#include "core/exchange/code_page.h"
#include "core/exchange/html_text.h"
#include "core/exchange/iso_duration.h"

namespace topfland {
namespace {

constexpr std::string_view kSourceLabel = "Quelle: ";
constexpr std::string_view kImageLabel = "Bild: ";
// A paragraph this short that ends in ":" is a section's name.
constexpr std::size_t kMaxHeadingLength = 100;

// The pointer to member lets one table serve both timeLine and readTimeLine, so the labels written
// and those recognised cannot drift apart.
struct TimeLabel {
    std::string_view label;
    int WebRecipe::*minutes;
};

constexpr TimeLabel kTimeLabels[] = {
    {"Zubereitung: ", &WebRecipe::prepMinutes},
    {"Koch-/Backzeit: ", &WebRecipe::cookMinutes},
    {"Gesamtzeit: ", &WebRecipe::totalMinutes},
};

std::string timeLine(const WebRecipe& recipe) {
    std::string line;
    for (const TimeLabel& time : kTimeLabels) {
        const int minutes = recipe.*time.minutes;
        // A negative value means that the page named no such time. Zero is a real value and is
        // written.
        if (minutes < 0)
            continue;
        if (!line.empty())
            line += ", ";
        line += time.label;
        line += durationText(minutes);
    }
    return line;
}

// "Zubereitung: 20 Min., Gesamtzeit: 1 Std." into the recipe; false when the paragraph is
// no time line.
bool readTimeLine(std::string_view paragraph, WebRecipe& recipe) {
    // The times are gathered apart, so a paragraph that turns out to be an ordinary step halfway
    // through leaves the recipe unchanged.
    WebRecipe times;
    while (!paragraph.empty()) {
        const TimeLabel* found = nullptr;
        for (const TimeLabel& time : kTimeLabels) {
            if (paragraph.starts_with(time.label))
                found = &time;
        }
        if (!found)
            return false;
        paragraph.remove_prefix(found->label.size());
        const std::size_t comma = paragraph.find(", ");
        const int minutes = durationTextMinutes(paragraph.substr(0, comma));
        if (minutes < 0)
            return false;
        times.*found->minutes = minutes;
        // With "20 Min., Gesamtzeit: 1 Std." left after the first label, the comma is at 7 and the
        // next round starts at 9, with "Gesamtzeit: ". Without a comma the loop ends.
        paragraph = comma == std::string_view::npos ? "" : paragraph.substr(comma + 2);
    }
    // All three fields are set, so a time missing from the line becomes -1 even if the recipe had
    // one before.
    for (const TimeLabel& time : kTimeLabels)
        recipe.*time.minutes = times.*time.minutes;
    return true;
}

// The lines of a paragraph, without their line ends.
std::vector<std::string_view> linesOf(std::string_view paragraph) {
    std::vector<std::string_view> lines;
    while (!paragraph.empty()) {
        const std::size_t end = paragraph.find('\n');
        std::string_view line = paragraph.substr(0, end);
        // Lines ending in "\r\n" and in "\n" alone are both accepted.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        paragraph = end == std::string_view::npos ? "" : paragraph.substr(end + 1);
    }
    return lines;
}

// All lines are checked before any is taken: one line without a label makes the whole paragraph a
// step, and the recipe must then stay as it was. The two labels may come in either order.
bool readSourceLines(const std::vector<std::string_view>& lines, WebRecipe& recipe) {
    for (std::string_view line : lines) {
        if (!line.starts_with(kSourceLabel) && !line.starts_with(kImageLabel))
            return false;
    }
    for (std::string_view line : lines) {
        if (line.starts_with(kSourceLabel))
            recipe.url = windowsToUtf8(line.substr(kSourceLabel.size()));
        else
            recipe.image = windowsToUtf8(line.substr(kImageLabel.size()));
    }
    return true;
}

// The text's paragraphs: runs of lines parted by empty (or blank) lines.
std::vector<std::vector<std::string_view>> paragraphsOf(std::string_view text) {
    std::vector<std::vector<std::string_view>> paragraphs;
    std::vector<std::string_view> current;
    for (std::string_view line : linesOf(text)) {
        if (line.find_first_not_of(' ') == std::string_view::npos) {
            if (!current.empty())
                paragraphs.push_back(std::move(current));
            // A vector that was moved from is in an unspecified state; clear makes it empty for
            // the next paragraph.
            current.clear();
        } else {
            current.push_back(line);
        }
    }
    if (!current.empty())
        paragraphs.push_back(std::move(current));
    return paragraphs;
}

}  // namespace

std::vector<std::string> preparationParagraphs(const WebRecipe& recipe, std::size_t* replaced) {
    std::vector<std::string> paragraphs;
    const std::string times = timeLine(recipe);
    if (!times.empty())
        paragraphs.push_back(times);
    for (const WebStep& step : recipe.steps) {
        std::string text = utf8ToWindows(step.text, replaced);
        if (text.empty())
            continue;
        // The text has no other mark for a section name: "Teig" is written as "Teig:", and
        // readPreparationText takes the colon off again.
        if (step.heading && !text.ends_with(':'))
            text += ':';
        paragraphs.push_back(std::move(text));
    }
    // Both addresses go into one paragraph, on lines of their own, because the reader looks for
    // them only in the last paragraph.
    std::string source;
    if (!recipe.url.empty())
        source = std::string(kSourceLabel) + utf8ToWindows(recipe.url, replaced);
    if (!recipe.image.empty()) {
        if (!source.empty())
            source += "\r\n";
        source += std::string(kImageLabel) + utf8ToWindows(recipe.image, replaced);
    }
    if (!source.empty())
        paragraphs.push_back(std::move(source));
    return paragraphs;
}

// Steps are appended to those the recipe already has. Fields that the text does not carry, such as
// the name and the ingredients, are not touched.
void readPreparationText(std::string_view text, WebRecipe& recipe) {
    auto paragraphs = paragraphsOf(text);
    // Taken off before the loop, as the addresses would otherwise be read as a step.
    if (!paragraphs.empty() && readSourceLines(paragraphs.back(), recipe))
        paragraphs.pop_back();
    bool first = true;
    for (const auto& lines : paragraphs) {
        std::string joined;
        // Joining with blanks undoes line wrapping within a paragraph, so a time line broken over
        // two lines is still recognised.
        for (std::string_view line : lines) {
            if (!joined.empty())
                joined += ' ';
            joined += line;
        }
        // Only the first paragraph can be the time line; a later one of the same form stays a
        // step.
        if (first && readTimeLine(joined, recipe)) {
            first = false;
            continue;
        }
        first = false;
        WebStep step;
        // The length includes the colon. A longer paragraph ending in ":" stays a step and keeps
        // its colon.
        if (joined.ends_with(':') && joined.size() <= kMaxHeadingLength) {
            joined.pop_back();
            step.heading = true;
        }
        // Blanks folded as the import folds them.
        step.text = singleLine(windowsToUtf8(joined));
        recipe.steps.push_back(std::move(step));
    }
}

}  // namespace topfland
