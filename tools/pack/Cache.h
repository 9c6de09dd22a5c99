#pragma once

#include "pack/sources/SourceTree.h"

#include <functional>
#include <optional>

namespace pack {

// The results of slow work, stored under a digest of all that went into them. Keys hold no absolute paths and files are
// renamed into place, so several checkouts can use one folder at the same time. It may be deleted at any time.
// A key should begin with the kind of work and a number that is raised whenever that work changes its output.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    std::string Get(const std::string& key, const std::function<std::string()>& make) const;

    // For work that finds out only as it goes which sources it needs.
    std::string Get(const std::string& key, const SourceTree& tree,
                    const std::function<std::string(SourceReader&)>& make) const;

private:
    std::filesystem::path FileOf(const std::string& key) const;
    std::optional<std::string> Read(const std::string& key) const;
    void Write(const std::string& key, const std::string& bytes) const;

    std::filesystem::path m_folder;
};

} // namespace pack
