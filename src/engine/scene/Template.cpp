/*
 * Turns a JSON tree into scene objects that stay dormant until they enter the scene. Build first
 * makes all nodes and components, noting each component with its JSON, then reads the fields, and
 * last calls OnFieldsChanged. Instantiate brings the result into the scene, while Check and
 * LoadAhead build it only for what the reading does and free it again. Errors gain the path of the
 * object they arose in.
 */
#include "engine/scene/Template.h"

#include "engine/platform/Window.h"
#include "engine/scene/Node.h"
#include "engine/util/JsonParse.h"
#include "engine/util/Numbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

// A component's fields wait until the whole tree stands, because they may refer to any part of it.
struct Template::Unread {
    // Both are borrowed, the component from the tree being built and the JSON from the template,
    // and serve only during one Build.
    Component* component;
    const Json* json;
};

namespace {

template <class T>
T ReadAs(const Json& json, T value = {}) {
    // Fills the value in place, so whatever Read leaves alone keeps the default passed in.
    field_detail::Read(value, json);
    return value;
}

// Every member of every object of every instance comes here: compared as views, names of another length cost no
// comparison of their letters.
void ReadMember(Node& node, std::string_view member, const Json& value) {
    // A bare number is short for a vector: angles of 90 mean (0, 0, 90) and a scale of 2 means (2,
    // 2, 2). BuildNode handles components and children itself, so they pass here, while an unknown
    // name is an error and not silently skipped.
    if (member == "name")
        node.SetName(field_detail::TextOf(value));
    else if (member == "active")
        node.SetActive(ReadAs<bool>(value));
    else if (member == "tag")
        node.SetTag(field_detail::TextOf(value));
    else if (member == "layer")
        node.SetLayer(ReadAs<int>(value));
    else if (member == "position")
        node.SetLocalPosition(ReadAs<Vec3>(value));
    else if (member == "angles")
        node.SetLocalAngles(value.is_number() ? Vec3(0, 0, ReadAs<float>(value)) : ReadAs<Vec3>(value));
    else if (member == "scale")
        node.SetLocalScale(value.is_number() ? Vec3(ReadAs<float>(value)) : ReadAs(value, Vec3(1)));
    else if (member != "components" && member != "children")
        throw FormatError("an object has no such member");
}

const Json& ListIn(const Json& object, const char* member) {
    // Lets a missing list be returned by reference like a present one, so callers can loop without
    // a special case.
    static const Json none = Json::array();
    const auto list = object.find(member);
    if (list != object.end() && !list->is_array())
        throw FormatError(fmt::format("\"{}\" must be an array", member));
    return list == object.end() ? none : *list;
}

} // namespace

Template::Template(Json root) : m_root(std::make_unique<const Json>(std::move(root))) {}

Template::~Template() = default;

std::shared_ptr<Template> Template::Decode(const AssetData& data) {
    auto decoded = std::make_shared<Template>(ParseJson(data.bytes));
    decoded->SetName(data.name);
    return decoded;
}

std::shared_ptr<Template> Template::FromJson(const Json& json, FieldReader& reader) {
    // Takes a copy of the JSON, so the inner template doesn't depend on the outer one staying
    // alive.
    auto inner = std::make_shared<Template>(json);
    inner->SetName(json.value("name", ""));
    // The asset build would otherwise never look inside it.
    if (&reader.Assets() != &AssetResolver::Current())
        inner->Check(reader.Assets());
    return inner;
}

NodeHandle Template::Instantiate(NodeHandle parent) const {
    // An ill-formed template throws here, before anything has entered the scene.
    Node* root = Build();
    root->Enter(parent.Get());
    return root;
}

void Template::Check(AssetResolver& assets, const std::function<void(Node&)>& inspect) const {
    FieldReader reader(assets);
    // Nodes are released through Free, also when `inspect` throws. The reader uses the caller's
    // resolver and leaves m_inlineAssets alone.
    const std::unique_ptr<Node, void (*)(Node*)> root(Build(reader), [](Node* node) { node->Free(); });
    if (inspect)
        inspect(*root);
}

void Template::LoadAhead() const {
    if (!Window::Wanted())
        return;
    const std::unique_ptr<Node, void (*)(Node*)> root(Build(), [](Node* node) { node->Free(); });
}

Node* Template::Build() const {
    // Every instance is read with the same m_inlineAssets, which is why that member is mutable.
    FieldReader reader(AssetResolver::Current(), &m_inlineAssets);
    return Build(reader);
}

Node* Template::Build(FieldReader& reader) const {
    // Owns the half-built tree until the release at the end, so an exception in any pass frees it.
    std::unique_ptr<Node, void (*)(Node*)> root(Node::CreateDormant(Name(), nullptr), [](Node* node) { node->Free(); });
    std::vector<Unread> unread;
    BuildNode(*root, *m_root, unread);

    const auto forEachComponent = [&unread](const auto& action) {
        for (const Unread& entry : unread) {
            try {
                action(*entry.component, *entry.json);
            } catch (const std::exception& error) {
                throw FormatError(fmt::format("{}: {}: {}", entry.component->Owner().Path(),
                                              ComponentTypes::NameOf(*entry.component), error.what()));
            }
        }
    };
    forEachComponent([&](Component& component, const Json& json) {
        Fields fields = field_detail::FieldsOf(component);
        // Added by hand to the component's own fields, since it belongs to the Component base.
        fields("enabled", component.m_enabled);
        // Has to come before Read, so that references are looked up from this object and within
        // this tree.
        reader.SetOwner(&component.Owner(), root.get());
        fields.Read(json, reader, "type");
    });
    // A separate pass, so that a component may rely on the fields of all the others having been
    // read.
    forEachComponent([](Component& component, const Json&) { component.OnFieldsChanged(); });
    return root.release();
}

void Template::BuildNode(Node& node, const Json& json, std::vector<Unread>& unread) {
    // Kept outside the try so that the recursion is too. An error in a child is given its path
    // once and not again by every ancestor.
    const Json* children = nullptr;
    try {
        field_detail::ForEachMember(json,
                                    [&](const std::string& name, const Json& value) { ReadMember(node, name, value); });
        for (const Json& component : ListIn(json, "components")) {
            const std::string& type = field_detail::TextOf(component.at("type"));
            // The fields are left for later; only the type is needed to create the component.
            unread.push_back({node.AttachDormant(ComponentTypes::Create(type), true), &component});
        }
        children = &ListIn(json, "children");
    } catch (const std::exception& error) {
        throw FormatError(fmt::format("{}: {}", node.Path(), error.what()));
    }

    for (const Json& childJson : *children) {
        Node* child = Node::CreateDormant("", &node);
        // Set before the child's own members are read, so its "layer" wins. Under a parent on
        // layer 3, a child without one gets 3; a child with 5 passes 5 on to its own children.
        child->m_layer = node.m_layer;
        BuildNode(*child, childJson, unread);
    }
}

} // namespace engine
