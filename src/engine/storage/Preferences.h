#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Named integers, floats and texts that outlast the run. They are kept in memory, where any thread may use them, and
// reach the disk in one transaction at the end of each frame that changed them, so related values always agree.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    static bool Has(std::string_view key);
    static std::optional<Value> Find(std::string_view key);
    // Sorted.
    static std::vector<std::string> Keys();

    // A value of another type counts as absent.
    static int GetInt(std::string_view key, int absent = 0);
    static float GetFloat(std::string_view key, float absent = 0);
    static std::string GetString(std::string_view key, std::string_view absent = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    // A text that is sealed on the disk and read like any other. Whatever lists values must leave these out.
    static void SetSecret(std::string_view key, std::string_view value);
    static bool IsSecret(std::string_view key);

    static void Delete(std::string_view key);
    static void DeleteAll();

    // For the runtime.

    // Loads the store in that folder. A damaged one is set aside and an empty one takes its place.
    static void Open(const std::filesystem::path& folder);
    // False when the disk refused. The changes then stay in memory for a later commit.
    static bool Commit();
    // Commits, but after a refusal only every few seconds.
    static void EndFrame();
};

} // namespace engine
