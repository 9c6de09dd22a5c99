#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Fields.h"

namespace engine {

// An authored tree of scene objects, from which any number of instances can be made. Each object is
//
//     {"name": "Lamp", "active": true, "tag": "", "layer": 0,
//      "position": [0, 0, 0], "angles": [0, 0, 0], "scale": [1, 1, 1],
//      "components": [{"type": "SpriteRenderer", "enabled": true, "sprite": "Street/Lamp"}],
//      "children": []}
//
// All but the name may be left out. An object without a layer takes its parent's in the template; the scale may be one
// number, and the angles one number about z.
class Template : public Asset {
public:
    static constexpr std::string_view Kind = "template";

    explicit Template(Json root);
    ~Template() override;

    static std::shared_ptr<Template> Decode(const AssetData& data);
    static std::shared_ptr<Template> FromJson(const Json& json, FieldReader& reader);

    // The instance has the template's name and local placement, and has woken if it is active.
    // Throws, naming the object and the field, when the template is ill-formed.
    NodeHandle Instantiate(NodeHandle parent = nullptr) const;

    // Builds an instance that never enters the scene, shows it to `inspect`, and drops it.
    void Check(AssetResolver& assets, const std::function<void(Node&)>& inspect = {}) const;
    // In a window, or while one opens, reads the template as an instance would, so that the pictures it names are
    // decoded by the time one is made; what it loads stays loaded as any asset does. Without a screen nothing is drawn,
    // and it does nothing.
    void LoadAhead() const;

    const Json& Root() const { return *m_root; }

private:
    friend class Scene;

    struct Unread;

    Node* Build() const;
    Node* Build(FieldReader& reader) const;
    static void BuildNode(Node& node, const Json& json, std::vector<Unread>& unread);

    std::unique_ptr<const Json> m_root;
    mutable FieldReader::InlineAssets m_inlineAssets;
};

} // namespace engine
