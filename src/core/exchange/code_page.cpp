/*
 * Converts text between UTF-8 and Windows-1252 and guesses which character set a file is in. The
 * guess counts well-formed UTF-8 sequences against the other high bytes and scores those by how
 * well they fit their neighbours as DOS or as Windows characters. utf8Length is the common base:
 * the decoder, the repair of mixed text and the guess all ask it whether a sequence is well
 * formed. The last functions put the result into the two flags of the import context.
 */
#include "core/exchange/code_page.h"

#include <algorithm>
#include <cstdint>

#include "core/exchange/import_run.h"

namespace topfland {
namespace {

// A file is judged by its first 1,048,576 bytes at most.
constexpr std::size_t kRecogniseBytes = 1 << 20;

bool isAsciiLetter(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiLower(int c) {
    return c >= 'a' && c <= 'z';
}

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

// Zero counts as a space because recogniseCharset passes it for the neighbour missing at either
// end of the data.
bool isSpace(int c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0;
}

// A byte that stands for a letter is believed when it sits in a word, and a capital only
// where no small letter comes right before it.
int letterScore(bool upper, int previous, int next) {
    if (!isAsciiLetter(previous) && !isAsciiLetter(next))
        return 0;
    return upper && isAsciiLower(previous) ? 0 : 2;
}

// DOS code pages 437 and 850 share their letters at 0x80-0xA5 and the sharp s at 0xE1.
bool isDosLetter(int b) {
    return (b >= 0x80 && b <= 0x9A) || (b >= 0xA0 && b <= 0xA5) || b == 0xE1;
}

bool isDosCapital(int b) {
    return b == 0x80 || b == 0x8E || b == 0x8F || b == 0x90 || b == 0x92 || b == 0x99 ||
           b == 0x9A || b == 0xA5;
}

// Box-drawing and shading characters that both DOS code pages hold.
bool isDosBox(int b) {
    return (b >= 0xB0 && b <= 0xB4) || (b >= 0xB9 && b <= 0xBC) || b == 0xBF ||
           (b >= 0xC0 && b <= 0xC5) || (b >= 0xC8 && b <= 0xCE) || (b >= 0xD9 && b <= 0xDC) ||
           b == 0xDF;
}

int dosScore(int b, int previous, int next) {
    if (isDosLetter(b))
        return letterScore(isDosCapital(b), previous, next);
    // These bytes are mostly letters in Windows-1252, so one standing alone says nothing for DOS;
    // a neighbour of the same kind makes a drawn line likely.
    if (isDosBox(b))
        return previous == b || next == b || isDosBox(previous) || isDosBox(next) ? 2 : 0;
    // Degree, one half, one quarter, squared, plus-minus: next to a number.
    if (b == 0xF8 || b == 0xAB || b == 0xAC || b == 0xFD || b == 0xF1)
        return isDigit(previous) || isDigit(next) || previous == ' ' ? 2 : 0;
    return 0;
}

bool isWindowsLetter(int b) {
    // 0xD7 and 0xF7 are the multiplication and division signs among the letters.
    return (b >= 0xC0 && b != 0xD7 && b != 0xF7) || b == 0x8A || b == 0x8C || b == 0x8E ||
           b == 0x9A || b == 0x9C || b == 0x9E || b == 0x9F;
}

bool isWindowsCapital(int b) {
    return (b >= 0xC0 && b <= 0xDE && b != 0xD7) || b == 0x8A || b == 0x8C || b == 0x8E ||
           b == 0x9F;
}

int windowsScore(int b, int previous, int next) {
    if (isWindowsLetter(b))
        return letterScore(isWindowsCapital(b), previous, next);
    switch (b) {
        case 0x92:  // apostrophe inside a word
            // Three points, because the same byte is a capital in the DOS pages and can earn two
            // there.
            return isAsciiLetter(previous) && isAsciiLetter(next) ? 3 : 0;
        case 0x84:  // opening quotes before a word
        case 0x91:
            return isSpace(previous) && isAsciiLetter(next) ? 2 : 0;
        case 0x93:  // quotes before or after a word
        case 0x94:
            return (isSpace(previous) && isAsciiLetter(next)) || isAsciiLetter(previous) ||
                           previous == '.'
                       ? 2
                       : 0;
        case 0x96:  // dashes between words
        case 0x97:
            return isSpace(previous) || isSpace(next) ? 2 : 0;
        case 0x80:  // euro, degree, fractions, squared, plus-minus near a number
        case 0xB0:
        case 0xBC:
        case 0xBD:
        case 0xBE:
        case 0xB2:
        case 0xB1:
            return isDigit(previous) || isDigit(next) || previous == ' ' ? 2 : 0;
        case 0x85:  // ellipsis
            // One point, less than the two this byte can earn as a DOS letter.
            return isAsciiLetter(previous) || previous == '.' ? 1 : 0;
        default:
            return 0;
    }
}

// The length of a well-formed UTF-8 sequence at text[i], or 0.
std::size_t utf8Length(std::string_view text, std::size_t i, std::uint32_t& codePoint) {
    // Builds the code point six bits at a time: E2 82 AC gives 2, then 0x82, then 0x20AC.
    // codePoint may already have been changed when 0 is returned, so callers must look at the
    // length first.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (c & 0x3F);
    }
    // Refuses values written with more bytes than they need, values above the Unicode range, and
    // surrogates: E0 80 80 has the right shape but gives 0, below the 0x800 that three bytes must
    // reach.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

// Windows-1252 at 0x80-0x9F.
constexpr std::uint16_t kWindowsHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

struct StandIn {
    // The replacement text next to it is in Windows-1252 bytes, not UTF-8.
    std::uint32_t codePoint;
    const char* text;
};

// Characters Windows-1252 lacks that recipes use, and what is written instead.
constexpr StandIn kStandIns[] = {
    {0x2010, "-"},   {0x2011, "-"},   {0x2012, "-"},    {0x2015, "-"},    {0x2212, "-"},
    {0x2043, "-"},   {0x201B, "'"},   {0x2032, "'"},    {0x02BC, "'"},    {0x201F, "\""},
    {0x2033, "\""},  {0x2036, "\""},  {0x301D, "\""},   {0x301E, "\""},   {0xFF02, "\""},
    {0x2044, "/"},   {0x2215, "/"},   {0x2153, "1/3"},  {0x2154, "2/3"},  {0x2155, "1/5"},
    {0x215B, "1/8"}, {0x215C, "3/8"}, {0x215D, "5/8"},  {0x215E, "7/8"},  {0x2002, " "},
    {0x2003, " "},   {0x2009, " "},   {0x200A, " "},    {0x202F, " "},    {0x205F, " "},
    {0x2024, "."},   {0x2027, "."},   {0x2219, "\x95"}, {0x00A0, "\xA0"},
};

bool isFractionStandIn(std::string_view text) {
    // The length test keeps a plain "/" from counting as a fraction.
    return text.find('/') != std::string_view::npos && text.size() > 1;
}

}  // namespace

std::size_t standInExtra(const DecodedCharacter& character) {
    // The number of characters a fraction takes beyond the single one it replaces: 2 for "1/8", 3
    // when a blank was put in front.
    return character.replaced && isFractionStandIn(character.text) ? character.text.size() - 1 : 0;
}

// Decodes the character at the start of text, which must not be empty. previous is the character
// written before it and matters for fractions alone. Where no length is set here, the result keeps
// the default of its type.
DecodedCharacter decodeUtf8Character(std::string_view text, char previous) {
    DecodedCharacter result;
    const auto first = static_cast<unsigned char>(text[0]);
    if (first < 0x80) {
        result.text.assign(1, static_cast<char>(first));
        return result;
    }
    std::uint32_t codePoint = 0;
    const std::size_t length = utf8Length(text, 0, codePoint);
    if (length == 0) {
        // A byte that starts no well-formed sequence is passed through unchanged and not marked as
        // replaced.
        result.text.assign(1, static_cast<char>(first));
        return result;
    }
    result.length = length;
    // From 0xA0 to 0xFF the Windows-1252 byte equals the code point.
    if (codePoint >= 0xA0 && codePoint <= 0xFF) {
        result.text.assign(1, static_cast<char>(codePoint));
        return result;
    }
    for (std::size_t i = 0; i < 32; ++i) {
        // Zero in the table marks a byte that Windows-1252 leaves free.
        if (kWindowsHigh[i] == codePoint && codePoint != 0) {
            result.text.assign(1, static_cast<char>(0x80 + i));
            return result;
        }
    }
    // Byte order marks and zero-width joiners and spaces carry nothing.
    if (codePoint == 0xFEFF || (codePoint >= 0x200B && codePoint <= 0x200D) || codePoint == 0x2060)
        return result;
    result.replaced = true;
    for (const StandIn& standIn : kStandIns) {
        if (standIn.codePoint == codePoint) {
            result.text = standIn.text;
            // After a digit a blank is needed: a 1 followed by the sign for one third becomes "1
            // 1/3", where "11/3" would be another amount.
            if (isDigit(previous) && isFractionStandIn(result.text))
                result.text.insert(0, 1, ' ');
            return result;
        }
    }
    result.text = "?";
    return result;
}

std::string utf8ToWindows(std::string_view text, std::size_t* replaced) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const DecodedCharacter c = decodeUtf8Character(text, out.empty() ? '\0' : out.back());
        out += c.text;
        // Adds to the caller's count without resetting it, so one counter can run over several
        // texts.
        if (c.replaced && replaced)
            ++*replaced;
        text.remove_prefix(c.length);
    }
    return out;
}

