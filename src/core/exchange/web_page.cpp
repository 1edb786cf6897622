/*
 * Collects the schema.org data of a page as JSON values. The bytes are first made well-formed
 * UTF-8; a page that starts like JSON goes straight to the JSON-LD reading, and any other is
 * parsed by Gumbo into a tree that PageWalk goes through once, depth first. The walk adds JSON-LD
 * blocks and top-level microdata items to the same list and notes the canonical address on the
 * way. A nested microdata item is built completely before it is copied into the item around it.
 * Everything kept is copied out of the tree, which is freed before the result is returned.
 */
#include "core/exchange/web_page.h"

#include <gumbo.h>

#include <algorithm>

#include "core/common/letter_case.h"
#include "core/exchange/code_page.h"
#include "core/exchange/html_text.h"
#include "core/exchange/json_repair.h"

namespace topfland {
namespace {

using nlohmann::json;

// Elements nested deeper than this are not looked into.
constexpr int kMaxElementDepth = 400;
// The most microdata values a page gives, counted with every copy: an item is copied into
// each property that names it, so items nested in properties of several names each would
// otherwise grow without bound.
constexpr std::size_t kMaxMicrodataValues = 20000;

// A missing attribute and an empty one both give an empty view; hasAttribute tells them apart. The
// view points into the parse tree and is valid only until gumbo_destroy_output.
std::string_view attribute(const GumboElement& element, const char* name) {
    const GumboAttribute* found = gumbo_get_attribute(&element.attributes, name);
    return found ? std::string_view(found->value) : std::string_view();
}

// Needed for attributes such as itemscope, which are usually written without a value and so look
// empty to attribute().
bool hasAttribute(const GumboElement& element, const char* name) {
    return gumbo_get_attribute(&element.attributes, name) != nullptr;
}

bool sameNoCase(std::string_view a, std::string_view b) {
    return compareNoCase(a, b) == 0;
}

// The text of a script element: its one text child.
std::string_view scriptText(const GumboElement& element) {
    // An empty script element has no child at all, so data[0] must not be read before this test.
    if (element.children.length == 0)
        return {};
    const auto* child = static_cast<const GumboNode*>(element.children.data[0]);
    return child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE
               ? std::string_view(child->v.text.text)
               : std::string_view();
}

// "http://schema.org/Recipe" -> "Recipe"; the first of several types.
std::string microdataType(std::string_view itemType) {
    // Only the first blank-separated type counts. A type without "/" or "#" is kept whole, and an
    // empty one stays empty, upon which visit leaves out "@type".
    itemType = itemType.substr(0, itemType.find(' '));
    const std::size_t slash = itemType.find_last_of("/#");
    return std::string(slash == std::string_view::npos ? itemType : itemType.substr(slash + 1));
}

// What a microdata property holds, after the element that carries it.
std::string propertyValue(const GumboNode* node) {
    const GumboElement& element = node->v.element;
    // A content attribute goes before everything else, whatever the element, and counts even when
    // it is empty.
    if (hasAttribute(element, "content"))
        return std::string(attribute(element, "content"));
    switch (element.tag) {
        case GUMBO_TAG_A:
        case GUMBO_TAG_LINK:
        case GUMBO_TAG_AREA:
            return std::string(attribute(element, "href"));
        case GUMBO_TAG_IMG:
        case GUMBO_TAG_AUDIO:
        case GUMBO_TAG_VIDEO:
        case GUMBO_TAG_SOURCE:
        case GUMBO_TAG_IFRAME:
        case GUMBO_TAG_EMBED:
            return std::string(attribute(element, "src"));
        case GUMBO_TAG_OBJECT:
            return std::string(attribute(element, "data"));
        case GUMBO_TAG_DATA:
        case GUMBO_TAG_METER:
            return std::string(attribute(element, "value"));
        case GUMBO_TAG_TIME:
            // A time element without datetime leaves the switch and gives its visible text, unlike
            // a link without href, which gives an empty value.
            if (hasAttribute(element, "datetime"))
                return std::string(attribute(element, "datetime"));
            break;
        default:
            break;
    }
    return nodeText(node);
}

// The names of an itemprop ("name alternateName"), each once.
std::vector<std::string> propertyNames(std::string_view names) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < names.size()) {
        std::size_t end = names.find(' ', start);
        if (end == std::string_view::npos)
            end = names.size();
        std::string name(names.substr(start, end - start));
        // After the last name start is one past the size, which ends the loop. Two blanks in a row
        // give an empty name, which is skipped below.
        start = end + 1;
        if (!name.empty() && std::find(result.begin(), result.end(), name) == result.end())
            result.push_back(std::move(name));
    }
    return result;
}

// A property given twice becomes a list.
void addProperty(json& item, const std::string& name, const json& value) {
    if (!item.contains(name)) {
        item[name] = value;
        return;
    }
    // "a.jpg" followed by "b.jpg" becomes ["a.jpg","b.jpg"], and a third value is appended. The
    // walk passes only strings and objects as values, so an array found here was made by this
    // function and not by the page.
    json& present = item[name];
    if (!present.is_array())
        present = json::array({present});
    present.push_back(value);
}

