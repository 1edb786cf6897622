// Reading an exchange file line by line as the readers see it: CR LF counts as one line
// end, Ctrl-Z ends the file, and a line longer than the line buffer is handed over in
// pieces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "seam/file_system.h"

namespace topfland {

// The readers keep lines of at most this many characters.
inline constexpr std::size_t kMaxLineLength = 101;

class LineReader {
  public:
    explicit LineReader(File& file);

    // The next line without its line end, cut at a NUL byte. The end of the file counts as
    // a line end, so the last call that answers true may hand over an empty line.
    bool next(std::string& line);
    // Bytes of the file read so far, and the file's size, for the progress bar.
    std::int64_t position() const { return position_; }
    std::int64_t size() const { return size_; }
    // position() as a percentage of size(); 100 for an empty file.
    int percent() const;
    // Hands over lines of up to limit characters instead of kMaxLineLength: a paragraph
    // written as one long line stays one line rather than being cut inside a word.
    void joinLongLines(std::size_t limit) { maxLength_ = limit; }
    // Reads the file as UTF-8 and hands its lines over in Windows-1252; characters that
    // Windows-1252 lacks are replaced, and counted in replaced.
    void decodeUtf8(std::size_t* replaced) {
        utf8_ = true;
        replaced_ = replaced;
    }

  private:
    int get();  // the next byte after CR LF -> LF, or -1 at the end of the text
    int rawByte();
    int peekByte();
    int decodedByte();  // the next byte of the text in Windows-1252

    File& file_;
    std::vector<unsigned char> buffer_;
    std::size_t used_ = 0;
    std::size_t filled_ = 0;
    std::int64_t position_ = 0;
    std::int64_t size_ = 0;
    bool ended_ = false;     // Ctrl-Z or the end of the file was met
    bool finished_ = false;  // the last line has been handed over
    bool utf8_ = false;
    std::size_t* replaced_ = nullptr;
    std::size_t maxLength_ = kMaxLineLength;
    void keepQuantityColumns(std::string& line) const;

    std::string pending_;  // decoded bytes not handed over yet
    std::size_t pendingAt_ = 0;
    char previous_ = 0;              // the last character of the line so far
    std::size_t fractionExtra_ = 0;  // of the stand-in in pending_
    // Where the line's first fraction stand-in begins, and how much longer it made the line.
    std::size_t fractionAt_ = std::string::npos;
    std::size_t fractionWidth_ = 0;
};

}  // namespace topfland
