// The character set of an exchange file, told from its bytes, and UTF-8 turned into the
// Windows character set the database keeps.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/exchange/import_context.h"
#include "seam/file_system.h"

namespace topfland {

enum class SourceCharset { windows, dos, utf8 };

// What the bytes of a file are written in: UTF-8 (with or without byte order mark), the
// DOS code page (437 or 850: the letters, box lines, degree and fraction signs they share)
// or Windows-1252. A mixed file goes by the larger part; a file of plain ASCII counts as
// Windows.
SourceCharset recogniseCharset(std::string_view bytes);

// recogniseCharset over the first part of a file (at most about a megabyte); Windows for a
// file that cannot be read.
SourceCharset recogniseFileCharset(FileSystem& files, const std::string& path);

// One character taken out of UTF-8 text, as Windows-1252: the code point at text and the
// bytes it used. Characters Windows-1252 lacks come as a stand-in (plain quotes, "-", "1/3"
// and the like, "?" where nothing fits), and replaced is then true; bytes that are no
// UTF-8 are taken as Windows-1252 bytes as they stand. A fraction right after a digit
// (previous) gets a blank in front, so that "1⅓" reads "1 1/3", not "11/3".
struct DecodedCharacter {
    std::string text;  // nothing for characters that are left out (zero-width marks)
    std::size_t length = 1;
    bool replaced = false;
};
DecodedCharacter decodeUtf8Character(std::string_view text, char previous = 0);

// A fraction's stand-in makes the line this many characters longer than the one character
// it stands for (0 for any other character).
std::size_t standInExtra(const DecodedCharacter& character);

// A whole UTF-8 text as Windows-1252; the count of characters replaced on the way.
std::string utf8ToWindows(std::string_view text, std::size_t* replaced = nullptr);

// Windows-1252 text as UTF-8; the five bytes Windows-1252 leaves free become U+FFFD.
std::string windowsToUtf8(std::string_view text);

// Text meant to be UTF-8 made well-formed: its UTF-8 sequences kept, every other byte
// taken as Windows-1252.
std::string wellFormedUtf8(std::string_view text);

// The character set of the file an import names (the first file of a numbered series).
SourceCharset recogniseImportCharset(FileSystem& files, const std::string& importFileName);
SourceCharset recogniseImportCharset(ImportContext& context);

// Sets how the import reads its file: the DOS code page as the user asks for it, and
// otherwise UTF-8 where the file's bytes say so.
void takeCharsetChoice(ImportContext& context, bool dosCharset);

// Sets how the import reads its file from what it is written in.
void useCharset(ImportContext& context, SourceCharset charset);

}  // namespace topfland
