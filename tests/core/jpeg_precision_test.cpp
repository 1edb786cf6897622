// How far the decoder's samples may lie from the exact inverse DCT and from libjpeg-turbo's
// ISLOW transform, on the worst coefficient blocks a search finds and on noisy photos of 12
// megapixels. docs/jpeg-speed.md derives the bounds.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/picture/inverse_dct.h"
#include "core/picture/jpeg_decoder.h"
#include "core/picture/zigzag_order.h"
#include "support/fake_platform.h"

namespace topfland {
namespace {

using testing::TempFolder;
using Bytes = std::vector<unsigned char>;
using Block = std::array<std::int16_t, 64>;  // dequantised coefficients, row-major

// A sample from the exact transform rounded to the nearest level.
constexpr int kFromExact = 2;
// A sample from libjpeg-turbo's: ours within kFromExact, theirs within one level (the peak
// error IEEE 1180 allows, and what the worst blocks show).
constexpr int kFromIslow = kFromExact + 1;
// Blue, green and red from libjpeg-turbo's: the sample bound of the luminance plus what the
// colour differences' bound becomes through the conversion factors 1.772, 0.344 + 0.714
// and 1.402, with a level for the two conversions rounding apart.
constexpr std::array<int, 3> kColourFromIslow = {kFromIslow + 6, kFromIslow + 4, kFromIslow + 5};

// cos((2x + 1) u pi / 16) with the factor 1/sqrt(2) at u = 0 and 1/2 of the standard's 1/4.
struct Basis {
    double at[8][8];
    Basis() {
        for (int x = 0; x < 8; ++x) {
            for (int u = 0; u < 8; ++u)
                at[x][u] =
                    (u == 0 ? std::sqrt(0.5) : 1.0) * std::cos((2 * x + 1) * u * M_PI / 16) / 2;
        }
    }
};
const Basis kBasis;

// The exact transform's samples before the level shift.
std::array<double, 64> exactSamples(const Block& block) {
    std::array<double, 64> rows{};  // rows transformed
    for (int v = 0; v < 8; ++v) {
        for (int x = 0; x < 8; ++x) {
            for (int u = 0; u < 8; ++u)
                rows[8 * v + x] += kBasis.at[x][u] * block[8 * v + u];
        }
    }
    std::array<double, 64> samples{};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            for (int v = 0; v < 8; ++v)
                samples[8 * y + x] += kBasis.at[y][v] * rows[8 * v + x];
        }
    }
    return samples;
}

// The exact forward transform of 8-bit samples, rounded: what quality 100 stores.
Block forwardTransform(const std::array<int, 64>& samples) {
    Block block{};
    for (int v = 0; v < 8; ++v) {
        for (int u = 0; u < 8; ++u) {
            double sum = 0;
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x)
                    sum += kBasis.at[x][u] * kBasis.at[y][v] * (samples[8 * y + x] - 128);
            }
            block[8 * v + u] = static_cast<std::int16_t>(std::lround(sum));
        }
    }
    return block;
}

std::array<std::uint8_t, 64> ourSamples(const Block& block) {
    std::int16_t work[64];
    std::copy(block.begin(), block.end(), work);
    std::array<std::uint8_t, 64> samples{};
    inverseDct(work, samples.data(), PictureCode::portable);
    return samples;
}

// The largest distance of our samples from the exact ones, where these lie inside 0 to 255.
double largestError(const Block& block) {
    const std::array<double, 64> exact = exactSamples(block);
    const std::array<std::uint8_t, 64> ours = ourSamples(block);
    double largest = 0;
    for (int i = 0; i < 64; ++i) {
        const double level = exact[i] + 128;
        if (level >= 0 && level <= 255)
            largest = std::max(largest, std::abs(ours[i] - level));
    }
    return largest;
}

// Starts from the transform of random samples and changes one coefficient at a time as long
// as the error does not shrink.
Block worstBlockNear(std::mt19937& random) {
    std::array<int, 64> samples{};
    const int spread = 1 + static_cast<int>(random() % 128);
    for (int& sample : samples)
        sample = std::clamp(128 + static_cast<int>(random() % (2 * spread)) - spread, 0, 255);
    Block block = forwardTransform(samples);
    double error = largestError(block);
    for (int step = 0; step < 400; ++step) {
        Block changed = block;
        const std::size_t at = random() % 64;
        const int by = static_cast<int>(random() % 17) - 8;
        changed[at] = static_cast<std::int16_t>(std::clamp(changed[at] + by, -1023, 1023));
        const double changedError = largestError(changed);
        if (changedError >= error) {
            block = changed;
            error = changedError;
        }
    }
    return block;
}

