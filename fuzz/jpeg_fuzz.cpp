// Feeds arbitrary bytes to the JPEG decoder as a picture file, once with the SSE2 form of
// its inner loops (where built in) and once with the portable form, which must give the same
// bitmap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "core/picture/jpeg_decoder.h"
#include "core/picture/picture_code.h"
#include "support/memory_file_system.h"
#include "support/yes_interaction.h"

namespace {

using namespace topfland;

class NoClock : public Clock {
  public:
    CalendarDate today() override { return {}; }
};

// Touches every traced byte, so that a trace built from unread memory shows up.
class CheckingTrace : public Trace {
  public:
    void write(std::string_view text) override {
        for (const char c : text)
            sum += static_cast<unsigned char>(c);
    }
    unsigned sum = 0;
};

class NoCodepage : public Codepage {
  public:
    void oemToAnsi(char*, std::size_t) override {}
};

std::unique_ptr<DecodedPicture> decode(const std::uint8_t* data, std::size_t size,
                                       PictureCode code) {
    setPictureCode(code);
    fuzzing::MemoryFileSystem files;
    files.put("fuzz.jpg", std::string_view(reinterpret_cast<const char*>(data), size));
    fuzzing::YesInteraction ui;
    NoClock clock;
    CheckingTrace trace;
    NoCodepage codepage;
    Platform platform{files, ui, clock, trace, codepage};
    auto picture = decodeJpegFile(platform, "fuzz.jpg").picture;
    if (picture) {
        // Every byte of the bitmap must be written or zeroed: read them all.
        unsigned sum = 0;
        for (std::size_t i = 0; i < picture->blockSize(); ++i)
            sum += picture->block()[i];
        if (sum == 1)
            trace.write("");
    }
    return picture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fast = decode(data, size, PictureCode::sse2);
    const auto portable = decode(data, size, PictureCode::portable);
    if (!fast != !portable ||
        (fast && (fast->blockSize() != portable->blockSize() ||
                  std::memcmp(fast->block(), portable->block(), fast->blockSize()) != 0)))
        std::abort();
    return 0;
}
