// The reader of schema.org recipes on web pages, on small hand-written pages of every
// shape the sites publish.
#include <gtest/gtest.h>

#include <string>

#include "core/exchange/code_page.h"
#include "core/exchange/schema_org_reader.h"

namespace topfland {
namespace {

// A page with one JSON-LD block; this file's texts are Windows-1252, pages are UTF-8.
std::string pageWith(std::string_view ldJson, std::string_view body = "") {
    // The page is converted as a whole, so both arguments must be Windows-1252 as well; text that
    // is already UTF-8 would be encoded twice. Tests that need raw bytes or plain ASCII hand their
    // page to the reader directly.
    return windowsToUtf8(
        "<!DOCTYPE html><html><head><title>Seite</title>"
        "<script type=\"application/ld+json\">" +
        std::string(ldJson) + "</script></head><body>" + std::string(body) + "</body></html>");
}

// The count is checked with EXPECT because gtest's ASSERT macros only work in functions returning
// void. On an empty result a blank WebRecipe comes back instead of front() on an empty vector, so
// the caller's own checks fail with their messages and the test program keeps running.
WebRecipe onlyRecipe(const std::string& page) {
    const std::vector<WebRecipe> recipes = webRecipesToImport(page);
    EXPECT_EQ(recipes.size(), 1u);
    return recipes.empty() ? WebRecipe{} : recipes.front();
}

// Joins the steps into one string that shows order, boundaries and headings at once: a heading
// "Teig" followed by the step "Kneten." gives "# Teig|Kneten.|". The closing "|" after each step
// tells one step with two sentences from two steps, and a recipe without steps gives "".
std::string stepTexts(const WebRecipe& recipe) {
    std::string texts;
    for (const WebStep& step : recipe.steps)
        texts += (step.heading ? "# " : "") + step.text + "|";
    return texts;
}

// A complete JSON object without anything around it, because the tests paste it into lists, graphs
// and other objects. Its "Ä" is a single Windows-1252 byte until windowsToUtf8 has run over the
// finished text.
constexpr const char* kPlainRecipe =
    R"({"@context":"https://schema.org","@type":"Recipe","name":"Apfelkuchen",)"
    R"("recipeIngredient":["200 g Mehl","3 Äpfel"],"recipeInstructions":"Backen."})";

// The same recipe is wrapped in a different structure each time, so a case that fails points at
// the search for the recipe and not at the reading of its fields. In the numeric-key case @graph
// is an object with the keys "0" and "1" instead of a list.
TEST(WebPageReader, FindsTheRecipeWhereverThePageHoldsIt) {
    struct Case {
        const char* shape;
        std::string ldJson;
    } cases[] = {
        {"top level", kPlainRecipe},
        {"in a list", std::string("[{\"@type\":\"WebSite\",\"name\":\"x\"},") + kPlainRecipe + "]"},
        {"in @graph", std::string(R"({"@context":"https://schema.org","@graph":[)"
                                  R"({"@type":"Organization","name":"Koch"},)") +
                          kPlainRecipe + "]}"},
        {"@graph with numeric keys",
         std::string(R"({"@graph":{"0":{"@type":"WebPage"},"1":)") + kPlainRecipe + "}}"},
        {"under mainEntity",
         std::string(R"({"@type":"WebPage","mainEntity":)") + kPlainRecipe + "}"},
        {"in itemListElement[].item",
         std::string(R"({"@type":"ItemList","itemListElement":[{"@type":"ListItem","item":)") +
             kPlainRecipe + "}]}"},
        {"under a review's itemReviewed",
         std::string(R"({"@type":"Review","itemReviewed":)") + kPlainRecipe + "}"},
    };
    for (const Case& c : cases) {
        const WebRecipe recipe = onlyRecipe(pageWith(c.ldJson));
        EXPECT_EQ(recipe.name, "Apfelkuchen") << c.shape;
        // ASSERT, because the next check reads element 1 and would run past the end of a shorter
        // list.
        ASSERT_EQ(recipe.ingredients.size(), 2u) << c.shape;
        // The expected text is spelled in bytes: "Ä" is C4 in Windows-1252 and C3 84 in UTF-8,
        // which is what the reader returns.
        EXPECT_EQ(recipe.ingredients[1], "3 \xC3\x84pfel") << c.shape;
        EXPECT_EQ(stepTexts(recipe), "Backen.|") << c.shape;
    }
}

TEST(WebPageReader, TakesTypeAsListInAnyCaseAndEveryContextSpelling) {
    // Each value is pasted in as raw JSON, so the quotes or brackets belong to it. Together they
    // cover a list of types, a lower-case name, a full address and a prefixed name.
    for (const char* type : {R"(["Recipe","NewsArticle"])", R"("recipe")",
                             R"("http://schema.org/Recipe")", R"("schema:Recipe")"}) {
        const WebRecipe recipe =
            onlyRecipe(pageWith(std::string(R"({"@context":"http://schema.org/","@type":)") + type +
                                R"(,"name":"Suppe","recipeIngredient":["1 l Wasser"]})"));
        EXPECT_EQ(recipe.name, "Suppe") << type;
    }
}

// Each fault must still yield the recipe named "Suppe". The first two cases and the CDATA wrapper
// with line ends use ordinary literals, where \n and \t become real control characters inside the
// JSON; in a raw literal they would stay as valid escapes and test nothing. The block cut off at
// the end has its list and its object still open.
TEST(WebPageReader, RepairsJsonThatIsNotStrict) {
    struct Case {
        const char* fault;
        const char* ldJson;
    } cases[] = {
        {"raw line end in a string",
         "{\"@type\":\"Recipe\",\"name\":\"Suppe\",\"recipeInstructions\":\"Kochen.\nEssen.\"}"},
        {"tab in a string", "{\"@type\":\"Recipe\",\"name\":\"Suppe\",\"description\":\"a\tb\"}"},
        {"semicolon after the object", R"({"@type":"Recipe","name":"Suppe"};)"},
        {"trailing commas", R"({"@type":"Recipe","name":"Suppe","keywords":["a","b",],})"},
        {"\\' escape", R"({"@type":"Recipe","name":"Suppe","author":"O\'Brien"})"},
        {"CDATA wrapper", "//<![CDATA[\n{\"@type\":\"Recipe\",\"name\":\"Suppe\"}\n//]]>"},
        {"bare CDATA wrapper", R"(<![CDATA[{"@type":"Recipe","name":"Suppe"}]]>)"},
        {"comment wrapper", R"(<!-- {"@type":"Recipe","name":"Suppe"} -->)"},
        {"cut off at the end", R"({"@type":"Recipe","name":"Suppe","keywords":["a")"},
        {"backslash escaping nothing", R"({"@type":"Recipe","name":"Suppe","text":"a\.b"})"},
    };
    for (const Case& c : cases) {
        const std::vector<WebRecipe> recipes = webRecipesToImport(pageWith(c.ldJson));
        ASSERT_EQ(recipes.size(), 1u) << c.fault;
        EXPECT_EQ(recipes[0].name, "Suppe") << c.fault;
    }
    // Surviving the invalid escape is not enough: the backslash has to go and the apostrophe has
    // to stay in the value.
    EXPECT_EQ(
        onlyRecipe(pageWith(R"({"@type":"Recipe","name":"Suppe","author":"O\'Brien"})")).author,
        "O'Brien");
}

// Of the five blocks, one is empty, one is an empty object and one holds a recipe with nothing but
// a name. "Apfelkuchen" with two ingredients and instructions must win over "Verwandt" with a
// single ingredient, although that one comes last. The upper-case script type makes sure that the
// last block is a real competitor only if the type is compared without regard to case.
TEST(WebPageReader, PassesOverEmptyBlocksAndTakesTheRecipeWithTheMostContent) {
    const std::string page = windowsToUtf8(
        "<html><head><script type=\"application/ld+json\"></script>"
        "<script type=\"application/ld+json\">{\"@type\":\"Recipe\",\"name\":\"Lockvogel\"}"
        "</script><script type=\"application/ld+json\">{}</script>"
        "<script type=\"application/ld+json\">" +
        std::string(kPlainRecipe) +
        "</script><script type=\"APPLICATION/LD+JSON\">[{\"@type\":\"Recipe\",\"name\":"
        "\"Verwandt\",\"recipeIngredient\":[\"1 Ei\"]}]</script></head></html>");
    EXPECT_EQ(onlyRecipe(page).name, "Apfelkuchen");
}

// The input is bare JSON without any HTML, and here several recipes may come back, in file order,
// where a page gives one. "Leer" has only a name and is left out, although on a page of its own a
// name is enough, as the repair cases show.
TEST(WebPageReader, JsonFileGivesEveryRecipeWithContent) {
    const std::string file = windowsToUtf8(
        std::string("[") + kPlainRecipe + R"(,{"@type":"Recipe","name":"Leer"},)" +
        R"({"@type":"Recipe","name":"Brot",)" + R"("recipeInstructions":["Kneten."]}])");
    const std::vector<WebRecipe> recipes = webRecipesToImport(file);
    ASSERT_EQ(recipes.size(), 2u);
    EXPECT_EQ(recipes[0].name, "Apfelkuchen");
    EXPECT_EQ(recipes[1].name, "Brot");
}

// The expected strings use the notation of stepTexts. In the raw literals \n is a JSON escape, so
// the line end appears only after parsing and then splits the text into two steps. A HowToStep
// without text falls back on its name, a section's name becomes a heading before its steps, and
// itemListElement may be a single object instead of a list.
TEST(WebPageReader, ReadsInstructionsOfEveryShape) {
    struct Case {
        const char* shape;
        const char* instructions;
        const char* steps;
    } cases[] = {
        {"one text", R"("Teig kneten.\nBacken.")", "Teig kneten.|Backen.|"},
        {"HTML text", R"("<ol><li>Teig kneten.</li><li>Backen &amp; kühlen.</li></ol>")",
         "Teig kneten.|Backen & kühlen.|"},
        {"list of texts", R"(["Teig kneten.", "Backen."])", "Teig kneten.|Backen.|"},
        {"HowToSteps",
         R"([{"@type":"HowToStep","text":"Teig kneten."},)"
         R"({"@type":"HowToStep","name":"Backen."}])",
         "Teig kneten.|Backen.|"},
        {"misspelt HowtoStep", R"([{"@type":"HowtoStep","text":"Teig kneten."}])", "Teig kneten.|"},
        {"HowToSections",
         R"([{"@type":"HowToSection","name":"Teig","itemListElement":[)"
         R"({"@type":"HowToStep","text":"Kneten."},{"@type":"HowToStep","text":"Ruhen lassen."}]},)"
         R"({"@type":"HowToSection","name":"Belag","itemListElement":{"@type":"HowToStep",)"
         R"("text":"Belegen."}}])",
         "# Teig|Kneten.|Ruhen lassen.|# Belag|Belegen.|"},
        {"entities", R"("Mit Salz &amp; Pfeffer&nbsp;w&uuml;rzen, &#39;fertig&#39;.")",
         "Mit Salz & Pfeffer würzen, 'fertig'.|"},
        {"ItemList", R"({"@type":"ItemList","itemListElement":["Schneiden.","Braten."]})",
         "Schneiden.|Braten.|"},
    };
    for (const Case& c : cases) {
        const WebRecipe recipe = onlyRecipe(
            pageWith(std::string(R"({"@type":"Recipe","name":"R","recipeInstructions":)") +
                     c.instructions + "}"));
        // The table is in Windows-1252 like the page, so the expected steps are converted before
        // they meet the reader's UTF-8.
        EXPECT_EQ(stepTexts(recipe), windowsToUtf8(c.steps)) << c.shape;
    }
}

TEST(WebPageReader, ReadsTheFieldsOfTheirEveryShape) {
    struct Case {
        const char* field;
        const char* json;
        // A pointer to member lets one loop check a different field in each case; it limits the
        // table to the fields of type std::string.
        std::string WebRecipe::*member;
        const char* expected;
    } cases[] = {
        {"yield as number", R"("recipeYield":4)", &WebRecipe::yield, "4"},
        {"yield as text", R"("recipeYield":"4 Portionen")", &WebRecipe::yield, "4 Portionen"},
        {"yield as list", R"("recipeYield":["4","4 Portionen"])", &WebRecipe::yield, "4 Portionen"},
        {"author as text", R"("author":"Anna")", &WebRecipe::author, "Anna"},
        {"author as Person", R"("author":{"@type":"Person","name":"Anna"})", &WebRecipe::author,
         "Anna"},
        {"authors as list", R"("author":[{"@type":"Person","name":"Anna"},"Ben"])",
         &WebRecipe::author, "Anna, Ben"},
        {"date with time", R"("datePublished":"2019-03-04T10:00:00+01:00")", &WebRecipe::date,
         "04.03.2019"},
        {"no date", R"("datePublished":"gestern")", &WebRecipe::date, ""},
        {"image as text", R"("image":"https://x.de/a.jpg")", &WebRecipe::image,
         "https://x.de/a.jpg"},
        {"image as ImageObject", R"("image":{"@type":"ImageObject","url":"https://x.de/b.jpg"})",
         &WebRecipe::image, "https://x.de/b.jpg"},
        {"image as list", R"("image":[{"url":"https://x.de/c.jpg"},"https://x.de/d.jpg"])",
         &WebRecipe::image, "https://x.de/c.jpg"},
        {"url", R"("url":"https://x.de/rezept")", &WebRecipe::url, "https://x.de/rezept"},
        {"title with entity", R"("headline":"Kaffee &amp; Kuchen")", &WebRecipe::name,
         "Kaffee & Kuchen"},
    };
    // The ingredient gives the recipe content even when the field under test is the only other
    // one. The headline case depends on there being no "name" here, since the headline has to
    // stand in for it. Lists differ by field: ["4","4 Portionen"] must give the second entry, the
    // images give the first and the authors are joined with a comma.
    for (const Case& c : cases) {
        const WebRecipe recipe = onlyRecipe(pageWith(
            std::string(R"({"@type":"Recipe","recipeIngredient":["1 Ei"],)") + c.json + "}"));
        EXPECT_EQ(recipe.*c.member, c.expected) << c.field;
    }
}

// The author is referred to directly and the picture from within a list, so both ways have to be
// resolved through @id. The last reference names an object that is not in the graph, and it must
// leave the rest of the recipe readable.
TEST(WebPageReader, FollowsReferencesToOtherObjectsOfTheGraph) {
    const WebRecipe recipe = onlyRecipe(
        pageWith(R"({"@context":"https://schema.org","@graph":[)"
                 R"({"@type":"Person","@id":"https://x.de/#anna","name":"Anna"},)"
                 R"({"@type":"ImageObject","@id":"https://x.de/#bild","url":"https://x.de/b.jpg"},)"
                 R"({"@type":"Recipe","name":"R","author":{"@id":"https://x.de/#anna"},)"
                 R"("image":[{"@id":"https://x.de/#bild"}],"recipeIngredient":["1 Ei"],)"
                 R"("mainEntityOfPage":{"@id":"https://x.de/#nirgends"}}]})"));
    EXPECT_EQ(recipe.author, "Anna");
    EXPECT_EQ(recipe.image, "https://x.de/b.jpg");
}

TEST(WebPageReader, ReadsCategoriesKeywordsRatingAndTimes) {
    const WebRecipe recipe = onlyRecipe(pageWith(
        R"({"@type":"Recipe","name":"R","recipeCategory":["Hauptgericht"],)"
        R"("recipeCuisine":"Italien","keywords":"schnell, einfach ,, vegetarisch",)"
        R"("aggregateRating":{"@type":"AggregateRating","ratingValue":"4,7","ratingCount":12},)"
        R"("prepTime":"PT20M","cookTime":"PT1H30M","totalTime":"P0DT1H50M",)"
        R"("recipeIngredient":["1 Ei"]})"));
    // The cuisine is appended to the categories, after recipeCategory.
    EXPECT_EQ(recipe.categories, (std::vector<std::string>{"Hauptgericht", "Italien"}));
    // The keywords are split at commas and trimmed, and the empty piece between ",," is dropped.
    EXPECT_EQ(recipe.keywords, (std::vector<std::string>{"schnell", "einfach", "vegetarisch"}));
    // "4,7" has a decimal comma. Read as 4.7 on a scale from 1 to 5 it comes out as grade 1.
    EXPECT_EQ(recipe.rating, 1);
    EXPECT_EQ(recipe.prepMinutes, 20);
    EXPECT_EQ(recipe.cookMinutes, 90);
    // The zero days in P0DT1H50M add nothing: 60 + 50 = 110 minutes.
    EXPECT_EQ(recipe.totalMinutes, 110);
}

// Grades run from 1, the best, to 6, and 0 stands for no usable rating. The expected values fit 1
// + 5 * (best - value) / (best - worst), rounded, with a scale from 1 to 5 where none is given: 3
// gives 1 + 5 * 2 / 4 = 3.5 and so 4, and 8 on a scale from 0 to 10 gives 2. A 7 lies above the
// default best and is held at grade 1.
TEST(WebPageReader, ScalesTheRatingToTheGrade) {
    struct Case {
        const char* rating;
        int grade;
    } cases[] = {
        {R"({"ratingValue":5})", 1},
        {R"({"ratingValue":1})", 6},
        {R"({"ratingValue":3})", 4},
        {R"({"ratingValue":"8","bestRating":"10","worstRating":"0"})", 2},
        {R"({"ratingValue":95,"bestRating":100})", 1},
        {R"({"ratingValue":"viele"})", 0},
        {R"({"ratingValue":7})", 1},
    };
    for (const Case& c : cases) {
        const WebRecipe recipe = onlyRecipe(pageWith(
            std::string(R"({"@type":"Recipe","name":"R","aggregateRating":)") + c.rating + "}"));
        EXPECT_EQ(recipe.rating, c.grade) << c.rating;
    }
}

// The author is an item of its own with a "name" inside, which must not replace the name of the
// recipe around it. The values come from different places: src for the picture, content for the
// meta element, and datetime for the cooking time, ahead of the visible "45 Minuten". No property
// gives the address, so it is taken from the canonical link in the head.
TEST(WebPageReader, ReadsMicrodata) {
    const std::string page = windowsToUtf8(R"(<html><head>
<link rel="canonical" href="https://kochen.example/linsen"></head><body>
<div itemscope itemtype="http://schema.org/Recipe">
  <h1 itemprop="name">Linsensuppe</h1>
  <img itemprop="image" src="https://kochen.example/linsen.jpg">
  <span itemprop="author" itemscope itemtype="http://schema.org/Person"><span itemprop="name">Oma</span></span>
  <meta itemprop="prepTime" content="PT15M">
  <time itemprop="cookTime" datetime="PT45M">45 Minuten</time>
  <span itemprop="recipeYield">4 Portionen</span>
  <div itemprop="aggregateRating" itemscope itemtype="http://schema.org/AggregateRating">
    <span itemprop="ratingValue">4</span></div>
  <ul><li itemprop="recipeIngredient">250 g Linsen</li>
      <li itemprop="recipeIngredient">1 Bund Suppengrün</li></ul>
  <div itemprop="recipeInstructions"><p>Linsen waschen.</p><p>Mit dem Gemüse &amp; Wasser kochen.</p></div>
</div></body></html>)");
    const WebRecipe recipe = onlyRecipe(page);
    EXPECT_EQ(recipe.name, "Linsensuppe");
    EXPECT_EQ(recipe.image, "https://kochen.example/linsen.jpg");
    EXPECT_EQ(recipe.author, "Oma");
    EXPECT_EQ(recipe.prepMinutes, 15);
    EXPECT_EQ(recipe.cookMinutes, 45);
    EXPECT_EQ(recipe.yield, "4 Portionen");
    EXPECT_EQ(recipe.rating, 2);
    EXPECT_EQ(recipe.url, "https://kochen.example/linsen");
    EXPECT_EQ(recipe.ingredients,
              (std::vector<std::string>{"250 g Linsen", windowsToUtf8("1 Bund Suppengrün")}));
    // Each paragraph inside the one instructions element becomes a step.
    EXPECT_EQ(stepTexts(recipe), windowsToUtf8("Linsen waschen.|Mit dem Gemüse & Wasser kochen.|"));
}

// The older vocabulary has its own property names, here photo, yield, ingredient and instructions,
// and they must land in the same fields. The page is plain ASCII and needs no conversion.
TEST(WebPageReader, ReadsTheOlderDataVocabularyMicrodata) {
    const WebRecipe recipe = onlyRecipe(
        "<html><body><div itemscope itemtype=\"http://data-vocabulary.org/Recipe\">"
        "<h1 itemprop=\"name\">Brot</h1><img itemprop=\"photo\" src=\"https://x.de/b.jpg\">"
        "<span itemprop=\"yield\">1 Laib</span><li itemprop=\"ingredient\">500 g Mehl</li>"
        "<div itemprop=\"instructions\">Kneten und backen.</div></div></body></html>");
    EXPECT_EQ(recipe.name, "Brot");
    EXPECT_EQ(recipe.image, "https://x.de/b.jpg");
    EXPECT_EQ(recipe.yield, "1 Laib");
    EXPECT_EQ(recipe.ingredients, std::vector<std::string>{"500 g Mehl"});
    EXPECT_EQ(stepTexts(recipe), "Kneten und backen.|");
}

TEST(WebPageReader, ReadsAPageInWindows1252) {
    // Bytes that are no UTF-8 count as Windows-1252, as older German sites write.
    const std::string page =
        "<html><script type=\"application/ld+json\">{\"@type\":\"Recipe\","
        "\"name\":\"K\xE4sesp\xE4tzle\",\"recipeIngredient\":[\"1 Ei\"]}"
        "</script></html>";
    // The page goes in without pageWith, which would turn it into UTF-8 first. The single byte E4
    // has to come out as C3 A4.
    EXPECT_EQ(onlyRecipe(page).name, "K\xC3\xA4sesp\xC3\xA4tzle");
}

// Covers a page without data, a different type, text that is no JSON, empty input, an empty list,
// and a Recipe object with neither name nor content.
TEST(WebPageReader, FindsNoRecipeWhereThereIsNone) {
    for (const std::string& page :
         {std::string("<html><body><p>Nur Text</p></body></html>"),
          pageWith(R"({"@type":"WebSite","name":"Kochseite"})"), pageWith("kein JSON {"),
          std::string(""), std::string("[]"), pageWith(R"({"@type":"Recipe"})")}) {
        EXPECT_TRUE(webRecipesToImport(page).empty()) << page;
    }
}

TEST(WebPageReader, SurvivesDeepNestingAndLargePages) {
    // A parser that calls itself for each bracket without a limit would run out of stack at this
    // depth. The markup below puts the same question to the microdata reader.
    const std::string deepJson(100000, '[');
    EXPECT_TRUE(webRecipesToImport(pageWith(deepJson)).empty());
    std::string deepMarkup;
    for (int i = 0; i < 20000; ++i)
        deepMarkup += "<div itemscope>";
    EXPECT_TRUE(webRecipesToImport("<html><body>" + deepMarkup + "</body></html>").empty());
    // Items copied into every property that names them: each level would triple the data.
    std::string copies;
    // The divs are never closed, so each item lies inside the one before and names three
    // properties of it. Unchecked copying would already make 3^10 = 59049 copies after ten levels.
    // What counts is that the call returns; either no recipe or one is accepted.
    for (int i = 0; i < 40; ++i)
        copies += "<div itemscope itemtype=\"http://schema.org/Recipe\" itemprop=\"a b c\">";
    EXPECT_LE(webRecipesToImport("<html><body>" + copies + "</body></html>").size(), 1u);
    std::string large = "<html><body>";
    // The recipe comes after more than 4 MiB of filler, so a reader that gives up early on a large
    // page would miss it.
    while (large.size() < 4 * 1024 * 1024)
        large += "<div class=\"teaser\"><a href=\"/r\">Noch ein Rezept</a></div>\n";
    large += "<script type=\"application/ld+json\">" + std::string(kPlainRecipe) +
             "</script></body></html>";
    EXPECT_EQ(onlyRecipe(windowsToUtf8(large)).name, "Apfelkuchen");
}

}  // namespace
}  // namespace topfland
