#pragma once

#include "core/base/StoredKey.h"
#include "engine/util/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The game's key-value store, over the engine's preferences. Its keys come from the features' tables of stored keys.
// 64-bit integers and arrays are kept as text, and reading one that does not parse throws engine::FormatError. The
// access tokens and the real-name data are sealed on the disk without their callers doing anything. Main thread only.
class DB {
public:
    static bool HasKey(const KeyName& key);

    static int GetInt(const KeyName& key, int defaultValue = 0);
    static int64_t GetLong(const KeyName& key, int64_t defaultValue = 0);
    static float GetFloat(const KeyName& key, float defaultValue = 0);
    static std::string GetString(const KeyName& key, std::string_view defaultValue = {});
    static engine::Vec3 GetVector3(const KeyName& key);

    // An absent key gives an empty array.
    static std::vector<int> GetIntArray(const KeyName& key);
    static std::vector<float> GetFloatArray(const KeyName& key);
    static std::vector<bool> GetBoolArray(const KeyName& key);
    static std::vector<std::string> GetStringArray(const KeyName& key, char separator = '\n');

    // An absent key gives `defaultSize` copies, at least one. Only an int array that is too short is padded, and with
    // zeros.
    static std::vector<int> GetIntArray(const KeyName& key, int defaultValue, int defaultSize);
    static std::vector<float> GetFloatArray(const KeyName& key, float defaultValue, int defaultSize);
    static std::vector<bool> GetBoolArray(const KeyName& key, bool defaultValue, int defaultSize);
    static std::vector<std::string> GetStringArray(const KeyName& key, const std::string& defaultValue,
                                                   int defaultSize);
    static std::vector<std::string> GetStringArray(const KeyName& key, char separator, const std::string& defaultValue,
                                                   int defaultSize);

    static void SetInt(const KeyName& key, int value);
    static void SetLong(const KeyName& key, int64_t value);
    static void SetFloat(const KeyName& key, float value);
    static void SetString(const KeyName& key, std::string_view value);
    static bool SetVector3(const KeyName& key, engine::Vec3 value);

    // An empty array gives false and leaves the old value in place.
    static bool SetIntArray(const KeyName& key, const std::vector<int>& values);
    static bool SetFloatArray(const KeyName& key, const std::vector<float>& values);
    static bool SetBoolArray(const KeyName& key, const std::vector<bool>& values);
    static bool SetStringArray(const KeyName& key, const std::vector<std::string>& values, char separator = '\n');

    static void DeleteKey(const KeyName& key);
    static void DeleteAll();
    // Marks a point at which the data is worth keeping. The engine commits every frame, so there is nothing to do.
    static void Save() {}

    // Changes to the numbers under these keys are summed up under the key followed by "_Change".
    static void InitCoreResourcesSyncField(const std::vector<std::string>& keys);
    static bool CheckSyncKey(const KeyName& key);
    static void ClearCoreResourceChange();
};

} // namespace core
