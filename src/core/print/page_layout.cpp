#include "core/print/page_layout.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/common/fixed_text.h"
#include "core/ui/recipe_view_text.h"

namespace topfland {
namespace {

constexpr int kLeft = 150;
constexpr int kBodyStartRecipe = 550;
constexpr int kBodyStartIngredients = 190;
constexpr int kBodyStartContinued = 140;
constexpr int kBottomMargin = 250;  // a page ends once y has passed logicalHeight - 250
constexpr int kNoteFromBottom = 80;
// The preview's hints, in a row in the margin above the title and the picture, where they
// hide nothing on any page.
constexpr int kHintTop = 12;
constexpr int kHintColumns[3] = {kLeft, 750, 1350};
// The body is assembled in a buffer of this size, its terminating NUL included.
constexpr std::size_t kBodyBufferSize = 65000;

// Selects the heading, the first body line and whether the instructions are part of the body.
enum class PageKind { recipe, ingredients };

// Draws one page's worth at a time and keeps the page number; text of pages other than
// the one shown is laid out but not drawn.
class PageWriter {
  public:
    PageWriter(PrintCanvas& canvas, const PageGeometry& geometry, int shownPage)
        : canvas_(canvas), geometry_(geometry), shownPage_(shownPage) {}

    PrintCanvas& canvas() { return canvas_; }
    const PageGeometry& geometry() const { return geometry_; }
    int page() const { return page_; }
    // A shown page of 0 makes all pages visible. Otherwise page_ still advances on hidden pages,
    // which keeps the count complete.
    bool visible() const { return shownPage_ == 0 || shownPage_ == page_; }

    // Draws in the font selected last, so callers depend on the order of their calls.
    void text(int x, int y, std::string_view text) {
        if (visible() && !text.empty())
            canvas_.textOut(x, y, text);
    }
    // The font is selected even on a hidden page, so that later calls without a font find the
    // right one.
    void text(PrintFont font, int x, int y, std::string_view text) {
        canvas_.selectFont(font);
        this->text(x, y, text);
    }

    // The note at the foot of the page, then the next page with its header; false when
    // the printer refused the next page.
    bool breakPage(std::string_view title) {
        const int next = page_ + 1;
        char line[160];
        std::snprintf(line, sizeof line, "Auf Seite %-d geht's weiter...", next);
        // Centring is for the note alone. The alignment goes back to left before the header, whose
        // x is a left edge.
        canvas_.setTextAlign(TextAlign::center);
        text(geometry_.logicalWidth / 2, geometry_.logicalHeight - kNoteFromBottom, line);
        canvas_.setTextAlign(TextAlign::left);
        // The preview has no sheets to change; only the page number moves on there.
        if (canvas_.isPrinter()) {
            if (!canvas_.nextPage())
                return false;
            canvas_.setUpPage(geometry_);
        }
        // Advanced only after the printer has accepted the page, so after a refusal the count
        // still names the last page started.
        page_ = next;
        // The precision bounds the copy by the view's length, as a view need not end in a NUL. An
        // overlong title is cut to fit the buffer.
        std::snprintf(line, sizeof line, "%.*s, Seite %-d", static_cast<int>(title.size()),
                      title.data(), page_);
        text(PrintFont::label, kLeft, 60, line);
        // The body lines that follow name no font, so the label font must not stay selected.
        canvas_.selectFont(PrintFont::body);
        return true;
    }

