/*
 * Takes the HTML out of a clipboard block by the byte offsets in its header, and makes a page of
 * it for the import. Offsets that are missing, unreadable or outside the block all end as "no
 * part", so readClipboardHtml can try the next pair in the same way.
 */
#include "core/exchange/clipboard_html.h"

#include <charconv>

namespace topfland {
namespace {

// The value of a "Name:value" line of the header, or nothing.
std::string_view headerValue(std::string_view block, std::string_view name) {
    std::size_t at = 0;
    // The search ends at the first line that starts with "<", where the HTML begins, so page text
    // is not taken for a header line.
    while (at < block.size() && block[at] != '<') {
        std::size_t end = block.find_first_of("\r\n", at);
        if (end == std::string_view::npos)
            end = block.size();
        const std::string_view line = block.substr(at, end - at);
        // The colon must follow the name directly, so a longer name with the same beginning does
        // not match.
        if (line.size() > name.size() && line.starts_with(name) && line[name.size()] == ':')
            return line.substr(name.size() + 1);
        at = end + 1;
    }
    return {};
}

long long offsetValue(std::string_view block, std::string_view name) {
    const std::string_view text = headerValue(block, name);
    long long value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A missing line gives empty text, which from_chars reports as an error, so it comes out as -1
    // like an unreadable number. Leading zeros do no harm: "0000000105" is 105.
    return error == std::errc() ? value : -1;
}

// The part between two offsets, or none when they do not hold together.
std::optional<std::string> between(std::string_view block, long long start, long long end) {
    // The cast in the last test comes after the first two have shown that end is not negative.
    if (start < 0 || end < start || static_cast<unsigned long long>(end) > block.size())
        return std::nullopt;
    return std::string(
        block.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
}

std::string attributeText(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::optional<ClipboardHtml> readClipboardHtml(std::string_view block) {
    std::optional<std::string> html =
        between(block, offsetValue(block, "StartHTML"), offsetValue(block, "EndHTML"));
    if (!html)
        html =
            between(block, offsetValue(block, "StartFragment"), offsetValue(block, "EndFragment"));
    if (!html)
        return std::nullopt;
    return ClipboardHtml{std::move(*html), std::string(headerValue(block, "SourceURL"))};
}

std::string clipboardPage(const ClipboardHtml& copied) {
    if (copied.sourceUrl.empty())
        return copied.html;
    // The address goes into a quoted attribute, so attributeText must first escape the characters
    // that could end it or start a tag.
    return "<link rel=\"canonical\" href=\"" + attributeText(copied.sourceUrl) + "\">" +
           copied.html;
}

}  // namespace topfland
