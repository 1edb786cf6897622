/*
 * Chooses the file name for a recipe's picture and completes the address the picture is fetched
 * from. The name is built from the title alone and numbered until the caller's exists function
 * reports it free. The address is put together from parts of the page's address by plain text
 * steps, without touching the network.
 */
#include "core/exchange/web_picture.h"

#include "core/common/letter_case.h"

namespace topfland {
namespace {

constexpr std::size_t kMaxStemLength = 60;

// Bytes from 0xC0 up are the accented letters of Windows-1252, except 0xD7 and 0xF7, the
// multiplication and division signs. Dots, colons and slashes are left out, so a title cannot name
// another folder.
bool keeps(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool isWebScheme(std::string_view address) {
    const std::string start = upperCased(address.substr(0, 8));
    return start.starts_with("HTTP://") || start.starts_with("HTTPS://");
}

}  // namespace

std::string webPicturePath(std::string_view title,
                           const std::function<bool(const std::string&)>& exists) {
    std::string stem;
    for (char c : title) {
        if (stem.size() >= kMaxStemLength)
            break;
        // A blank after "_" adds nothing: "Gulasch & Reis" loses the "&" and becomes
        // "Gulasch_Reis", with one "_".
        if (c == ' ' && !stem.empty() && stem.back() != '_')
            stem += '_';
        else if (keeps(static_cast<unsigned char>(c)))
            stem += c;
    }
    while (!stem.empty() && stem.back() == '_')
        stem.pop_back();
    if (stem.empty())
        stem = "Rezept";
    const std::string folder = std::string(kWebPictureFolder) + "\\";
    std::string path = folder + stem + ".jpg";
    // Ends only when exists returns false for some number.
    for (int number = 2; exists(path); ++number)
        path = folder + stem + "_" + std::to_string(number) + ".jpg";
    return path;
}

std::string resolvedAddress(std::string_view pageAddress, std::string_view address) {
    if (isWebScheme(address))
        return std::string(address);
    // Another scheme ("file:", "data:") is never fetched.
    const std::size_t colon = address.find(':');
    // A colon before the first slash, or with no slash at all, marks a scheme; in "img/a:b.jpg" it
    // belongs to the path.
    if (!isWebScheme(pageAddress) || address.empty() ||
        (colon != std::string_view::npos && colon < address.find('/')))
        return {};
    const std::size_t schemeEnd = pageAddress.find("://");
    const std::string_view scheme = pageAddress.substr(0, schemeEnd);
    if (address.starts_with("//"))
        return std::string(scheme) + ":" + std::string(address);
    const std::size_t hostEnd = pageAddress.find_first_of("/?#", schemeEnd + 3);
    const std::string_view origin = pageAddress.substr(0, hostEnd);
    if (address.starts_with("/"))
        return std::string(origin) + std::string(address);
    std::string_view folder =
        hostEnd == std::string_view::npos ? std::string_view() : pageAddress.substr(hostEnd);
    folder = folder.substr(0, folder.find_first_of("?#"));
    folder = folder.substr(0, folder.rfind('/') + 1);
    return std::string(origin) + (folder.empty() ? "/" : std::string(folder)) +
           std::string(address);
}

}  // namespace topfland
