/*
 * Fixes the exact results of four text helpers: splitting an overlong text in two, turning # into
 * commas within a buffer, writing a date as day, month and year, and wrapping text with CR LF.
 * Splitting and wrapping change the string they are given, and the expected values state at which
 * index each break falls. Wrapping scans on behind the breaks it has inserted, so several tests
 * check that it comes to an end as well as where it breaks.
 */
#include "core/exchange/text_helpers.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fake_platform.h"

namespace topfland {
namespace {

// The blank at index 25 is the last one within 27 characters, the next being at 28. It is dropped
// from both parts, and the old content of rest is replaced.
TEST(SplitAtBreak, BreaksAtTheLastBlankOrCommaBeforeTheWidth) {
    std::string text = "Zwiebel, fein gehackt und in Ringe geschnitten";
    std::string rest = "old";
    ASSERT_TRUE(splitAtBreak(text, 27, rest));
    EXPECT_EQ(text, "Zwiebel, fein gehackt und");
    EXPECT_EQ(rest, "in Ringe geschnitten");
}

// The comma at index 20 disappears just as a blank does, so 40 characters become 20 and 19.
TEST(SplitAtBreak, FortyCharactersBreakAtIndexTwenty) {
    std::string text = std::string(20, 'a') + "," + std::string(19, 'b');
    std::string rest;
    ASSERT_TRUE(splitAtBreak(text, 27, rest));
    EXPECT_EQ(text, std::string(20, 'a'));
    EXPECT_EQ(rest, std::string(19, 'b'));
}

// The break at index 2 leaves 60 letters, of which rest keeps 26; the other 34 are gone from both
// strings.
TEST(SplitAtBreak, RestIsCutToOneLessThanTheWidth) {
    std::string text = "ab " + std::string(60, 'c');
    std::string rest;
    ASSERT_TRUE(splitAtBreak(text, 27, rest));
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(rest, std::string(26, 'c'));
}

// False has two meanings that only rest tells apart: a text that fits leaves rest as it was, while
// an overlong text without a usable break empties it. The text itself stays whole in both cases.
TEST(SplitAtBreak, FittingTextAndTextWithoutBreak) {
    std::string fitting(27, 'a');
    std::string rest = "untouched";
    EXPECT_FALSE(splitAtBreak(fitting, 27, rest));
    EXPECT_EQ(rest, "untouched");
    EXPECT_EQ(fitting, std::string(27, 'a'));

    std::string unbroken = " " + std::string(40, 'a');  // a blank at index 0 does not count
    EXPECT_FALSE(splitAtBreak(unbroken, 27, rest));
    EXPECT_EQ(rest, "");
    EXPECT_EQ(unbroken.size(), 41u);
}

TEST(ReplaceHashWithComma, ReplacesEveryHashUpToTheEnd) {
    char text[16] = "a#b##c";
    replaceHashWithComma(text, sizeof text);
    EXPECT_STREQ(text, "a,b,,c");
    // There is no terminator to stop at, so the size passed in is the only bound.
    char unterminated[3] = {'#', '#', '#'};
    replaceHashWithComma(unterminated, sizeof unterminated);
    EXPECT_EQ(std::string(unterminated, 3), ",,,");
}

TEST(FormatToday, DayMonthYearWithLeadingZeros) {
    testing::FixedClock clock;
    clock.date = {5, 3, 2017};
    // Twelve bytes hold eleven characters and the terminator, one more than a normal date needs.
    // That is why the year 123456 below loses just its last digit.
    char text[12];
    CalendarDate parts;
    formatToday(clock, text, &parts);
    EXPECT_STREQ(text, "05.03.2017");
    EXPECT_EQ(parts.day, 5);
    EXPECT_EQ(parts.month, 3);
    EXPECT_EQ(parts.year, 2017);

    clock.date = {31, 12, 123456};  // stays inside the buffer whatever the clock says
    formatToday(clock, text);
    EXPECT_STREQ(text, "31.12.12345");
}

// Without a break character the cut falls inside the word: the first line takes 76 letters, one
// more than the width passed in, and 24 remain.
TEST(WrapText, OneLongWordBreaksInFrontOfItsSeventySeventhLetter) {
    std::string text(100, 'a');
    wrapText(text, 75);
    EXPECT_EQ(text, std::string(76, 'a') + "\r\n" + std::string(24, 'a'));
}

TEST(WrapText, AfterALineEndTheLineHoldsOneCharacterLess) {
    std::string text = "x\r\n" + std::string(100, 'a');
    wrapText(text, 75);
    EXPECT_EQ(text, "x\r\n" + std::string(75, 'a') + "\r\n" + std::string(25, 'a'));
}

TEST(WrapText, WordsBreakAtTheLastBlankWhichDisappears) {
    std::string words;
    // Blanks end up at 7, 15 and so on to 71, then 79, which is past the first line. The 30
    // characters behind the break fit on one line.
    for (int i = 0; i < 12; ++i)
        words += "Wort" + std::to_string(i) + "xx ";  // 8 each
    words += "Ende";
    std::string text = words;
    wrapText(text, 75);
    // 76 characters fit the first line; the blank at index 71 is the last one among them.
    EXPECT_EQ(text, words.substr(0, 71) + "\r\n" + words.substr(72));
}

// Only a blank may be swallowed by a break. The dash has to survive, so the line end goes in front
// of it.
TEST(WrapText, OtherBreakCharactersStartTheNextLine) {
    std::string text = std::string(70, 'a') + "-" + std::string(20, 'b');
    wrapText(text, 75);
    EXPECT_EQ(text, std::string(70, 'a') + "\r\n-" + std::string(20, 'b'));
}

TEST(WrapText, BreakCharacterThatStartsItsLineIsNotUsedAgain) {
    // Once the dash starts a line, the 90 letters behind it are cut without a break
    // character; each cut must make progress.
    std::string text = "Brot." + std::string(90, 'a');
    wrapText(text, 75);
    ASSERT_TRUE(text.starts_with("Brot\r\n.a")) << text;
    // The second line starts at index 6, behind "Brot" and CR LF, so secondBreak - 6 is its
    // length. No blank is dropped here, so the 95 characters grow by exactly two CR LF pairs.
    const std::size_t secondBreak = text.find("\r\n", 7);
    ASSERT_NE(secondBreak, std::string::npos);
    EXPECT_LE(secondBreak - 6, 76u);
    EXPECT_EQ(text.find("\r\n", secondBreak + 2), std::string::npos);
    EXPECT_EQ(text.size(), 95u + 4u);
    // Breaking in front of each of the 120 dashes would give at least 360 characters, far over the
    // limit of 200.
    for (const char* start : {"", "-", "x-", "\r", "a\r-", "\n-", " "}) {
        std::string line = std::string(start) + std::string(120, '-');
        wrapText(line, 75);
        EXPECT_LT(line.size(), 200u) << start;
    }
}

TEST(WrapText, AnyLineOfTheLineBufferEnds) {
    // Lines of up to 101 characters from a small alphabet of letters, blanks, break
    // characters and line ends: the wrap ends and adds a bounded number of characters.
    const char alphabet[] = {'a', 'b', ' ', '.', '-', ',', '\r', '\n', '!'};
    // The fixed start value makes each run produce the same lines. Picks run from 0 to 39 and nine
    // of them select from the alphabet, so x fills long stretches without a break character.
    std::uint32_t state = 1;
    for (int round = 0; round < 20000; ++round) {
        std::string line;
        const int length = 60 + round % 42;
        for (int k = 0; k < length; ++k) {
            state = state * 1103515245u + 12345u;
            const std::uint32_t pick = (state >> 16) % 40;
            line += pick < sizeof alphabet ? alphabet[pick] : 'x';
        }
        wrapText(line, 75);
        EXPECT_LE(line.size(), static_cast<std::size_t>(length) + 8) << round;
    }
}

TEST(WrapText, BreakCharacterAtTheEdgeOfTheLookBackEndsTheLoop) {
    // The break in front of "-" leaves it starting the next line; scanning on must not
    // find it again and push it down for ever.
    for (std::size_t before : {73u, 74u, 75u, 76u}) {
        // The dash lies at index 73 to 76, on both sides of the end of a 76-character first line.
        // Two line ends in a row would mean that the same dash was broken at twice.
        std::string text = std::string(before, 'a') + "-" + std::string(200, 'b');
        wrapText(text, 75);
        EXPECT_LT(text.size(), before + 1 + 200 + 12) << before;
        EXPECT_EQ(text.find("\r\n\r\n"), std::string::npos) << before;
    }
}

TEST(WrapText, ShortLinesAndEmptyTextStay) {
    for (std::string text :
         {std::string(), std::string("kurz"), std::string("a\r\nb\r\n"), std::string(76, 'a')}) {
        const std::string before = text;
        wrapText(text, 75);
        EXPECT_EQ(text, before);
    }
}

TEST(WrapText, LongTextsKeepEveryCharacterAndShortLines) {
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += (i % 7 == 0) ? "Mehl, " : "und-so/weiter ";
    std::string original = text;
    wrapText(text, 75);
    std::string withoutBreaks;
    std::size_t line = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the last character, text[i + 1] reads the null character that std::string keeps at
        // size(), so the look ahead stays valid.
        if (text[i] == '\r' && text[i + 1] == '\n') {
            EXPECT_LE(line, 77u);
            line = 0;
            ++i;
            continue;
        }
        ++line;
        withoutBreaks += text[i];
    }
    // Only blanks that became line ends are missing.
    std::string originalWithoutBlanks, resultWithoutBlanks;
    // A wrap may replace blanks, so blanks are taken out of both sides. What is left must agree in
    // order and number, which shows that no other character was lost, doubled or moved.
    for (char c : original)
        if (c != ' ')
            originalWithoutBlanks += c;
    for (char c : withoutBreaks)
        if (c != ' ')
            resultWithoutBlanks += c;
    EXPECT_EQ(resultWithoutBlanks, originalWithoutBlanks);
}

}  // namespace
}  // namespace topfland