// A grey baseline file of the blocks, blocksAcross of them in a row, with a quantisation
// table of ones: cjpeg at quality 100 makes the frame and libjpeg puts the blocks in.
Bytes greyFileOf(const TempFolder& folder, const std::vector<Block>& blocks, int blocksAcross) {
    const int width = 8 * blocksAcross;
    const int height = 8 * static_cast<int>(blocks.size() / blocksAcross);
    const std::string grey = folder.file("grey.pgm");
    testing::writeWholeFile(grey, "P5\n" + std::to_string(width) + " " + std::to_string(height) +
                                      "\n255\n" + std::string(width * height, '\x80'));
    const std::string frame = folder.file("frame.jpg");
    const std::string command = "cjpeg -quality 100 -outfile " + frame + " " + grey;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    Bytes source = testing::readWholeFile(frame);

    jpeg_decompress_struct in{};
    jpeg_compress_struct out{};
    jpeg_error_mgr inErrors{};
    jpeg_error_mgr outErrors{};
    in.err = jpeg_std_error(&inErrors);
    out.err = jpeg_std_error(&outErrors);
    jpeg_create_decompress(&in);
    jpeg_create_compress(&out);
    jpeg_mem_src(&in, source.data(), static_cast<unsigned long>(source.size()));
    jpeg_read_header(&in, TRUE);
    jvirt_barray_ptr* arrays = jpeg_read_coefficients(&in);
    for (int row = 0; row < height / 8; ++row) {
        JBLOCKARRAY line = in.mem->access_virt_barray(reinterpret_cast<j_common_ptr>(&in),
                                                      arrays[0], row, 1, TRUE);
        for (int column = 0; column < blocksAcross; ++column) {
            const Block& block = blocks[row * blocksAcross + column];
            for (int i = 0; i < 64; ++i)
                line[0][column][i] = block[i];  // libjpeg keeps them in natural order
        }
    }
    unsigned char* written = nullptr;
    unsigned long writtenSize = 0;
    jpeg_mem_dest(&out, &written, &writtenSize);
    jpeg_copy_critical_parameters(&in, &out);
    jpeg_write_coefficients(&out, arrays);
    jpeg_finish_compress(&out);
    jpeg_finish_decompress(&in);
    jpeg_destroy_decompress(&in);
    jpeg_destroy_compress(&out);
    Bytes result(written, written + writtenSize);
    std::free(written);
    return result;
}

// libjpeg-turbo's decoding (ISLOW), colour differences repeated: one byte per sample for grey,
// blue, green and red otherwise.
Bytes islowDecoding(Bytes jpeg, bool grey) {
    tjhandle handle = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    Bytes pixels;
    if (tjDecompressHeader3(handle, jpeg.data(), jpeg.size(), &width, &height, &subsampling,
                            &colourspace) == 0) {
        pixels.resize(static_cast<std::size_t>(width) * height * (grey ? 1 : 3));
        if (tjDecompress2(handle, jpeg.data(), jpeg.size(), pixels.data(), width, 0, height,
                          grey ? TJPF_GRAY : TJPF_BGR, TJFLAG_FASTUPSAMPLE) != 0)
            pixels.clear();
    }
    tjDestroy(handle);
    return pixels;
}

std::unique_ptr<DecodedPicture> ourDecoding(const TempFolder& folder, const Bytes& jpeg) {
    testing::FakePlatform fake;
    testing::writeWholeFile(folder.file("picture.jpg"), jpeg);
    return decodeJpegFile(fake.platform, folder.file("picture.jpg")).picture;
}

// Largest difference per channel over the picture's pixels; reference has channels bytes
// per pixel.
std::array<int, 3> largestDifference(const DecodedPicture& picture, const Bytes& reference,
                                     int channels) {
    std::array<int, 3> largest{};
    for (int y = 0; y < picture.frameHeight; ++y) {
        const std::uint8_t* row = picture.pictureBits() + y * picture.rowStride();
        const std::size_t start = static_cast<std::size_t>(y) * picture.frameWidth * channels;
        for (int x = 0; x < picture.frameWidth; ++x) {
            for (int c = 0; c < channels; ++c) {
                const int theirs = reference[start + static_cast<std::size_t>(x) * channels + c];
                largest[c] = std::max(largest[c], std::abs(row[3 * x + c] - theirs));
            }
        }
    }
    return largest;
}

