/*
 * Checks the bitmaps, trace text and failure reasons of decodeJpegFile. Most tests draw a
 * repeatable PNM picture, let cjpeg encode it in a temporary folder, and then either compare the
 * decoded bitmap with libjpeg-turbo's own or patch the encoded bytes and expect a refusal.
 * decodeBytes carries the bytes through a file with a fixed name into the decoder on a fresh
 * FakePlatform; it drops the failure reason, so tests about reasons call decodeJpegFile directly.
 * The patching helpers count offsets from the 0xFF byte that findMarker gives, so the marker must
 * be in the file. The commands cjpeg and convert must be runnable from the shell.
 */
#include "core/picture/jpeg_decoder.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/settings/settings.h"
#include "support/fake_platform.h"
#include "support/picture_code_choice.h"

namespace topfland {
namespace {

using testing::FakePlatform;
using testing::TempFolder;
using Bytes = std::vector<unsigned char>;

// A picture with smooth gradients, hard edges and noise, so that every coefficient matters.
void writeTestPicture(const std::string& path, int width, int height, bool grey) {
    // P5 holds one byte per pixel and P6 three, so the header chosen here must agree with the
    // number of channels the inner loop writes.
    std::string data =
        (grey ? "P5\n" : "P6\n") + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    // A fixed seed and arithmetic that wraps at 32 bits give the same noise in each run, so a
    // difference found once can be found again.
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245 + 12345;
            // The top five bits give 0 to 31, so the jitter runs from -16 to 15.
            const int jitter = static_cast<int>(noise >> 27) - 16;
            // At 100 x 75 the box covers x 34 to 49 and y 19 to 55, so its edges fall inside
            // blocks as well as between them.
            const bool box = x > width / 3 && x < width / 2 && y > height / 4 && y < height * 3 / 4;
            // Jitter can push the first channel below 0 or above 255, hence the clamp before the
            // byte is stored. A grey picture takes only this first channel: the gradient with
            // noise, without box or waves.
            const int channels[3] = {x * 255 / width + jitter, box ? 230 : y * 255 / height,
                                     static_cast<int>(128 + 100 * std::sin((x + 2 * y) / 5.0))};
            for (int c = 0; c < (grey ? 1 : 3); ++c) {
                data += static_cast<char>(std::clamp(channels[c], 0, 255));
            }
        }
    }
    testing::writeWholeFile(path, data);
}

// Encodes the test picture with libjpeg-turbo's cjpeg and gives the file's bytes.
Bytes encodeTestPicture(const TempFolder& folder, int width, int height,
                        const std::string& options) {
    // The source must be grey when the options ask for grey, so the options string alone decides
    // both.
    const bool grey = options.find("-grayscale") != std::string::npos;
    const std::string source = folder.file("source.pnm");
    const std::string target = folder.file("encoded.jpg");
    writeTestPicture(source, width, height, grey);
    const std::string command = "cjpeg " + options + " -outfile " + target + " " + source;
    // An ASSERT cannot stand in a function that returns a value. After a failed command the test
    // is marked failed but runs on to the read below.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return testing::readWholeFile(target);
}

// libjpeg-turbo's decoding of the same file, blue-green-red, with chroma samples repeated
// as this decoder does; empty when it refuses the file.
Bytes decodeWithLibjpeg(Bytes jpeg, int& width, int& height) {
    // One handle serves both calls below and is destroyed on each path through the function, also
    // when the header or the data is refused.
    tjhandle handle = tjInitDecompress();
    int subsampling = 0;
    int colourspace = 0;
    Bytes pixels;
    if (tjDecompressHeader3(handle, jpeg.data(), jpeg.size(), &width, &height, &subsampling,
                            &colourspace) == 0) {
        // The header call has filled in width and height by now, and three bytes per pixel is what
        // TJPF_BGR needs.
        pixels.resize(static_cast<std::size_t>(width) * height * 3);
        // A pitch of 0 means rows packed without padding, so pixel (x, y) starts at (y * width +
        // x) * 3. largestDifference indexes the reference that way.
        if (tjDecompress2(handle, jpeg.data(), jpeg.size(), pixels.data(), width, 0, height,
                          TJPF_BGR, TJFLAG_FASTUPSAMPLE) != 0)
            pixels.clear();
    }
    tjDestroy(handle);
    return pixels;
}

// Position of the first marker with this code (its 0xFF byte), or npos.
std::size_t findMarker(const Bytes& jpeg, int code) {
    // Writing i + 1 < size rather than i < size - 1 keeps an empty file from wrapping round. This
    // is a plain byte search that does not step over segments by their length, so the first
    // matching pair counts, wherever it stands.
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == code)
            return i;
    }
    return std::string::npos;
}

// The picture is null when the decoder refused the file or was cancelled; the trace is filled in
// either way, its lines joined without separators.
struct Decoded {
    std::unique_ptr<DecodedPicture> picture;
    std::string trace;
};

// Each call overwrites the same picture.jpg in the folder and starts with a new FakePlatform, so
// the trace holds the lines of this decode alone.
Decoded decodeBytes(const TempFolder& folder, const Bytes& jpeg,
                    const CancelKeyCheck& cancel = {}) {
    FakePlatform fake;
    const std::string path = folder.file("picture.jpg");
    testing::writeWholeFile(path, jpeg);
    Decoded result;
    result.picture = decodeJpegFile(fake.platform, path, cancel).picture;
    for (const std::string& line : fake.trace.lines)
        result.trace += line;
    return result;
}

