// A recipe as a web page publishes it in schema.org terms, its texts in UTF-8 with the
// page's HTML already resolved to plain text.
#pragma once

#include <string>
#include <vector>

namespace topfland {

// A paragraph of the preparation: a step, or the name of a section of steps.
struct WebStep {
    std::string text;
    bool heading = false;
};

struct WebRecipe {
    std::string name;
    std::vector<std::string> categories;  // recipeCategory, then recipeCuisine
    std::vector<std::string> keywords;
    std::string yield;
    std::string author;  // several authors joined by ", "
    std::string date;    // "dd.mm.yyyy", or empty
    std::string url;     // the recipe's own address, or the page's canonical one
    std::string image;   // the picture's address
    int rating = 0;      // the school grade 1 (best) to 6, 0 for none
    // Durations in minutes, -1 where the page names none.
    int prepMinutes = -1;
    int cookMinutes = -1;
    int totalMinutes = -1;
    std::vector<std::string> ingredients;
    std::vector<WebStep> steps;
};

}  // namespace topfland