TEST(JpegPrecision, WorstBlocksFoundStayWithinTheBounds) {
    std::mt19937 random(2027);
    constexpr int kAcross = 32;
    std::vector<Block> blocks;
    double worst = 0;
    for (int i = 0; i < 16 * kAcross; ++i) {
        blocks.push_back(worstBlockNear(random));
        worst = std::max(worst, largestError(blocks.back()));
    }
    int fromExact = 0;
    for (const Block& block : blocks) {
        const std::array<double, 64> exact = exactSamples(block);
        const std::array<std::uint8_t, 64> ours = ourSamples(block);
        for (int i = 0; i < 64; ++i) {
            const int rounded = static_cast<int>(std::clamp(std::lround(exact[i] + 128), 0L, 255L));
            fromExact = std::max(fromExact, std::abs(ours[i] - rounded));
        }
    }
    TempFolder folder;
    const Bytes jpeg = greyFileOf(folder, blocks, kAcross);
    const Bytes islow = islowDecoding(jpeg, true);
    const auto picture = ourDecoding(folder, jpeg);
    ASSERT_TRUE(picture);
    ASSERT_EQ(islow.size(), blocks.size() * 64);
    // The decoder gives what the transform gives, block by block.
    int fromIslow = 0;
    int islowFromExact = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const std::array<double, 64> exact = exactSamples(blocks[b]);
        const std::array<std::uint8_t, 64> ours = ourSamples(blocks[b]);
        for (int i = 0; i < 64; ++i) {
            const std::size_t x = 8 * (b % kAcross) + i % 8;
            const std::size_t y = 8 * (b / kAcross) + i / 8;
            ASSERT_EQ(picture->pictureBits()[y * picture->rowStride() + 3 * x], ours[i]);
            const int theirs = islow[y * 8 * kAcross + x];
            const int rounded = static_cast<int>(std::clamp(std::lround(exact[i] + 128), 0L, 255L));
            fromIslow = std::max(fromIslow, std::abs(ours[i] - theirs));
            islowFromExact = std::max(islowFromExact, std::abs(theirs - rounded));
        }
    }
    std::printf(
        "largest error from the exact samples %.3f (rounded: %d); from ISLOW %d; "
        "ISLOW from the exact samples rounded %d\n",
        worst, fromExact, fromIslow, islowFromExact);
    EXPECT_LE(fromExact, kFromExact);
    EXPECT_LE(islowFromExact, 1);
    EXPECT_LE(fromIslow, kFromIslow);
}

// A 4000 x 3000 photo: smooth gradients under strong grain in every channel.
void writeNoisyPhoto(const std::string& path, bool grey) {
    constexpr int kWidth = 4000;
    constexpr int kHeight = 3000;
    const int channels = grey ? 1 : 3;
    std::string data = (grey ? "P5\n" : "P6\n") + std::to_string(kWidth) + " " +
                       std::to_string(kHeight) + "\n255\n";
    const std::size_t header = data.size();
    data.resize(header + static_cast<std::size_t>(kWidth) * kHeight * channels);
    std::uint32_t noise = 99;
    std::size_t at = header;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int base[3] = {x * 255 / kWidth, y * 255 / kHeight,
                                 (x + y) * 255 / (kWidth + kHeight)};
            for (int c = 0; c < channels; ++c) {
                noise = noise * 1103515245 + 12345;
                const int grain = static_cast<int>(noise >> 25) - 64;
                data[at++] = static_cast<char>(std::clamp(base[c] + grain, 0, 255));
            }
        }
    }
    testing::writeWholeFile(path, data);
}

struct NoisyCase {
    const char* name;
    const char* options;
    bool grey;
};

class JpegPrecisionOnNoisyPhotos : public ::testing::TestWithParam<NoisyCase> {};

TEST_P(JpegPrecisionOnNoisyPhotos, EveryPixelWithinTheBounds) {
    const NoisyCase& c = GetParam();
    TempFolder folder;
    const std::string source = folder.file("noisy.pnm");
    writeNoisyPhoto(source, c.grey);
    const std::string target = folder.file("noisy.jpg");
    const std::string command =
        std::string("cjpeg ") + c.options + " -outfile " + target + " " + source;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const Bytes jpeg = testing::readWholeFile(target);
    const Bytes islow = islowDecoding(jpeg, c.grey);
    const auto picture = ourDecoding(folder, jpeg);
    ASSERT_TRUE(picture);
    ASSERT_FALSE(islow.empty());
    const int channels = c.grey ? 1 : 3;
    const std::array<int, 3> largest = largestDifference(*picture, islow, channels);
    std::printf("%s: largest difference %d %d %d\n", c.name, largest[0], largest[1], largest[2]);
    for (int i = 0; i < channels; ++i)
        EXPECT_LE(largest[i], c.grey ? kFromIslow : kColourFromIslow[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    TwelveMegapixels, JpegPrecisionOnNoisyPhotos,
    ::testing::Values(NoisyCase{"grey_quality_100", "-grayscale -quality 100", true},
                      NoisyCase{"ycc420_quality_95", "-quality 95 -sample 2x2", false},
                      NoisyCase{"ycc420_quality_100", "-quality 100 -sample 2x2", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace topfland