// One walk serves one page, because the budget and the canonical mark count for the page as a
// whole. It writes into the caller's WebPageData, which must outlive it.
class PageWalk {
  public:
    explicit PageWalk(WebPageData& data) : data_(data) {}

    // weight counts the values added to item, with those of the items inside them.
    void visit(const GumboNode* node, json* item, std::size_t& weight, int depth) {
        // The depth limit bounds the recursion, and with it the stack a deeply nested page can use
        // up. Text nodes are passed over here; propertyValue reads them through nodeText.
        if (node->type != GUMBO_NODE_ELEMENT || depth > kMaxElementDepth)
            return;
        const GumboElement& element = node->v.element;
        if (element.tag == GUMBO_TAG_SCRIPT) {
            takeScript(element);
            return;
        }
        takeAddress(element);
        const std::string_view property = attribute(element, "itemprop");
        if (hasAttribute(element, "itemscope")) {
            // Properties below this element belong to the new item and not to the one around it,
            // so the children get their own object and their own weight.
            json scope = json::object();
            const std::string type = microdataType(attribute(element, "itemtype"));
            if (!type.empty())
                scope["@type"] = type;
            std::size_t scopeWeight = 0;
            visitChildren(element, &scope, scopeWeight, depth);
            // The 1 stands for the item itself. An item with three plain properties under itemprop
            // "author creator" weighs 4 and is copied twice, so it takes 8 from the budget and
            // adds 8 to the weight of the outer item. An item without a property name, or with no
            // item around it, becomes a top-level one.
            if (item && !property.empty())
                add(*item, weight, property, scope, scopeWeight + 1);
            else
                data_.items.push_back(std::move(scope));
            return;
        }
        // The element's children are still visited afterwards, since a property can contain
        // further properties of the same item.
        if (item && !property.empty())
            add(*item, weight, property, propertyValue(node), 1);
        visitChildren(element, item, weight, depth);
    }

  private:
    void visitChildren(const GumboElement& element, json* item, std::size_t& weight, int depth) {
        for (unsigned int i = 0; i < element.children.length; ++i)
            visit(static_cast<const GumboNode*>(element.children.data[i]), item, weight, depth + 1);
    }

    // Adds the value under each of the names while the page's budget lasts.
    void add(json& item, std::size_t& weight, std::string_view names, const json& value,
             std::size_t valueWeight) {
        for (const std::string& name : propertyNames(names)) {
            // Tested before subtracting, as the unsigned budget would wrap around below zero. A
            // value too heavy is dropped for this and the remaining names, while a lighter one
            // later in the page can still fit.
            if (valueWeight > budget_)
                return;
            budget_ -= valueWeight;
            weight += valueWeight;
            addProperty(item, name, value);
        }
    }

    void takeScript(const GumboElement& element) {
        const std::string_view type = attribute(element, "type");
        // The type is compared without its parameters and regardless of case, so
        // "application/ld+json; charset=utf-8" counts. Other scripts are ignored.
        if (!sameNoCase(type.substr(0, type.find(';')), "application/ld+json"))
            return;
        for (json& value : jsonLdValues(scriptText(element)))
            data_.items.push_back(std::move(value));
    }

    void takeAddress(const GumboElement& element) {
        // A canonical link replaces an og:url read earlier, and canonicalSeen_ keeps a later
        // og:url from replacing the link. Among several canonical links the last one wins.
        if (element.tag == GUMBO_TAG_LINK && sameNoCase(attribute(element, "rel"), "canonical")) {
            data_.canonicalUrl = attribute(element, "href");
            canonicalSeen_ = true;
        } else if (element.tag == GUMBO_TAG_META && !canonicalSeen_ &&
                   attribute(element, "property") == "og:url") {
            data_.canonicalUrl = attribute(element, "content");
        }
    }

    WebPageData& data_;
    bool canonicalSeen_ = false;
    // What is left for the whole page, not for one item. JSON-LD values do not draw on it.
    std::size_t budget_ = kMaxMicrodataValues;
};

// The byte order mark is taken off only at the very start, then white space is skipped.
bool startsAsJson(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && (text[first] == '{' || text[first] == '[');
}

}  // namespace

std::vector<json> jsonLdValues(std::string_view block) {
    std::vector<json> values;
    for (const std::string& text : repairedJsonValues(block)) {
        // The arguments mean no callback, no exceptions and comments allowed. Text that still does
        // not parse comes back as a discarded value and is left out, while the other values of the
        // block are kept.
        json value = json::parse(text, nullptr, false, true);
        if (!value.is_discarded())
            values.push_back(std::move(value));
    }
    return values;
}

WebPageData readWebPage(std::string_view page) {
    WebPageData data;
    // This copy has to live until the tree is destroyed, because Gumbo's nodes keep pointers into
    // the buffer they were parsed from.
    const std::string text = wellFormedUtf8(page);
    if (startsAsJson(text)) {
        data.items = jsonLdValues(text);
        return data;
    }
    GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, text.data(), text.size());
    std::size_t weight = 0;
    // The walk starts with no item, so an itemprop outside of every itemscope is ignored.
    PageWalk(data).visit(output->root, nullptr, weight, 0);
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return data;
}

}  // namespace topfland
