/*
 * Turns markup into plain lines in two stages: a walk over the gumbo tree gathers raw text with
 * line feeds around block elements, and foldedLines then tidies blanks and drops empty lines.
 * htmlToText parses a string and hands the root to nodeText, which also serves elements of a page
 * parsed elsewhere. Input with neither tags nor "&" skips the parser and is just folded.
 * singleLine works on plain text and parses nothing.
 */
#include "core/exchange/html_text.h"

#include <gumbo.h>

#include <utility>
#include <vector>

namespace topfland {
namespace {

// A line feed goes in before and after such an element. For "a<br>b" that makes two in a row,
// which foldedLines later reduces to one.
bool endsLine(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_BR:
        case GUMBO_TAG_P:
        case GUMBO_TAG_DIV:
        case GUMBO_TAG_LI:
        case GUMBO_TAG_TR:
        case GUMBO_TAG_H1:
        case GUMBO_TAG_H2:
        case GUMBO_TAG_H3:
        case GUMBO_TAG_H4:
        case GUMBO_TAG_H5:
        case GUMBO_TAG_H6:
        case GUMBO_TAG_UL:
        case GUMBO_TAG_OL:
        case GUMBO_TAG_SECTION:
        case GUMBO_TAG_ARTICLE:
            return true;
        default:
            return false;
    }
}

bool holdsNoText(GumboTag tag) {
    return tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_STYLE || tag == GUMBO_TAG_NOSCRIPT ||
           tag == GUMBO_TAG_TEMPLATE;
}

// The length of a blank at text[i]: ASCII blanks and the no-break space; 0 for none.
std::size_t blankLength(std::string_view text, std::size_t i) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v')
        return 1;
    // In UTF-8 the no-break space takes two bytes, so the caller has to advance by the returned
    // length and not by one.
    if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0')
        return 2;
    return 0;
}

// Blanks folded inside each line, empty lines dropped.
std::string foldedLines(std::string_view text) {
    std::string out;
    // Separators are held back until the next visible character, so neither the start nor the end
    // of the result gets one. " a \n\n b" gives "a\nb": the line feed clears the waiting blank,
    // and a waiting line outranks the blank before "b".
    bool blankWaiting = false;
    bool lineWaiting = false;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\n') {
            lineWaiting = !out.empty();
            blankWaiting = false;
            ++i;
            continue;
        }
        const std::size_t blank = blankLength(text, i);
        if (blank > 0) {
            blankWaiting = true;
            i += blank;
            continue;
        }
        if (lineWaiting) {
            out += '\n';
        } else if (blankWaiting && !out.empty()) {
            out += ' ';
        }
        lineWaiting = blankWaiting = false;
        out += text[i++];
    }
    return out;
}

// A "<" counts as markup when a letter, "/" or "!" follows it, so "a < b" and "<3" stay plain
// text.
bool holdsTags(std::string_view text) {
    for (std::size_t at = text.find('<'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('<', at + 1)) {
        const char next = text[at + 1];
        if (next == '/' || next == '!' || (next >= 'a' && next <= 'z') ||
            (next >= 'A' && next <= 'Z'))
            return true;
    }
    return false;
}

}  // namespace

std::string nodeText(const GumboNode* node) {
    std::string raw;
    // Walked with a stack of its own: pages nest deeper than a call stack would like.
    std::vector<std::pair<const GumboNode*, bool>> stack{{node, false}};
    while (!stack.empty()) {
        // The entry is copied out, as pop_back destroys the one on the stack.
        auto [current, closing] = stack.back();
        stack.pop_back();
        if (closing) {
            raw += '\n';
            continue;
        }
        if (current->type == GUMBO_NODE_TEXT || current->type == GUMBO_NODE_CDATA ||
            current->type == GUMBO_NODE_WHITESPACE) {
            raw += current->v.text.text;
            continue;
        }
        // Comments are passed over, and so is a document node: a caller passes an element, such as
        // the root, to get text.
        if (current->type != GUMBO_NODE_ELEMENT && current->type != GUMBO_NODE_TEMPLATE)
            continue;
        const GumboElement& element = current->v.element;
        if (holdsNoText(element.tag))
            continue;
        if (endsLine(element.tag)) {
            raw += '\n';
            // The closing entry lies below the children pushed next, so its line feed is written
            // after all their text.
            stack.push_back({current, true});
        }
        // Pushed last to first, so that the first child is popped first and the text keeps page
        // order.
        for (unsigned int i = element.children.length; i > 0; --i)
            stack.push_back({static_cast<const GumboNode*>(element.children.data[i - 1]), false});
    }
    return foldedLines(raw);
}

std::string htmlToText(std::string_view html) {
    if (html.find('&') == std::string_view::npos && !holdsTags(html))
        return foldedLines(html);
    std::string source(html);
    if (!holdsTags(html)) {
        // Entities in text without tags: its line ends are meant, not HTML's blanks.
        std::string withBreaks;
        for (char c : source)
            withBreaks += c == '\n' ? std::string("<br>") : std::string(1, c);
        source = std::move(withBreaks);
    }
    GumboOptions options = kGumboDefaultOptions;
    // The source is parsed as the content of a div, so a bare piece of markup needs no html or
    // body around it.
    options.fragment_context = GUMBO_TAG_DIV;
    options.fragment_namespace = GUMBO_NAMESPACE_HTML;
    GumboOutput* output = gumbo_parse_with_options(&options, source.data(), source.size());
    // The node strings belong to the parser's output, so the text is built before that is
    // destroyed.
    std::string text = nodeText(output->root);
    gumbo_destroy_output(&options, output);
    return text;
}

std::string singleLine(std::string_view text) {
    // After folding, each line feed stands between two visible characters, so replacing it leaves
    // exactly one blank there.
    std::string line = foldedLines(text);
    for (char& c : line) {
        if (c == '\n')
            c = ' ';
    }
    return line;
}

}  // namespace topfland
