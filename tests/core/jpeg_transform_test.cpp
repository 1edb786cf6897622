/*
 * Checks the inverse DCT and the colour conversion in both of their forms, portable and SSE2,
 * against plain arithmetic written out here. The transform is held to a 64-bit integer reference
 * bit for bit and to the floating-point cosine sum within two levels, then the two forms are
 * compared with each other on arbitrary 16-bit input. The colour tests recompute each pixel from
 * integer formulas, or compare the bytes that the two forms write. Random input comes from
 * generators with fixed seeds, so a reported round number leads back to the same block on the next
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <random>
#include <vector>

#include "core/picture/bgr_conversion.h"
#include "core/picture/inverse_dct.h"
#include "support/picture_code_choice.h"

namespace topfland {
namespace {

using testing::kBothPictureCodes;

// One pass of the integer transform written out plainly in 64-bit arithmetic: for
// coefficients of real pictures it must agree with the decoder to the last bit.
void referencePass(std::int64_t* x, int step) {
    // All eight inputs are read before anything is stored, because the pass writes its results
    // over them. A step of 1 walks along a row, a step of 8 down a column.
    const std::int64_t x0 = x[0], x1 = x[step], x2 = x[2 * step], x3 = x[3 * step];
    const std::int64_t x4 = x[4 * step], x5 = x[5 * step], x6 = x[6 * step], x7 = x[7 * step];
    // 46341 / 2^17 is about 0.3536, so a lone x0 of 80 gives (3707280 + 65536) >> 17 = 28 in the
    // row pass, and 28 gives 10 in the column pass: 80 / 8, as a flat block should.
    const std::int64_t a = (x0 + x4) * 46341, b = (x0 - x4) * 46341;
    const std::int64_t h = x2 * 60547 + x6 * 25080, g = x2 * 25080 - x6 * 60547;
    const std::int64_t e0 = a + h, e3 = a - h, e1 = b + g, e2 = b - g;
    // The odd inputs carry a factor of 4, which s and d get from shifting by 14 only (46341 / 2^14
    // is about 2.83). That keeps two fractional bits through their early rounding.
    const std::int64_t p1 = 4 * x1, p7 = 4 * x7;
    // This rounds in the middle of the pass. Folding it into the final shift would be more exact
    // but would no longer match the decoder to the last bit.
    const std::int64_t s = ((x3 + x5) * 46341 + 8192) >> 14;
    const std::int64_t d = ((x3 - x5) * 46341 + 8192) >> 14;
    const std::int64_t o0 = (p1 + s) * 16069 + (d + p7) * 3196;
    const std::int64_t o3 = (p1 + s) * 3196 - (d + p7) * 16069;
    const std::int64_t o1 = (p1 - s) * 13623 - (p7 - d) * 9102;
    const std::int64_t o2 = (p7 - d) * 13623 + (p1 - s) * 9102;
    // 65536 is half of 2^17, so the shift rounds to nearest. Outputs k and 7 - k share their even
    // part and differ in the sign of the odd part.
    x[0] = (e0 + o0 + 65536) >> 17;
    x[7 * step] = (e0 - o0 + 65536) >> 17;
    x[step] = (e1 + o1 + 65536) >> 17;
    x[6 * step] = (e1 - o1 + 65536) >> 17;
    x[2 * step] = (e2 + o2 + 65536) >> 17;
    x[5 * step] = (e2 - o2 + 65536) >> 17;
    x[3 * step] = (e3 + o3 + 65536) >> 17;
    x[4 * step] = (e3 - o3 + 65536) >> 17;
}

int clampSample(double value) {
    // The cast drops any fraction, so the caller rounds first.
    return static_cast<int>(std::clamp(value, 0.0, 255.0));
}

// Random coefficient blocks as dequantisation gives them: a DC value and a few to all AC
// values, large and small.
std::vector<std::int16_t> randomBlock(std::mt19937& random) {
    std::vector<std::int16_t> block(64, 0);
    const int filled = static_cast<int>(random() % 64);
    // From 16 to 1024, so the largest blocks hold AC values from -1024 to 1023.
    const int range = 1 << (4 + random() % 7);
    block[0] = static_cast<std::int16_t>(static_cast<int>(random() % 2048) - 1024);
    for (int i = 0; i < filled; ++i) {
        // The index runs from 1 to 63 and so leaves the DC value alone. Positions may repeat, so a
        // block can have fewer non-zero values than filled.
        block[1 + random() % 63] =
            static_cast<std::int16_t>(static_cast<int>(random() % (2 * range)) - range);
    }
    return block;
}

class InverseDct : public ::testing::TestWithParam<PictureCode> {};

TEST_P(InverseDct, MatchesTheIntegerStepsAndTheTrueTransform) {
    std::mt19937 random(42);
    for (int round = 0; round < 20000; ++round) {
        const std::vector<std::int16_t> block = randomBlock(random);

        // The transform works on a copy, since the untouched block is needed for the reference and
        // the exact sum.
        std::int16_t work[64];
        std::copy(block.begin(), block.end(), work);
        std::uint8_t samples[64];
        inverseDct(work, samples, GetParam());

        std::int64_t reference[64];
        std::copy(block.begin(), block.end(), reference);
        // Rows come before columns. Each pass rounds its results, so the other order could change
        // the last bit.
        for (int row = 0; row < 8; ++row)
            referencePass(reference + 8 * row, 1);
        for (int column = 0; column < 8; ++column)
            referencePass(reference + column, 8);

        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const int expected =
                    static_cast<int>(std::clamp<std::int64_t>(reference[8 * y + x] + 128, 0, 255));
                // This exact match is the strict check; the cosine sum below guards against the
                // reference and the decoder sharing a mistake in the transform itself.
                ASSERT_EQ(samples[8 * y + x], expected) << "round " << round;
                // The transform of the standard, with its factor 1/4 and 1/sqrt(2) at 0.
                double exact = 0;
                for (int v = 0; v < 8; ++v) {
                    for (int u = 0; u < 8; ++u) {
                        const double cu = u == 0 ? std::sqrt(0.5) : 1.0;
                        const double cv = v == 0 ? std::sqrt(0.5) : 1.0;
                        exact += cu * cv * block[8 * v + u] *
                                 std::cos((2 * x + 1) * u * M_PI / 16) *
                                 std::cos((2 * y + 1) * v * M_PI / 16);
                    }
                }
                // Both sides are clamped before the comparison, so a sample far outside the range
                // counts as 0 or 255 and not as a large error.
                ASSERT_LE(std::abs(samples[8 * y + x] - clampSample(std::round(exact / 4 + 128))),
                          2)
                    << "round " << round;
            }
        }
    }
}

TEST_P(InverseDct, BlockOfDcOnlyIsFlatAndAgreesWithTheFullTransform) {
    // dc is an int because a 16-bit counter could not pass 32767 to end the loop.
    for (int dc = -32768; dc <= 32767; ++dc) {
        std::int16_t work[64] = {static_cast<std::int16_t>(dc)};
        std::uint8_t full[64];
        std::uint8_t flat[64];
        inverseDct(work, full, GetParam());
        inverseDctOfDcOnly(static_cast<std::int16_t>(dc), flat);
        ASSERT_EQ(std::memcmp(full, flat, 64), 0) << dc;
        // Together with the comparison above, this shows that the full transform is flat too.
        ASSERT_EQ(std::count(flat, flat + 64, flat[0]), 64) << dc;
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, InverseDct, ::testing::ValuesIn(kBothPictureCodes),
                         [](const auto& info) {
                             return info.param == PictureCode::sse2 ? "sse2" : "portable";
                         });

// Damaged files give any 16-bit coefficients: the forms wrap around alike and give the same
// samples for every block, sparse or full, also written into a wider row.
TEST(InverseDctForms, GiveTheSameSamplesForAnyCoefficients) {
    std::mt19937 random(7);
    for (int round = 0; round < 200000; ++round) {
        std::int16_t block[64] = {};
        const int filled = static_cast<int>(random() % 65);
        // The width in bits sets the value range: 1 bit gives -1 and 0, 16 bits give -32768 to
        // 32767.
        const int bits = 1 + static_cast<int>(random() % 16);
        const int rowsUsed = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < filled; ++i) {
            block[random() % (8 * rowsUsed)] = static_cast<std::int16_t>(
                static_cast<int>(random() % (1u << bits)) - (1 << (bits - 1)));
        }
        // Bit r is set when row r holds a non-zero value, and bit 0 is set in any case. Values at
        // indices 0 and 17 give 1 | 4 = 5.
        unsigned rows = 1;
        for (int i = 0; i < 64; ++i)
            rows |= block[i] != 0 ? 1u << (i / 8) : 0u;
        std::uint8_t samples[2][8 * 11];
        for (int form = 0; form < 2; ++form) {
            std::int16_t work[64];
            std::copy(block, block + 64, work);
            // With a stride of 11, three bytes follow each row of eight samples. The fill makes
            // them equal beforehand, so the comparison of the whole array also notices a form that
            // strays into them.
            std::fill(std::begin(samples[form]), std::end(samples[form]), 0x5A);
            inverseDct(work, samples[form], 11, rows, kBothPictureCodes[form]);
        }
        ASSERT_EQ(std::memcmp(samples[0], samples[1], sizeof samples[0]), 0) << "round " << round;
    }
}

int limited(int value) {
    return std::clamp(value, 0, 255);
}

TEST(ConvertToBgr, EveryColourFollowsTheJfifTables) {
    // One row per Cr, one pixel per Y, a pass per Cb: all 2^24 colours.
    std::vector<std::uint8_t> rows(256 * 256 * 3);
    for (int cb = 0; cb < 256; ++cb) {
        for (int cr = 0; cr < 256; ++cr) {
            for (int y = 0; y < 256; ++y) {
                // The conversion overwrites Y, Cb and Cr with blue, green and red in place, so the
                // rows are filled anew for each Cb.
                std::uint8_t* pixel = &rows[(cr * 256 + y) * 3];
                pixel[0] = static_cast<std::uint8_t>(y);
                pixel[1] = static_cast<std::uint8_t>(cb);
                pixel[2] = static_cast<std::uint8_t>(cr);
            }
        }
        ASSERT_TRUE(convertToBgr(rows.data(), 256, 256, 256 * 3, 3, [] { return false; }));
        for (int cr = 0; cr < 256; ++cr) {
            for (int y = 0; y < 256; ++y) {
                const std::uint8_t* pixel = &rows[(cr * 256 + y) * 3];
                // The constants take 128 off the colour differences (232320 = 1815 * 128) and 512
                // rounds the shift by 10. For y 100, cb 200 and cr 50, blue is 233592 >> 10 = 228,
                // green 134586 >> 10 = 131, and red comes to -9 and is limited to 0.
                const int blue = limited((1815 * cb - 232320 + 1024 * y + 512) >> 10);
                const int green =
                    limited((1024 * y - (731 * cr - 93568) - (352 * cb - 45056) + 512) >> 10);
                const int red = limited((1436 * cr - 183808 + 1024 * y + 512) >> 10);
                ASSERT_EQ(pixel[0], blue) << y << " " << cb << " " << cr;
                ASSERT_EQ(pixel[1], green) << y << " " << cb << " " << cr;
                ASSERT_EQ(pixel[2], red) << y << " " << cb << " " << cr;
            }
        }
    }
}

// The rows converted with each form, one row or two sharing their colour differences.
std::vector<std::uint8_t> convertedWith(PictureCode code, const std::uint8_t* luminance,
                                        const std::uint8_t* blue, const std::uint8_t* red, int wide,
                                        int rows, std::size_t width) {
    // Eight spare bytes follow each row. They are part of the result, so writing past the width in
    // one form shows up as a difference, as does touching the second row when only one is asked
    // for.
    std::vector<std::uint8_t> out(2 * (width * 3 + 8), 0x5A);
    // The second row lies 256 bytes on, whatever the width, so luminance must reach that far plus
    // the width when rows is 2.
    const std::uint8_t* const luminanceRows[] = {luminance, luminance + 256};
    std::uint8_t* const outRows[] = {out.data(), out.data() + width * 3 + 8};
    convertPlanarColourRows(luminanceRows, rows, blue, red, wide, outRows, width, code);
    return out;
}

// Every luminance with every pair of colour differences, full width and half width, one row
// and two, with rows of every length up to 40 so that the ends of the groups are covered.
TEST(ConvertPlanarColourRows, BothFormsGiveTheSameBytes) {
    std::vector<std::uint8_t> luminance(512), blue(256), red(256);
    // The second half falls by 3 and wraps modulo 256. As 3 is odd, it still takes every value
    // once, in another order than the first half.
    for (int i = 0; i < 512; ++i)
        luminance[i] = static_cast<std::uint8_t>(i < 256 ? i : 255 - 3 * i);
    for (int cb = 0; cb < 256; ++cb) {
        for (int cr = 0; cr < 256; cr += 3) {
            for (int i = 0; i < 256; ++i) {
                // Both sums wrap at 256, and their different steps bring many pairs into a single
                // row.
                blue[i] = static_cast<std::uint8_t>(cb + i);
                red[i] = static_cast<std::uint8_t>(cr + 7 * i);
            }
            for (int wide = 1; wide <= 2; ++wide) {
                // cr moves in steps of 3, so the parity flips each time and one row alternates
                // with two.
                const int rows = 1 + (cb + cr) % 2;
                ASSERT_EQ(convertedWith(PictureCode::portable, luminance.data(), blue.data(),
                                        red.data(), wide, rows, 256),
                          convertedWith(PictureCode::sse2, luminance.data(), blue.data(),
                                        red.data(), wide, rows, 256))
                    << cb << " " << cr << " " << wide;
            }
        }
    }
    // The colour differences are those left by the last pass above. The offsets 100, 3 and 9 start
    // the rows inside the buffers, and the longest access, 100 + 256 + 39, stays within the 512
    // luminance values.
    for (std::size_t width = 1; width <= 40; ++width) {
        for (int wide = 1; wide <= 2; ++wide) {
            ASSERT_EQ(convertedWith(PictureCode::portable, luminance.data() + 100, blue.data() + 3,
                                    red.data() + 9, wide, 2, width),
                      convertedWith(PictureCode::sse2, luminance.data() + 100, blue.data() + 3,
                                    red.data() + 9, wide, 2, width))
                << width;
        }
    }
}

TEST(ConvertToBgr, GreyCopiesLuminanceAndAsksNothing) {
    std::vector<std::uint8_t> rows = {10, 0, 0, 200, 7, 7, 0, 0, 0,  // row 0, 2 pixels + slack
                                      99, 1, 2, 255, 3, 4, 0, 0, 0};
    int asked = 0;
    // With one channel, only the first byte of each pixel counts: 200, 7, 7 becomes 200 three
    // times. The stride of 9 leaves three slack bytes per row, which must stay as they are.
    ASSERT_TRUE(convertToBgr(rows.data(), 2, 2, 9, 1, [&] { return ++asked, false; }));
    EXPECT_EQ(rows, (std::vector<std::uint8_t>{10, 10, 10, 200, 200, 200, 0, 0, 0,  //
                                               99, 99, 99, 255, 255, 255, 0, 0, 0}));
    EXPECT_EQ(asked, 0);
}

TEST(ConvertToBgr, StopsBeforeTheRowWhereCancelled) {
    std::vector<std::uint8_t> rows = {100, 200, 50, 100, 200, 50};
    int asked = 0;
    // The callback is asked before each row. Its first answer, false, lets row 0 through, and its
    // second, true, ends the conversion with a false result.
    EXPECT_FALSE(convertToBgr(rows.data(), 1, 2, 3, 3, [&] { return ++asked == 2; }));
    EXPECT_EQ(asked, 2);
    // By the formulas of the colour test, blue becomes 228 here.
    EXPECT_NE(rows[0], 100);  // the first row is converted
    EXPECT_EQ(std::vector<std::uint8_t>(rows.begin() + 3, rows.end()),
              (std::vector<std::uint8_t>{100, 200, 50}));  // the second is not
}

}  // namespace
}  // namespace topfland
