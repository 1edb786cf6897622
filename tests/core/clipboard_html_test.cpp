/*
 * Tests reading the clipboard's HTML format, a header of byte offsets followed by the page.
 * readClipboardHtml cuts out the page and its source address, and clipboardPage hands both on to
 * webRecipesToImport, which finds the recipes.
 */
#include "core/exchange/clipboard_html.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/exchange/schema_org_reader.h"

namespace topfland {
namespace {

// A block as a browser writes it, with the offsets worked out.
std::string clipboardBlock(const std::string& html, const std::string& sourceUrl) {
    // Every offset is padded to ten digits, so the header has the same length whatever the numbers
    // are. That allows measuring it with zeros first and filling in the real offsets afterwards.
    // Header and address together must stay below the 512 bytes of the buffers, or the offsets no
    // longer match the text.
    const char* header =
        "Version:0.9\r\nStartHTML:%010zu\r\nEndHTML:%010zu\r\n"
        "StartFragment:%010zu\r\nEndFragment:%010zu\r\nSourceURL:%s\r\n";
    char probe[512];
    const int headerLength =
        std::snprintf(probe, sizeof probe, header, std::size_t{0}, std::size_t{0}, std::size_t{0},
                      std::size_t{0}, sourceUrl.c_str());
    const std::size_t start = static_cast<std::size_t>(headerLength);
    const std::size_t end = start + html.size();
    char text[512];
    std::snprintf(text, sizeof text, header, start, end, start, end, sourceUrl.c_str());
    return text + html;
}

TEST(ClipboardHtml, TakesThePageAndItsAddress) {
    const std::string html =
        "<html><body><!--StartFragment--><div itemscope itemtype=\"http://schema.org/Recipe\">"
        "<h1 itemprop=\"name\">Linsen</h1><li itemprop=\"recipeIngredient\">250 g Linsen</li>"
        "</div><!--EndFragment--></body></html>";
    const auto copied =
        readClipboardHtml(clipboardBlock(html, "https://kochen.example/l?a=1&b=\"2\""));
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->html, html);
    EXPECT_EQ(copied->sourceUrl, "https://kochen.example/l?a=1&b=\"2\"");
    const std::vector<WebRecipe> recipes = webRecipesToImport(clipboardPage(*copied));
    ASSERT_EQ(recipes.size(), 1u);
    EXPECT_EQ(recipes[0].name, "Linsen");
    // The page names no address for the recipe, so this one comes from the SourceURL line, with &
    // and quotes unchanged.
    EXPECT_EQ(recipes[0].url, "https://kochen.example/l?a=1&b=\"2\"");
}

TEST(ClipboardHtml, RefusesOffsetsThatDoNotHoldTogether) {
    // In turn: an end before the start, an end beyond the block, offsets that are no numbers, and
    // an empty block.
    for (const char* block : {"Version:0.9\r\nStartHTML:50\r\nEndHTML:10\r\n<html></html>",
                              "Version:0.9\r\nStartHTML:10\r\nEndHTML:99999\r\n<html></html>",
                              "Version:0.9\r\nStartHTML:x\r\nEndHTML:\r\n<html></html>", ""}) {
        EXPECT_FALSE(readClipboardHtml(block)) << block;
    }
    // With -1 for the page offsets the fragment is taken instead. The header lines have 13 + 14 +
    // 12 + 26 + 24 = 89 bytes and the fragment 12, so it ends at 101; changing any line means
    // recounting.
    const std::string noContext =
        "Version:1.0\r\nStartHTML:-1\r\nEndHTML:-1\r\n"
        "StartFragment:0000000089\r\nEndFragment:0000000101\r\n<b>Suppe</b>";
    const auto fragment = readClipboardHtml(noContext);
    ASSERT_TRUE(fragment);
    EXPECT_EQ(fragment->html, "<b>Suppe</b>");
}

}  // namespace
}  // namespace topfland
