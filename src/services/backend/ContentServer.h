#pragma once

#include "services/backend/Call.h"

#include <filesystem>

namespace services {

// Serves one folder under each of the game's three content roots. A file is looked for at its whole path below the
// root, and then without the version and platform folders, so a packed tree serves as it is.
class ContentServer {
public:
    // An empty path serves no files.
    explicit ContentServer(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    static bool Serves(const Call& call);
    Reply Answer(const Call& call) const;

private:
    std::optional<std::string> Read(std::span<const std::string> segments) const;

    std::filesystem::path m_folder;
};

} // namespace services
