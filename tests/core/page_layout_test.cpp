/*
 * Checks the printed page and its preview without a printer, by drawing onto a canvas that records
 * each call. A test builds a recipe, hands it to a drawing function and then looks up texts by
 * content or place, with their page, font and alignment. Positions are logical units of a tenth of
 * a millimetre, independent of the device. Body lines are 50 units apart, and most expected y
 * values are sums of such steps. The last tests cover the preview's keys and its position on the
 * screen.
 */
#include "core/print/page_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/print/print_state.h"
#include "core/units/quantity_text.h"

namespace topfland {
namespace {

// One drawing call as the canvas got it.
struct Drawn {
    // Pages count from 1. The preview never calls nextPage, so there this stays 1 whichever page
    // is shown.
    int page;
    PrintFont font;
    TextAlign align;
    std::uint32_t colour;
    int x;
    int y;
    std::string text;
};

// A picture as drawn; a negative height means that y is the bottom edge and the picture reaches
// upwards from it.
struct Stretched {
    int page;
    int x;
    int y;
    int width;
    int height;
};

// Keeps font, alignment and colour as current state, the way a device context does, and copies
// them into each recorded text. A drawing function that forgets to switch back therefore shows up
// in the next text.
class RecordingCanvas : public PrintCanvas {
  public:
    // Zero lets the job run to its end; 1 refuses the very first page break, as a cancelled print
    // job would.
    explicit RecordingCanvas(bool printer, int refuseAfterPages = 0)
        : printer_(printer), refuseAfterPages_(refuseAfterPages) {}

    bool isPrinter() const override { return printer_; }
    void setUpPage(const PageGeometry& geometry) override {
        setUps.push_back(geometry);
        // Counted per page, so a test can tell whether the set-up was repeated after a page break.
        ++setUpsOnPage[page];
    }
    void createFonts() override { ++fontsCreated; }
    void selectFont(PrintFont f) override {
        // More creations than releases means that the fonts exist at this moment.
        EXPECT_GT(fontsCreated, fontsReleased) << "font selected outside the drawing";
        font = f;
    }
    void releaseFonts() override { ++fontsReleased; }
    void setTextAlign(TextAlign a) override { align = a; }
    void setTextColor(std::uint32_t c) override { colour = c; }
    void textOut(int x, int y, std::string_view text) override {
        // The view may point into a buffer that is gone after the call, so the text is copied.
        texts.push_back({page, font, align, colour, x, y, std::string(text)});
    }
    void stretchPicture(const DecodedPicture&, int x, int y, int width, int height) override {
        pictures.push_back({page, x, y, width, height});
    }
    bool nextPage() override {
        EXPECT_TRUE(printer_) << "the preview has no pages to end";
        // A refusal leaves the page number alone, so anything drawn afterwards would be recorded
        // on the old page.
        if (refuseAfterPages_ != 0 && page >= refuseAfterPages_)
            return false;
        ++page;
        return true;
    }

    // The texts drawn at x = 150 from y = firstY on, in order: the body lines.
    std::vector<std::string> bodyLines(int firstY) const {
        // Labels and header fields also start at x = 150, so callers pass the y where the body
        // begins: 550 on a recipe, 190 on a list. The alignment keeps out the centred note at the
        // foot, the colour the red preview hints.
        std::vector<std::string> lines;
        for (const Drawn& d : texts)
            if (d.page == 1 && d.x == 150 && d.y >= firstY && d.align == TextAlign::left &&
                d.colour == kBlack)
                lines.push_back(d.text);
        return lines;
    }
    // Matches the whole text and gives its first occurrence. A null result serves as proof that
    // something was not drawn. The pointer leads into texts and is void once the canvas draws
    // again.
    const Drawn* find(std::string_view text) const {
        for (const Drawn& d : texts)
            if (d.text == text)
                return &d;
        return nullptr;
    }

