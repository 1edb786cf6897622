#include "core/exchange/line_reader.h"

#include <algorithm>
#include <cstring>

#include "core/exchange/code_page.h"

namespace topfland {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr int kEndOfText = 0x1A;

// How many of the count bytes from bytes on stand for themselves in the line: no line end,
// no CR (which may begin one), no Ctrl-Z, and in a UTF-8 file no byte of a sequence.
std::size_t plainRun(const unsigned char* bytes, std::size_t count, bool utf8) {
    const unsigned char* end = bytes + count;
    for (const int stop : {int{'\n'}, int{'\r'}, kEndOfText}) {
        const void* found = std::memchr(bytes, stop, static_cast<std::size_t>(end - bytes));
        if (found)
            end = static_cast<const unsigned char*>(found);
    }
    if (utf8)
        end = std::find_if(bytes, end, [](unsigned char byte) { return byte >= 0x80; });
    return static_cast<std::size_t>(end - bytes);
}

// The length of the LF or CR LF that the count bytes from bytes on begin with, or 0.
std::size_t lineEndAt(const unsigned char* bytes, std::size_t count) {
    if (count >= 1 && bytes[0] == '\n')
        return 1;
    return count >= 2 && bytes[0] == '\r' && bytes[1] == '\n' ? 2 : 0;
}

}  // namespace

// A file smaller than the buffer gets a buffer of its own size: the buffer is zero-filled
// when made.
LineReader::LineReader(File& file) : file_(file), size_(file.size()) {
    buffer_.resize(static_cast<std::size_t>(std::clamp<std::int64_t>(size_, 1, kBufferSize)));
}

int LineReader::rawByte() {
    if (used_ == filled_) {
        filled_ = file_.read(buffer_.data(), buffer_.size());
        used_ = 0;
        if (filled_ == 0)
            return -1;
    }
    ++position_;
    return buffer_[used_++];
}

int LineReader::peekByte() {
    if (used_ == filled_) {
        filled_ = file_.read(buffer_.data(), buffer_.size());
        used_ = 0;
    }
    return used_ < filled_ ? buffer_[used_] : -1;
}

int LineReader::decodedByte() {
    if (pendingAt_ < pending_.size())
        return static_cast<unsigned char>(pending_[pendingAt_++]);
    const int lead = rawByte();
    if (lead < 0x80)
        return lead;
    // The lead byte and the continuation bytes it asks for, as far as they are there.
    const std::size_t wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::string bytes(1, static_cast<char>(lead));
    while (bytes.size() < wanted) {
        const int next = peekByte();
        if (next < 0 || (next & 0xC0) != 0x80)
            break;
        bytes += static_cast<char>(rawByte());
    }
    const DecodedCharacter decoded = decodeUtf8Character(bytes, previous_);
    if (decoded.length == bytes.size()) {
        pending_ = decoded.text;
        if (decoded.replaced && replaced_)
            ++*replaced_;
        fractionExtra_ = standInExtra(decoded);
    } else {
        // Bytes that are no UTF-8 stand for themselves, one by one.
        pending_ = utf8ToWindows(bytes, replaced_);
    }
    pendingAt_ = 0;
    if (pending_.empty())
        return decodedByte();  // a mark that carries nothing, such as the byte order mark
    return static_cast<unsigned char>(pending_[pendingAt_++]);
}

int LineReader::get() {
    if (ended_)
        return -1;
    int c = utf8_ ? decodedByte() : rawByte();
    if (c == '\r') {
        // Look at the next byte without consuming it unless it completes a CR LF.
        if (peekByte() == '\n')
            c = rawByte();
    }
    if (c == -1 || c == kEndOfText) {
        ended_ = true;
        return -1;
    }
    return c;
}

bool LineReader::next(std::string& line) {
    line.clear();
    previous_ = 0;
    fractionAt_ = std::string::npos;
    if (finished_)
        return false;
    for (;;) {
        // The plain bytes the buffer holds go into the line in one piece; get() takes the
        // rest one by one.
        if (!ended_ && pendingAt_ >= pending_.size()) {
            const std::size_t limit = std::min(filled_ - used_, maxLength_ - line.size());
            const std::size_t run = plainRun(buffer_.data() + used_, limit, utf8_);
            line.append(reinterpret_cast<const char*>(buffer_.data() + used_), run);
            if (run > 0)
                previous_ = line.back();
            used_ += run;
            position_ += static_cast<std::int64_t>(run);
            if (line.size() == maxLength_)
                break;
            // A line end that lies whole in the buffer ends the line here.
            const std::size_t lineEnd = lineEndAt(buffer_.data() + used_, filled_ - used_);
            if (lineEnd > 0) {
                used_ += lineEnd;
                position_ += static_cast<std::int64_t>(lineEnd);
                break;
            }
        }
        const int c = get();
        if (c == -1) {
            finished_ = true;
            break;
        }
        if (c == '\n')
            break;
        line.push_back(static_cast<char>(c));
        previous_ = static_cast<char>(c);
        if (fractionExtra_ > 0) {
            if (fractionAt_ == std::string::npos) {
                fractionAt_ = line.size() - 1;
                fractionWidth_ = fractionExtra_;
            }
            fractionExtra_ = 0;
        }
        if (line.size() == maxLength_)
            break;
    }
    const std::size_t nul = line.find('\0');
    if (nul != std::string::npos)
        line.resize(nul);
    keepQuantityColumns(line);
    return true;
}

// "    1⅓ c  Mehl" read as "    1 1/3 c  Mehl" would move the unit and the text out of
// their columns: a fraction in the quantity columns takes the room it needs from the
// blanks in front of the amount.
void LineReader::keepQuantityColumns(std::string& line) const {
    if (fractionAt_ == std::string::npos || fractionAt_ > line.size())
        return;
    const std::size_t blanks = line.find_first_not_of(' ');
    if (blanks < fractionWidth_ || line.find_first_not_of("0123456789 ", blanks) < fractionAt_)
        return;
    line.erase(0, fractionWidth_);
}

int LineReader::percent() const {
    if (size_ <= 0)
        return 100;
    const std::int64_t p = position_ * 100 / size_;
    return static_cast<int>(p > 100 ? 100 : p);
}

}  // namespace topfland
