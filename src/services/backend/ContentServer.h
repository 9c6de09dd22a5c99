#pragma once

#include "services/backend/Call.h"

#include <filesystem>

namespace services {

// Serves the files of one folder, and nothing outside it, below each of the game's three content roots.
class ContentServer {
public:
    // An empty path serves no files.
    explicit ContentServer(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    static bool Serves(const Call& call);
    Reply Answer(const Call& call) const;

private:
    std::optional<std::string> Read(const std::string& relative) const;

    std::filesystem::path m_folder;
};

} // namespace services
