/*
 * Makes up recipe files in Meal-Master, RezKonv or B&S form from fixed word tables and a seeded
 * number generator. generateSampleFile creates one SampleGenerator and has it append recipe after
 * recipe to a single string; the format chosen at the start decides which layout is written.
 * Titles, texts and odd layouts all depend on the shared state_, so adding, removing or reordering
 * a draw changes everything generated after it. Besides regular recipes, the output holds shapes
 * that are awkward to read, such as two-column blocks, unknown units and text lines that resemble
 * fields.
 */
#include "core/exchange/sample_generator.h"

#include <cstdio>
#include <vector>

namespace topfland {
namespace {

constexpr const char* kDishes[] = {
    "Kartoffelsalat", "Apfelstrudel",  "Linsensuppe", "Rinderrouladen",
    "Käsespätzle",    "Zwiebelkuchen", "Sauerbraten", "Pflaumenkuchen",
    "Gulaschsuppe",   "Semmelknödel",  "Grünkohl",    "Schwarzwälder Kirschtorte",
    "Flammkuchen",    "Maultaschen",   "Rotkohl",
};
constexpr const char* kStyles[] = {
    "nach Omas Art", "vom Blech",    "mit Speck",    "für Eilige", "überbacken",
    "schwäbisch",    "aus dem Ofen", "mit Kräutern", "süß-sauer",  "klassisch",
};
constexpr const char* kCategories[] = {"Kuchen", "Suppe",   "Hauptgericht", "Beilage", "Dessert",
                                       "Gebäck", "Eintopf", "Salat",        "Getränk", "Vorspeise"};
constexpr const char* kKeywords[] = {"Sommer",  "Winter",  "Party",    "Vegetarisch",
                                     "Schnell", "Festtag", "Brotzeit", "Resteverwertung",
                                     "Backen",  "Obst"};
// The entry with the onions has 47 characters and is the one that exceeds 28, so it is what brings
// out the continuation row in Meal-Master and the cut at 40 in RezKonv.
constexpr const char* kIngredients[] = {
    "Weizenmehl Type 405",
    "brauner Zucker",
    "Eier, Größe M",
    "Butter, weich",
    "Vollmilch",
    "Meersalz",
    "Pfeffer, frisch gemahlen",
    "Zwiebeln, fein gehackt und in Ringe geschnitten",
    "Knoblauchzehen",
    "Äpfel, säuerlich",
    "süße Sahne",
    "Speck, durchwachsen",
    "glatte Petersilie",
    "Gemüsebrühe",
    "Rotwein, trocken",
    "frische Hefe",
    "Magerquark",
    "Haselnüsse, gemahlen",
    "Zimt",
    "Lorbeerblätter",
};
// Meal-Master codes, including those a reader converts (cl, dl, lb, oz, qt, ...).
constexpr const char* kCodes[] = {"  ", "ts", "tb", "t ", "T ", "ml", "cl", "dl", "l ", "c ", "g ",
                                  "kg", "lb", "oz", "qt", "pt", "ga", "fl", "pn", "bn", "ea", "x ",
                                  "sl", "cn", "pk", "sm", "lg", "ds", "dr", "cg", "dg", "cb"};
// RezKonv unit names, some of which the table does not know.
constexpr const char* kUnitNames[] = {"",     "g",     "kg",      "EL",      "TL",   "Liter",
                                      "ml",   "Prise", "Bund",    "Stück",   "Dose", "Becher",
                                      "Msp.", "Tasse", "Packung", "Scheibe", "cl",   "Zweige"};
// B&S unit words.
constexpr const char* kBsUnits[] = {"",    "g",   "kg", "EL", "TL", "l",  "ml",    "Pr.", "Bd.",
                                    "St.", "Pk.", "cl", "dl", "oz", "lb", "Tasse", "Msp."};
constexpr const char* kQuantities[] = {"1",   "2",   "3",  "1/2", "1/4", "3/4", "1 1/2", "250",
                                       "500", "0.5", "12", "100", "2/3", "1/8", "",      "4"};
// Unlike kQuantities, these have decimal commas, which the RezKonv reader turns into points. The
// empty entry gives rows without an amount.
constexpr const char* kRezKonvQuantities[] = {"1",   "2",   "3",  "1/2", "1/4", "1,5", "250",
                                              "500", "0,5", "12", "100", "",    "4",   "1 1/2"};
constexpr const char* kSections[] = {"TEIG", "FÜLLUNG", "BELAG", "SOSSE", "GARNITUR", "GUSS"};
constexpr const char* kWords[] = {
    "den",          "Teig",     "gut",    "verrühren",    "und",      "im",
    "vorgeheizten", "Backofen", "bei",    "200",          "Grad",     "etwa",
    "Minuten",      "backen.",  "Die",    "Zwiebeln",     "glasig",   "dünsten,",
    "mit",          "Salz",     "würzen", "abschmecken.", "Alles",    "aufkochen",
    "lassen",       "ziehen.",  "Dazu",   "passt",        "frisches", "Brot.",
    "Vorsicht:",    "heiß!",    "Nach",   "Belieben",     "Sahne",    "unterheben.",
};

// Text that is already wide enough comes back uncut, so callers must keep to the column width
// themselves.
std::string padLeft(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string padRight(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

}  // namespace

// The result lies between 0 and below - 1, and below must not be 0. A state of 0 would stay 0
// through all three steps, so the sequence needs another starting value. From state 1 the steps
// give 8193, 8193 and 270369, and random(8) returns 1.
std::uint32_t SampleGenerator::random(std::uint32_t below) {
    // xorshift32: small, fast and the same on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ % below;
}

std::string SampleGenerator::title() {
    char suffix[16];
    // The running number goes on from recipe to recipe, so no two titles of one generator are
    // equal and an import does not take them for duplicates.
    std::snprintf(suffix, sizeof suffix, " %06u", static_cast<unsigned>(++number_));
    return std::string(pick(kDishes)) + " " + pick(kStyles) + suffix;
}

std::string SampleGenerator::paragraph() {
    std::string text;
    // Gives 8 to 67 words.
    const std::uint32_t words = 8 + random(60);
    for (std::uint32_t i = 0; i < words; ++i) {
        if (i > 0)
            text += ' ';
        text += pick(kWords);
    }
    return text;
}

void SampleGenerator::appendTextLines(std::string& out, std::size_t width) {
    const std::uint32_t paragraphs = 1 + random(4);
    for (std::uint32_t i = 0; i < paragraphs; ++i) {
        const std::string text = paragraph();
        // Lines as other programs write them: mostly wrapped, now and then one long line.
        const std::size_t lineWidth = random(5) == 0 ? 100 : width;
        // Cuts at a fixed width without regard to words: 150 characters at width 70 give lines of
        // 70, 70 and 10.
        for (std::size_t at = 0; at < text.size(); at += lineWidth) {
            out += text.substr(at, lineWidth) + "\r\n";
        }
        // An empty line closes each paragraph, the last one included.
        out += "\r\n";
    }
}

void SampleGenerator::appendRecipe(std::string& out) {
    switch (format_) {
        case SampleFormat::mealMaster:
            appendMealMaster(out);
            break;
        case SampleFormat::rezKonv:
            appendRezKonv(out);
            break;
        case SampleFormat::bs:
            appendBs(out);
            break;
    }
}

void SampleGenerator::appendMealMaster(std::string& out) {
    out += "MMMMM----- Meal-Master Format (Topfland, V3.62) -----\r\n\r\n";
    out += "      Title: " + title() + "\r\n";
    out += " Categories: " + std::string(pick(kCategories)) + ", " + pick(kKeywords) + ", " +
           pick(kKeywords) + "\r\n";
    out += "      Yield: " + std::to_string(1 + random(8)) + " Portionen\r\n\r\n";
    // Shapes of real archives: now and then a block in two columns or set in by two columns.
    const std::uint32_t layout = random(16);
    // One recipe in sixteen on average gets two columns and another one the indent; the two never
    // occur together, as both come from the same draw.
    const bool twoColumns = layout == 0;
    const std::string indent(layout == 1 ? 2 : 0, ' ');
    std::vector<std::string> rows;
    const std::uint32_t count = 3 + random(20);
    for (std::uint32_t i = 0; i < count; ++i) {
        // A heading has at least 49 characters and would run into the right column, which starts
        // at 40, so blocks in two columns have none. The draw is skipped then as well.
        if (!twoColumns && random(8) == 0) {
            const std::string heading = pick(kSections);
            rows.push_back("MMMMM" + std::string(20, '-') + heading + std::string(20, '-'));
        }
        std::string text = pick(kIngredients);
        // Seven columns of quantity, a blank, the two-character code and a blank put the text in
        // column 11. With at most 28 characters the row ends before column 40, which leaves a gap
        // in front of a right-hand column.
        rows.push_back(padLeft(pick(kQuantities), 7) + " " + pick(kCodes) + " " +
                       text.substr(0, 28));
        // The rest follows on a row whose hyphen stands in column 11, where ingredient text
        // begins. The onions split into "Zwiebeln, fein gehackt und i" and "-n Ringe geschnitten".
        if (text.size() > 28)
            rows.push_back("           -" + text.substr(28));
        if (random(6) == 0)
            rows.push_back("           -fein gehackt");
        if (!twoColumns && random(12) == 0)
            rows.push_back("      2 pkg Trockenhefe");  // a code the format does not know
    }
    // This row is left unwrapped although it is far longer than 28 characters, so it too is kept
    // out of blocks in two columns.
    if (!twoColumns && random(10) == 0)
        rows.push_back(
            "      1 kg Kartoffeln, mehligkochend, geschält und in gleich große "
            "Stücke geschnitten");
    if (twoColumns) {
        // The left column takes the first half (one more when the count is odd).
        const std::size_t left = (rows.size() + 1) / 2;
        // With 7 rows left is 4: row 0 shares its line with row 4, row 1 with 5, row 2 with 6, and
        // row 3 stands alone. Continuation rows count as rows, so one may land at the top of the
        // right column, away from its ingredient.
        for (std::size_t i = 0; i < left; ++i) {
            std::string line = rows[i];
            if (left + i < rows.size())
                line = padRight(line, 40) + rows[left + i];
            out += line + "\r\n";
        }
    } else {
        // Heading rows stay at the left edge, since their MMMMM has to open the line; only
        // ingredient rows are set in.
        for (const std::string& row : rows)
            out += (row.starts_with("MMMMM") ? "" : indent) + row + "\r\n";
    }
    // A heading after the last ingredient, with no rows of its own.
    if (random(12) == 0)
        out += "MMMMM--------------SERVIERVORSCHLAG--------------\r\n";
    out += "\r\n";
    appendTextLines(out, 70);
    // A sentence of the preparation that begins like the Yield field of the header.
    if (random(10) == 0)
        out += "  Yield: 1 Glas. KRÄUTERÖL: passt zu vielem.\r\n";
    // Rules of hyphens within the text, like the remains of a forwarded message.
    if (random(10) == 0)
        out += "  ------------------------------ Msg 66\r\n  -----\r\n";
    if (random(3) == 0)
        out += ":Erfasser       : Sammlung Topfland\r\n";
    if (random(3) == 0)
        out += ":Note           : " + std::to_string(1 + random(6)) + "\r\n";
    out += "MMMMM\r\n\r\n";
}

void SampleGenerator::appendRezKonv(std::string& out) {
    // The word REZKONV between equals signs is what the RezKonv reader recognises as the start of
    // a recipe.
    out += "========== REZKONV-Rezept - RezkonvSuite ==========\r\n";
    out += "  Titel: " + title() + "\r\n";
    out += "Kategorien: " + std::string(pick(kCategories)) + ", " + pick(kKeywords) + "\r\n";
    out += "  Menge: " + std::to_string(1 + random(8)) + " Personen\r\n\r\n";
    const std::uint32_t rows = 3 + random(20);
    for (std::uint32_t i = 0; i < rows; ++i) {
        // With ten or more characters and no REZKONV in it, the reader takes such a line for a
        // section heading and not for the end of the recipe.
        if (random(8) == 0)
            out += "===============" + std::string(pick(kSections)) + "===============\r\n";
        const std::string text = pick(kIngredients);
        // 7 + 1 + 10 + 1 columns put the text in column 19, where the reader looks for it. No
        // quantity in the table is longer than five characters, so columns 0 and 7 stay blank, and
        // that is how the reader tells a row from preparation text.
        out += padLeft(pick(kRezKonvQuantities), 7) + " " + padRight(pick(kUnitNames), 10) + " " +
               text.substr(0, 40) + "\r\n";
        // Nineteen blanks leave the quantity and unit columns empty, so the reader takes the line
        // as text alone.
        if (random(6) == 0)
            out += std::string(19, ' ') + "-gut gekühlt\r\n";
    }
    out += "\r\n";
    appendTextLines(out, 75);
    // A line of equals signs shorter than ten characters ends the recipe for the reader.
    out += "=====\r\n\r\n";
}

void SampleGenerator::appendBs(std::string& out) {
    out += "#T1 " + title() + "\r\n";
    // The day runs from 1 to 9, so the fixed zero in front always makes two digits.
    if (random(2) == 0)
        out += "#D  0" + std::to_string(1 + random(9)) + ".03.2004\r\n";
    if (random(3) == 0)
        out += "#AT Sammlung Topfland\r\n";
    out += "#RU " + std::string(pick(kCategories)) + "\r\n";
    const std::uint32_t rows = 3 + random(20);
    for (std::uint32_t i = 0; i < rows; ++i) {
        if (random(8) == 0)
            out += "#SC " + std::string(pick(kSections)) + "\r\n";
        std::string value = pick(kQuantities);
        const std::string unit = pick(kBsUnits);
        // A unit is written only behind a quantity. "250" and "g" give "#ZT 250 g Butter, weich";
        // with an empty quantity the unit is dropped and "#ZT Butter, weich" remains.
        if (!value.empty() && !unit.empty())
            value += " " + unit;
        out += "#ZT " + (value.empty() ? "" : value + " ") + pick(kIngredients) + "\r\n";
    }
    const std::uint32_t paragraphs = 1 + random(4);
    for (std::uint32_t i = 0; i < paragraphs; ++i) {
        // Each paragraph is one line of at most 96 characters of text, cut even within a word;
        // from the second on, two blanks set it in.
        out += "#ZB " + std::string(i > 0 ? "  " : "") + paragraph().substr(0, 96) + "\r\n";
    }
    out += "#ST " + std::string(pick(kKeywords)) + "\r\n";
    // The same tag as the keyword line above, so only the value tells the two apart.
    out += "#ST P" + std::to_string(1 + random(8)) + "\r\n";
}

std::string generateSampleFile(SampleFormat format, int count, std::uint32_t seed) {
    // One generator serves the whole file, which keeps the numbering of titles running. A count of
    // 0 or less gives an empty string.
    SampleGenerator generator(format, seed);
    std::string out;
    for (int i = 0; i < count; ++i)
        generator.appendRecipe(out);
    return out;
}

}  // namespace topfland
