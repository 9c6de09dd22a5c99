#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Addresses, keys and switches of this installation: the shipped settings.conf, overridden by the profile's and then
// by the command line. Only keys that the shipped file lists exist; any other throws.
class Settings {
public:
    static const std::string& Text(std::string_view key);
    static bool Flag(std::string_view key);
    static int Number(std::string_view key);

    static void Set(std::string_view key, std::string value);
    // Takes "KEY=VALUE".
    static void Assign(std::string_view assignment);

    static void LoadShipped(const std::filesystem::path& file);
    // A missing file overrides nothing; a bad line is logged and skipped.
    static void LoadOverrides(const std::filesystem::path& file);
};

} // namespace engine
