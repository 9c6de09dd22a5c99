#pragma once

#include "engine/util/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The game's key-value store, over the engine's preferences. 64-bit integers and arrays are kept as text, and reading
// one that does not parse throws engine::FormatError. The access tokens and the real-name data are sealed on the disk
// without their callers doing anything. Main thread only.
class DB {
public:
    static bool HasKey(std::string_view key);

    static int GetInt(std::string_view key, int defaultValue = 0);
    static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static engine::Vec3 GetVector3(std::string_view key);

    // An absent key gives an empty array.
    static std::vector<int> GetIntArray(std::string_view key);
    static std::vector<float> GetFloatArray(std::string_view key);
    static std::vector<bool> GetBoolArray(std::string_view key);
    static std::vector<std::string> GetStringArray(std::string_view key, char separator = '\n');

    // An absent key gives `defaultSize` copies, at least one. Only an int array that is too short is padded, and with
    // zeros.
    static std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize);
    static std::vector<float> GetFloatArray(std::string_view key, float defaultValue, int defaultSize);
    static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);
    static std::vector<std::string> GetStringArray(std::string_view key, const std::string& defaultValue,
                                                   int defaultSize);
    static std::vector<std::string> GetStringArray(std::string_view key, char separator,
                                                   const std::string& defaultValue, int defaultSize);

    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, int64_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool SetVector3(std::string_view key, engine::Vec3 value);

    // An empty array gives false and leaves the old value in place.
    static bool SetIntArray(std::string_view key, const std::vector<int>& values);
    static bool SetFloatArray(std::string_view key, const std::vector<float>& values);
    static bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& values, char separator = '\n');

    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Marks a point at which the data is worth keeping. The engine commits every frame, so there is nothing to do.
    static void Save() {}

    // Changes to the numbers under these keys are summed up under the key followed by "_Change".
    static void InitCoreResourcesSyncField(const std::vector<std::string>& keys);
    static bool CheckSyncKey(std::string_view key);
    static void ClearCoreResourceChange();
};

} // namespace core