namespace {

void appendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        // Three bytes are enough here: the code points passed in come from windowsCodePoint and do
        // not go beyond 0xFFFD.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The code point of a Windows-1252 byte; the five bytes it leaves free give the
// replacement character, never a control character of a terminal.
std::uint32_t windowsCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return kWindowsHigh[byte - 0x80] != 0 ? kWindowsHigh[byte - 0x80] : 0xFFFD;
    return byte;
}

}  // namespace

std::string windowsToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text)
        appendUtf8(out, windowsCodePoint(static_cast<unsigned char>(c)));
    return out;
}

// Keeps well-formed sequences as they are and reads other high bytes as Windows-1252, so text that
// mixes the two comes out as valid UTF-8: a lone 0xFC becomes C3 BC.
std::string wellFormedUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t codePoint = 0;
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80 ? 1 : utf8Length(text, i, codePoint);
        if (length > 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            appendUtf8(out, windowsCodePoint(byte));
            ++i;
        }
    }
    return out;
}

SourceCharset recogniseCharset(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return SourceCharset::utf8;
    std::size_t utf8 = 0;
    std::size_t stray = 0;
    long dos = 0;
    long windows = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80)
            continue;
        std::uint32_t codePoint = 0;
        const std::size_t length = utf8Length(bytes, i, codePoint);
        if (length > 0) {
            ++utf8;
            // One less than the length, as the loop itself adds the last step.
            i += length - 1;
            continue;
        }
        ++stray;
        const int previous = i > 0 ? static_cast<unsigned char>(bytes[i - 1]) : 0;
        const int next = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        // Both readings are scored for the same byte. In "M", 0x81, "sli" the byte is a DOS letter
        // between letters and earns 2 for DOS, nothing for Windows; with 0xFC in its place it is
        // the other way round.
        dos += dosScore(b, previous, next);
        windows += windowsScore(b, previous, next);
    }
    // Needs at least one sequence, so pure ASCII does not count as UTF-8. It reaches the line
    // below with both scores at 0, and a tie goes to Windows.
    if (utf8 > 0 && utf8 >= stray)
        return SourceCharset::utf8;
    return dos > windows ? SourceCharset::dos : SourceCharset::windows;
}