    std::vector<Drawn> texts;
    std::vector<Stretched> pictures;
    std::vector<PageGeometry> setUps;
    std::map<int, int> setUpsOnPage;
    int page = 1;
    int fontsCreated = 0;
    int fontsReleased = 0;

  private:
    bool printer_;
    int refuseAfterPages_;
    PrintFont font = PrintFont::body;
    TextAlign align = TextAlign::left;
    std::uint32_t colour = kBlack;
};

IngredientLine row(double quantity, const char* unit, const char* text, const char* section = "") {
    IngredientLine line{};
    // Both amounts get the same value, so a test does not depend on which of them is printed.
    line.quantity = line.exchangeQuantity = quantity;
    setFieldText(line.unit, unit);
    setFieldText(line.text, text);
    setFieldText(line.section, section);
    return line;
}

// A4 with a printable area of 200 x 287 mm on a 600-dpi printer.
const PageGeometry kA4{2000, 2870, 4724, 6779};

struct Recipe {
    RecipeHeader header{};
    std::vector<IngredientLine> rows;
    std::string instructions;
    std::string picturePath;
    const DecodedPicture* picture = nullptr;
    bool printPictures = false;

    // The rating is left at 0, which prints as a dash; a test that wants a figure sets it itself.
    Recipe() {
        setFieldText(header.title, "Apfelkuchen");
        setFieldText(header.category, "Backen");
        setFieldText(header.servings, "12 Stücke");
        setFieldText(header.keywords, "Obst, Kuchen");
        setFieldText(header.author, "Oma");
        setFieldText(header.date, "01.09.1998");
    }
    // Hands out a pointer to the rows, so the Recipe must outlive the result and its rows must not
    // be changed in between.
    PrintedRecipe printed() const {
        return {header,  rows.data(),  static_cast<int>(rows.size()), instructions, picturePath,
                picture, printPictures};
    }
};

TEST(PageLayout, RecipeHeaderFieldsStandAtTheirPlacesInTheirFonts) {
    Recipe recipe;
    recipe.header.rating = 4;
    RecordingCanvas canvas(true);
    EXPECT_EQ(drawRecipePages(canvas, kA4, recipe.printed()), 1);

    struct Expected {
        const char* text;
        PrintFont font;
        int x;
        int y;
    } expected[] = {
        {"Apfelkuchen", PrintFont::title, 150, 60},
        {"Rubrik:", PrintFont::label, 150, 140},
        {"Portionen:", PrintFont::label, 700, 140},
        {"Backen", PrintFont::body, 150, 190},
        {"12 Stücke", PrintFont::body, 700, 190},
        {"Stichworte:", PrintFont::label, 150, 260},
        {"Obst, Kuchen", PrintFont::body, 150, 310},
        {"Bearbeitung durch:", PrintFont::label, 150, 380},
        {"Änderungsdatum:", PrintFont::label, 700, 380},
        {"Note:", PrintFont::label, 1100, 380},
        {"Oma", PrintFont::body, 150, 430},
        {"01.09.1998", PrintFont::body, 700, 430},
        {"4", PrintFont::body, 1100, 430},
        {"Zutaten und Zubereitung:", PrintFont::label, 150, 500},
    };
    // The exact number matters as much as the places: an empty recipe must draw no further text,
    // not even an empty one.
    ASSERT_EQ(canvas.texts.size(), std::size(expected));  // no body, no picture
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(canvas.texts[i].text, expected[i].text);
        EXPECT_EQ(canvas.texts[i].font, expected[i].font);
        EXPECT_EQ(canvas.texts[i].x, expected[i].x);
        EXPECT_EQ(canvas.texts[i].y, expected[i].y);
    }
    EXPECT_TRUE(canvas.pictures.empty());
    EXPECT_EQ(canvas.fontsCreated, 1);
    EXPECT_EQ(canvas.fontsReleased, 1);
    // A one-page job sets up its page once.
    ASSERT_EQ(canvas.setUps.size(), 1u);
    EXPECT_EQ(canvas.setUps[0].logicalWidth, 2000);
    EXPECT_EQ(canvas.setUps[0].deviceHeight, 6779);
}

TEST(PageLayout, RatingZeroPrintsADash) {
    Recipe recipe;
    RecordingCanvas canvas(true);
    drawRecipePages(canvas, kA4, recipe.printed());
    // Searched by place, because the text there is what is being tested.
    const Drawn* rating = nullptr;
    for (const Drawn& d : canvas.texts)
        if (d.x == 1100 && d.y == 430)
            rating = &d;
    ASSERT_NE(rating, nullptr);
    EXPECT_EQ(rating->text, "-");
}

TEST(PageLayout, IngredientRowsSectionsAndContinuations) {
    Recipe recipe;
    // A row without amount that starts with "-" is glued to the row before it, without the hyphen
    // and without a blank. The last row opens the section "Deko", so there is nothing to continue
    // and its hyphen stays. An amount of 0 also drops the unit, as the "EL" of the salt shows.
    recipe.rows = {row(1.5, "  ", "Eier"),
                   row(0, "EL", "Salz nach Geschmack"),
                   row(250, "g", "Mehl", "Teig"),
                   row(0, "", "-gesiebt"),
                   row(0, "", "-und gewogen"),
                   row(2, "EL", "Zucker", "Belag"),
                   row(0, "", "-nicht angehängt", "Deko")};
    recipe.instructions = "Alles verrühren.";
    // The formatted quantity, one blank and the text: a unit of two blanks is left out.
    const std::string eggs = formatQuantity(1.5) + " Eier";

    RecordingCanvas onRecipe(true);
    drawRecipePages(onRecipe, kA4, recipe.printed());
    EXPECT_EQ(onRecipe.bodyLines(550),
              (std::vector<std::string>{eggs, "Salz nach Geschmack", "Teig",
                                        "250 g Mehlgesiebtund gewogen", "Belag", "2 EL Zucker",
                                        "Deko", "-nicht angehängt", "Alles verrühren."}));
    // The empty line between the rows and the preparation takes its 50 units.
    EXPECT_EQ(onRecipe.find("Alles verrühren.")->y, 550 + 9 * 50);

    RecordingCanvas onList(true);
    // The ingredient list leaves out header fields, section headings and preparation. A new
    // section still ends a continuation, although its heading is not printed here.
    drawIngredientPages(onList, kA4, recipe.printed());
    EXPECT_EQ(onList.find("Apfelkuchen")->y, 60);
    EXPECT_EQ(onList.find("Apfelkuchen")->font, PrintFont::title);
    EXPECT_EQ(onList.find("Zutaten:")->y, 140);
    EXPECT_EQ(onList.find("Rubrik:"), nullptr);
    EXPECT_EQ(onList.find("Alles verrühren."), nullptr);
    EXPECT_EQ(onList.bodyLines(190),
              (std::vector<std::string>{eggs, "Salz nach Geschmack", "250 g Mehlgesiebtund gewogen",
                                        "2 EL Zucker", "-nicht angehängt"}));
    EXPECT_EQ(onList.find(eggs)->y, 190);
}

TEST(PageLayout, ScaledAmountsPrintAsThePaneShowsThem) {
    Recipe recipe;
    recipe.rows = {row(1.5, "EL", "Zucker"), row(0, "", "Salz")};
    // One entry per row, in the same order. Each replaces the formatted quantity and unit; an
    // empty one leaves the bare text without a leading blank.
    const std::vector<std::string> amounts = {"1 1/2 EL", ""};
    PrintedRecipe printed = recipe.printed();
    // Stored as a pointer, so amounts has to live until the drawing is done.
    printed.amounts = &amounts;
    RecordingCanvas canvas(true);
    drawIngredientPages(canvas, kA4, printed);
    EXPECT_EQ(canvas.bodyLines(190), (std::vector<std::string>{"1 1/2 EL Zucker", "Salz"}));
}

TEST(PageLayout, AListOfItsOwnPrintsItsTitleAndLines) {
    RecordingCanvas canvas(false);
    // Of the two line ends at the start one empty line remains, which moves "Obst" from 190 to
    // 240. The line end after the last entry adds no further line.
    EXPECT_EQ(drawListPages(canvas, kA4, "Einkaufsliste", "\r\n\r\nObst\r\n  2 Tomaten\r\n"), 1);
    EXPECT_EQ(canvas.find("Einkaufsliste")->y, 60);
    EXPECT_EQ(canvas.find("Einkaufsliste")->font, PrintFont::title);
    // Leading blanks are kept, since they indent an entry below its group. Empty lines take room
    // but are not drawn as texts.
    EXPECT_EQ(canvas.bodyLines(190), (std::vector<std::string>{"Obst", "  2 Tomaten"}));
    EXPECT_EQ(canvas.find("Obst")->y, 240) << "the empty line before a group takes its room";
    EXPECT_NE(canvas.find("Linke Maustaste zum Drucken..."), nullptr) << "the preview's notes";
    EXPECT_EQ(canvas.fontsReleased, canvas.fontsCreated);
}

TEST(PageLayout, LongLinesBreakAfterTheLastBlankWithinAHundredCharacters) {
    const std::string word9 = "abcdefgh ";  // nine characters with the blank
    std::string paragraph250;
    while (paragraph250.size() < 250)
        paragraph250 += word9;
    // Eleven words make 99 characters and a twelfth would pass 100, so the lines are 99, 99 and
    // the remaining 52.
    paragraph250.resize(250);
    const std::string exactly100(100, 'x');
    // 101 characters, one too many. The only blank is the 60th, so the line breaks there even
    // though 40 more would fit.
    const std::string with60thBlank = std::string(59, 'a') + " " + std::string(41, 'b');
    // Without a blank the line is cut hard at 100 characters.
    const std::string noBlank = std::string(230, 'z');
    // A blank in first place counts as a breaking point too, which leaves a line of one character;
    // the 150 letters after it are cut at 100.
    const std::string blankFirst = " " + std::string(150, 'y');

    struct Case {
        std::string paragraph;
        std::vector<std::size_t> lengths;
    } cases[] = {
        {paragraph250, {99, 99, 52}}, {exactly100, {100}},        {with60thBlank, {60, 41}},
        {noBlank, {100, 100, 30}},    {blankFirst, {1, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paragraph);
        Recipe recipe;
        recipe.instructions = c.paragraph;
        RecordingCanvas canvas(true);
        drawRecipePages(canvas, kA4, recipe.printed());
        const std::vector<std::string> lines = canvas.bodyLines(550);
        std::vector<std::size_t> lengths;
        std::string joined;
        for (const std::string& line : lines) {
            lengths.push_back(line.size());
            joined += line;
        }
        EXPECT_EQ(lengths, c.lengths);
        // The blank at a break stays at the end of its line, so the pieces joined give back the
        // paragraph.
        EXPECT_EQ(joined, c.paragraph);
        // Stops here on an empty list, because size() - 1 below would wrap around.
        ASSERT_FALSE(lines.empty());
        // Without rows the line feed before the preparation opens its first piece.
        EXPECT_EQ(canvas.texts.back().y, 550 + 50 * static_cast<int>(lines.size() - 1));
    }
}

TEST(PageLayout, BlankLinesAndLoneCarriageReturns) {
    Recipe recipe;
    recipe.instructions = "Eins\r\n\r\nZwei\r\rDrei";
    RecordingCanvas canvas(true);
    drawRecipePages(canvas, kA4, recipe.printed());
    // The blank line (CR LF CR LF) is an empty line; two CRs in a row give no empty piece.
    EXPECT_EQ(canvas.find("Eins")->y, 550);
    // "Eins" stands at 550 and the empty line at 600.
    EXPECT_EQ(canvas.find("Zwei")->y, 650);
    // The two carriage returns end a single line, so this is just 50 further down.
    EXPECT_EQ(canvas.find("Drei")->y, 700);
}

// As many one-line rows as it takes to pass the foot of the first page.
Recipe longRecipe(int rows) {
    Recipe recipe;
    // Number and amount run together, as in "42 g Zutat 42", so find() can pick out each row.
    for (int i = 0; i < rows; ++i)
        recipe.rows.push_back(row(i + 1, "g", ("Zutat " + std::to_string(i + 1)).c_str()));
    return recipe;
}

TEST(PageLayout, FirstPageBreakAndTheSecondPagesHeader) {
    // Row n ends at y = 550 + 50 n; the first to pass 2870 - 250 = 2620 is row 42 (2650).
    const Recipe recipe = longRecipe(60);
    RecordingCanvas canvas(true);
    EXPECT_EQ(drawRecipePages(canvas, kA4, recipe.printed()), 2);

    const Drawn* last = canvas.find("42 g Zutat 42");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->page, 1);
    // The foot is checked after a row is drawn, so row 42 from 2600 to 2650 still belongs to page
    // 1.
    EXPECT_EQ(last->y, 550 + 41 * 50);
    const Drawn* note = canvas.find("Auf Seite 2 geht's weiter...");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->page, 1);
    EXPECT_EQ(note->align, TextAlign::center);
    EXPECT_EQ(note->font, PrintFont::body);
    EXPECT_EQ(note->x, 1000);
    // Drawn below the limit of 2620, in the strip that the body normally leaves free.
    EXPECT_EQ(note->y, 2870 - 80);

