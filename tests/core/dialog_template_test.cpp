/*
 * Builds dialog templates word by word and checks that the font's point size is found in them and
 * replaced only if it is the designed one. The size stands behind menu, class and caption, whose
 * lengths vary, so the tests note the builder's length just before they append the size and expect
 * that offset. Both the classic and the extended layout are covered.
 */
#include "core/ui/dialog_template.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace topfland {
namespace {

// The DS_SETFONT style bit. A template carries a point size and a font name only if its style has
// it.
constexpr std::uint32_t kSetFont = 0x40;

// Builds dialog templates the way the resource compiler lays them out.
class TemplateBuilder {
  public:
    TemplateBuilder& word(std::uint16_t value) {
        // Low byte first, as Windows stores words. fontSizeAt puts them together the same way.
        bytes.push_back(static_cast<unsigned char>(value));
        bytes.push_back(static_cast<unsigned char>(value >> 8));
        return *this;
    }
    TemplateBuilder& dword(std::uint32_t value) {
        return word(static_cast<std::uint16_t>(value))
            .word(static_cast<std::uint16_t>(value >> 16));
    }
    TemplateBuilder& text(const std::string& ascii) {
        // One 16-bit unit per character and a zero at the end. Widening char by char is right for
        // ASCII only.
        for (char c : ascii)
            word(static_cast<std::uint16_t>(c));
        return word(0);
    }
    TemplateBuilder& classic(std::uint32_t style) {
        // Style, extended style and item count, then position and size: 18 bytes, after which
        // menu, class and caption follow.
        dword(style).dword(0).word(0);
        return word(0).word(0).word(100).word(50);
    }
    TemplateBuilder& extended(std::uint32_t style) {
        // The 0xFFFF in the second word tells this layout from the classic one. The style comes
        // only after help id and extended style, and the head is 26 bytes long.
        word(1).word(0xFFFF).dword(0).dword(0).dword(style).word(0);
        return word(0).word(0).word(100).word(50);
    }
    int fontSizeAt(std::size_t offset) const { return bytes[offset] | bytes[offset + 1] << 8; }

    std::vector<unsigned char> bytes;
};

TEST(DialogTemplate, FindsThePointSizeBehindMenuClassAndCaption) {
    struct Case {
        const char* name;
        TemplateBuilder built;
    };
    std::vector<Case> cases;
    cases.push_back({"classic, no menu or class", TemplateBuilder{}});
    // A single zero word means no menu or no class. The size is expected at 18 + 2 + 2 + 18 = 40,
    // the caption being eight characters and its zero.
    cases.back().built.classic(kSetFont).word(0).word(0).text("Topfland");
    cases.push_back({"classic, menu and class by ordinal", TemplateBuilder{}});
    // 0xFFFF announces an ordinal: exactly one more word follows and no closing zero. Reading on
    // to a zero would run into the caption.
    cases.back().built.classic(kSetFont).word(0xFFFF).word(7).word(0xFFFF).word(0x81).text("X");
    cases.push_back({"extended, named menu and class", TemplateBuilder{}});
    cases.back().built.extended(kSetFont).text("MENUBAR").text("PicClass").text("Bild");
    cases.push_back({"extended, empty caption", TemplateBuilder{}});
    cases.back().built.extended(kSetFont).word(0).word(0).word(0);
    for (Case& c : cases) {
        const std::size_t fontAt = c.built.bytes.size();
        c.built.word(11).text("Arial");
        auto& bytes = c.built.bytes;
        EXPECT_EQ(findFontSizeOffset(bytes.data(), bytes.size()), fontAt) << c.name;
        EXPECT_TRUE(applyDialogFontSize(bytes.data(), bytes.size(), 11, 10)) << c.name;
        EXPECT_EQ(c.built.fontSizeAt(fontAt), 10) << c.name;
    }
}

TEST(DialogTemplate, OnlyTheDesignedSizeIsReplaced) {
    TemplateBuilder built;
    built.extended(kSetFont).word(0).word(0).text("Suchen");
    const std::size_t fontAt = built.bytes.size();
    built.word(8).text("MS Sans Serif");
    // The template says 8 and the caller asks to replace 11, so nothing is written and the answer
    // is false.
    EXPECT_FALSE(applyDialogFontSize(built.bytes.data(), built.bytes.size(), 11, 12));
    EXPECT_EQ(built.fontSizeAt(fontAt), 8);
}

TEST(DialogTemplate, TemplatesWithoutFontOrCutShortAreLeftAlone) {
    TemplateBuilder noFont;
    // The 11 stands where a size would be, but without the style bit it must not be taken for one.
    noFont.classic(0).word(0).word(0).text("Ohne").word(11);
    EXPECT_FALSE(findFontSizeOffset(noFont.bytes.data(), noFont.bytes.size()));

    TemplateBuilder whole;
    whole.extended(kSetFont).text("MENU").word(0).text("Abgeschnitten").word(11);
    // Tries each length from nothing up to one byte short, where the size word itself is cut in
    // half. None may be read beyond its end or changed.
    for (std::size_t size = 0; size < whole.bytes.size(); ++size) {
        std::vector<unsigned char> cut(whole.bytes.begin(), whole.bytes.begin() + size);
        EXPECT_FALSE(applyDialogFontSize(cut.data(), cut.size(), 11, 9)) << size;
    }
}

}  // namespace
}  // namespace topfland
