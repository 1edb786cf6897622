// The word table of the umlaut converter, made at build time from the German word list by
// tools/make_umlaut_words.py. Linked into sprech.dll and the native tests, not into the
// program, which reaches the converter through the library.
#pragma once

#include <span>

namespace topfland {

std::span<const unsigned char> builtInUmlautWords();

}  // namespace topfland
