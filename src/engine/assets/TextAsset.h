#pragma once

#include "engine/assets/Asset.h"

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

private:
    std::string m_bytes;
};

} // namespace engine