// Largest difference per channel (blue, green, red) over the picture's own pixels.
std::array<int, 3> largestDifference(const DecodedPicture& picture, const Bytes& reference) {
    // Only frameWidth x frameHeight pixels are compared, because the reference has no counterpart
    // for the padding the decoder adds.
    std::array<int, 3> largest{};
    for (int y = 0; y < picture.frameHeight; ++y) {
        // Row 0 is the top row in both buffers, but their strides differ: a picture 37 pixels wide
        // has rows of 48 * 3 = 144 bytes here and 37 * 3 = 111 bytes in the reference.
        const std::uint8_t* row = picture.pictureBits() + y * picture.rowStride();
        for (int x = 0; x < picture.frameWidth; ++x) {
            for (int c = 0; c < 3; ++c) {
                const int theirs =
                    reference[(static_cast<std::size_t>(y) * picture.frameWidth + x) * 3 + c];
                largest[c] = std::max(largest[c], std::abs(row[3 * x + c] - theirs));
            }
        }
    }
    return largest;
}

// The bitmap decoded with the portable form of the inner loops is the same, byte for byte.
void expectSameWithPortableCode(const TempFolder& folder, const Bytes& jpeg,
                                const DecodedPicture& decoded) {
    // Must stand before the decode, which is to run with the portable code chosen.
    const testing::PictureCodeChoice portable(PictureCode::portable);
    const Decoded again = decodeBytes(folder, jpeg);
    ASSERT_TRUE(again.picture);
    // The sizes have to agree first, since the comparison below reads that many bytes from both
    // bitmaps. It takes in the padding too, not just the visible pixels.
    ASSERT_EQ(again.picture->pictureHeader.sizeImage, decoded.pictureHeader.sizeImage);
    EXPECT_EQ(std::memcmp(again.picture->pictureBits(), decoded.pictureBits(),
                          decoded.pictureHeader.sizeImage),
              0);
}

// One encoding to compare with libjpeg. An empty mustContain skips the check of the file's kind,
// and a null scans leaves the scan order to cjpeg.
struct MatchCase {
    const char* name;
    const char* options;
    int width;
    int height;
    Bytes mustContain;            // proves the file is the kind the case is about
    const char* scans = nullptr;  // a scan script for cjpeg -scans
};

// The marker that opens a progressive frame (SOF2); a baseline file has 0xC0 in its place.
const Bytes kProgressiveFrame = {0xFF, 0xC2};
// The tag of the APP14 segment, which libjpeg writes into RGB files to say that the components are
// not luminance and colour differences.
const Bytes kAdobeMarker = {'A', 'd', 'o', 'b', 'e'};

class JpegMatchesLibjpeg : public ::testing::TestWithParam<MatchCase> {};

// Encodes the case's picture, decodes it with both decoders and compares them, then decodes once
// more with the portable code. The two decoders may round differently, hence a tolerance here,
// while the two forms of this decoder's own loops must agree exactly.
TEST_P(JpegMatchesLibjpeg, EveryPixelWithinThreeLevels) {
    const MatchCase& c = GetParam();
    TempFolder folder;
    std::string options = c.options;
    // cjpeg reads a scan script only from a file, so the text goes into the folder first.
    if (c.scans != nullptr) {
        testing::writeWholeFile(folder.file("scans.txt"), c.scans);
        options += " -scans " + folder.file("scans.txt");
    }
    const Bytes jpeg = encodeTestPicture(folder, c.width, c.height, options);
    // Without this a cjpeg that ignored an option would let the case pass on an ordinary file.
    if (!c.mustContain.empty()) {
        ASSERT_NE(std::search(jpeg.begin(), jpeg.end(), c.mustContain.begin(), c.mustContain.end()),
                  jpeg.end());
    }
    int width = 0;
    int height = 0;
    const Bytes reference = decodeWithLibjpeg(jpeg, width, height);
    // An empty reference would make largestDifference read past its end, so the test has to stop
    // here.
    ASSERT_FALSE(reference.empty());

    const Decoded decoded = decodeBytes(folder, jpeg);
    ASSERT_TRUE(decoded.picture);
    const DecodedPicture& picture = *decoded.picture;
    EXPECT_EQ(picture.frameWidth, width);
    EXPECT_EQ(picture.frameHeight, height);
    // Rows are padded to a multiple of 16 pixels whatever the sampling: 37 gives 48, 61 gives 64,
    // and 64 stays 64. The height in the header is not rounded.
    EXPECT_EQ(picture.pictureHeader.width, (width + 15) / 16 * 16);
    EXPECT_EQ(picture.pictureHeader.height, height);

    const std::array<int, 3> largest = largestDifference(picture, reference);
    // Printed also when the test passes, so that a growing difference shows before it reaches the
    // limit.
    std::printf("%s: largest difference blue %d, green %d, red %d\n", c.name, largest[0],
                largest[1], largest[2]);
    for (int channel : largest)
        EXPECT_LE(channel, 3);
    expectSameWithPortableCode(folder, jpeg, picture);
}

