/*
 * Turns HTML into plain text in a single forward pass, without building a tree. Reader::read
 * splits the input into comments, tags, character references and runs of text; tags go through
 * parseTag to onTag, the rest to addText. Both append to the same HelpText, whose current length
 * serves as the offset for headings, links and anchors, so a line break or blank must be written
 * before an offset is taken. Blanks are held back in a flag until a visible character follows.
 */
#include "core/help/help_text.h"

#include <array>
#include <cctype>

namespace topfland {
namespace {

struct Tag {
    std::string name;  // lower case, "/h2" for an end tag
    std::string attributes;
};

// Splits at the first blank: `h2 id="x"` gives the name "h2" and attributes that still begin with
// the blank, which attribute() accepts as the boundary before a name.
Tag parseTag(std::string_view inside) {
    Tag tag;
    std::size_t i = 0;
    while (i < inside.size() && !std::isspace(static_cast<unsigned char>(inside[i])))
        tag.name += static_cast<char>(std::tolower(static_cast<unsigned char>(inside[i++])));
    tag.attributes = std::string(inside.substr(i));
    return tag;
}

// The value of name="…" among the attributes; empty when there is none.
std::string attribute(const std::string& attributes, const std::string& name) {
    const std::string key = name + "=\"";
    std::size_t at = attributes.find(key);
    // A hit counts only at the very start or after a blank, so looking for id skips the tail of
    // data-id="x" and searches on.
    while (at != std::string::npos && at > 0 &&
           !std::isspace(static_cast<unsigned char>(attributes[at - 1])))
        at = attributes.find(key, at + 1);
    if (at == std::string::npos)
        return {};
    const std::size_t begin = at + key.size();
    const std::size_t end = attributes.find('"', begin);
    return end == std::string::npos ? std::string() : attributes.substr(begin, end - begin);
}

bool isHeading(const std::string& name) {
    return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
}

// An empty result means the reference is unknown; read() then writes the ampersand itself and goes
// on with the following characters as ordinary text.
std::string_view characterOf(std::string_view reference) {
    static const std::array<std::pair<std::string_view, std::string_view>, 6> known = {{
        {"amp", "&"},
        {"lt", "<"},
        {"gt", ">"},
        {"quot", "\""},
        {"nbsp", " "},
        {"#39", "'"},
    }};
    for (const auto& [name, character] : known)
        if (name == reference)
            return character;
    return {};
}

class Reader {
  public:
    HelpText read(std::string_view html) {
        std::size_t i = 0;
        while (i < html.size()) {
            const char c = html[i];
            if (c == '<') {
                // Comments are tested before tags because they may contain ">". One that is never
                // closed swallows the rest of the page.
                if (html.compare(i, 4, "<!--") == 0) {
                    const std::size_t end = html.find("-->", i);
                    i = end == std::string_view::npos ? html.size() : end + 3;
                    continue;
                }
                const std::size_t end = html.find('>', i);
                if (end == std::string_view::npos)
                    break;
                onTag(parseTag(html.substr(i + 1, end - i - 1)));
                i = end + 1;
            } else if (c == '&') {
                const std::size_t end = html.find(';', i);
                // Names longer than 7 characters are not looked up, so a bare ampersand does not
                // pair with a distant semicolon. For "&amp;" the semicolon lies 4 further on and
                // the 3 characters between are looked up.
                const std::string_view character =
                    end == std::string_view::npos || end - i > 8
                        ? std::string_view()
                        : characterOf(html.substr(i + 1, end - i - 1));
                if (character.empty()) {
                    addText("&");
                    ++i;
                } else {
                    addText(character);
                    i = end + 1;
                }
            } else {
                const std::size_t end = html.find_first_of("<&", i);
                addText(html.substr(i, end == std::string_view::npos ? end : end - i));
                i = end == std::string_view::npos ? html.size() : end;
            }
        }
        endLine();
        // Moves the result out, so a Reader serves for one page only.
        return std::move(help_);
    }

  private:
    void addText(std::string_view piece) {
        if (hidden_ > 0)
            return;
        // An empty piece adds no character but settles a blank still owed, so that the caller can
        // take an offset behind it.
        if (piece.empty()) {
            writePendingBlank();
            return;
        }
        for (const char c : piece) {
            // The flag outlives the call, so blanks on both sides of a tag still merge into one.
            // The cast keeps UTF-8 bytes above 0x7F from reaching isspace as negative values.
            if (std::isspace(static_cast<unsigned char>(c))) {
                pendingBlank_ = true;
                continue;
            }
            writePendingBlank();
            help_.text += c;
        }
    }

    // A blank owed at the start of the text, a line or a table cell is dropped, not postponed.
    void writePendingBlank() {
        if (pendingBlank_ && !help_.text.empty() && help_.text.back() != '\n' &&
            help_.text.back() != '\t')
            help_.text += ' ';
        pendingBlank_ = false;
    }

    // Ends the line unless it is empty; a blank line after blocks that want space.
    void endLine(bool spaced = false) {
        pendingBlank_ = false;
        if (!help_.text.empty() && help_.text.back() != '\n')
            help_.text += '\n';
        if (spaced && !help_.text.empty() && !help_.text.ends_with("\n\n"))
            help_.text += '\n';
    }

    void onTag(const Tag& tag) {
        const std::string& name = tag.name;
        if (name == "head" || name == "script" || name == "style") {
            // A count, not a flag: a style inside the head raises it to 2, and text stays hidden
            // until /head brings it back to 0.
            ++hidden_;
            return;
        }
        if ((name == "/head" || name == "/script" || name == "/style") && hidden_ > 0) {
            --hidden_;
            return;
        }
        const std::string id = attribute(tag.attributes, "id");
        // The line is ended before the id is recorded, so an anchor on a block points at the start
        // of its own line.
        if (isHeading(name) || name == "p" || name == "li" || name == "tr" || name == "ul" ||
            name == "table" || name == "br" || name == "div")
            endLine(isHeading(name));
        if (!id.empty())
            help_.anchors.emplace(id, help_.text.size());
        if (isHeading(name)) {
            heading_.begin = help_.text.size();
        } else if (name.size() == 3 && name[0] == '/' && isHeading(name.substr(1))) {
            // Taken before endLine, so the span leaves out the line end.
            help_.headings.push_back({heading_.begin, help_.text.size()});
            endLine(true);
        } else if (name == "/p" || name == "/ul" || name == "/table") {
            endLine(true);
        } else if (name == "li") {
            help_.text += "\xE2\x80\xA2 ";  // a bullet
        } else if ((name == "td" || name == "th") && !help_.text.empty() &&
                   help_.text.back() != '\n') {
            help_.text += '\t';
            pendingBlank_ = false;
        } else if (name == "a") {
            addText("");  // a blank before the link belongs before it
            const std::string href = attribute(tag.attributes, "href");
            link_ = {{help_.text.size(), help_.text.size()},
                     href.starts_with("#") ? href.substr(1) : std::string()};
        } else if (name == "/a" && !link_.target.empty()) {
            link_.span.end = help_.text.size();
            // Links without visible text are dropped, since their span would be empty. A blank
            // still pending before the end tag stays outside the span.
            if (link_.span.end > link_.span.begin)
                help_.links.push_back(link_);
            link_ = {};
        }
    }

    HelpText help_;
    int hidden_ = 0;
    bool pendingBlank_ = false;
    TextSpan heading_;
    // An empty target means that no link into the page is open.
    HelpLink link_;
};

}  // namespace

HelpText helpTextOf(std::string_view html) {
    return Reader().read(html);
}

}  // namespace topfland
