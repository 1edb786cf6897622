// The stored recipe: a fixed header, fixed ingredient rows and the free preparation text,
// compressed together as one record of TOPFLAND.DAT.
#pragma once

#include <bit>
#include <cstdint>

namespace topfland {

static_assert(std::endian::native == std::endian::little,
              "the database files are little-endian and read as plain bytes");

inline constexpr int kMaxIngredientRows = 1000;
inline constexpr int kMaxRecordSize = 65000;         // uncompressed record, also recordBuffer
inline constexpr int kCompressedBufferSize = 65024;  // one compressed block
inline constexpr int kLzoWorkMemorySize = 65536;
// What LZO1X-1 may make of a whole record in the worst case; only blocks up to
// kCompressedBufferSize are ever written, but the compressor needs the room to find out.
inline constexpr int kCompressionBound = kMaxRecordSize + kMaxRecordSize / 16 + 64 + 3;
inline constexpr int kPicturePathSize = 256;  // 255 characters and the NUL

#pragma pack(push, 1)

struct RecipeHeader {
    char title[68];
    std::uint16_t reserved68;
    std::uint8_t rating;  // 0 none, 1..6 the grade
    std::uint8_t reserved71;
    char category[40];
    char keywords[100];
    char date[12];
    char author[40];
    char servings[40];
    std::int32_t reserved304;
    std::int32_t ingredientCount;
};

struct IngredientLine {
    double exchangeQuantity;  // the copy the exchange writers read
    double quantity;          // the copy display, text copy and printing read; 0 = none
    char unitCode[4];
    char unit[20];
    char text[50];
    char section[78];
};

#pragma pack(pop)

static_assert(sizeof(RecipeHeader) == 312);
static_assert(sizeof(IngredientLine) == 168);

inline constexpr int kHeaderSize = sizeof(RecipeHeader);
inline constexpr int kRowSize = sizeof(IngredientLine);

// A recipe in buffers its owner holds: the header, its ingredientCount rows and the
// NUL-terminated preparation text.
struct RecipeParts {
    RecipeHeader& header;
    IngredientLine* rows;
    char* text;
};

}  // namespace topfland
