// Which form of the decoder's inner loops runs: the portable one, or the SSE2 one where the
// compiler targets SSE2 and the build keeps it (TOPFLAND_PICTURE_SSE2). Both give the same
// bytes for every file, damaged or not.
#pragma once

#if defined(__SSE2__) && !defined(TOPFLAND_PORTABLE_PICTURES)
#define TOPFLAND_PICTURE_SSE2 1
#else
#define TOPFLAND_PICTURE_SSE2 0
#endif

namespace topfland {

enum class PictureCode { portable, sse2 };

// The form a decoding starting now uses: SSE2 where it is built in, unless switched off.
PictureCode pictureCode();
// For the tests and the fuzz target that compare both forms. Asking for SSE2 where it is not
// built in gives the portable form.
void setPictureCode(PictureCode code);

}  // namespace topfland