    const Drawn* header = canvas.find("Apfelkuchen, Seite 2");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->page, 2);
    EXPECT_EQ(header->font, PrintFont::label);
    EXPECT_EQ(header->x, 150);
    EXPECT_EQ(header->y, 60);
    const Drawn* first = canvas.find("43 g Zutat 43");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->page, 2);
    EXPECT_EQ(first->y, 140);
    // The note was centred and the page header uses the label font, so both settings must be
    // restored before the body goes on.
    EXPECT_EQ(first->font, PrintFont::body);
    EXPECT_EQ(first->align, TextAlign::left);
    // The printer's page is set up again after the break.
    EXPECT_EQ(canvas.setUpsOnPage[2], 1);
    EXPECT_EQ(canvas.find("Linke Maustaste zum Drucken..."), nullptr);
}

TEST(PageLayout, AParagraphRunsOnBelowTheFootBeforeThePageEnds) {
    Recipe recipe = longRecipe(40);  // rows end at 2550, the empty line at 2600
    // Without blanks this makes pieces of 100, 100, 100 and 50 at 2600, 2650, 2700 and 2750. The
    // first already ends past 2620, but the break waits for the end of the paragraph.
    recipe.instructions = std::string(350, 'w');
    RecordingCanvas canvas(true);
    EXPECT_EQ(drawRecipePages(canvas, kA4, recipe.printed()), 2);
    const Drawn* last = canvas.find(std::string(50, 'w'));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->page, 1);
    EXPECT_EQ(last->y, 2750);
    // The break comes although the text is used up; the second page still gets its header and
    // counts in the result.
    EXPECT_NE(canvas.find("Apfelkuchen, Seite 2"), nullptr);
}

