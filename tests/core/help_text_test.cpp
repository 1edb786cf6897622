// The help page as the program's own help window shows it.
#include "core/help/help_text.h"

#include <gtest/gtest.h>

namespace topfland {
namespace {

// A span is a half-open range of byte offsets into help.text: end is the first byte after it.
std::string spanText(const HelpText& help, const TextSpan& span) {
    return help.text.substr(span.begin, span.end - span.begin);
}

TEST(HelpText, HeadingsParagraphsAndTheTableOfContentsAsLinks) {
    const HelpText help = helpTextOf(
        "<!DOCTYPE html><html><head><title>Hilfe</title><style>h1 { color: red; }</style>"
        "</head><body>\n<h1>Topfland   Hilfe</h1>\n<p>Erster\n   Absatz &amp; mehr.</p>"
        "<!-- <p>versteckt</p> -->"
        "<nav><h2 id=\"inhalt\">Inhalt</h2><ul><li><a href=\"#start\">Start</a></li>"
        "<li><a href=\"https://example.org/\">fremd</a></li></ul></nav>"
        "<h2 id=\"start\">Start und Ende</h2><p>Mit <kbd>Esc</kbd> schlie\xC3\x9F"
        "t es, siehe <a "
        "href=\"#inhalt\">Inhalt</a>.</p><table><tr><th>Taste</th><th>Wirkung</th></tr></table></"
        "body></html>");
    // Runs of blanks and line breaks shrink to one blank, and title, style and comments leave
    // nothing. Headings and paragraphs end with an empty line, list items with a single line
    // break, and the cells of a table row are parted by a tab.
    EXPECT_EQ(
        help.text,
        "Topfland Hilfe\n\nErster Absatz & mehr.\n\nInhalt\n\n\xE2\x80\xA2 Start\n"
        "\xE2\x80\xA2 fremd\n\nStart und Ende\n\nMit Esc schlie\xC3\x9Ft es, siehe Inhalt.\n\n"
        "Taste\tWirkung\n\n");
    ASSERT_EQ(help.headings.size(), 3u);
    EXPECT_EQ(spanText(help, help.headings[0]), "Topfland Hilfe");
    EXPECT_EQ(spanText(help, help.headings[2]), "Start und Ende");
    // Only the link inside the page jumps.
    ASSERT_EQ(help.links.size(), 2u);
    // The link to another site keeps its text, "fremd", in the page but gets no entry in links, so
    // index 1 is already the link in the last paragraph.
    EXPECT_EQ(spanText(help, help.links[0].span), "Start");
    EXPECT_EQ(help.links[0].target, "start");
    // The blank before a link in running text is not part of it.
    EXPECT_EQ(spanText(help, help.links[1].span), "Inhalt");
    ASSERT_EQ(help.anchors.count("start"), 1u);
    // An anchor maps an id to the offset in help.text where its heading begins; a link's target is
    // the same id without the #.
    EXPECT_EQ(help.text.substr(help.anchors.at("start"), 5), "Start");
    EXPECT_EQ(help.text.substr(help.anchors.at("inhalt"), 6), "Inhalt");
}

TEST(HelpText, BrokenMarkupEndsTheTextWithoutLosingWhatCameBefore) {
    // The three inputs break off inside a tag, an entity and an attribute value.
    for (const char* html : {"<p>Text<", "<p>Text &amp", "<p>Text</p><a href=\"#x"}) {
        SCOPED_TRACE(html);
        EXPECT_TRUE(helpTextOf(html).text.starts_with("Text"));
    }
}

}  // namespace
}  // namespace topfland
