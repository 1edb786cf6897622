/*
 * Checks the putting of Windows-1252 text into capitals against exact bytes. Each row also says
 * whether a sharp s becomes SS or stays.
 */
#include "core/common/german_capitals.h"

#include <gtest/gtest.h>

#include <string>

namespace topfland {
namespace {

// With SharpS::doubled the result can outgrow its input: the 11 bytes of the third row become 12.
// Literals are split after an escape such as \xDF because a following e would be read as another
// hex digit.
TEST(GermanCapitals, UmlautsTooAndSharpSAsDoubleSOrKept) {
    struct Case {
        const char* text;
        SharpS sharpS;
        const char* capitals;
    };
    // Windows-1252, as the records hold it.
    const Case cases[] = {
        {"K\xE4sekuchen", SharpS::doubled, "K\xC4SEKUCHEN"},
        {"f\xFCr die F\xFCllung", SharpS::doubled, "F\xDCR DIE F\xDCLLUNG"},
        {"Kr\xE4uterso\xDF"
         "e",
         SharpS::doubled, "KR\xC4UTERSOSSE"},
        {"Kr\xE4uterso\xDF"
         "e",
         SharpS::kept,
         "KR\xC4UTERSO\xDF"
         "E"},
        {"cr\xE8me br\xFBl\xE9"
         "e",
         SharpS::doubled,
         "CR\xC8ME BR\xDBL\xC9"
         "E"},
        {"\x9A\x9C\x9E\xFF", SharpS::doubled, "\x8A\x8C\x8E\x9F"},
        // No capital: multiplication sign, micro sign, digits and marks stay.
        {"2 \xF7 3 \xB5g, 50%!", SharpS::doubled, "2 \xF7 3 \xB5G, 50%!"},
        {"", SharpS::doubled, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(germanCapitals(c.text, c.sharpS), c.capitals) << c.text;
}

}  // namespace
}  // namespace topfland
