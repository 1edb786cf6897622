// Decoding speed of the JPEG decoder beside libjpeg-turbo and stb_image, in megapixels per
// second, on a 12-megapixel 4:2:0 photo and a 640 x 480 picture made at start-up.
// libjpeg-turbo without its SIMD code: run with JSIMD_FORCENONE=1.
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
    return state.range(0) == 0 ? samples().photo : samples().small;
}

void reportRate(benchmark::State& state, const Sample& sample) {
    state.SetLabel(state.range(0) == 0 ? "4000x3000 4:2:0" : "640x480 4:2:0");
    state.counters["MP/s"] =
        benchmark::Counter(sample.megapixels * state.iterations(), benchmark::Counter::kIsRate);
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

// Argument 0 is the photo, 1 the small picture.
BENCHMARK(BM_Topfland)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibjpegTurbo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StbImage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace topfland
