// Decoding speed of the JPEG decoder beside libjpeg-turbo and stb_image, in megapixels per
// second, on three pictures made at start-up: a smooth 12-megapixel 4:2:0 photo (about 1.1
// bits per pixel), a 640 x 480 picture, and a 12-megapixel photo with fine detail (grain over
// the smooth one, about 2.5 bits per pixel, where entropy decoding weighs more).
// BM_ProgressiveJpeg... decode the two photos encoded progressively (cjpeg's default script,
// with successive approximation) with the program's decoder and with libjpeg-turbo.
// BM_TopflandPortable decodes with the portable form of the inner loops instead of SSE2.
// All side by side, libjpeg-turbo with its SIMD code, and without it under JSIMD_FORCENONE=1
// (figures in docs/jpeg-speed.md):
// [JSIMD_FORCENONE=1] topfland_bench
// --benchmark_filter='BM_(Topfland|TopflandPortable|LibjpegTurbo|StbImage|ProgressiveJpeg)/'
// --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/picture/jpeg_decoder.h"
#include "support/fake_platform.h"
#include "support/picture_code_choice.h"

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
    Sample progressivePhoto =
        encode("photo", "progressive-photo", "-progressive", photo.megapixels);
    Sample progressiveDetail =
        encode("detail", "progressive-detail", "-progressive", detail.megapixels);

    Sample make(const std::string& name, const std::string& source, int pixels) {
        const std::string command = "convert " + source + " " + folder.file(name + ".ppm");
        if (std::system(command.c_str()) != 0)
            std::abort();
        return encode(name, name, "", pixels / 1e6);
    }

    // The picture made as source, encoded again into target.
    Sample encode(const std::string& source, const std::string& target, const std::string& options,
                  double megapixels) {
        const std::string jpeg = folder.file(target + ".jpg");
        const std::string command = "cjpeg -quality 85 -sample 2x2 " + options + " -outfile " +
                                    jpeg + " " + folder.file(source + ".ppm");
        if (std::system(command.c_str()) != 0)
            std::abort();
        return {jpeg, testing::readWholeFile(jpeg), megapixels};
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

// Argument 0 is the smooth photo, 1 the detailed one.
const Sample& progressiveSampleOf(const benchmark::State& state) {
    return state.range(0) == 0 ? samples().progressivePhoto : samples().progressiveDetail;
}

void reportRate(benchmark::State& state, const Sample& sample, const char* label) {
    state.SetLabel(label);
    state.counters["MP/s"] = benchmark::Counter(
        sample.megapixels * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void reportRate(benchmark::State& state, const Sample& sample) {
    static const char* const kLabels[] = {"4000x3000 4:2:0 smooth", "640x480 4:2:0",
                                          "4000x3000 4:2:0 detailed"};
    reportRate(state, sample, kLabels[state.range(0)]);
}

void reportProgressiveRate(benchmark::State& state, const Sample& sample) {
    static const char* const kLabels[] = {"4000x3000 4:2:0 smooth progressive",
                                          "4000x3000 4:2:0 detailed progressive"};
    reportRate(state, sample, kLabels[state.range(0)]);
}

void decodeWithTopfland(benchmark::State& state, const Sample& sample) {
    testing::FakePlatform fake;
    for (auto _ : state) {
        auto picture = decodeJpegFile(fake.platform, sample.path).picture;
        if (!picture)
            state.SkipWithError("no picture");
        benchmark::DoNotOptimize(picture);
        fake.trace.lines.clear();
    }
}

void decodeWithLibjpegTurbo(benchmark::State& state, const Sample& sample) {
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
}

void BM_Topfland(benchmark::State& state) {
    decodeWithTopfland(state, sampleOf(state));
    reportRate(state, sampleOf(state));
}

// The same with the portable form of the decoder's inner loops, as a build without SSE2 has.
void BM_TopflandPortable(benchmark::State& state) {
    const testing::PictureCodeChoice portable(PictureCode::portable);
    decodeWithTopfland(state, sampleOf(state));
    reportRate(state, sampleOf(state));
}

void BM_LibjpegTurbo(benchmark::State& state) {
    decodeWithLibjpegTurbo(state, sampleOf(state));
    reportRate(state, sampleOf(state));
}

void BM_ProgressiveJpegTopfland(benchmark::State& state) {
    decodeWithTopfland(state, progressiveSampleOf(state));
    reportProgressiveRate(state, progressiveSampleOf(state));
}

void BM_ProgressiveJpegLibjpegTurbo(benchmark::State& state) {
    decodeWithLibjpegTurbo(state, progressiveSampleOf(state));
    reportProgressiveRate(state, progressiveSampleOf(state));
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
BENCHMARK(BM_TopflandPortable)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibjpegTurbo)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StbImage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
// Argument 0 is the smooth photo, 1 the detailed one, both progressive.
BENCHMARK(BM_ProgressiveJpegTopfland)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgressiveJpegLibjpegTurbo)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace topfland
