#include "core/exchange/text_import.h"

#include <cstring>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "core/units/quantity_text.h"
#include "core/exchange/text_helpers.h"

namespace topfland {
namespace {

// Text lines are refused once the preparation text holds this much, which leaves room for
// one more wrapped line in the 65,000-byte buffer.
constexpr std::size_t kPreparationLimit = 64850;
constexpr int kReaderWrapWidth = 75;
// A line longer than the line buffer is read whole up to this length, so that a paragraph
// written as one line is wrapped at its blanks rather than cut inside a word.
constexpr std::size_t kLongestLine = 16 * 1024;

constexpr std::string_view kKeywordMarker = ":Stichwort      : ";
constexpr std::string_view kRatingMarker = ":Note           : ";
constexpr std::string_view kAuthorMarker = ":Erfasser       : ";
constexpr std::string_view kFingerprintMarker = ":Fingerprint: ";
constexpr std::string_view kDateMarker = ":Datum          : ";
constexpr std::string_view kChangedMarker = ":Letzte Aender. : ";
// Shared by the markers whose values are read; the fingerprint marker is shorter (14 characters),
// but its value is never taken.
constexpr std::size_t kColonMarkerLength = 18;

// Blank lines before the first text line do not count.
bool isOnlyBlankLine(std::string_view text) {
    // appendPreparationLine has already taken off up to two blanks, so these three forms cover
    // lines of up to four blanks.
    return text == "\r\n" || text == " \r\n" || text == "  \r\n";
}

// Works backwards: a final CR LF goes as a pair, a final blank alone, so "Ende \r\n\r\n" shrinks
// to "Ende". The lower bound of two keeps the index length - 2 in range.
void trimTrailingLineEnds(RecipeImport& import) {
    while (import.textLength() > 2) {
        const char* text = import.text();
        const std::size_t length = import.textLength();
        if (text[length - 2] == '\r') {
            import.cutText(length - 2);
        } else if (text[length - 1] == ' ') {
            import.cutText(length - 1);
        } else {
            break;
        }
    }
}

}  // namespace

bool startsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

namespace {

// Where the marker first is in the line. A marker that begins with blanks is searched by
// what follows them, whose first letter is rare: a search by a blank would stop at every
// blank of every line of text.
std::size_t findMarker(std::string_view line, std::string_view marker) {
    const std::size_t blanks = marker.find_first_not_of(' ');
    if (blanks == 0 || blanks == std::string_view::npos)
        return line.find(marker);
    const std::string_view rest = marker.substr(blanks);
    for (std::size_t at = line.find(rest, blanks); at != std::string_view::npos;
         at = line.find(rest, at + 1)) {
        if (line.substr(at - blanks, blanks).find_first_not_of(' ') == std::string_view::npos)
            return at - blanks;
    }
    return std::string_view::npos;
}

}  // namespace

bool valueAfter(std::string_view line, std::string_view marker, std::string_view& value) {
    const std::size_t at = findMarker(line, marker);
    if (at == std::string_view::npos)
        return false;
    value = line.substr(at + marker.size());
    return true;
}

void toUpperInPlace(std::string& line) {
    for (char& c : line)
        c = static_cast<char>(toUpperAscii(static_cast<unsigned char>(c)));
}

void runTextImport(ImportContext& context, const TextLineHandler& handleLine) {
    RecipeImport import(context);
    if (!import.open())
        return;
    import.joinLongLines(kLongestLine);
    TextRecipeState state;
    std::string line;
    while (import.nextLine(line)) {
        import.convertLine(line);
        if (!import.tick())
            break;
        if (!handleLine(import, state, line))
            break;
    }
    import.close();
}

bool handleColonField(RecipeImport& import, const std::string& line) {
    RecipeHeader& header = import.header();
    // The room test counts the marker too: a value of 10 characters needs 28 + 2 free. A keyword
    // line that does not fit falls through and usually comes back as false, leaving it to the
    // caller.
    const std::size_t keywordAt = line.find(kKeywordMarker);
    if (keywordAt != std::string::npos &&
        boundedLength(header.keywords, sizeof header.keywords) + (line.size() - keywordAt) + 2 <
            sizeof header.keywords) {
        const std::string_view value =
            std::string_view(line).substr(keywordAt + kColonMarkerLength);
        if (!value.empty())
            import.appendKeyword(value);
        return true;
    }
    // This is reached by lines of any length, and substr throws when its start lies beyond the
    // end, hence the length test.
    const std::string_view rest =
        line.size() >= kColonMarkerLength ? std::string_view(line).substr(kColonMarkerLength) : "";
    if (startsWith(line, kRatingMarker)) {
        if (!rest.empty())
            header.rating = static_cast<std::uint8_t>(leadingInteger(rest) & 0xFF);
        return true;
    }
    if (startsWith(line, kAuthorMarker)) {
        if (!rest.empty())
            setFieldText(header.author, rest);
        return true;
    }
    if (import.context().settings.skipFingerprint && startsWith(line, kFingerprintMarker)) {
        return true;
    }
    // Both lines fill the same field, so the later one in the recipe wins.
    if (startsWith(line, kDateMarker) || startsWith(line, kChangedMarker)) {
        if (!rest.empty())
            setFieldText(header.date, rest);
        return true;
    }
    return false;
}

bool startsWithColonField(std::string_view line) {
    for (const std::string_view marker :
         {kRatingMarker, kAuthorMarker, kFingerprintMarker, kDateMarker, kChangedMarker}) {
        if (line.starts_with(marker))
            return true;
    }
    return false;
}

std::string_view textAsRead(std::string_view line) {
    if (line.starts_with(kTextSetIn))
        return line.substr(kTextSetIn.size());
    line.remove_prefix(line.starts_with("  ") ? 2 : (line.starts_with(" ") ? 1 : 0));
    return line;
}

std::string textLineForReader(std::string_view textLine,
                              const std::function<bool(const std::string&)>& takenAsText) {
    std::string fallback;
    for (const std::string_view setIn :
         {std::string_view(), std::string_view(" "), std::string_view("  "), kTextSetIn}) {
        std::string written = std::string(setIn) + std::string(textLine);
        if (textAsRead(written) != textLine)
            continue;
        if (takenAsText(written))
            return written;
        if (fallback.empty())
            fallback = std::move(written);
    }
    return fallback;
}

void appendPreparationLine(RecipeImport& import, std::string& line) {
    line.erase(0, line.size() - textAsRead(line).size());
    if (import.textLength() < kPreparationLimit) {
        wrapText(line, kReaderWrapWidth);
        import.appendText(line);
        import.appendText("\r\n");
    } else {
        import.dropLine();
    }
    if (isOnlyBlankLine(std::string_view(import.text(), import.textLength())))
        import.clearText();
}

namespace {

// The heading that led to no row becomes a line of the text where it stood.
void headingToText(RecipeImport& import, TextRecipeState& state) {
    IngredientLine& row = import.row();
    std::string heading(fieldText(row.section));
    std::memset(row.section, 0, sizeof row.section);
    state.headingWaiting = false;
    appendPreparationLine(import, heading);
}

// Where a row text that does not fit is broken: after the last blank, or after the last
// comma (which stays), within width characters; without either, at width.
std::size_t rowBreak(std::string_view text, std::size_t width, std::size_t& restStart) {
    // The text must be longer than width, or text[width] would lie outside it. With width 8,
    // "Salz, Pfeffer" breaks at the blank at index 5: the row gets "Salz," and the rest starts at
    // 6. Stopping at 1 means a piece is never empty, so the caller's loop always advances.
    for (std::size_t i = width; i >= 1; --i) {
        if (text[i] == ' ') {
            restStart = i + 1;
            return i;
        }
        if (text[i - 1] == ',') {
            restStart = text[i] == ' ' ? i + 1 : i;
            return i;
        }
    }
    restStart = width;
    return width;
}

}  // namespace

void takePreparationLine(RecipeImport& import, TextRecipeState& state, std::string& line) {
    if (line.find_first_not_of(' ') != std::string::npos) {
        if (state.headingWaiting)
            headingToText(import, state);
        state.headerDone = true;
    }
    appendPreparationLine(import, line);
}

void takeSectionHeading(RecipeImport& import, TextRecipeState& state, std::string_view heading) {
    if (state.headingWaiting)
        headingToText(import, state);
    setFieldText(import.row().section, heading);
    state.headingWaiting = true;
}

void takeRowText(RecipeImport& import, TextRecipeState& state, std::string_view text,
                 std::string_view noUnit) {
    state.headingWaiting = false;
    state.headerDone = true;
    state.lastWasIngredient = true;
    std::size_t width = kRowTextLength;
    std::string_view lead;  // in front of the text of a continuation row
    for (;;) {
        std::size_t restStart = text.size();
        const std::size_t end =
            text.size() > width ? rowBreak(text, width, restStart) : text.size();
        if (lead.empty())
            setFieldText(import.row().text, text.substr(0, end));
        else
            setFieldText(import.row().text, std::string(lead).append(text.substr(0, end)));
        import.advanceRow();
        text.remove_prefix(std::min(restStart, text.size()));
        if (text.empty())
            return;
        // The rest goes on in rows of its own, as the writers write continuation rows.
        setFieldText(import.row().unitCode, noUnit);
        setFieldText(import.row().unit, noUnit);
        lead = "- ";
        width = kRowTextLength - lead.size();
    }
}

void takeCategoryList(RecipeImport& import, std::string_view value) {
    bool first = true;
    // Empty pieces are not visited, so ",Suppe,Herbst" makes "Suppe" the category. An empty value
    // leaves the category as it was.
    forEachCommaPiece(value, [&](std::string_view piece) {
        if (first) {
            setFieldText(import.header().category, piece);
            first = false;
            return true;
        }
        while (!piece.empty() && piece.front() == ' ')
            piece.remove_prefix(1);
        import.appendKeyword(piece);
        return true;
    });
}

void startTextRecipe(RecipeImport& import, TextRecipeState& state) {
    state = TextRecipeState{};
    state.inRecipe = true;
    import.clearRecipe();
    // Rows of a recipe that never ended must not leak sections or unit names into this one.
    import.clearRows();
}

bool finishTextRecipe(RecipeImport& import, TextRecipeState& state) {
    // Must precede the reset, which would forget the waiting heading, and the storing, so that the
    // heading is saved with the text.
    if (state.headingWaiting)
        headingToText(import, state);
    state = TextRecipeState{};
    RecipeHeader& header = import.header();
    const std::size_t keywordLength = boundedLength(header.keywords, sizeof header.keywords);
    // The list has to end in a two-character separator here, otherwise the end of the last keyword
    // would be cut off.
    if (keywordLength > 2) {
        header.keywords[keywordLength - 2] = 0;
        header.keywords[keywordLength - 1] = 0;
    }
    header.ingredientCount = import.rowCount();
    if (header.author[0] == 0)
        setFieldText(header.author, import.context().defaultAuthor);
    if (header.date[0] == 0)
        formatToday(import.db().platform.clock, header.date);
    replaceHashWithComma(import.text(), import.textLength());
    trimTrailingLineEnds(import);

    // The false travels through the handler to runTextImport and ends its loop; importAborted
    // records the reason in the context.
    if (import.storeUnlessKnown() == RecipeImport::Outcome::importEnded) {
        import.context().importAborted = true;
        return false;
    }
    import.clearRows();
    import.collectNames();
    import.clearRecipe();
    return true;
}

}  // namespace topfland
