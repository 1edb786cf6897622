// Why a recipe's picture could not be shown, and the one line that tells the user.
#pragma once

#include <string>

namespace topfland {

enum class PictureFailure {
    none,
    missing,     // no file at the path
    unreadable,  // the file is there but cannot be opened
    empty,
    notJpeg,   // no JPEG start-of-image marker at the start
    cutShort,  // the file ends before the picture does
    damaged,   // a header or the data makes no sense
    tooLarge,  // more pixels than the decoder takes on
    // JPEG kinds the decoder does not read.
    arithmeticCoding,
    otherCodingProcess,  // lossless or hierarchical
    moreThanEightBits,
    cmyk,
    otherSampling,  // components or sampling factors outside the layouts it lays out
    cancelled,      // a browse key stopped the decode
};

// One short line for the picture dialog; empty for none and cancelled. path is the
// picture's path as the recipe holds it.
std::string pictureFailureText(PictureFailure failure, const std::string& path);

}  // namespace topfland
