#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Seals secrets with AES-256-GCM, under a key that it makes when it first needs one and keeps in an owner-only file.
// A secret is bound to a label, so that it cannot be passed off as another.
class Sealer {
public:
    explicit Sealer(std::filesystem::path keyFile);

    // Throws when the key cannot be saved.
    std::string Seal(std::string_view label, std::string_view secret);
    // Nothing when the bytes were changed, or sealed under another key or label.
    std::optional<std::string> Unseal(std::string_view label, std::string_view sealed) const;

    // For a process that forks many runs of the game: has the library find and set up, once, what sealing uses, which
    // takes longer than the sealing itself. A forked process still draws random numbers of its own.
    static void LoadAhead();

private:
    std::filesystem::path m_keyFile;
    std::string m_key;
};

} // namespace engine