TEST(PageLayout, ACancelledJobStopsAtThePageBreakAndStillReleasesTheFonts) {
    const Recipe recipe = longRecipe(200);
    // The canvas refuses to leave page 1, although 200 rows would need five pages.
    RecordingCanvas canvas(true, 1);
    EXPECT_EQ(drawRecipePages(canvas, kA4, recipe.printed()), 1);
    EXPECT_EQ(canvas.find("43 g Zutat 43"), nullptr);
    EXPECT_EQ(canvas.find("Apfelkuchen, Seite 2"), nullptr);
    // The early exit has to pass through the release as well.
    EXPECT_EQ(canvas.fontsReleased, 1);
}

TEST(PageLayout, ThePreviewShowsOnePageAtATime) {
    // Page 2 starts at 140 instead of 550. Its row n ends at 140 + 50 n, and the first to pass
    // 2620 is the 50th at 2640.
    const Recipe recipe = longRecipe(100);  // three pages: 42 rows, then 50 and 8
    for (int shown = 1; shown <= 3; ++shown) {
        SCOPED_TRACE(shown);
        RecordingCanvas canvas(false);
        // The result is the total whichever page is shown, so the layout has to run through all
        // the rows and hold back the drawing of the other pages.
        EXPECT_EQ(drawRecipePages(canvas, kA4, recipe.printed(), shown), 3);
        for (const Drawn& d : canvas.texts) {
            if (d.text == "Apfelkuchen" || d.text == "Rubrik:") {
                EXPECT_EQ(shown, 1);
            }
        }
        EXPECT_EQ(canvas.setUps.size(), 1u);  // no page set-up on the preview
        const Drawn* header = canvas.find("Apfelkuchen, Seite " + std::to_string(shown));
        if (shown == 1) {
            EXPECT_EQ(header, nullptr);
            EXPECT_EQ(canvas.find("1 g Zutat 1")->y, 550);
            EXPECT_EQ(canvas.find("Auf Seite 2 geht's weiter...")->y, 2790);
        } else {
            ASSERT_NE(header, nullptr);
            EXPECT_EQ(header->y, 60);
            EXPECT_EQ(canvas.find("1 g Zutat 1"), nullptr);
            // Nothing of another page: every body line starts at 140 or below and no two
            // texts share a place.
            std::map<std::pair<int, int>, int> places;
            for (const Drawn& d : canvas.texts)
                EXPECT_EQ(++places[std::make_pair(d.x, d.y)], 1) << d.text;
        }
        // The hints in a row above the title and the picture (which start at 60), where
        // they hide nothing.
        const Drawn* left = canvas.find("Linke Maustaste zum Drucken...");
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(left->colour, kRed);
        EXPECT_EQ(left->font, PrintFont::body);
        EXPECT_EQ(left->x, 150);
        EXPECT_EQ(left->y, 12);
        EXPECT_LE(left->y + printFontSpec(PrintFont::body).height, 60);
        const Drawn* right = canvas.find("Rechte Maustaste zum Beenden...");
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(right->x, 750);
        EXPECT_EQ(right->y, 12);
        const Drawn* page =
            canvas.find("Seite " + std::to_string(shown) + " von 3: Bild auf / Bild ab");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->x, 1350);
        EXPECT_EQ(page->y, 12);
    }
    RecordingCanvas second(false);
    drawRecipePages(second, kA4, recipe.printed(), 2);
    EXPECT_EQ(second.find("42 g Zutat 42"), nullptr);
    EXPECT_EQ(second.find("43 g Zutat 43")->y, 140);
    // Rows 43 to 92 are the fifty of page 2; the last starts at 2590.
    EXPECT_EQ(second.find("92 g Zutat 92")->y, 140 + 49 * 50);
    EXPECT_EQ(second.find("93 g Zutat 93"), nullptr);
}

