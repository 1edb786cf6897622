// Fetching a web page with WinHTTP, Windows' own HTTP(S) client: the transfer runs on a
// thread of its own while the caller's thread shows the progress and takes Esc, which
// cancels it at once, whatever step it is in.
#pragma once

#include <string>

#include "core/exchange/web_fetch.h"
#include "seam/interaction.h"

namespace topfland {

struct HttpAnswer {
    FetchFailure failure = FetchFailure::none;
    int status = 0;
    std::string contentType;
    std::string body;
};

// GET of an http or https address (redirects followed) whose Content-Type accepts takes,
// at most limit bytes; ui's progressTick shows the share received and reports Esc.
HttpAnswer fetchFromWeb(const std::string& address, Interaction& ui,
                        bool (*accepts)(std::string_view contentType), std::size_t limit);

// A page (isPageContentType), at most kMaxFetchedPageSize bytes.
HttpAnswer fetchWebPage(const std::string& address, Interaction& ui);

}  // namespace topfland
