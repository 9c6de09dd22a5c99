#pragma once

#include "cloud/objects/CloudDocument.h"

namespace cloud {

// An attribute that holds a number for each stage, joined by commas. It is parsed once: a later change to the
// attribute that does not go through Write is not seen.
class PerStageValues {
public:
    explicit PerStageValues(std::string key) : m_key(std::move(key)) {}

    // One value for each stage of the game; all zero when the text does not parse.
    static std::vector<int> Parse(std::string_view text);

    const std::vector<int>& Read(const CloudDocument& document) const;
    void Write(CloudDocument& document, std::vector<int> values);

private:
    std::string m_key;
    mutable std::optional<std::vector<int>> m_values;
};

} // namespace cloud
