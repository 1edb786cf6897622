/*
 * Checks the two pure text steps for a recipe's picture: building a file name under "Bilder" from
 * the title, and turning the address found in a page into a whole one. Neither test touches the
 * disk or the network.
 */
#include "core/exchange/web_picture.h"

#include <gtest/gtest.h>

#include <set>

namespace topfland {
namespace {

TEST(WebPicture, NamesTheFileAfterTheTitleAlone) {
    const std::set<std::string> present = {"Bilder\\Gulasch.jpg", "Bilder\\Gulasch_2.jpg"};
    // Stands in for the disk: with Gulasch.jpg and Gulasch_2.jpg taken, the next free number is 3.
    auto exists = [&](const std::string& path) { return present.contains(path); };
    const std::pair<const char*, const char*> cases[] = {
        {"Schwäbischer Zwiebelkuchen", "Bilder\\Schwäbischer_Zwiebelkuchen.jpg"},
        {"..\\..\\Windows\\system32", "Bilder\\Windowssystem32.jpg"},
        {"Kaffee & Kuchen: 2 Sorten!", "Bilder\\Kaffee_Kuchen_2_Sorten.jpg"},
        {"C:/temp/x.exe", "Bilder\\Ctempxexe.jpg"},
        {"???", "Bilder\\Rezept.jpg"},
        {"Gulasch", "Bilder\\Gulasch_3.jpg"},
    };
    for (const auto& [title, path] : cases)
        EXPECT_EQ(webPicturePath(title, exists), path) << title;
    // "Bilder\" has 7 characters, the title is cut to 60 and ".jpg" adds 4, which makes 71.
    EXPECT_EQ(webPicturePath(std::string(200, 'x'), exists).size(), 7 + 60 + 4u);
}

TEST(WebPicture, ResolvesThePicturesAddressAgainstThePage) {
    const char* page = "https://kochen.example/rezepte/gulasch.html?x=1";
    const std::pair<const char*, const char*> cases[] = {
        {"https://bilder.example/a.jpg", "https://bilder.example/a.jpg"},
        {"//cdn.example/a.jpg", "https://cdn.example/a.jpg"},
        {"/b/a.jpg", "https://kochen.example/b/a.jpg"},
        {"a.jpg", "https://kochen.example/rezepte/a.jpg"},
        {"file:///c:/a.jpg", ""},
        {"data:image/png;base64,AAAA", ""},
        {"", ""},
    };
    // An empty result means the picture cannot be fetched, as with file: and data: addresses.
    for (const auto& [address, whole] : cases)
        EXPECT_EQ(resolvedAddress(page, address), whole) << address;
    EXPECT_EQ(resolvedAddress("https://kochen.example", "a.jpg"), "https://kochen.example/a.jpg");
    EXPECT_EQ(resolvedAddress("C:\\seite.html", "a.jpg"), "");
}

}  // namespace
}  // namespace topfland