TEST(PageLayout, PictureRectangles) {
    DecodedPicture landscape;
    landscape.frameWidth = 800;
    landscape.frameHeight = 600;
    // The longer side becomes 500, here the height. The expected width of 374 and bottom edge of
    // 559 lie one below 600 * 500 / 800 = 375 and 60 + 500 = 560, so a change in rounding shows up
    // here. The left edge stays at 1350 even for the narrower picture.
    DecodedPicture portrait;
    portrait.frameWidth = 600;
    portrait.frameHeight = 800;

    struct Case {
        const DecodedPicture* picture;
        const char* path;
        bool print;
        bool drawn;
        Stretched where;
    } cases[] = {
        // 500 wide and 375 high, left edge 650 from the right: y 60 to 435, upright.
        {&landscape, "kuchen.jpg", true, true, {1, 1350, 435, 500, -375}},
        {&portrait, "kuchen.jpg", true, true, {1, 1350, 559, 374, -500}},
        {&landscape, "kuchen.jpg", false, false, {}},
        {&landscape, "", true, false, {}},
        {nullptr, "kuchen.jpg", true, false, {}},  // nothing decoded: no picture shown
    };
    for (const Case& c : cases) {
        Recipe recipe;
        recipe.picture = c.picture;
        recipe.picturePath = c.path;
        recipe.printPictures = c.print;
        RecordingCanvas canvas(true);
        drawRecipePages(canvas, kA4, recipe.printed());
        RecordingCanvas list(true);
        // The same recipe as a list must stay without a picture, even where the recipe page has
        // one.
        drawIngredientPages(list, kA4, recipe.printed());
        EXPECT_TRUE(list.pictures.empty());
        // Must hold before pictures[0] is read below.
        ASSERT_EQ(canvas.pictures.size(), c.drawn ? 1u : 0u);
        if (!c.drawn)
            continue;
        const Stretched& s = canvas.pictures[0];
        EXPECT_EQ(s.x, c.where.x);
        EXPECT_EQ(s.y, c.where.y);
        EXPECT_EQ(s.width, c.where.width);
        EXPECT_EQ(s.height, c.where.height);
    }
}

