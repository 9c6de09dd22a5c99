#pragma once

#include "engine/assets/Asset.h"

#include <memory>
#include <string_view>
#include <typeinfo>

namespace engine {

// A file's content as it was packed: UTF-8 text, a JSON table or raw bytes.
class TextAsset : public Asset {
public:
    static constexpr std::string_view Kind = "text";

    explicit TextAsset(std::string bytes) : m_bytes(std::move(bytes)) {}

    static std::shared_ptr<TextAsset> Decode(const AssetData& data) { return std::make_shared<TextAsset>(data.bytes); }

    // The packer has taken off any byte order mark, so the two differ only in what the caller means.
    const std::string& Text() const { return m_bytes; }
    const std::string& Bytes() const { return m_bytes; }

    // What a reader makes of the text, made on its first use and kept with the asset, so that every later reader, and
    // every process forked once it was made, shares it. `make` reads nothing but the text. One thread at a time.
    template <class T>
    std::shared_ptr<const T> Derived(T (*make)(std::string_view text)) const {
        if (!m_derived || *m_derivedType != typeid(T)) {
            m_derived = std::make_shared<const T>(make(m_bytes));
            m_derivedType = &typeid(T);
        }
        return std::static_pointer_cast<const T>(m_derived);
    }

private:
    std::string m_bytes;
    mutable std::shared_ptr<const void> m_derived;
    mutable const std::type_info* m_derivedType = nullptr;
};

} // namespace engine