// Odd sizes leave partly filled blocks at the right and bottom edges. Restart markers count from
// 0xD0 upwards, so 0xFF 0xD3 proves a fourth one: 100 x 75 at 2x2 has 7 * 5 = 35 MCUs, and a
// restart every 4 gives 8 markers. The bytes 0x01 0x22 0x00 are a component's id, sampling and
// table number. In the scan script the four numbers are first and last coefficient, then the
// previous and the new lowest bit: "1 9 0 2" sends coefficients 1 to 9 down to bit 2, and "1 9 2
// 1" adds bit 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, JpegMatchesLibjpeg,
    ::testing::Values(
        MatchCase{"grey", "-grayscale", 64, 48, {}},
        MatchCase{"grey_odd_size", "-grayscale", 37, 21, {}},
        // One component declared 2 x 2: its scan still holds the blocks one by one.
        MatchCase{"grey_sampled_2x2", "-grayscale -sample 2x2", 100, 75, {0x01, 0x22, 0x00}},
        MatchCase{"ycc444", "-sample 1x1", 61, 47, {}},
        MatchCase{"ycc422", "-sample 2x1", 100, 75, {}},
        MatchCase{"ycc420", "-sample 2x2", 100, 75, {}},
        MatchCase{"ycc440", "-sample 1x2", 100, 75, {}},
        MatchCase{"one_pixel", "-sample 2x2", 1, 1, {}},
        MatchCase{"restart_every_4_mcus", "-sample 2x2 -restart 4B", 100, 75, {0xFF, 0xD3}},
        MatchCase{"restart_every_mcu_row", "-sample 2x1 -restart 1", 123, 45, {0xFF, 0xD1}},
        MatchCase{"grey_restart", "-grayscale -restart 3B", 50, 30, {0xFF, 0xD2}},
        // Quality 3 needs quantisation values above 255: 16-bit tables in an SOF1 frame.
        MatchCase{"sixteen_bit_tables", "-quality 3 -sample 2x2", 100, 75, {0xFF, 0xC1}},
        MatchCase{"best_quality", "-quality 100 -sample 1x1", 64, 64, {}},
        MatchCase{"optimised_tables", "-optimize -sample 2x2", 33, 17, {}},
        MatchCase{"rgb", "-rgb -sample 1x1", 61, 47, kAdobeMarker},
        // The default progressive script: spectral selection, and successive approximation
        // of DC and AC (first scans of the upper bits, then refinements one bit at a time).
        MatchCase{"progressive_grey", "-progressive -grayscale", 64, 48, kProgressiveFrame},
        MatchCase{"progressive_grey_odd_size", "-progressive -grayscale", 37, 21,
                  kProgressiveFrame},
        MatchCase{"progressive_grey_sampled_2x2", "-progressive -grayscale -sample 2x2", 100, 75,
                  kProgressiveFrame},
        MatchCase{"progressive_ycc444", "-progressive -sample 1x1", 61, 47, kProgressiveFrame},
        MatchCase{"progressive_ycc422", "-progressive -sample 2x1", 100, 75, kProgressiveFrame},
        MatchCase{"progressive_ycc420", "-progressive -sample 2x2", 100, 75, kProgressiveFrame},
        MatchCase{"progressive_ycc440", "-progressive -sample 1x2", 100, 75, kProgressiveFrame},
        MatchCase{"progressive_one_pixel", "-progressive -sample 2x2", 1, 1, kProgressiveFrame},
        MatchCase{
            "progressive_restart", "-progressive -sample 2x2 -restart 2B", 100, 75, {0xFF, 0xD1}},
        MatchCase{"progressive_optimised", "-progressive -optimize -quality 95 -sample 2x1", 77, 33,
                  kProgressiveFrame},
        MatchCase{"progressive_rgb", "-progressive -rgb -sample 1x1", 61, 47, kAdobeMarker},
        // Colour differences together in one DC scan, bands of odd widths, refinements of a
        // band split in two.
        MatchCase{"progressive_own_script", "-progressive -sample 2x2", 90, 70, kProgressiveFrame,
                  "0: 0 0 0 1; 1 2: 0 0 0 0; 0: 1 9 0 2; 0: 10 63 0 1; 0: 1 9 2 1;"
                  "0: 1 30 1 0; 0: 31 63 1 0; 1: 1 63 0 0; 2: 1 5 0 0; 2: 6 63 0 0;"
                  "0: 0 0 1 0;"}),
    [](const auto& info) { return std::string(info.param.name); });

// Shows that low quality really yields the wide tables that the sixteen_bit_tables case depends
// on.
TEST(JpegDecoder, SixteenBitTableIsMarkedWide) {
    TempFolder folder;
    const Bytes jpeg = encodeTestPicture(folder, 16, 16, "-quality 3");
    const std::size_t dqt = findMarker(jpeg, 0xDB);
    ASSERT_NE(dqt, std::string::npos);
    // Behind the marker and the two length bytes comes a byte with the precision in its upper half
    // (1 for 16-bit values) and the table number in its lower half.
    EXPECT_EQ(jpeg[dqt + 4] >> 4, 1);
}

// Pins the layout in memory with literal numbers. With 2x2 sampling an MCU is 16 x 16 pixels, so
// 100 x 75 takes 7 x 5 MCUs, or 112 x 80 pixels.
TEST(JpegDecoder, LaysOutRowsOfWholeMcus) {
    TempFolder folder;
    const Decoded decoded = decodeBytes(folder, encodeTestPicture(folder, 100, 75, "-sample 2x2"));
    ASSERT_TRUE(decoded.picture);
    const DecodedPicture& picture = *decoded.picture;
    const BitmapInfoHeader& header = picture.pictureHeader;
    EXPECT_EQ(header.size, 40u);
    EXPECT_EQ(header.width, 112);
    // The header keeps the true height of 75, while sizeImage below counts all 80 rows that the
    // MCUs fill.
    EXPECT_EQ(header.height, 75);
    EXPECT_EQ(header.planes, 1);
    EXPECT_EQ(header.bitCount, 24);
    EXPECT_EQ(header.compression, 0u);
    EXPECT_EQ(header.sizeImage, 112u * 80 * 3);
    EXPECT_EQ(header.xPelsPerMeter, 39);  // cjpeg writes JFIF with density 1 and no units
    EXPECT_EQ(header.clrUsed, 0u);
    EXPECT_EQ(picture.rowStride(), 336u);
    // Header area, 26880 bytes of pixels and the space behind them: 46968 bytes in one block.
    EXPECT_EQ(picture.blockSize(), 44u + 112 * 80 * 3 + 20044);
    // The block starts with the same header bytes, so it can be handed on as a whole.
    EXPECT_EQ(std::memcmp(picture.block(), &header, sizeof header), 0);
}

