#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes. Failures throw std::system_error with the system's code, so that a caller can tell a
// full disk from a refusal.
namespace engine {

std::string ReadFile(const std::filesystem::path& file);
// Nothing when it cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& file);

enum class Readers { Anyone, Owner };

// Writes beside the target and renames, so the file is either the old one or the new one. Makes missing folders.
void WriteFile(const std::filesystem::path& file, std::string_view bytes, Readers readers = Readers::Anyone);
// Whole or not at all: a write that fails, as on a full disk, leaves the file as it was.
void AppendFile(const std::filesystem::path& file, std::string_view bytes);

// Joins a relative path that came from outside to a folder; nothing when it is absolute or would lead out of it.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view relative);

// A new folder in the system's temporary one, removed with everything in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace engine
