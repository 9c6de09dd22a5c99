/*
 * Fills described C++ fields from JSON and throws FormatError when the data does not fit.
 * Fields::Read looks up the field of each member by name and leaves the conversion to the field's
 * type; the field_detail functions convert plain values and references. FieldReader supplies the
 * surroundings, and SetOwner has to come before FindNode, which starts from the owner or the root.
 * The current AssetResolver is shared through Singletons.
 */
#include "engine/scene/Fields.h"

#include "engine/scene/Node.h"
#include "engine/util/Numbers.h"
#include "engine/util/Singletons.h"
#include "engine/util/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

class NoAssets : public AssetResolver {
public:
    std::shared_ptr<Asset> Find(std::string_view, const std::string&) override { return nullptr; }
};

struct CurrentResolver {
    std::shared_ptr<AssetResolver> resolver = std::make_shared<NoAssets>();
};

void Expect(bool condition, const Json& json, std::string_view expected) {
    if (!condition)
        throw FormatError(fmt::format("expected {}, not {}", expected, Utf16Prefix(json.dump(), 60)));
}

// Targets past the end of the array keep their values: with 2 required and 3 targets, [4, 5]
// leaves the third as it was. An array longer than the list of targets is refused.
template <class T>
void ReadNumbers(const Json& json, size_t required, std::initializer_list<T*> values) {
    Expect(json.is_array() && json.size() >= required && json.size() <= values.size(), json, "an array of numbers");
    for (size_t i = 0; i < json.size(); ++i)
        field_detail::Read(*values.begin()[i], json[i]);
}

// Follows "." and ".." as well as names.
NodeHandle Walk(NodeHandle node, std::string_view path) {
    // Empty parts drop out, so "/" alone stays at the start. Once a step leads nowhere, `node`
    // stays null for the rest.
    for (const std::string& step : Split(path, '/', EmptyParts::Drop)) {
        if (node && step != ".")
            node = step == ".." ? node->Parent() : node->Find(step);
    }
    return node;
}

} // namespace

AssetResolver& AssetResolver::Current() {
    return *Singletons::Get<CurrentResolver>().resolver;
}

void AssetResolver::SetCurrent(std::shared_ptr<AssetResolver> resolver) {
    // Null brings back the resolver that finds nothing, so Current can always dereference. The old
    // resolver may die here, so a reference from Current must not be kept across this call.
    Singletons::Get<CurrentResolver>().resolver = resolver ? std::move(resolver) : std::make_shared<NoAssets>();
}

void FieldReader::SetOwner(Node* owner, Node* root) {
    m_owner = owner;
    m_root = root;
}

Node& FieldReader::FindNode(std::string_view path) const {
    if (!m_owner)
        throw FormatError(fmt::format("\"{}\" refers to an object outside a template", path));

    NodeHandle node;
    if (path.starts_with('/') || path.starts_with('.')) {
        node = Walk(path.starts_with('/') ? m_root : m_owner, path);
    } else {
        // The owner's own subtree comes first, so two lamps in one template that each have a
        // "bulb" find their own.
        node = m_owner->FindDeep(path);
        if (!node)
            node = m_root->FindDeep(path);
    }
    if (!node)
        throw FormatError(fmt::format("there is no object \"{}\"", path));
    return *node;
}

// The key is the address of the JSON element, so the document must stay in place while the map is
// in use. Equal text in two places is decoded twice.
std::shared_ptr<Asset> FieldReader::Inline(const Json& json, const std::function<std::shared_ptr<Asset>()>& decode) {
    if (!m_inlineAssets)
        return decode();
    if (const auto known = m_inlineAssets->find(&json); known != m_inlineAssets->end())
        return known->second;
    // `decode` runs before the insertion, so if it throws, no entry is left behind.
    return m_inlineAssets->emplace(&json, decode()).first->second;
}

void Fields::Names(std::string_view kind, std::string_view name, std::string& value) {
    (*this)(name, value);
    m_fields.back().mentions = kind;
}

const Field* Fields::Find(std::string_view name) const {
    const auto field = std::ranges::find(m_fields, name, &Field::name);
    return field == m_fields.end() ? nullptr : &*field;
}

void Fields::Read(const Json& object, FieldReader& reader, std::string_view ignoredMember) const {
    field_detail::ForEachMember(object, [&](const std::string& name, const Json& value) {
        if (name == ignoredMember)
            return;
        const Field* field = Find(name);
        // The message needs no name, because ForEachMember puts the member's name in front.
        if (!field)
            throw FormatError("there is no such field");
        field->type->read(field->value, value, reader);
        // Comes after the read, so that the resolver hears the new text and not the old.
        if (!field->mentions.empty() && !field->As<std::string>()->empty())
            reader.Assets().Mention(field->mentions, *field->As<std::string>());
    });
}