TEST(JpegDecoder, GreyGivesEqualBlueGreenRedInEveryRow) {
    TempFolder folder;
    const Decoded decoded = decodeBytes(folder, encodeTestPicture(folder, 37, 21, "-grayscale"));
    ASSERT_TRUE(decoded.picture);
    const DecodedPicture& picture = *decoded.picture;
    // 32 rows of 48 pixels are 37 x 21 rounded up to multiples of 16, so the padding must be grey
    // as well.
    for (int y = 0; y < 32; ++y) {
        const std::uint8_t* pixel = picture.pictureBits() + y * picture.rowStride();
        for (int x = 0; x < 48; ++x, pixel += 3) {
            ASSERT_EQ(pixel[0], pixel[1]);
            ASSERT_EQ(pixel[0], pixel[2]);
        }
    }
}

// A file system that counts the pauses asked of it.
class PauseCountingFiles : public PosixFileSystem {
  public:
    // Counts instead of sleeping; the file access itself stays that of PosixFileSystem.
    void sleepMilliseconds(int) override { ++pauses; }
    int pauses = 0;
};

// Puts an APP1 segment with the Exif tag and payloadSize counting bytes in front of the JFIF
// segment. The length field has 16 bits, so payloadSize may be at most 65527.
Bytes withExifBeforeJfif(const Bytes& jpeg, std::size_t payloadSize) {
    Bytes exif = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
    for (std::size_t i = 0; i < payloadSize; ++i)
        exif.push_back(static_cast<unsigned char>(i));
    // A segment's length counts its own two bytes but not the marker. For 60000 payload bytes that
    // is 60010 - 2 = 60008, stored high byte first as 0xEA 0x68.
    const std::size_t length = exif.size() - 2;
    exif[2] = static_cast<unsigned char>(length >> 8);
    exif[3] = static_cast<unsigned char>(length);
    Bytes result = jpeg;
    // Two bytes in is just behind the start-of-image marker, which has to stay first.
    result.insert(result.begin() + 2, exif.begin(), exif.end());
    return result;
}

TEST(JpegDecoder, LargeExifBeforeJfifIsTracedWithoutPausing) {
    TempFolder folder;
    const Bytes plain = encodeTestPicture(folder, 100, 75, "-sample 2x2");
    const Bytes jpeg = withExifBeforeJfif(plain, 60000);
    testing::writeWholeFile(folder.file("exif.jpg"), jpeg);

    // The platform is put together by hand here, because the test needs its own file system to
    // count the pauses.
    PauseCountingFiles files;
    testing::FakeInteraction ui;
    testing::FixedClock clock;
    testing::RecordingTrace trace;
    testing::GermanCodepage codepage;
    Platform platform{files, ui, clock, trace, codepage};
    const auto picture = decodeJpegFile(platform, folder.file("exif.jpg")).picture;
    ASSERT_TRUE(picture);
    EXPECT_EQ(files.pauses, 0);

    std::string text;
    for (const std::string& line : trace.lines)
        text += line;
    // Finding the text at position 0 means the trace begins with it. The payload byte at index i
    // is i modulo 256, so the last two, 59998 and 59999, are 0x5E and 0x5F; seeing them directly
    // before APP0 shows that the dump is complete.
    EXPECT_EQ(text.rfind("Marker E1:\r\n45(E)78(x)69(i)66(f)00(.)00(.)00(.)01(.)", 0), 0u);
    // 60006 bytes: 3750 full lines, one of 6, and the line end after the dump.
    EXPECT_NE(text.find("5E(^)5F(_)\r\nAPP0:\r\n"), std::string::npos);

    const Decoded withoutExif = decodeBytes(folder, plain);
    ASSERT_TRUE(withoutExif.picture);
    // Compares the whole blocks, header and padding included: the extra segment may change the
    // trace but not the picture.
    EXPECT_EQ(std::memcmp(picture->block(), withoutExif.picture->block(), picture->blockSize()), 0);
}

// The exact comparison fixes the order of the segments and also that nothing is traced after the
// scan header. The dump under APP0 is the segment's 14 bytes behind its length, and the restart
// interval appears as four hexadecimal digits.
TEST(JpegDecoder, TracesTheSegmentsItMeets) {
    TempFolder folder;
    const Decoded decoded =
        decodeBytes(folder, encodeTestPicture(folder, 16, 16, "-grayscale -restart 1B"));
    ASSERT_TRUE(decoded.picture);
    EXPECT_EQ(decoded.trace,
              "APP0:\r\n"
              "4A(J)46(F)49(I)46(F)00(.)01(.)01(.)00(.)00(.)01(.)00(.)01(.)00(.)00(.)\r\n"
              "DQT:data\r\n"
              "Marker C0\r\n"
              "DHT:data\r\n"
              "DHT:data\r\n"
              "DRI:0001\r\n"
              "Marker DA\r\n");
}

