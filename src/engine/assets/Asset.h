#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Loaded content that many users share. It lives as long as someone holds it, also after its bundle is unloaded.
//
// Each class of asset has
//   static constexpr std::string_view Kind, such as "sprite", under which templates look it up, and, if it is stored,
//   static std::shared_ptr<T> Decode(const AssetData&), which throws on bad data.
// A class that templates may also spell out in place has
//   static std::shared_ptr<T> FromJson(const Json&, FieldReader&).
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;
};

// One stored asset on its way to being decoded.
struct AssetData {
    // As authored, without folder or suffix.
    std::string name;
    std::string bytes;
    // When `bytes` are a copy of bytes that lie in a mapped file: its mapping, and where they lie in it. A decoder that
    // keeps the bytes may keep these in place of a copy of its own (see KeptBytes).
    std::shared_ptr<const void> mapping;
    std::string_view mapped;
};

} // namespace engine
