// Decoding speed of the JPEG decoder beside libjpeg-turbo and stb_image, in megapixels per
// second, on three pictures made at start-up: a smooth 12-megapixel 4:2:0 photo (about 1.1
// bits per pixel), a 640 x 480 picture, and a 12-megapixel photo with fine detail (grain over
// the smooth one, about 2.5 bits per pixel, where entropy decoding weighs more).
// All three side by side, libjpeg-turbo without its SIMD code (figures in docs/jpeg-speed.md):
// JSIMD_FORCENONE=1 topfland_bench --benchmark_filter='BM_(Topfland|LibjpegTurbo|StbImage)'
// --benchmark_repetitions=3
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/picture/jpeg_decoder.h"
#include "support/fake_platform.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace topfland {
namespace {

struct Sample {
    std::string path;
    std::vector<unsigned char> bytes;
    double megapixels;
};

// The pictures, encoded once per run with ImageMagick and cjpeg (4:2:0, quality 85).
struct Samples {
    testing::TempFolder folder;
    Sample photo = make("photo", "-seed 7 -size 4000x3000 plasma:fractal", 4000 * 3000);
    Sample small = make("small", "logo:", 640 * 480);
    Sample detail = make("detail",
                         "-seed 7 -size 4000x3000 plasma:fractal -seed 3 -attenuate 0.7 "
                         "+noise Gaussian",
                         4000 * 3000);

    Sample make(const std::string& name, const std::string& source, int pixels) {
        const std::string ppm = folder.file(name + ".ppm");
        const std::string jpeg = folder.file(name + ".jpg");
        const std::string command = "convert " + source + " " + ppm + " && cjpeg -quality 85 " +
                                    "-sample 2x2 -outfile " + jpeg + " " + ppm;
        if (std::system(command.c_str()) != 0)
            std::abort();
        return {jpeg, testing::readWholeFile(jpeg), pixels / 1e6};
    }
};

Samples& samples() {
    static Samples instance;
    return instance;
}

const Sample& sampleOf(const benchmark::State& state) {
    switch (state.range(0)) {
        case 0:
            return samples().photo;
        case 1:
            return samples().small;
        default:
            return samples().detail;
    }
}

void reportRate(benchmark::State& state, const Sample& sample) {
    static const char* const kLabels[] = {"4000x3000 4:2:0 smooth", "640x480 4:2:0",
                                          "4000x3000 4:2:0 detailed"};
    state.SetLabel(kLabels[state.range(0)]);
    state.counters["MP/s"] = benchmark::Counter(
        sample.megapixels * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Topfland(benchmark::State& state) {
    const Sample& sample = sampleOf(state);
    testing::FakePlatform fake;
    for (auto _ : state) {
        auto picture = decodeJpegFile(fake.platform, sample.path);
        if (!picture)
            state.SkipWithError("no picture");
        benchmark::DoNotOptimize(picture);
        fake.trace.lines.clear();
    }
    reportRate(state, sample);
}

void BM_LibjpegTurbo(benchmark::State& state) {
    const Sample& sample = sampleOf(state);
    tjhandle handle = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    std::vector<unsigned char> bytes = sample.bytes;
    tjDecompressHeader3(handle, bytes.data(), bytes.size(), &width, &height, &subsampling,
                        &colourspace);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
    for (auto _ : state) {
        if (tjDecompress2(handle, bytes.data(), bytes.size(), pixels.data(), width, 0, height,
                          TJPF_BGR, 0) != 0)
            state.SkipWithError("no picture");
        benchmark::DoNotOptimize(pixels.data());
    }
    tjDestroy(handle);
    reportRate(state, sample);
}

void BM_StbImage(benchmark::State& state) {
    const Sample& sample = sampleOf(state);
    for (auto _ : state) {
        int width = 0, height = 0, channels = 0;
        unsigned char* pixels =
            stbi_load_from_memory(sample.bytes.data(), static_cast<int>(sample.bytes.size()),
                                  &width, &height, &channels, 3);
        if (!pixels)
            state.SkipWithError("no picture");
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
    reportRate(state, sample);
}

// Argument 0 is the smooth photo, 1 the small picture, 2 the detailed photo.
BENCHMARK(BM_Topfland)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibjpegTurbo)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StbImage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace topfland