// Patches a JFIF APP0 of a cjpeg file: version, units and densities.
Bytes withJfif(Bytes jpeg, int major, int minor, int units, int xDensity, int yDensity) {
    // The file must come from cjpeg in grey or YCbCr, which carry a JFIF segment; the result of
    // the search is used without a check.
    const std::size_t app0 = findMarker(jpeg, 0xE0);
    const std::size_t at = app0 + 4;  // behind marker and length
    // The first five bytes are "JFIF" and a zero, so the version starts at offset 5. Densities are
    // stored high byte first: 300 becomes 0x01 0x2C.
    jpeg[at + 5] = static_cast<unsigned char>(major);
    jpeg[at + 6] = static_cast<unsigned char>(minor);
    jpeg[at + 7] = static_cast<unsigned char>(units);
    jpeg[at + 8] = static_cast<unsigned char>(xDensity >> 8);
    jpeg[at + 9] = static_cast<unsigned char>(xDensity);
    jpeg[at + 10] = static_cast<unsigned char>(yDensity >> 8);
    jpeg[at + 11] = static_cast<unsigned char>(yDensity);
    return jpeg;
}

// The expected values are the density divided by 0.0254 and cut off, so 72 per inch is 2834.6 and
// gives 2834; per centimetre it is times 100. Without units, a density of 1 gives the same 39 as
// one dot per inch.
TEST(JpegDecoder, JfifDensityGivesPixelsPerMetre) {
    struct Case {
        int minor, units, xDensity, yDensity, xPels, yPels;
    } cases[] = {
        {2, 1, 72, 72, 2834, 2834},     // dots per inch, truncated
        {1, 1, 300, 150, 11811, 5905},  // exact: no rounding error creeps in
        {2, 2, 20, 40, 2000, 4000},     // dots per centimetre
        {1, 0, 1, 1, 39, 39},           // an aspect ratio only
    };
    TempFolder folder;
    const Bytes base = encodeTestPicture(folder, 16, 16, "-grayscale");
    for (const Case& c : cases) {
        const Decoded decoded =
            decodeBytes(folder, withJfif(base, 1, c.minor, c.units, c.xDensity, c.yDensity));
        ASSERT_TRUE(decoded.picture) << c.xDensity;
        EXPECT_EQ(decoded.picture->pictureHeader.xPelsPerMeter, c.xPels);
        EXPECT_EQ(decoded.picture->pictureHeader.yPelsPerMeter, c.yPels);
    }
    // Minor versions 1 and 2 pass above, but major version 2 is refused.
    EXPECT_FALSE(decodeBytes(folder, withJfif(base, 2, 0, 1, 72, 72)).picture);
}

// Patches the frame header behind the first frame marker of code.
Bytes withFrameByte(Bytes jpeg, int code, std::size_t offset, unsigned char value) {
    // Offsets from the 0xFF byte of a frame header: 4 is the sample precision, 5 the height, 7 the
    // width, 9 the number of components, 11 the first component's sampling and 14 the second's.
    // The scan header is patched through this function too, with offsets of its own.
    jpeg[findMarker(jpeg, code) + offset] = value;
    return jpeg;
}

// Changes only the marker code of a baseline file; the header and data behind it stay baseline, so
// the refusal must come from the code alone.
Bytes withFrameMarker(Bytes jpeg, int code) {
    jpeg[findMarker(jpeg, 0xC0) + 1] = static_cast<unsigned char>(code);
    return jpeg;
}

// Runs one file for each case through decodeJpegFile and compares the reason, not just the missing
// picture, since that reason chooses the message to the user.
TEST(JpegDecoder, SaysWhyThereIsNoPicture) {
    TempFolder folder;
    const Bytes plain = encodeTestPicture(folder, 32, 32, "-sample 2x2");
    const Bytes progressive = encodeTestPicture(folder, 32, 32, "-progressive -sample 2x2");
    const Bytes arithmetic = encodeTestPicture(folder, 32, 32, "-arithmetic");
    // Proves that cjpeg really used arithmetic coding; otherwise the case would hand over a
    // decodable file.
    ASSERT_NE(findMarker(arithmetic, 0xC9), std::string::npos);
    const std::string cmykPath = folder.file("cmyk.jpg");
    const std::string command = "convert -size 16x16 xc:#C08020 -colorspace CMYK " + cmykPath;
    ASSERT_EQ(std::system(command.c_str()), 0);
    const Bytes cmyk = testing::readWholeFile(cmykPath);
    // Sampling bytes hold the horizontal factor in the upper half and the vertical in the lower,
    // so 0x31 is 3x1 and 0x02 has a horizontal factor of 0. In the last case the offset 4 + 1 + 2
    // * 3 + 1 = 12 passes the component count, three components of two bytes and the first
    // coefficient, and lands on the last coefficient; 64 is beyond the highest index, 63.
    struct Case {
        const char* name;
        Bytes file;
        PictureFailure failure;
    } cases[] = {
        {"empty", {}, PictureFailure::empty},
        {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, PictureFailure::notJpeg},
        {"junk_before_the_start",
         [&] {
             Bytes junk = {0, 0};
             junk.insert(junk.end(), plain.begin(), plain.end());
             return junk;
         }(),
         PictureFailure::notJpeg},
        {"cut_in_the_headers", Bytes(plain.begin(), plain.begin() + 100), PictureFailure::cutShort},
        {"cut_in_the_data", Bytes(plain.begin(), plain.end() - 40), PictureFailure::cutShort},
        {"progressive_cut_between_scans",
         Bytes(progressive.begin(), progressive.begin() + findMarker(progressive, 0xDA) + 40),
         PictureFailure::cutShort},
        {"progressive_without_end_of_image", Bytes(progressive.begin(), progressive.end() - 2),
         PictureFailure::cutShort},
        {"arithmetic", arithmetic, PictureFailure::arithmeticCoding},
        {"lossless", withFrameMarker(plain, 0xC3), PictureFailure::otherCodingProcess},
        {"hierarchical", withFrameMarker(plain, 0xC5), PictureFailure::otherCodingProcess},
        {"twelve_bit", withFrameByte(plain, 0xC0, 4, 12), PictureFailure::moreThanEightBits},
        {"cmyk", cmyk, PictureFailure::cmyk},
        {"two_components", withFrameByte(plain, 0xC0, 9, 2), PictureFailure::otherSampling},
        {"luminance_sampled_3x1", withFrameByte(plain, 0xC0, 11, 0x31),
         PictureFailure::otherSampling},
        {"progressive_colour_sampled_2x1", withFrameByte(progressive, 0xC2, 14, 0x21),
         PictureFailure::otherSampling},
        {"sampling_factor_0", withFrameByte(plain, 0xC0, 11, 0x02), PictureFailure::damaged},
        {"progressive_too_large",
         [&] {
             // Only the high bytes change, so 32 (0x0020) becomes 0x7F20 = 32544 in height and
             // width. Both still fit a positive 16-bit number, so the size is what gets refused.
             Bytes large = withFrameByte(progressive, 0xC2, 5, 0x7F);
             large[findMarker(large, 0xC2) + 7] = 0x7F;
             return large;
         }(),
         PictureFailure::tooLarge},
        {"progressive_dc_scan_with_ac_band",
         withFrameByte(progressive, 0xDA, 4 + 1 + 2 * 3 + 1, 64), PictureFailure::damaged},
    };
    for (const Case& c : cases) {
        FakePlatform fake;
        const std::string path = folder.file("picture.jpg");
        testing::writeWholeFile(path, c.file);
        const JpegDecodeResult result = decodeJpegFile(fake.platform, path);
        EXPECT_FALSE(result.picture) << c.name;
        EXPECT_EQ(result.failure, c.failure) << c.name;
    }
    // No test step has written this name into the folder, so opening it must fail.
    FakePlatform fake;
    const JpegDecodeResult missing = decodeJpegFile(fake.platform, folder.file("fehlt.jpg"));
    EXPECT_FALSE(missing.picture);
    EXPECT_EQ(missing.failure, PictureFailure::missing);
}

