/*
 * Checks how LineReader cuts a file into lines and reports its progress. Each test hands its
 * content to linesOf, which writes it to a temporary file and reads it back line by line until
 * next() fails.
 */
#include "core/exchange/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "posix/file_posix.h"
#include "support/fake_platform.h"

namespace topfland {
namespace {

// Appends to percents without clearing it, one value after each line, so both lists grow in step.
std::vector<std::string> linesOf(const std::string& content, std::vector<int>* percents = nullptr) {
    testing::TempFolder folder;
    const std::string path = folder.file("LINES.TXT");
    testing::writeWholeFile(path, content);
    PosixFileSystem files;
    auto file = openShared(files, path, OpenMode::readOnly);
    LineReader reader(*file);
    std::vector<std::string> lines;
    std::string line;
    while (reader.next(line)) {
        lines.push_back(line);
        if (percents)
            percents->push_back(reader.percent());
    }
    return lines;
}

using Lines = std::vector<std::string>;

// A line end at the very end yields one more empty line, and a lone CR stays in the text. The byte
// 0x1A ends the reading, while a NUL drops only the rest of its line. Longer lines come in pieces
// of 101 characters: 250 give 101, 101 and 48.
TEST(LineReader, LineEnds) {
    struct Case {
        std::string content;
        Lines lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b", ""}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r\n", {"a\rb", ""}},
        {"", {""}},
        {"a\r", {"a\r"}},
        {"a\x1a"
         "b\r\nc",
         {"a"}},
        {std::string("a\0b\nc", 5), {"a", "c"}},
        {std::string(101, 'x') + "\r\n", {std::string(101, 'x'), "", ""}},
        {std::string(100, 'x') + "\r\n", {std::string(100, 'x'), ""}},
        {std::string(250, 'y'),
         {std::string(101, 'y'), std::string(101, 'y'), std::string(48, 'y')}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linesOf(c.content), c.lines) << c.content.substr(0, 20);
}

TEST(LineReader, CrLfAcrossTheReadBuffer) {
    // The CR is the last byte of the first 64 KB block, its LF the first of the next.
    std::string content(65535, 'a');
    // Line feeds at 99, 199 and so on keep lines below the length at which they are cut.
    for (std::size_t i = 99; i < content.size(); i += 100)
        content[i] = '\n';
    // The last LF before it is at 65499, so this line is 34 letters and the CR that must vanish.
    content[65535 - 1] = '\r';
    content += "\nEnde";
    const Lines lines = linesOf(content);
    EXPECT_EQ(lines.back(), "Ende");
    EXPECT_EQ(lines[lines.size() - 2].find('\r'), std::string::npos);
}

TEST(LineReader, PercentReachesOneHundred) {
    std::vector<int> percents;
    linesOf("eins\r\nzwei\r\ndrei\r\nvier\r\n", &percents);
    // Line ends count: 6 of 24 bytes are read after the first line.
    EXPECT_EQ(percents, (std::vector<int>{25, 50, 75, 100, 100}));
    percents.clear();
    linesOf("", &percents);
    EXPECT_EQ(percents, std::vector<int>{100});
}

}  // namespace
}  // namespace topfland
