/*
 * Checks the steps around fetching a recipe page that need no network: turning typed text into an
 * address, accepting or refusing a content type, wording a failure, and giving the fetched page
 * its source address. The last step joins two functions, as fetchedPage prepares the text from
 * which webRecipesToImport then reads the recipes and their url.
 */
#include "core/exchange/web_fetch.h"

#include <gtest/gtest.h>

#include "core/exchange/schema_org_reader.h"

namespace topfland {
namespace {

TEST(WebFetch, MakesAWebAddressOfWhatIsTyped) {
    // A nullptr stands for refused input. A missing scheme becomes https, while a given http or
    // https is kept as typed, capitals included. Outer blanks are dropped, but a blank inside,
    // another scheme or an empty host is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"www.kochen.example/suppe", "https://www.kochen.example/suppe"},
        {"  http://kochen.example  ", "http://kochen.example"},
        {"HTTPS://Kochen.example/a?b=1", "HTTPS://Kochen.example/a?b=1"},
        {"ftp://kochen.example/", nullptr},
        {"file:///c:/rezept.html", nullptr},
        {"https:///pfad", nullptr},
        {"kochen example", nullptr},
        {"", nullptr},
    };
    for (const auto& [typed, address] : cases) {
        const auto made = webAddressOf(typed);
        ASSERT_EQ(made.has_value(), address != nullptr) << typed;
        if (address) {
            EXPECT_EQ(*made, address) << typed;
        }
    }
}

TEST(WebFetch, TakesPagesAndJsonButNoPictures) {
    // Case and whatever follows the semicolon do not count. An empty type passes both checks, so a
    // server that names none is not turned away.
    for (const char* type : {"text/html; charset=utf-8", "TEXT/HTML", "application/ld+json",
                             "application/json", "application/xhtml+xml", ""})
        EXPECT_TRUE(isPageContentType(type)) << type;
    for (const char* type : {"image/jpeg", "application/pdf", "video/mp4"})
        EXPECT_FALSE(isPageContentType(type)) << type;
    for (const char* type : {"image/jpeg", "IMAGE/WEBP", "image/png; q=1", ""})
        EXPECT_TRUE(isPictureContentType(type)) << type;
    EXPECT_FALSE(isPictureContentType("text/html"));
}

TEST(WebFetch, SaysClearlyWhatWentWrong) {
    const char* address = "https://kochen.example/suppe";
    EXPECT_EQ(fetchFailureMessage(FetchFailure::notFound, address, 404, ""),
              "Die Seite\nhttps://kochen.example/suppe\ngibt es nicht (Fehler 404).");
    EXPECT_NE(
        fetchFailureMessage(FetchFailure::noConnection, address, 0, "").find("Keine Verbindung"),
        std::string::npos);
    EXPECT_NE(
        fetchFailureMessage(FetchFailure::timedOut, address, 0, "").find("Zeitüberschreitung"),
        std::string::npos);
    EXPECT_NE(
        fetchFailureMessage(FetchFailure::notHtml, address, 200, "image/png").find("image/png"),
        std::string::npos);
    EXPECT_NE(fetchFailureMessage(FetchFailure::tooLarge, address, 200, "").find("16 MB"),
              std::string::npos);
    EXPECT_NE(fetchFailureMessage(FetchFailure::otherStatus, address, 503, "").find("503"),
              std::string::npos);
    // Cancelling yields an empty text, so there is nothing to show.
    EXPECT_EQ(fetchFailureMessage(FetchFailure::cancelled, address, 0, ""), "");
}

TEST(WebFetch, TheFetchedAddressIsTheSourceUnlessThePageNamesItsOwn) {
    const std::string recipe =
        R"({"@type":"Recipe","name":"Suppe","recipeIngredient":["1 l Wasser"]})";
    const std::string page =
        "<html><script type=\"application/ld+json\">" + recipe + "</script></html>";
    EXPECT_EQ(webRecipesToImport(fetchedPage(page, "https://a.example/x"))[0].url,
              "https://a.example/x");
    const std::string named =
        "<html><head><link rel=\"canonical\" href=\"https://a.example/y\">"
        "<script type=\"application/ld+json\">" +
        recipe + "</script></head></html>";
    // The page's canonical link wins over the fetched address, which here carries an extra
    // "?ref=1".
    EXPECT_EQ(webRecipesToImport(fetchedPage(named, "https://a.example/x?ref=1"))[0].url,
              "https://a.example/y");
    // Bare JSON comes back unchanged, without the fetched address.
    EXPECT_EQ(fetchedPage(recipe, "https://a.example/x"), recipe);
}

}  // namespace
}  // namespace topfland
