// The test's German code page as a table of 256 bytes: the same conversion, one lookup per
// byte instead of a search through the pairs (the DOS option converts every line read).
#pragma once

#include <array>

#include "seam/interaction.h"
#include "support/fake_platform.h"

namespace topfland::fuzzing {

class TableCodepage : public Codepage {
  public:
    TableCodepage() {
        testing::GermanCodepage german;
        for (std::size_t byte = 0; byte < table_.size(); ++byte) {
            char c = static_cast<char>(byte);
            german.oemToAnsi(&c, 1);
            table_[byte] = c;
        }
    }
    void oemToAnsi(char* text, std::size_t length) override {
        for (std::size_t i = 0; i < length; ++i)
            text[i] = table_[static_cast<unsigned char>(text[i])];
    }

  private:
    std::array<char, 256> table_{};
};

}  // namespace topfland::fuzzing
