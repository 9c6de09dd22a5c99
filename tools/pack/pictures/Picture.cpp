/*
 * Turns a JSON description into a drawing and the sprite settings that go with it, and renders
 * that drawing through the cache. Options come from the description, from data attributes on the
 * SVG's root and from defaults, and are merged into one object. The markup has to be found before
 * its root can be searched, so the merge happens in two stages.
 */
#include "pack/pictures/Picture.h"

#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"
#include "pack/pictures/SvgMarkup.h"

#include <nlohmann/json.hpp>

namespace pack {

using namespace engine;

namespace {

// From the attribute that an SVG file may give it as; empty for those that it may not.
constexpr std::pair<std::string_view, std::string_view> Options[] = {
    {"data-size", "size"},
    {"data-box", "box"},
    {"data-scale", "scale"},
    {"data-pivot", "pivot"},
    {"data-border", "border"},
    {"data-trim", "trim"},
    {"data-pixels-per-unit", "pixelsPerUnit"},
    {"", "svg"},
    {"", "replace"},
    {"data-group", "group"},
};

void RefuseUnknown(const Json& options) {
    for (const auto& member : options.items()) {
        const auto isIt = [&member](const auto& option) { return option.second == member.key(); };
        if (std::none_of(std::begin(Options), std::end(Options), isIt))
            throw std::runtime_error("there is no picture option \"" + member.key() + "\"");
    }
}

Json OptionsOnRoot(std::string_view markup) {
    const size_t start = std::min(markup.find("<svg"), markup.size());
    const std::string_view root = markup.substr(start, markup.find('>', start) - start);
    Json options = Json::object();
    for (const auto& [attribute, option] : Options) {
        const size_t at = attribute.empty() ? root.npos : root.find(std::string(attribute) + "=");
        if (at == root.npos)
            continue;
        const std::string_view quoted = root.substr(at + attribute.size() + 1);
        // The first character is the quote that the value must end with, so either kind will do.
        const std::string_view text = quoted.substr(1, quoted.find(quoted.at(0), 1) - 1);
        // A name, not numbers.
        if (option == "group") {
            options[std::string(option)] = std::string(text);
            continue;
        }
        // One word is parsed alone and several as an array: "64, 32" becomes [64,32], while "2"
        // stays a number and "false" a boolean.
        const auto words = SplitAny(text, " ,", EmptyParts::Drop);
        options[std::string(option)] = Json::parse(words.size() == 1 ? words[0] : "[" + Join(words, ",") + "]");
    }
    return options;
}

// Takes a picture made of elements, SVG text itself, or a path such as "icons.svg#star", which
// reads icons.svg and picks the element star.
Drawing ReadDrawing(const Json& svg, const std::string& folder, SourceReader& sources) {
    if (!svg.is_string())
        return {SvgMarkup(svg)};
    const std::string text = svg.get<std::string>();
    if (Trim(text).starts_with('<'))
        return {std::string(Trim(text))};
    const size_t hash = text.find('#');
    return {sources.Read(folder, text.substr(0, hash)).content, hash == text.npos ? "" : text.substr(hash + 1)};
}

// In one pass, so that two colours can trade places.
std::string ReplaceAll(std::string_view markup, const Json& replacements) {
    const auto pairs = replacements.get<std::map<std::string, std::string>>();
    std::string result;
    while (!markup.empty()) {
        // Backwards, a key comes before those that it begins with.
        const auto match = std::find_if(pairs.rbegin(), pairs.rend(), [markup](const auto& pair) {
            // An empty key would match without using up any text, and the loop would not end.
            return !pair.first.empty() && markup.starts_with(pair.first);
        });
        result += match == pairs.rend() ? markup.substr(0, 1) : match->second;
        markup.remove_prefix(match == pairs.rend() ? 1 : match->first.size());
    }
    return result;
}

// One number stands for all: a border of 8 becomes 8, 8, 8, 8. Null counts as absent, so a
// description can cancel a default.
template <int Count>
std::optional<glm::vec<Count, float>> Numbers(const Json& options, const std::string& name) {
    const auto value = options.find(name);
    if (value == options.end() || value->is_null())
        return std::nullopt;
    if (!value->is_number() && !(value->is_array() && value->size() == Count))
        throw std::runtime_error("\"" + name + "\" must be " + ToText(Count) + " numbers");
    glm::vec<Count, float> numbers;
    for (int i = 0; i < Count; ++i)
        numbers[i] = (value->is_number() ? *value : (*value)[i]).get<float>();
    return numbers;
}

} // namespace

Picture Picture::Read(const Json& description, const Json& defaults, const std::string& folder, SourceReader& sources) {
    // An object with a "tag" is itself an element to draw, not a set of options.
    const Json own = description.is_object() && !description.contains("tag") ? description : Json{{"svg", description}};
    Json options = defaults;
    options.update(own);
    RefuseUnknown(options);
    if (!options.contains("svg"))
        throw std::runtime_error("it has no \"svg\"");

    Picture picture{ReadDrawing(options["svg"], folder, sources)};
    Drawing& drawing = picture.drawing;
    // The root goes over the defaults but must not win over the description, which is therefore
    // laid on again. With scales of 1 by default, 2 on the root and 3 in the description, the
    // result is 3; without the description's it is 2.
    options.update(OptionsOnRoot(drawing.markup));
    options.update(own);

    // Comes after the root is read, so replacements do not touch the options there.
    if (options.contains("replace"))
        drawing.markup = ReplaceAll(drawing.markup, options["replace"]);
    if (const auto box = Numbers<4>(options, "box"))
        drawing.box = Rect{box->x, box->y, box->z, box->w};
    drawing.size = Numbers<2>(options, "size");
    drawing.scale = options.value("scale", 1.0f);

    const Vec4 border = Numbers<4>(options, "border").value_or(Vec4(0));
    picture.shape.border = {border.x, border.y, border.z, border.w};
    picture.shape.pivot = Numbers<2>(options, "pivot").value_or(picture.shape.pivot);
    picture.shape.pixelsPerUnit = options.value("pixelsPerUnit", 1.0f);
    picture.shape.rasterScale = drawing.scale;
    // A border switches trimming off unless "trim" says otherwise.
    picture.trim = options.value("trim", border == Vec4(0));
    picture.group = options.value("group", std::string());
    return picture;
}

Bitmap Picture::Render(const Cache& cache) const {
    std::optional<Bitmap> rendered;
    // The callback fills `rendered` only when the cache runs it; then the bitmap is at hand and
    // the PNG needs no decoding.
    const std::string png = cache.Get(drawing.Key(), [&] { return rendered.emplace(drawing.Render()).EncodePng(); });
    return rendered ? std::move(*rendered) : Bitmap::Decode(png);
}

} // namespace pack
