// Runs the picture decoder with one form of its inner loops for as long as it lives, and
// with the form before it afterwards.
#pragma once

#include "core/picture/picture_code.h"

namespace topfland::testing {

class PictureCodeChoice {
  public:
    explicit PictureCodeChoice(PictureCode code) : before_(pictureCode()) { setPictureCode(code); }
    ~PictureCodeChoice() { setPictureCode(before_); }
    PictureCodeChoice(const PictureCodeChoice&) = delete;
    PictureCodeChoice& operator=(const PictureCodeChoice&) = delete;

  private:
    PictureCode before_;
};

// Both forms, the portable one first, for tests that run each.
inline constexpr PictureCode kBothPictureCodes[] = {PictureCode::portable, PictureCode::sse2};

}  // namespace topfland::testing