// Pairs the fields by position, not by name, so both lists must come from the same description in
// the same order. A shorter source makes at() throw.
void Fields::CopyFrom(const Fields& source, const CopyMap& copies) const {
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i].type->copy(m_fields[i].value, source.m_fields.at(i).value, copies);
}

namespace field_detail {

void Read(bool& value, const Json& json) {
    Expect(json.is_boolean(), json, "true or false");
    value = json.get<bool>();
}

void Read(int& value, const Json& json) {
    // 3.0 passes and 3.5 does not. 3e9 fails too, as no int equals it.
    Expect(json.is_number() && TruncateToInt(json.get<double>()) == json.get<double>(), json, "a whole number");
    value = TruncateToInt(json.get<double>());
}

void Read(float& value, const Json& json) {
    Expect(json.is_number(), json, "a number");
    value = json.get<float>();
}

void Read(std::string& value, const Json& json) {
    value = TextOf(json);
}

void Read(Vec2& value, const Json& json) {
    ReadNumbers(json, 2, {&value.x, &value.y});
}

// Reading [1, 2] into (0, 0, 5) gives (1, 2, 5).
void Read(Vec3& value, const Json& json) {
    ReadNumbers(json, 2, {&value.x, &value.y, &value.z});
}

void Read(Vec4& value, const Json& json) {
    ReadNumbers(json, 4, {&value.x, &value.y, &value.z, &value.w});
}

void Read(Vec2Int& value, const Json& json) {
    ReadNumbers(json, 2, {&value.x, &value.y});
}

void Read(Color& value, const Json& json) {
    if (json.is_array()) {
        // Three numbers leave the alpha as it was.
        ReadNumbers(json, 3, {&value.r, &value.g, &value.b, &value.a});
        return;
    }
    const std::optional<Color> color = Color::Parse(TextOf(json));
    Expect(color.has_value(), json, "a colour");
    value = *color;
}

void Read(Rect& value, const Json& json) {
    ReadNumbers(json, 4, {&value.x, &value.y, &value.width, &value.height});
}

bool IsNull(const Json& json) {
    return json.is_null();
}

bool IsText(const Json& json) {
    return json.is_string();
}

const std::string& TextOf(const Json& json) {
    Expect(json.is_string(), json, "a text");
    return json.get_ref<const std::string&>();
}

int ReadEnum(const EnumTable& table, const Json& json) {
    std::optional<int> value;
    // An unknown name leaves `value` empty and an unknown number fails Has, so both end in the
    // list of choices below. A fraction such as 1.5 throws earlier, inside Read.
    if (json.is_string())
        value = table.Value(TextOf(json));
    else
        Read(value.emplace(), json);
    if (value && table.Has(*value))
        return *value;

    std::vector<std::string> names;
    for (const EnumTable::Entry& entry : table.Entries())
        names.emplace_back(entry.name);
    throw FormatError(fmt::format("{} is not one of {}", json.dump(), Utf16Prefix(Join(names, ", "), 200)));
}

void ForEachItem(const Json& json, const std::function<void(const Json&)>& visit) {
    Expect(json.is_array(), json, "an array");
    for (const Json& item : json)
        visit(item);
}

void ForEachMember(const Json& json, const std::function<void(const std::string&, const Json&)>& visit) {
    Expect(json.is_object(), json, "an object");
    for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
        // Nested calls each add their member's name in front, so the message reads as a path:
        // "lamp": "size": expected a number, not true.
        try {
            visit(name, value);
        } catch (const std::exception& error) {
            throw FormatError(fmt::format("\"{}\": {}", name, error.what()));
        }
    }
}

Object* FindObject(const Json& json, const FieldReader& reader, bool (*accepts)(Object*), const std::type_info& type) {
    if (json.is_null())
        return nullptr;
    Node& node = reader.FindNode(TextOf(json));
    // The object itself is tried before its components, and of several components that fit, the
    // first in the list wins.
    if (accepts(&node))
        return &node;
    for (const auto& component : node.Components()) {
        if (accepts(component.get()))
            return component.get();
    }
    throw FormatError(fmt::format("\"{}\" has no {}", TextOf(json), TypeName(type)));
}

} // namespace field_detail

} // namespace engine
