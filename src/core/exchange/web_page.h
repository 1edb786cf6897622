// The schema.org data of a web page: the values of its JSON-LD blocks and its microdata
// items, both as JSON, read with a real HTML5 parser from pages as they are (broken markup,
// several megabytes, any character set a browser would show as text).
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace topfland {

struct WebPageData {
    // Every JSON-LD value and every top-level microdata item (as an object with "@type" and
    // one member per property) in the order of the page.
    std::vector<nlohmann::json> items;
    std::string canonicalUrl;  // <link rel="canonical">, else og:url
};

// A page that begins with "{" or "[" is taken as a JSON(-LD) file of its own. Bytes that
// are no UTF-8 are read as Windows-1252.
WebPageData readWebPage(std::string_view page);

// The JSON values of one JSON-LD block, repaired where they are not strict.
std::vector<nlohmann::json> jsonLdValues(std::string_view block);

}  // namespace topfland
