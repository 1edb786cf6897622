#include "core/exchange/web_page.h"

#include <gumbo.h>

#include "core/common/letter_case.h"
#include "core/exchange/code_page.h"
#include "core/exchange/html_text.h"
#include "core/exchange/json_repair.h"

namespace topfland {
namespace {

using nlohmann::json;

// Elements nested deeper than this are not looked into.
constexpr int kMaxElementDepth = 400;

std::string_view attribute(const GumboElement& element, const char* name) {
    const GumboAttribute* found = gumbo_get_attribute(&element.attributes, name);
    return found ? std::string_view(found->value) : std::string_view();
}

bool hasAttribute(const GumboElement& element, const char* name) {
    return gumbo_get_attribute(&element.attributes, name) != nullptr;
}

bool sameNoCase(std::string_view a, std::string_view b) {
    return compareNoCase(a, b) == 0;
}

// The text of a script element: its one text child.
std::string_view scriptText(const GumboElement& element) {
    if (element.children.length == 0)
        return {};
    const auto* child = static_cast<const GumboNode*>(element.children.data[0]);
    return child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE
               ? std::string_view(child->v.text.text)
               : std::string_view();
}

// "http://schema.org/Recipe" -> "Recipe"; the first of several types.
std::string microdataType(std::string_view itemType) {
    itemType = itemType.substr(0, itemType.find(' '));
    const std::size_t slash = itemType.find_last_of("/#");
    return std::string(slash == std::string_view::npos ? itemType : itemType.substr(slash + 1));
}

// What a microdata property holds, after the element that carries it.
std::string propertyValue(const GumboNode* node) {
    const GumboElement& element = node->v.element;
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
            if (hasAttribute(element, "datetime"))
                return std::string(attribute(element, "datetime"));
            break;
        default:
            break;
    }
    return nodeText(node);
}

// A property given twice becomes a list.
void addProperty(json& item, std::string_view names, const json& value) {
    std::size_t start = 0;
    while (start < names.size()) {
        std::size_t end = names.find(' ', start);
        if (end == std::string_view::npos)
            end = names.size();
        const std::string name(names.substr(start, end - start));
        start = end + 1;
        if (name.empty())
            continue;
        if (!item.contains(name)) {
            item[name] = value;
        } else {
            json& present = item[name];
            if (!present.is_array())
                present = json::array({present});
            present.push_back(value);
        }
    }
}

class PageWalk {
  public:
    explicit PageWalk(WebPageData& data) : data_(data) {}

    void visit(const GumboNode* node, json* item, int depth) {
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
            json scope = json::object();
            const std::string type = microdataType(attribute(element, "itemtype"));
            if (!type.empty())
                scope["@type"] = type;
            visitChildren(element, &scope, depth);
            if (item && !property.empty())
                addProperty(*item, property, scope);
            else
                data_.items.push_back(std::move(scope));
            return;
        }
        if (item && !property.empty())
            addProperty(*item, property, propertyValue(node));
        visitChildren(element, item, depth);
    }

  private:
    void visitChildren(const GumboElement& element, json* item, int depth) {
        for (unsigned int i = 0; i < element.children.length; ++i)
            visit(static_cast<const GumboNode*>(element.children.data[i]), item, depth + 1);
    }

    void takeScript(const GumboElement& element) {
        const std::string_view type = attribute(element, "type");
        if (!sameNoCase(type.substr(0, type.find(';')), "application/ld+json"))
            return;
        for (json& value : jsonLdValues(scriptText(element)))
            data_.items.push_back(std::move(value));
    }

    void takeAddress(const GumboElement& element) {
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
};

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
        json value = json::parse(text, nullptr, false, true);
        if (!value.is_discarded())
            values.push_back(std::move(value));
    }
    return values;
}

WebPageData readWebPage(std::string_view page) {
    WebPageData data;
    const std::string text = wellFormedUtf8(page);
    if (startsAsJson(text)) {
        data.items = jsonLdValues(text);
        return data;
    }
    GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, text.data(), text.size());
    PageWalk(data).visit(output->root, nullptr, 0);
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return data;
}

}  // namespace topfland
