// Deterministic exchange files of any size for benchmarks, fuzzing seeds and trying the
// command-line tool: German-looking recipes with categories, every kind of unit, section
// headings, continuation lines and long preparation texts.
#pragma once

#include <cstdint>
#include <string>

namespace topfland {

enum class SampleFormat { mealMaster, rezKonv, bs };

class SampleGenerator {
  public:
    SampleGenerator(SampleFormat format, std::uint32_t seed) : format_(format), state_(seed | 1) {}

    // Appends the next recipe; every recipe has a title of its own.
    void appendRecipe(std::string& out);

  private:
    std::uint32_t random(std::uint32_t below);
    template <typename T, std::size_t N>
    const T& pick(const T (&items)[N]) {
        return items[random(N)];
    }
    std::string title();
    std::string paragraph();
    // One to four paragraphs of preparation text in lines of about width characters.
    void appendTextLines(std::string& out, std::size_t width);
    void appendMealMaster(std::string& out);
    void appendRezKonv(std::string& out);
    void appendBs(std::string& out);

    SampleFormat format_;
    std::uint32_t state_;
    std::uint32_t number_ = 0;
};

// The text of a whole file of count recipes.
std::string generateSampleFile(SampleFormat format, int count, std::uint32_t seed = 1);

}  // namespace topfland
