/*
 * Gets a recipe's picture from the web onto the disk and hands back the path to store with the
 * recipe. Both entry points meet in keepWebPicture: a page just fetched goes there directly, while
 * a saved page is first read, checked for exactly one recipe with a usable picture address, and
 * confirmed by the user. An empty path means no picture, and the caller can go on with the recipe
 * alone.
 */
#include "shell/exchange/web_picture_win32.h"

#include <cstdio>
#include <vector>

#include "core/exchange/code_page.h"
#include "core/exchange/import_file.h"
#include "core/exchange/schema_org_reader.h"
#include "core/exchange/web_fetch.h"
#include "core/exchange/web_picture.h"
#include "shell/kit/progress_box_dialog.h"
#include "shell/kit/shell_win32.h"
#include "shell/picture/baseline_jpeg_win32.h"
#include "shell/platform/http_get_win32.h"

namespace topfland {
namespace {

// The file's bytes, or nothing when it cannot be read or is larger than the import takes.
std::string savedPage(const std::string& fileName) {
    std::string page;
    std::FILE* file = std::fopen(fileName.c_str(), "rb");
    if (!file)
        return page;
    char piece[65536];
    std::size_t read = 0;
    // The size is tested before each append, so the text can pass the limit by at most one piece
    // of 65536 bytes before reading stops. The test after the loop then drops it whole rather than
    // returning a cut page; a page of exactly the limit is kept.
    while ((read = std::fread(piece, 1, sizeof piece, file)) > 0 && page.size() <= kMaxWebPageSize)
        page.append(piece, read);
    std::fclose(file);
    return page.size() <= kMaxWebPageSize ? page : std::string();
}

}  // namespace

std::string keepWebPicture(Shell& shell, HWND progressDialog, const std::string& pageAddress,
                           const WebRecipe& recipe) {
    const std::string address = resolvedAddress(pageAddress, recipe.image);
    if (address.empty())
        return {};
    HttpAnswer answer;
    {
        ProgressInDialogScope progress(shell, progressDialog);
        answer = fetchFromWeb(address, shell.ui, isPictureContentType, kMaxFetchedPictureSize);
    }
    // Esc ends this quietly, before a file name is chosen or the folder is made.
    if (answer.failure == FetchFailure::cancelled)
        return {};
    const std::string folder = shell.db.programFolder;
    // The callback reports whether a relative name already exists under the program folder, so
    // that a name in use can be told from a free one.
    const std::string path =
        webPicturePath(utf8ToWindows(recipe.name), [&](const std::string& relative) {
            return GetFileAttributesA((folder + relative).c_str()) != INVALID_FILE_ATTRIBUTES;
        });
    // The result is not checked: the call also fails when the folder is already there, and a
    // folder that is really missing shows up as a failed save below.
    CreateDirectoryA((folder + std::string(kWebPictureFolder)).c_str(), nullptr);
    if (answer.failure != FetchFailure::none || !saveAsBaselineJpeg(answer.body, folder + path)) {
        shell.ui.showMessage("Das Bild der Seite\n" + address +
                                 "\nlässt sich nicht als JPEG speichern;\n"
                                 "das Rezept wird ohne Bild übernommen.",
                             MessageKind::warning);
        return {};
    }
    // The file was written under the full path, but the recipe gets the path without the program
    // folder.
    return path;
}

std::string offerSavedPagePicture(Shell& shell, HWND progressDialog, const std::string& fileName) {
    // A saved page is HTML; a JSON file may hold many recipes and is left as it is.
    const std::string sample = formatSample(shell.db, fileName);
    // Skips white space and the three bytes of a UTF-8 byte order mark, so that the first real
    // character decides between HTML and JSON.
    const std::size_t first = sample.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (!isWebPageSample(sample) || sample[first] != '<')
        return {};
    const std::vector<WebRecipe> recipes = webRecipesToImport(savedPage(fileName));
    // A file has no web address of its own, so the address named in the recipe serves as the base
    // for a relative picture address.
    if (recipes.size() != 1 || resolvedAddress(recipes[0].url, recipes[0].image).empty())
        return {};
    const std::string address = resolvedAddress(recipes[0].url, recipes[0].image);
    if (shell.ui.showMessage("Das Rezept der Seite hat ein Bild im Internet:\n" + address +
                                 "\nSoll Topfland es laden und beim Rezept speichern?",
                             MessageKind::question) != MessageAnswer::yes)
        return {};
    return keepWebPicture(shell, progressDialog, recipes[0].url, recipes[0]);
}

}  // namespace topfland