SourceCharset recogniseFileCharset(FileSystem& files, const std::string& path) {
    OpenStatus status;
    auto file = openShared(files, path, OpenMode::readOnly, status);
    if (!file)
        return SourceCharset::windows;
    std::string bytes(kRecogniseBytes, '\0');
    // Shortens the buffer to what was read, so the zeros it was filled with are not judged.
    bytes.resize(file->read(bytes.data(), bytes.size()));
    return recogniseCharset(bytes);
}

SourceCharset recogniseImportCharset(FileSystem& files, const std::string& importFileName) {
    // A name without a point stands for a numbered series, and its first file decides for all of
    // them.
    return recogniseFileCharset(files, importFileName.find('.') == std::string::npos
                                           ? seriesFileName(importFileName, 1)
                                           : importFileName);
}

SourceCharset recogniseImportCharset(ImportContext& context) {
    return recogniseImportCharset(context.db.platform.files, context.importFileName);
}

void takeCharsetChoice(ImportContext& context, bool dosCharset) {
    context.dosCharset = dosCharset;
    // Choosing DOS skips the look into the file. Otherwise the file decides between UTF-8 and
    // Windows, so the two flags are not set together.
    context.utf8 = !dosCharset && recogniseImportCharset(context) == SourceCharset::utf8;
}

void useCharset(ImportContext& context, SourceCharset charset) {
    // Windows has no flag of its own: it is the case where both are false.
    context.dosCharset = charset == SourceCharset::dos;
    context.utf8 = charset == SourceCharset::utf8;
}

}  // namespace topfland
