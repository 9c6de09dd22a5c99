#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

// Another instance of the game holds the profile.
class ProfileInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
