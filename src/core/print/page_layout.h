// The printed page of a recipe and of its ingredient list: header, picture, body lines,
// line breaking and page breaks, in tenths of a millimetre of the printable area.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/db/database.h"
#include "core/print/print_canvas.h"

namespace topfland {

// What is printed: the shown recipe and the picture the picture display holds for it.
struct PrintedRecipe {
    const RecipeHeader& header;
    const IngredientLine* rows;
    int rowCount;
    std::string_view instructions;
    std::string_view picturePath;
    const DecodedPicture* picture;  // null when none is held
    bool printPictures;             // [BILD] PRINT
    // For a recipe shown for other servings: each row's amount as the pane shows it.
    const std::vector<std::string>* amounts = nullptr;
};

PrintedRecipe printedRecipeOf(const Database& db, const DecodedPicture* picture,
                              bool printPictures);

// A line longer than this is broken after its last blank within it, or cut when it has none.
inline constexpr int kMaxPrintedLineLength = 100;
inline constexpr int kLineHeight = 50;

// Both draw every page and return how many there were (up to the page a cancelled job
// stopped at). The caller starts the first page and ends the last. shownPage other than 0
// draws only that page's text and picture (the preview shows one page at a time); the
// pages are laid out all the same, so the count is that of the whole document.
int drawRecipePages(PrintCanvas& canvas, const PageGeometry& geometry, const PrintedRecipe& recipe,
                    int shownPage = 0);
int drawIngredientPages(PrintCanvas& canvas, const PageGeometry& geometry,
                        const PrintedRecipe& recipe, int shownPage = 0);
// A list of the program's own (the shopping list): the title, then the text's lines, CR LF
// apart, on as many pages as they take.
int drawListPages(PrintCanvas& canvas, const PageGeometry& geometry, std::string_view title,
                  std::string_view text, int shownPage = 0);

}  // namespace topfland