// The texts are compared letter by letter. For a missing file the path is part of the message; for
// a coding the program cannot show, the reason stands in brackets and the path is left out.
TEST(PictureFailureText, NamesTheFileWhereItIsTheFault) {
    EXPECT_EQ(pictureFailureText(PictureFailure::missing, "BILDER\\KUCHEN.JPG"),
              "Die Bilddatei fehlt: BILDER\\KUCHEN.JPG");
    EXPECT_EQ(pictureFailureText(PictureFailure::arithmeticCoding, "K.JPG"),
              "Dieses Bildformat kann Topfland nicht zeigen (arithmetisch).");
    EXPECT_EQ(pictureFailureText(PictureFailure::none, "K.JPG"), "");
    EXPECT_EQ(pictureFailureText(PictureFailure::cancelled, "K.JPG"), "");
}

// Damage done to a 4:2:0 file of 100 x 75 pixels, each refused.
struct Damage {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char* name;
    // Edits the file in place and may change its length.
    std::function<void(Bytes&)> apply;
};

// Finds baseline frames only; a progressive frame has another marker code.
std::size_t frameAt(const Bytes& jpeg) {
    return findMarker(jpeg, 0xC0);
}
// Gives the first scan; a progressive file has more behind it.
std::size_t scanAt(const Bytes& jpeg) {
    return findMarker(jpeg, 0xDA);
}

// JPEG stores 16-bit numbers high byte first.
void putWord(Bytes& jpeg, std::size_t at, int value) {
    jpeg[at] = static_cast<unsigned char>(value >> 8);
    jpeg[at + 1] = static_cast<unsigned char>(value);
}