TEST(PageLayout, AFiveKeepsTheLogicalPageAndItsBreaks) {
    PrintState full;
    takePrinterPage(full, 200, 287, 4724, 6779, false);
    PrintState reduced;
    // The last argument asks for the reduced size. It shrinks the device area by 1.42 and cuts off
    // the fraction, but leaves the page in millimetres alone.
    takePrinterPage(reduced, 200, 287, 4724, 6779, true);
    EXPECT_EQ(reduced.deviceWidth, 3326);   // 4724 / 1.42 = 3326.7
    EXPECT_EQ(reduced.deviceHeight, 4773);  // 6779 / 1.42 = 4773.9
    EXPECT_EQ(reduced.pageWidthMm, 200);

    const Recipe recipe = longRecipe(60);
    RecordingCanvas onFull(true);
    RecordingCanvas onReduced(true);
    // The logical page is the same for both, ten units per millimetre, so line positions and page
    // breaks cannot differ; only the device area it is mapped onto does.
    drawRecipePages(onFull, {2000, 2870, full.deviceWidth, full.deviceHeight}, recipe.printed());
    drawRecipePages(onReduced, {2000, 2870, reduced.deviceWidth, reduced.deviceHeight},
                    recipe.printed());
    ASSERT_EQ(onFull.texts.size(), onReduced.texts.size());
    for (std::size_t i = 0; i < onFull.texts.size(); ++i) {
        EXPECT_EQ(onFull.texts[i].y, onReduced.texts[i].y);
        EXPECT_EQ(onFull.texts[i].page, onReduced.texts[i].page);
    }
    EXPECT_EQ(onReduced.setUps.front().deviceWidth, 3326);
    EXPECT_EQ(onReduced.setUps.front().logicalWidth, 2000);
}

