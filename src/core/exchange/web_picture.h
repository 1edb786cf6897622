// Where the picture of a recipe from the web is kept: a JPEG in the folder "Bilder" beside
// the database, named after the recipe's title (never after anything the page says about
// paths), and the address it is fetched from.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace topfland {

inline constexpr std::string_view kWebPictureFolder = "Bilder";

// "Bilder\Gulasch_vom_Server.jpg" for the title (Windows-1252): letters, digits, "-" and
// "_" kept, blanks made "_", the rest left out, at most 60 characters; "Rezept" for a title
// with nothing left. A name that exists already (exists answers for the path relative to
// the database folder) gets "_2", "_3", ... before ".jpg".
std::string webPicturePath(std::string_view title,
                           const std::function<bool(const std::string&)>& exists);

// The picture's address as the page gives it, made whole against the page's address:
// "//host/a.jpg", "/a.jpg" and "a.jpg" as a browser resolves them. Empty for an address
// of another scheme ("file:", "data:") and for a page that came by no web address.
std::string resolvedAddress(std::string_view pageAddress, std::string_view address);

}  // namespace topfland