// Most entries change one field of an otherwise valid file, so that a single check has to catch
// it. Positions are looked up anew in each entry because the table knows no file yet. In the scan
// header, offset 4 is the component count, 5, 7 and 9 are component ids, and 6 names the first
// component's tables, DC in the upper half and AC in the lower. The width 0x8000 is 32768, or
// -32768 when read as a signed 16-bit number.
const Damage kDamages[] = {
    {"no_start_of_image", [](Bytes& j) { j.erase(j.begin(), j.begin() + 2); }},
    {"twelve_bit_samples", [](Bytes& j) { j[frameAt(j) + 4] = 12; }},
    {"zero_height", [](Bytes& j) { putWord(j, frameAt(j) + 5, 0); }},
    {"negative_width", [](Bytes& j) { putWord(j, frameAt(j) + 7, 0x8000); }},
    {"larger_than_memory_allows",
     [](Bytes& j) {
         // Both sides are positive as 16-bit numbers, but the bitmap would need 32000 * 32000 * 3
         // bytes, about 3 GB and more than a signed 32-bit size can hold.
         putWord(j, frameAt(j) + 5, 32000);
         putWord(j, frameAt(j) + 7, 32000);
     }},
    {"no_components", [](Bytes& j) { j[frameAt(j) + 9] = 0; }},
    {"four_components", [](Bytes& j) { j[frameAt(j) + 9] = 4; }},
    {"two_components", [](Bytes& j) { j[frameAt(j) + 9] = 2; }},
    {"luminance_sampled_3x1", [](Bytes& j) { j[frameAt(j) + 11] = 0x31; }},
    {"luminance_sampled_0x2", [](Bytes& j) { j[frameAt(j) + 11] = 0x02; }},
    {"colour_sampled_2x2", [](Bytes& j) { j[frameAt(j) + 14] = 0x22; }},
    {"quantisation_table_3", [](Bytes& j) { j[findMarker(j, 0xDB) + 4] = 0x03; }},
    {"huffman_table_3", [](Bytes& j) { j[findMarker(j, 0xC4) + 4] = 0x13; }},
    {"huffman_class_2", [](Bytes& j) { j[findMarker(j, 0xC4) + 4] = 0x20; }},
    {"more_than_256_huffman_values",
     [](Bytes& j) {
         // The 16 counts, one per code length, follow the marker, the length and the table byte: 2
         // + 2 + 1 = 5.
         const std::size_t counts = findMarker(j, 0xC4) + 5;
         for (int i = 0; i < 16; ++i)
             j[counts + i] = 20;
         // 16 * 20 = 320 values. The length is raised to match, 2 for itself, 17 for table byte
         // and counts and 320 for the values, so that the sum of the counts is the thing to refuse
         // and not the length.
         putWord(j, counts - 3, 2 + 17 + 320);
     }},
    {"undefined_ac_table", [](Bytes& j) { j[scanAt(j) + 6] = 0x02; }},
    {"scan_components_swapped", [](Bytes& j) { std::swap(j[scanAt(j) + 7], j[scanAt(j) + 9]); }},
    {"unknown_scan_component", [](Bytes& j) { j[scanAt(j) + 5] = 9; }},
    {"scan_length_off", [](Bytes& j) { putWord(j, scanAt(j) + 2, 13); }},
    {"scan_of_one_component",
     [](Bytes& j) {
         // A header for one component is 2 + 1 + 2 + 3 = 8 bytes long. The four bytes erased below
         // are the ids and table numbers of the second and third components, so the header stays
         // consistent and only the missing components remain to be refused.
         putWord(j, scanAt(j) + 2, 8);
         j[scanAt(j) + 4] = 1;
         j.erase(j.begin() + scanAt(j) + 7, j.begin() + scanAt(j) + 11);
     }},
    {"end_of_image_instead_of_scan", [](Bytes& j) { j[scanAt(j) + 1] = 0xD9; }},
    {"segment_length_below_2", [](Bytes& j) { putWord(j, findMarker(j, 0xDB) + 2, 1); }},
};

class JpegRefusesDamage : public ::testing::TestWithParam<Damage> {};

// Encodes a fresh file for each damage, so entries cannot influence one another. Only the missing
// picture is checked here.
TEST_P(JpegRefusesDamage, GivesNull) {
    TempFolder folder;
    Bytes jpeg = encodeTestPicture(folder, 100, 75, "-sample 2x2");
    GetParam().apply(jpeg);
    EXPECT_FALSE(decodeBytes(folder, jpeg).picture);
}

INSTANTIATE_TEST_SUITE_P(Files, JpegRefusesDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JpegDecoder, FileCutShortAnywhereGivesNull) {
    TempFolder folder;
    const Bytes jpeg = encodeTestPicture(folder, 100, 75, "-sample 2x2 -restart 2B");
    // The longest cut tried lacks the end-of-image marker and one byte of data. Adding 2 on the
    // left avoids an unsigned subtraction. With a restart every two MCUs, many cuts fall directly
    // before, inside or behind a restart marker.
    for (std::size_t size = 0; size + 2 < jpeg.size(); ++size) {
        const Bytes cut(jpeg.begin(), jpeg.begin() + size);
        ASSERT_FALSE(decodeBytes(folder, cut).picture)
            << "cut at " << size << " of " << jpeg.size();
    }
    // Without its end-of-image marker the file still holds all of the picture.
    EXPECT_TRUE(decodeBytes(folder, Bytes(jpeg.begin(), jpeg.end() - 2)).picture);
}

// A progressive file might end after any scan: only its end-of-image marker says that the
// last scan came.
TEST(JpegDecoder, ProgressiveFileCutShortAnywhereGivesNull) {
    TempFolder folder;
    const Bytes jpeg = encodeTestPicture(folder, 40, 30, "-progressive -sample 2x2 -restart 1B");
    // Runs up to one byte short of the whole file, so the cuts inside and directly before the
    // end-of-image marker are refused too, unlike in the baseline test above.
    for (std::size_t size = 0; size < jpeg.size(); ++size) {
        const Bytes cut(jpeg.begin(), jpeg.begin() + size);
        ASSERT_FALSE(decodeBytes(folder, cut).picture)
            << "cut at " << size << " of " << jpeg.size();
    }
    // The uncut file must decode, or the refusals above would prove nothing.
    EXPECT_TRUE(decodeBytes(folder, jpeg).picture);
}

// The parameter is the option string for cjpeg.
class JpegDamagedEntropyData : public ::testing::TestWithParam<const char*> {};

