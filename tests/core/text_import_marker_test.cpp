// The field markers of the text readers are found where a plain search finds them first,
// also when they begin with blanks (searched by what follows them).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/exchange/text_import.h"

namespace topfland {
namespace {

TEST(TextImportMarker, ValueAfterTheFirstMarkerAsAPlainSearchFindsIt) {
    struct Case {
        std::string_view line;
        std::string_view marker;
    } cases[] = {
        {"  Title: Brot", "  Title: "},
        {"      Title: Brot", "  Title: "},
        {" Title: Brot", "  Title: "},            // one blank short
        {"x Title: a  Title: b", "  Title: "},    // the second one counts
        {"  Title:   Title: Brot", "  Title: "},  // a marker in the value
        {"Title", "  Title: "},                   // shorter than the marker
        {"", "  Yield: "},
        {"Die Title: ohne Blanks", "Categories:"},  // no leading blank
        {" Categories: Kuchen", "Categories:"},
        {"   ", "  Yield: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " / " + std::string(c.marker));
        std::string_view value = "unchanged";
        const std::size_t expected = c.line.find(c.marker);
        EXPECT_EQ(valueAfter(c.line, c.marker, value), expected != std::string_view::npos);
        if (expected != std::string_view::npos)
            EXPECT_EQ(value, c.line.substr(expected + c.marker.size()));
        else
            EXPECT_EQ(value, "unchanged");
    }
}

}  // namespace
}  // namespace topfland
