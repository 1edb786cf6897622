// What the command "Rezept aus dem Internet…" decides without the network: the address as
// typed made a web address, the answers it takes as a page, and what it tells the user when
// the page cannot be had.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace topfland {

// A page larger than this is not fetched.
inline constexpr std::size_t kMaxFetchedPageSize = 16 * 1024 * 1024;

enum class FetchFailure {
    none,
    cancelled,     // the user pressed Esc: nothing more is said
    noConnection,  // the name did not resolve, the server did not answer or refused
    timedOut,
    notFound,     // 404 or 410
    otherStatus,  // any other answer than 200
    notHtml,      // the answer is no page (a picture, a PDF, ...)
    tooLarge,
};

// The typed address with "https://" in front when it names no scheme; none for a text that
// is no http or https address (blanks inside, no host, another scheme).
std::optional<std::string> webAddressOf(std::string_view typed);

// Whether an answer of this Content-Type is a page the web import can read (HTML, XHTML,
// JSON, JSON-LD); an answer without a Content-Type is tried too.
bool isPageContentType(std::string_view contentType);

// A picture larger than this is not fetched.
inline constexpr std::size_t kMaxFetchedPictureSize = 8 * 1024 * 1024;

// Whether an answer of this Content-Type is a picture ("image/..."); an answer without one
// is tried too, as the picture's own bytes decide in the end.
bool isPictureContentType(std::string_view contentType);

// The message for a failure; status is the server's answer, contentType what it sent.
std::string fetchFailureMessage(FetchFailure failure, std::string_view address, int status,
                                std::string_view contentType);

// The fetched page as the import reads it: its address as the canonical one, unless the
// page names its own.
std::string fetchedPage(std::string_view page, std::string_view address);

}  // namespace topfland
