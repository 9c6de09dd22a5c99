#pragma once

#include "engine/assets/Asset.h"
#include "engine/util/Enum.h"
#include "engine/util/Handle.h"
#include "engine/util/Json.h"
#include "engine/util/Math.h"
#include "engine/util/OrderedMap.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A component, or a plain record, names its authored data once:
//
//     void Lamp::Describe(Fields& fields) {
//         fields("color", m_color);
//         fields("bulb", m_bulb);
//     }
//
// That one list serves to read it from a template, copy it, animate it and check it in the asset build.
//
// | C++                            | JSON                                                             |
// |--------------------------------|------------------------------------------------------------------|
// | bool, int, float, std::string  | the same                                                         |
// | Vec2, Vec3, Vec4, Vec2Int, Rect| an array of numbers; a Vec3 may leave out z                      |
// | Color                          | "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]                           |
// | a NAMED_ENUM                   | its name or number                                               |
// | NodeHandle, Handle<Component>  | a path: see FieldReader::FindNode                                |
// | std::shared_ptr<an Asset>      | its name, or the asset itself if its class has FromJson          |
// | vector, optional               | an array; the value or null                                      |
// | OrderedMap<std::string, T>     | an object                                                        |
// | a record with Describe         | an object                                                        |
// | any other class T              | whatever its `void Read(const Json&, FieldReader&)` takes        |
namespace engine {

class Fields;

// Where the names in authored data lead. The game's answers come from the loaded content, the asset build's from
// what it is about to pack.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;

    // Null when there is none, which the resolver reports in its own way.
    virtual std::shared_ptr<Asset> Find(std::string_view kind, const std::string& name) = 0;

    // The data names something that is looked up only when needed: a "sound", a "text" key or a "template".
    virtual void Mention(std::string_view /*kind*/, const std::string& /*name*/) {}

    // The one that the running game uses. Until one is set, nothing is found.
    static AssetResolver& Current();
    static void SetCurrent(std::shared_ptr<AssetResolver> resolver);
};

// The surroundings of the data being read.
class FieldReader {
public:
    using InlineAssets = std::unordered_map<const Json*, std::shared_ptr<Asset>>;

    // `inlineAssets` lets repeated readings of one document share the assets that it spells out.
    explicit FieldReader(AssetResolver& assets, InlineAssets* inlineAssets = nullptr)
        : m_assets(assets), m_inlineAssets(inlineAssets) {}

    AssetResolver& Assets() const { return m_assets; }

    // The object whose component is being read, and the root of its template; null outside a template.
    Node* Owner() const { return m_owner; }
    void SetOwner(Node* owner, Node* root);

    // "." is the owner and ".." its parent; a leading "/" starts at the template's root. Any other path is looked for
    // at any depth under the owner and then under the root. Throws when it leads nowhere.
    Node& FindNode(std::string_view path) const;

    std::shared_ptr<Asset> Inline(const Json& json, const std::function<std::shared_ptr<Asset>()>& decode);

private:
    AssetResolver& m_assets;
    InlineAssets* m_inlineAssets;
    Node* m_owner = nullptr;
    Node* m_root = nullptr;
};

// From the objects of a tree to those of its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

struct FieldType {
    const std::type_info& type;
    void (*read)(void* value, const Json& json, FieldReader& reader);
    void (*copy)(void* value, void* source, const CopyMap& copies);
};

struct Field {
    std::string_view name;
    void* value;
    const FieldType* type;
    // Not empty for a name that AssetResolver::Mention should hear of.
    std::string_view mentions;

    // Null unless the field is exactly a T.
    template <class T>
    T* As() const {
        return type->type == typeid(T) ? static_cast<T*>(value) : nullptr;
    }
};

template <class T>
struct FieldCodec;

// The described fields of one object. It points into that object.
class Fields {
public:
    // Every component's fields are listed again for each instance made: room for most of them at once.
    Fields() { m_fields.reserve(16); }

    template <class T>
    void operator()(std::string_view name, T& value) {
        m_fields.push_back({name, &value, &s_type<T>, {}});
    }

    // A field that holds the name of a "sound", "text" key or "template", for the asset build to check.
    void Names(std::string_view kind, std::string_view name, std::string& value);

    const Field* Find(std::string_view name) const;
    std::span<const Field> All() const { return m_fields; }

    // Members that the object leaves out keep their values. An unknown or ill-formed one throws, with its name.
    void Read(const Json& object, FieldReader& reader, std::string_view ignoredMember = {}) const;
    void CopyFrom(const Fields& source, const CopyMap& copies) const;

private:
    template <class T>
    static inline const FieldType s_type{typeid(T),
                                         [](void* value, const Json& json, FieldReader& reader) {
                                             FieldCodec<T>::Read(*static_cast<T*>(value), json, reader);
                                         },
                                         [](void* value, void* source, const CopyMap& copies) {
                                             FieldCodec<T>::Copy(*static_cast<T*>(value), *static_cast<T*>(source),
                                                                 copies);
                                         }};

    std::vector<Field> m_fields;
};

// Reads one value of any type that a field may have.
template <class T>
void ReadValue(T& value, const Json& json, FieldReader& reader) {
    FieldCodec<T>::Read(value, json, reader);
}

} // namespace engine

#include "engine/scene/FieldCodec.h"