TEST(PreviewKeys, MoveByOneTwentyEightAndScaleWithinOneToTwenty) {
    PrintState state;
    // The starting scale depends on the screen width: 3 for 1024, 2 for 640.
    state.previewScale = initialPreviewScale(1024);
    EXPECT_EQ(state.previewScale, 3);
    EXPECT_EQ(initialPreviewScale(640), 2);

    // The left key raises previewX and the right key lowers it, so the sheet moves against the
    // arrow; two presses to the right lead from 128 to -128.
    EXPECT_EQ(applyPreviewKey(state, PreviewKey::left), PreviewKeyEffect::moved);
    EXPECT_EQ(state.previewX, 128);
    applyPreviewKey(state, PreviewKey::right);
    applyPreviewKey(state, PreviewKey::right);
    EXPECT_EQ(state.previewX, -128);
    applyPreviewKey(state, PreviewKey::up);
    EXPECT_EQ(state.previewY, 128);
    applyPreviewKey(state, PreviewKey::down);
    applyPreviewKey(state, PreviewKey::down);
    EXPECT_EQ(state.previewY, -128);

    // More presses than there are steps, so the scale has to stop at its limit instead of running
    // past it.
    for (int i = 0; i < 25; ++i)
        applyPreviewKey(state, PreviewKey::larger);
    EXPECT_EQ(state.previewScale, 20);
    for (int i = 0; i < 25; ++i)
        applyPreviewKey(state, PreviewKey::smaller);
    EXPECT_EQ(state.previewScale, 1);

    EXPECT_EQ(applyPreviewKey(state, PreviewKey::other), PreviewKeyEffect::none);
    EXPECT_EQ(applyPreviewKey(state, PreviewKey::close), PreviewKeyEffect::close);

    // Turning depends on this count. At either end the key has no effect and does not wrap around
    // to the other.
    state.previewPageCount = 2;
    EXPECT_EQ(applyPreviewKey(state, PreviewKey::previousPage), PreviewKeyEffect::none);
    EXPECT_EQ(applyPreviewKey(state, PreviewKey::nextPage), PreviewKeyEffect::turned);
    EXPECT_EQ(state.previewPage, 2);
    EXPECT_EQ(applyPreviewKey(state, PreviewKey::nextPage), PreviewKeyEffect::none);
    EXPECT_EQ(applyPreviewKey(state, PreviewKey::previousPage), PreviewKeyEffect::turned);
    EXPECT_EQ(state.previewPage, 1);
}