  private:
    PrintCanvas& canvas_;
    const PageGeometry& geometry_;
    int shownPage_;
    int page_ = 1;
};

// The stretched picture right of the header: 500 wide for a landscape picture, 500 high
// for a portrait one.
void drawPicture(PageWriter& writer, const DecodedPicture& picture) {
    const int width = picture.frameWidth;
    const int height = picture.frameHeight;
    // The sizes are divisors below, and visibility is asked here because the stretch does not go
    // through text().
    if (width <= 0 || height <= 0 || !writer.visible())
        return;
    // A picture 500 wide leaves 150 units free at the right edge, as much as kLeft does on the
    // left.
    const int x = writer.geometry().logicalWidth - 650;
    if (width >= height) {
        // A 400 by 300 picture gives h = 375: its bottom edge is at 435 and the negative height
        // takes it up to 60.
        const int h = height * 500 / width;
        writer.canvas().stretchPicture(picture, x, 60 + h, 500, -h);
    } else {
        // A 300 by 400 picture becomes 300 * 499 / 400 = 374 wide, standing on y 559.
        writer.canvas().stretchPicture(picture, x, 559, width * 499 / height, -500);
    }
}

// A call that names a font also sets it for the calls after it, so the order within a row matters.
// Values stand 50 units below their labels.
void drawRecipeHeader(PageWriter& writer, const RecipeHeader& header) {
    writer.text(PrintFont::title, kLeft, 60, fieldText(header.title));
    writer.text(PrintFont::label, kLeft, 140, "Rubrik:");
    writer.text(700, 140, "Portionen:");
    writer.text(PrintFont::body, kLeft, 190, fieldText(header.category));
    writer.text(700, 190, fieldText(header.servings));
    writer.text(PrintFont::label, kLeft, 260, "Stichworte:");
    writer.text(PrintFont::body, kLeft, 310, fieldText(header.keywords));
    writer.text(PrintFont::label, kLeft, 380, "Bearbeitung durch:");
    writer.text(700, 380, "Änderungsdatum:");
    writer.text(1100, 380, "Note:");
    writer.text(PrintFont::body, kLeft, 430, fieldText(header.author));
    writer.text(700, 430, fieldText(header.date));
    // A rating of 0 is printed as this dash.
    char rating[8] = "-";
    if (header.rating != 0)
        std::snprintf(rating, sizeof rating, "%d", header.rating);
    writer.text(1100, 430, rating);
    writer.text(PrintFont::label, kLeft, 500, "Zutaten und Zubereitung:");
}

// The body line by line: pieces between carriage returns (runs of them give no empty
// pieces, a line feed opening a piece is dropped), each broken into lines of at most 100
// characters. The page may end after each piece. False when the job was cancelled.
bool drawBody(PageWriter& writer, std::string_view body, int y, std::string_view title) {
    const int lastY = writer.geometry().logicalHeight - kBottomMargin;
    writer.canvas().selectFont(PrintFont::body);
    std::size_t position = 0;
    while (true) {
        // In "a\r\n\r\nb" the pieces are a, a lone line feed and b. The lone line feed becomes an
        // empty piece that still takes a line height, so blank lines survive.
        const std::size_t start = body.find_first_not_of('\r', position);
        if (start == std::string_view::npos)
            break;
        std::size_t end = body.find('\r', start);
        // The last piece needs no carriage return after it.
        if (end == std::string_view::npos)
            end = body.size();
        position = end;
        std::string_view piece = body.substr(start, end - start);
        // The piece has at least one character here, since start is not on a carriage return.
        if (piece.front() == '\n')
            piece.remove_prefix(1);
        while (piece.size() > kMaxPrintedLineLength) {
            // A line without a blank to break at is cut after 100 characters.
            const std::size_t blank = piece.substr(0, kMaxPrintedLineLength).rfind(' ');
            // The blank stays with the line being cut: a blank at index 95 gives a cut of 96, and
            // the next line opens with the following word. Even a blank at index 0 gives a cut of
            // 1, so the loop advances.
            const std::size_t cut =
                blank == std::string_view::npos ? kMaxPrintedLineLength : blank + 1;
            writer.text(kLeft, y, piece.substr(0, cut));
            y += kLineHeight;
            piece.remove_prefix(cut);
        }
        // What remains has at most 100 characters.
        writer.text(kLeft, y, piece);
        y += kLineHeight;
        // With a logical height of 2770 the limit is 2520. From 550, 40 single lines bring y to
        // 2550 and end the page; from 140 it takes 48.
        if (y > lastY) {
            if (!writer.breakPage(title))
                return false;
            y = kBodyStartContinued;
        }
    }
    return true;
}

// The preview's notes on the last page, the fonts let go; the number of pages.
int finishPages(PrintCanvas& canvas, PageWriter& writer, bool finished, int shownPage) {
    if (finished && !canvas.isPrinter()) {
        canvas.setTextColor(kRed);
        canvas.selectFont(PrintFont::body);
        canvas.textOut(kHintColumns[0], kHintTop, "Linke Maustaste zum Drucken...");
        canvas.textOut(kHintColumns[1], kHintTop, "Rechte Maustaste zum Beenden...");
        if (writer.page() > 1) {
            char line[80];
            std::snprintf(line, sizeof line, "Seite %d von %d: Bild auf / Bild ab",
                          shownPage == 0 ? 1 : std::min(shownPage, writer.page()), writer.page());
            canvas.textOut(kHintColumns[2], kHintTop, line);
        }
        canvas.setTextColor(kBlack);
    }
    canvas.releaseFonts();
    return writer.page();
}

int drawPages(PrintCanvas& canvas, const PageGeometry& geometry, const PrintedRecipe& recipe,
              int shownPage, PageKind kind) {
    canvas.setUpPage(geometry);
    canvas.createFonts();
    PageWriter writer(canvas, geometry, shownPage);
    const bool recipePages = kind == PageKind::recipe;
    if (recipePages && recipe.picture && !recipe.picturePath.empty() && recipe.printPictures)
        drawPicture(writer, *recipe.picture);
    if (recipePages) {
        drawRecipeHeader(writer, recipe.header);
    } else {
        writer.text(PrintFont::title, kLeft, 60, fieldText(recipe.header.title));
        writer.text(PrintFont::label, kLeft, 140, "Zutaten:");
    }

    std::string body = buildRecipeViewText(
        recipe.rows, std::clamp(recipe.rowCount, 0, kMaxIngredientRows),
        recipePages ? recipe.instructions : std::string_view{}, recipePages, recipe.amounts);
    if (body.size() >= kBodyBufferSize)
        body.resize(kBodyBufferSize - 1);
    const bool finished =
        drawBody(writer, body, recipePages ? kBodyStartRecipe : kBodyStartIngredients,
                 fieldText(recipe.header.title));

    return finishPages(canvas, writer, finished, shownPage);
}

}  // namespace

// The result refers to the header, rows and texts inside db and copies none of them, so db must
// outlive it and stay unchanged while pages are drawn.
PrintedRecipe printedRecipeOf(const Database& db, const DecodedPicture* picture,
                              bool printPictures) {
    return {db.currentHeader,
            db.currentRows.data(),
            std::clamp(int{db.currentHeader.ingredientCount}, 0,
                       static_cast<int>(db.currentRows.size())),
            std::string_view(db.recordBuffer.data(),
                             boundedLength(db.recordBuffer.data(), db.recordBuffer.size())),
            std::string_view(db.currentPicturePath.data(),
                             boundedLength(db.currentPicturePath.data(), kPicturePathSize)),
            picture,
            printPictures};
}

int drawRecipePages(PrintCanvas& canvas, const PageGeometry& geometry, const PrintedRecipe& recipe,
                    int shownPage) {
    return drawPages(canvas, geometry, recipe, shownPage, PageKind::recipe);
}

int drawIngredientPages(PrintCanvas& canvas, const PageGeometry& geometry,
                        const PrintedRecipe& recipe, int shownPage) {
    return drawPages(canvas, geometry, recipe, shownPage, PageKind::ingredients);
}

int drawListPages(PrintCanvas& canvas, const PageGeometry& geometry, std::string_view title,
                  std::string_view text, int shownPage) {
    canvas.setUpPage(geometry);
    canvas.createFonts();
    PageWriter writer(canvas, geometry, shownPage);
    writer.text(PrintFont::title, kLeft, 60, title);
    const bool finished = drawBody(writer, text, kBodyStartIngredients, title);
    return finishPages(canvas, writer, finished, shownPage);
}

}  // namespace topfland
