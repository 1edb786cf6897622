// Keeping the picture of a recipe from the web: fetched (progress and Esc in a dialog of
// the caller's), written as a baseline JPEG into "Bilder" beside the database, named after
// the recipe's title.
#pragma once

#include <windows.h>

#include <string>

#include "core/exchange/web_recipe.h"

namespace topfland {

class Shell;

// The picture's path relative to the database folder, or empty: when the recipe names no
// picture on the web, when the user pressed Esc, and (told to the user) when the picture
// cannot be fetched or read. pageAddress is the page's own, for a relative picture address.
std::string keepWebPicture(Shell& shell, HWND progressDialog, const std::string& pageAddress,
                           const WebRecipe& recipe);

// For a saved page (a file) that holds one recipe with a picture on the web: asks whether
// to fetch it and keeps it as keepWebPicture does. Empty for any other file or a No.
std::string offerSavedPagePicture(Shell& shell, HWND progressDialog, const std::string& fileName);

}  // namespace topfland
