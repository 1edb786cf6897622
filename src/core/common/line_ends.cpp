#include "core/common/line_ends.h"

namespace topfland {

std::string withDisplayLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            out += "\r\n";
        } else if (c == '\r') {
            // A run of CRs closed by an LF is one line end; a run without one is one per CR.
            std::size_t end = i;
            while (end + 1 < text.size() && text[end + 1] == '\r')
                ++end;
            if (end + 1 < text.size() && text[end + 1] == '\n') {
                out += "\r\n";
                i = end + 1;
            } else {
                for (; i <= end; ++i)
                    out += "\r\n";
                --i;
            }
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace topfland