TEST(PrintState, ThePreviewStaysOnTheScreen) {
    const ScreenArea screen{0, 0, 1280, 1000};
    struct Case {
        const char* name;
        int x, y, width, height;  // where the keys put it, and its size
        int keptX, keptY;
    } cases[] = {
        {"fits where it is", 128, 100, 600, 860, 128, 100},
        {"five presses of the right arrow", -640, 0, 600, 860, 0, 0},
        {"pushed past the bottom right", 900, 300, 600, 860, 680, 140},
        // Larger than the screen: paged through, but never with a gap at an edge.
        {"zoomed in, moved left", -2000, -500, 4000, 5600, -2000, -500},
        {"zoomed in, moved too far", -3500, 200, 4000, 5600, -2720, 0},
        {"zoomed out after moving", -3000, -4000, 200, 280, 0, 0},
    };
    for (const Case& c : cases) {
        PrintState state;
        state.previewX = c.x;
        state.previewY = c.y;
        // Each axis is held between 0 and the screen size minus the preview size. At 600 wide the
        // limit is 1280 - 600 = 680, so 900 becomes 680. At 4000 wide it is 1280 - 4000 = -2720,
        // so the range lies below 0: -2000 is kept and -3500 becomes -2720.
        keepPreviewOnScreen(state, c.width, c.height, screen);
        EXPECT_EQ(state.previewX, c.keptX) << c.name;
        EXPECT_EQ(state.previewY, c.keptY) << c.name;
    }
    PrintState state;
    state.previewX = -500;
    // The near limits are the area's own corner, so -500 becomes 100 and the untouched previewY
    // becomes 40, not 0.
    keepPreviewOnScreen(state, 600, 860, {100, 40, 1380, 1040});  // an area not at 0, 0
    EXPECT_EQ(state.previewX, 100);
    EXPECT_EQ(state.previewY, 40);
}

}  // namespace
}  // namespace topfland