TEST_P(JpegDamagedEntropyData, StaysInsideTheBitmap) {
    TempFolder folder;
    const Bytes jpeg = encodeTestPicture(folder, 100, 75, GetParam());
    // Skips the first scan header: 2 bytes of marker and 12 of length, components and coefficient
    // range. That holds only for a first scan with three components, as all the option strings
    // below give.
    const std::size_t data = scanAt(jpeg) + 14;
    // The fixed seed makes round n damage the same bytes in each run, so the round number in a
    // failure message is enough to repeat it.
    std::uint32_t random = 99;
    int pictures = 0;
    for (int round = 0; round < 300; ++round) {
        Bytes damaged = jpeg;
        // One to eight bytes per round, from light damage to heavier.
        for (int i = 0; i < 1 + round % 8; ++i) {
            random = random * 1664525 + 1013904223;
            // The range ends before the last two bytes, so the end-of-image marker survives and a
            // progressive file is not refused merely for lacking it. Headers and tables of later
            // scans lie inside the range and get damaged as well.
            const std::size_t at = data + (random >> 8) % (damaged.size() - 2 - data);
            damaged[at] = static_cast<unsigned char>(random >> 3);
        }
        // Either result is fine; reading or writing outside a buffer is not. The sanitizer
        // build catches that anywhere; here the bytes behind the last MCU row, which the
        // decoder never writes, must still be as allocated (zero), and the picture keeps
        // the frame's size, whatever the damage.
        const Decoded decoded = decodeBytes(folder, damaged);
        if (!decoded.picture)
            continue;
        ++pictures;
        const DecodedPicture& picture = *decoded.picture;
        EXPECT_EQ(picture.frameWidth, 100);
        EXPECT_EQ(picture.frameHeight, 75);
        EXPECT_EQ(picture.pictureHeader.width, 112);
        EXPECT_EQ(picture.pictureHeader.height, 75);
        ASSERT_EQ(picture.blockSize(), kPictureHeaderArea + 112 * 80 * 3 + kPictureSlack);
        // 5 MCU rows of 16 pixels make 80 rows of 112 pixels; the slack begins right behind them.
        const std::uint8_t* behind = picture.pictureBits() + 112 * 80 * 3;
        EXPECT_EQ(std::count(behind, behind + kPictureSlack, 0), std::ptrdiff_t{kPictureSlack})
            << "round " << round;
    }
    // Most damage only spoils pixels, so the check above really ran.
    EXPECT_GT(pictures, 0);
}

// Baseline and progressive files, with restarts and without. The sizes checked above also hold for
// 1x1 sampling: ten rows of 8-pixel blocks again make 80, and the row width is still rounded to
// 112.
INSTANTIATE_TEST_SUITE_P(Files, JpegDamagedEntropyData,
                         ::testing::Values("-sample 2x2 -restart 3B",
                                           "-progressive -sample 2x2 -restart 3B",
                                           "-progressive -sample 1x1"));

// The decoder asks the callback as it goes along and gives up at the first answer other than 0.
// Counting the calls shows both how often it asks and that it does not ask again after being told
// to stop.
TEST(JpegDecoder, CancelKeyStopsTheDecode) {
    TempFolder folder;
    const Bytes colour = encodeTestPicture(folder, 100, 75, "-sample 2x2");
    // 5 MCU rows of 16 pixels, then 80 rows of colour conversion.
    for (int stopAt : {1, 5, 6, 85}) {
        // The stops are the first and last MCU row (1 and 5) and the first and last row of the
        // conversion (6 and 85), the places where a missed check would show.
        int calls = 0;
        const Decoded decoded =
            decodeBytes(folder, colour, [&] { return ++calls == stopAt ? 1 : 0; });
        EXPECT_FALSE(decoded.picture) << stopAt;
        EXPECT_EQ(calls, stopAt);
    }
    // This callback counts and then answers 0, so the decode runs to its end.
    int calls = 0;
    EXPECT_TRUE(decodeBytes(folder, colour, [&] { return ++calls, 0; }).picture);
    EXPECT_EQ(calls, 85);

    // Grey MCUs are single blocks of 8 x 8, so 75 rows take 10 of them.
    const Bytes grey = encodeTestPicture(folder, 100, 75, "-grayscale");
    calls = 0;
    EXPECT_TRUE(decodeBytes(folder, grey, [&] { return ++calls, 0; }).picture);
    EXPECT_EQ(calls, 10);  // one per MCU row; grey needs no conversion

    // A progressive file is asked in every scan and in the conversion after the last.
    const Bytes progressive = encodeTestPicture(folder, 100, 75, "-progressive -sample 2x2");
    calls = 0;
    EXPECT_TRUE(decodeBytes(folder, progressive, [&] { return ++calls, 0; }).picture);
    // How many scans cjpeg writes is its own affair, so the total is measured here and the stops
    // below are taken from it: first, middle and last call.
    const int asked = calls;
    EXPECT_GT(asked, 85);
    for (int stopAt : {1, asked / 2, asked}) {
        // Calls the decoder directly because the reason must be cancelled and not one that blames
        // the file.
        FakePlatform fake;
        testing::writeWholeFile(folder.file("p.jpg"), progressive);
        calls = 0;
        const JpegDecodeResult result = decodeJpegFile(fake.platform, folder.file("p.jpg"),
                                                       [&] { return ++calls == stopAt ? 1 : 0; });
        EXPECT_FALSE(result.picture) << stopAt;
        EXPECT_EQ(result.failure, PictureFailure::cancelled) << stopAt;
        EXPECT_EQ(calls, stopAt);
    }
}

// The two flag values differ only in cancelPictureLoading, so f4 and add giving 1 with one and 0
// with the other shows that this flag decides. Key 0 stands for no key waiting and must not
// cancel.
TEST(CheckCancelKey, OnlyBrowseKeysWhileTheSettingIsOn) {
    const std::int32_t on = searchflag::expertMode | searchflag::cancelPictureLoading;
    const std::int32_t off = searchflag::expertMode;
    struct Case {
        std::int32_t flags;
        int key;
        int result;
    } cases[] = {
        {on, virtualkey::f3, 1},
        {on, virtualkey::f4, 1},
        {on, virtualkey::add, 1},
        {on, virtualkey::subtract, 1},
        {on, 0, 0},
        {on, 0x1B, 0},  // Esc
        {on, 0x74, 0},
        {off, virtualkey::f4, 0},
        {off, virtualkey::add, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkCancelKey(c.flags, c.key), c.result) << c.key;
}

}  // namespace
}  // namespace topfland
