// Feeds arbitrary bytes to the JPEG decoder as a picture file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/picture/jpeg_decoder.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::MemoryFileSystem files;
    files.put("fuzz.jpg", std::string_view(reinterpret_cast<const char*>(data), size));
    fuzzing::YesInteraction ui;
    NoClock clock;
    CheckingTrace trace;
    NoCodepage codepage;
    Platform platform{files, ui, clock, trace, codepage};
    const auto picture = decodeJpegFile(platform, "fuzz.jpg").picture;
    if (picture) {
        // Every byte of the bitmap must be written or zeroed: read them all.
        unsigned sum = 0;
        for (std::size_t i = 0; i < picture->blockSize(); ++i)
            sum += picture->block()[i];
        if (sum == 1)
            trace.write("");
    }
    return 0;
}
