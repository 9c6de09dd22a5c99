#pragma once

#include <filesystem>

namespace engine {

// The player's folder, held against a second instance for as long as this exists.
class Profile {
public:
    // Makes the folder if need be. Throws when it cannot be written or another instance has it.
    explicit Profile(const std::filesystem::path& folder);
    ~Profile();

    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    static std::filesystem::path DefaultFolder();

    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    int m_lock = -1;
};

} // namespace engine
