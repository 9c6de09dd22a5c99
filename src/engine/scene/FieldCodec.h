/*
 * Chooses at compile time how a field of each type is read from JSON and copied between objects.
 * The general FieldCodec handles enums, plain values and described structs; the specializations
 * handle handles, shared pointers and containers, and call the codec of their element type, so
 * nested types work to any depth. The reader is passed down to resolve objects and assets, and the
 * copy map to redirect handles.
 */
#pragma once

#include "engine/scene/Fields.h"

// How each type of field is read and copied. Only Fields.h includes this.
namespace engine {

namespace field_detail {

void Read(bool& value, const Json& json);
void Read(int& value, const Json& json);
void Read(float& value, const Json& json);
void Read(std::string& value, const Json& json);
void Read(Vec2& value, const Json& json);
void Read(Vec3& value, const Json& json);
void Read(Vec4& value, const Json& json);
void Read(Vec2Int& value, const Json& json);
void Read(Color& value, const Json& json);
void Read(Rect& value, const Json& json);

bool IsNull(const Json& json);
bool IsText(const Json& json);
const std::string& TextOf(const Json& json);
int ReadEnum(const EnumTable& table, const Json& json);
void ForEachItem(const Json& json, const std::function<void(const Json&)>& visit);
void ForEachMember(const Json& json, const std::function<void(const std::string&, const Json&)>& visit);
// The object at the path, or its first component, that `accepts` takes.
Object* FindObject(const Json& json, const FieldReader& reader, bool (*accepts)(Object*), const std::type_info& type);

// Read takes a non-const reference, so nothing is converted to fit: a double does not pass for a
// float.
template <class T>
concept Plain = requires(T& value, const Json& json) {
    field_detail::Read(value, json);
};

template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

// Describe is called on a non-const value, which is why the Copy functions take their source by
// non-const reference.
template <class T>
Fields FieldsOf(T& value) {
    Fields fields;
    value.Describe(fields);
    return fields;
}

} // namespace field_detail

template <class T>
struct FieldCodec {
    // The first branch that fits wins, so a type with both its own Read and Describe is read by
    // the former, though Copy goes by Describe.
    static void Read(T& value, const Json& json, FieldReader& reader) {
        if constexpr (std::is_enum_v<T>)
            value = static_cast<T>(field_detail::ReadEnum(EnumTableOf(value), json));
        else if constexpr (field_detail::Plain<T>)
            field_detail::Read(value, json);
        else if constexpr (requires { value.Read(json, reader); })
            value.Read(json, reader);
        else
            field_detail::FieldsOf(value).Read(json, reader);
    }

    static void Copy(T& value, T& source, const CopyMap& copies) {
        // A described struct is copied field by field, so that handles inside it are redirected;
        // plain assignment would leave them on the source's objects.
        if constexpr (field_detail::Described<T>)
            field_detail::FieldsOf(value).CopyFrom(field_detail::FieldsOf(source), copies);
        else
            value = source;
    }
};

template <class T>
struct FieldCodec<Handle<T>> {
    static void Read(Handle<T>& value, const Json& json, FieldReader& reader) {
        // Captures nothing, so it converts to the plain function pointer that FindObject takes,
        // which need not be a template.
        const auto accepts = [](Object* object) { return dynamic_cast<T*>(object) != nullptr; };
        value = dynamic_cast<T*>(field_detail::FindObject(json, reader, accepts, typeid(T)));
    }

    // A handle to an object that was copied along moves to the copy, and any other stays as it is.
    // If the map holds only A to A2, a handle to A becomes one to A2, while a handle to B still
    // points to B.
    static void Copy(Handle<T>& value, Handle<T>& source, const CopyMap& copies) {
        const auto copy = copies.find(source.Get());
        value = copy == copies.end() ? source : Handle<T>(dynamic_cast<T*>(copy->second));
    }
};

template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    using Stored = std::remove_const_t<T>;

    // Null clears the pointer and text names an asset to find. Anything else is built in place,
    // but only for a type that has FromJson.
    static void Read(std::shared_ptr<T>& value, const Json& json, FieldReader& reader) {
        if (field_detail::IsNull(json)) {
            value = nullptr;
            return;
        }
        if constexpr (requires { Stored::FromJson(json, reader); }) {
            if (!field_detail::IsText(json)) {
                value =
                    std::static_pointer_cast<T>(reader.Inline(json, [&] { return Stored::FromJson(json, reader); }));
                return;
            }
        }
        // An asset of another class than T leaves the pointer null.
        value = std::dynamic_pointer_cast<T>(reader.Assets().Find(T::Kind, field_detail::TextOf(json)));
    }

    // The copy shares the object with the source, and nothing inside it is redirected.
    static void Copy(std::shared_ptr<T>& value, std::shared_ptr<T>& source, const CopyMap&) { value = source; }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, FieldReader& reader) {
        value.reset();
        if (!field_detail::IsNull(json))
            FieldCodec<T>::Read(value.emplace(T()), json, reader);
    }

    static void Copy(std::optional<T>& value, std::optional<T>& source, const CopyMap& copies) {
        value.reset();
        if (source)
            FieldCodec<T>::Copy(value.emplace(T()), *source, copies);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    // The items replace what the vector held and are not merged with it.
    static void Read(std::vector<T>& value, const Json& json, FieldReader& reader) {
        value.clear();
        field_detail::ForEachItem(json, [&](const Json& item) {
            T element{};
            FieldCodec<T>::Read(element, item, reader);
            value.push_back(std::move(element));
        });
    }

    static void Copy(std::vector<T>& value, std::vector<T>& source, const CopyMap& copies) {
        // Numbers hold no handles, so the whole vector is assigned. This also covers vector<bool>,
        // whose elements cannot be bound to a T&.
        if constexpr (std::is_arithmetic_v<T>) {
            value = source;
        } else {
            // Clearing comes first, so value and source must be different vectors.
            value.clear();
            for (T& element : source)
                FieldCodec<T>::Copy(value.emplace_back(), element, copies);
        }
    }
};

template <class T>
struct FieldCodec<OrderedMap<std::string, T>> {
    using Map = OrderedMap<std::string, T>;

    static void Read(Map& value, const Json& json, FieldReader& reader) {
        value.clear();
        // Indexing by the key creates the element, which its codec then fills in place.
        field_detail::ForEachMember(
            json, [&](const std::string& key, const Json& item) { FieldCodec<T>::Read(value[key], item, reader); });
    }

    static void Copy(Map& value, Map& source, const CopyMap& copies) {
        value.clear();
        for (auto& [key, element] : source)
            FieldCodec<T>::Copy(value[key], element, copies);
    }
};

} // namespace engine
