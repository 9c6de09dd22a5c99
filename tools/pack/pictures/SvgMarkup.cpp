/*
 * Writes a tree of JSON elements out as SVG text. An object given as an attribute's value, such as
 * a gradient, is set aside as a definition with an id, and the attribute refers to it. Once the
 * whole tree has been written, the definitions go in before the root's closing tag.
 */
#include "pack/pictures/SvgMarkup.h"

#include "engine/util/Strings.h"

#include <nlohmann/json.hpp>

namespace pack {

using namespace engine;

namespace {

std::string Escape(const std::string& text) {
    // The ampersand goes first, or those that the other two bring in would be escaped again.
    return Replace(Replace(Replace(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

class MarkupWriter {
public:
    std::string Document(const Json& root) {
        std::string markup = Content(root);
        const size_t end = markup.rfind("</svg>");
        if (end == markup.npos)
            throw std::runtime_error("a drawing must be made with svg.picture");
        return markup.insert(end, "<defs>" + m_definitions + "</defs>");
    }

private:
    std::string Content(const Json& node) {
        if (node.is_object())
            return Element(node);
        if (!node.is_array())
            return node.is_null() ? "" : node.get<std::string>();
        std::string markup;
        for (const Json& child : node)
            markup += Content(child);
        return markup;
    }

    std::string Element(const Json& element) {
        const std::string tag = element.at("tag").get<std::string>();
        std::string markup = "<" + tag;
        for (const auto& [name, value] : element.items()) {
            // A name such as stroke_width is written as stroke-width, and null leaves an attribute
            // out.
            if (name != "tag" && name != "children" && !value.is_null())
                markup += " " + Replace(name, "_", "-") + "=\"" + Value(value) + "\"";
        }
        const auto children = element.find("children");
        return markup + ">" + (children == element.end() ? "" : Content(*children)) + "</" + tag + ">";
    }

    std::string Value(const Json& value) {
        if (value.is_object())
            return "url(#" + Define(value) + ")";
        if (!value.is_array())
            return value.is_string() ? Escape(value.get<std::string>()) : value.dump();
        std::vector<std::string> parts;
        for (const Json& part : value)
            parts.push_back(Value(part));
        return Join(parts, " ");
    }

    std::string Define(Json element) {
        // The text without the new id is the key, so equal elements share one definition; the
        // first is named defined0.
        const auto [known, added] = m_ids.try_emplace(element.dump(), "defined" + std::to_string(m_ids.size()));
        if (added) {
            element["id"] = known->second;
            // Writing the element may define others, which then stand ahead of it.
            const std::string markup = Element(element);
            m_definitions += markup;
        }
        return known->second;
    }

    std::map<std::string, std::string> m_ids;
    std::string m_definitions;
};

} // namespace

std::string SvgMarkup(const Json& picture) {
    return MarkupWriter().Document(picture);
}

} // namespace pack
