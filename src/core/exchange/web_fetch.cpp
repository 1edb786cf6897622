/*
 * Decides everything about fetching a web page that needs no network. Text typed by the user
 * becomes a full http or https address or is refused, the Content-Type of an answer is judged as
 * page or picture, and a failure becomes a German message for the user. A page that did arrive is
 * handed on either unchanged, when it is JSON, or wrapped together with its address in the form
 * the clipboard import uses. The functions share no state, so they can be called in any order.
 */
#include "core/exchange/web_fetch.h"

#include "core/common/letter_case.h"
#include "core/exchange/clipboard_html.h"

namespace topfland {
namespace {

// Works byte by byte on ASCII letters. The cast to unsigned char keeps bytes above 0x7F from
// reaching toLowerAscii as negative values.
std::string lowered(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(toLowerAscii(static_cast<unsigned char>(c)));
    return result;
}

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::string> webAddressOf(std::string_view typed) {
    typed = trimmed(typed);
    std::string address(typed);
    // The lower-case copy serves only the scheme tests. The address returned keeps the case as
    // typed, because paths on a server may depend on it.
    const std::string lower = lowered(typed);
    if (lower.find("://") == std::string::npos)
        address = "https://" + address;
    else if (!lower.starts_with("http://") && !lower.starts_with("https://"))
        return std::nullopt;
    const std::size_t hostStart = address.find("://") + 3;
    const std::size_t hostEnd = address.find_first_of("/?#", hostStart);
    const std::string_view host = std::string_view(address).substr(
        hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    // Blanks and tabs at the ends are already gone, so one found here stands inside the address. A
    // line break is refused wherever it stands.
    if (host.empty() || address.find_first_of(" \t\r\n") != std::string::npos)
        return std::nullopt;
    return address;
}

bool isPageContentType(std::string_view contentType) {
    // Parameters are cut off before comparing: "Text/HTML; charset=utf-8" becomes "text/html".
    // Without a ";" find returns npos and substr keeps the whole value.
    const std::string type = lowered(trimmed(contentType.substr(0, contentType.find(';'))));
    return type.empty() || type == "text/html" || type == "application/xhtml+xml" ||
           type == "application/json" || type == "application/ld+json" || type == "text/plain";
}

bool isPictureContentType(std::string_view contentType) {
    const std::string type = lowered(trimmed(contentType.substr(0, contentType.find(';'))));
    return type.empty() || type.starts_with("image/") || type == "application/octet-stream";
}

std::string fetchFailureMessage(FetchFailure failure, std::string_view address, int status,
                                std::string_view contentType) {
    const std::string where(address);
    switch (failure) {
        // The empty text means that there is nothing to tell the user.
        case FetchFailure::none:
        case FetchFailure::cancelled:
            return {};
        case FetchFailure::noConnection:
            return "Keine Verbindung zu\n" + where +
                   "\nBitte die Adresse und die Verbindung zum Internet prüfen.";
        case FetchFailure::timedOut:
            return "Die Seite\n" + where + "\nantwortet nicht (Zeitüberschreitung).";
        case FetchFailure::notFound:
            return "Die Seite\n" + where + "\ngibt es nicht (Fehler " + std::to_string(status) +
                   ").";
        case FetchFailure::otherStatus:
            return "Der Server der Seite\n" + where + "\nmeldet den Fehler " +
                   std::to_string(status) + ".";
        case FetchFailure::notHtml:
            return "Unter der Adresse\n" + where + "\nsteht keine Webseite, sondern \"" +
                   std::string(contentType) + "\".";
        case FetchFailure::tooLarge:
            return "Die Seite\n" + where + "\nist größer als " +
                   std::to_string(kMaxFetchedPageSize / (1024 * 1024)) + " MB.";
    }
    // Reached only by a value that is none of the enumerators. As the switch has no default, a
    // compiler can warn when a new enumerator gets no message.
    return {};
}

std::string fetchedPage(std::string_view page, std::string_view address) {
    // A JSON answer stays JSON.
    const std::size_t first = page.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    // The search set holds the three bytes of the UTF-8 byte order mark beside the white space, so
    // neither hides the opening bracket.
    if (first != std::string_view::npos && (page[first] == '{' || page[first] == '['))
        return std::string(page);
    return clipboardPage({std::string(page), std::string(address)});
}

}  // namespace topfland
