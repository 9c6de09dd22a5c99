#pragma once

#include "engine/scene/Node.h"
#include "engine/util/DateTime.h"
#include "engine/util/Json.h"
#include "engine/util/OrderedSet.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
}

namespace core {

// Helpers that the whole program shares.
class Util {
public:
    // Times

    // "01h 02m".
    static std::string GetTimeStrHM(int64_t sec);
    // "01:02:05", with as many hours as there are.
    static std::string GetTimeStrHMS(int64_t sec);
    // "1d1h" from 25 hours on.
    static std::string GetTimeStrDH_Or_HMS(int64_t sec);
    // "62:05".
    static std::string GetTimeStrMS(int64_t sec);

    // The start of 2000, from which stored times are counted.
    static engine::DateTime StandardTime() { return {2000, 1, 1}; }
    // The server's time.
    static engine::DateTime Now();
    // Universal time as a stored count of seconds.
    static int64_t NowSec();
    static std::string ParseDateTimeToString(engine::DateTime time);
    // Takes a count of seconds or a date; throws engine::FormatError for anything else.
    static engine::DateTime ParseStringToDateTime(std::string_view text);

    // The key's text with %user_name%, %parrot_name% and any other %key% filled in.
    static std::string GetLocalizeReplaceKey(std::string_view key);

    // Numbers and lists

    // Truncates, but forgives a value that falls just short of the next integer.
    static int FloatToInt(float value);
    static engine::Vec2Int VectorToPosition(engine::Vec2 vector);
    // Skips whatever is not a digit, the first point or a leading minus.
    static float StringToFloat(std::string_view text);

    static std::string IntArrayToString(const std::vector<int>& array, char separator = ',');
    // Splits at "," or, when there is none, at "|". A part that does not parse counts as 0.
    static std::vector<int> StringToIntArray(std::string_view text);
    // The same, at least `length` long.
    static std::vector<int> StringToIntArray(std::string_view text, int length, int defaultValue);
    // Splits at any of the characters, skips empty parts and throws on bad ones.
    static std::vector<int> StringToIntArray(std::string_view text, std::string_view separators);
    // Rows joined by "|", values by ",". An empty or bad value throws.
    static std::vector<std::vector<int>> StringToIntArray2(std::string_view text);
    static std::vector<int> ExtendArrayLength(std::vector<int> array, int length, int defaultValue);

    static engine::OrderedSet<int> StringToHashSetInt(std::string_view text);
    static engine::OrderedSet<int> CombineHashSetInt(engine::OrderedSet<int> a, const engine::OrderedSet<int>& b);

    // These two are for arrays counted from 1, whose missing elements are 0.
    static bool ArrayValueEqual(const std::vector<int>& a1, const std::vector<int>& a2, int index);
    static std::vector<int> ArrayAdd(const std::vector<int>& a1, const std::vector<int>& a2);

    // Files

    static bool HasLevel_B(int levelNum);
    static std::optional<std::string> LoadLevelText(const std::string& fileName, const std::string& defaultFileName);
    // Writes the editor's level under the profile and returns where.
    static std::filesystem::path SaveLevelData(const engine::Json& data, int levelNum, bool isBLevel);
    // The folder that SaveLevelData writes to.
    static std::filesystem::path LevelSaveFolder();
    // The "DeveloperBuild" setting, as it stands now.
    static bool IsDeveloperBuild();

    // A built-in text resource; throws when there is none.
    static std::string LoadConfigFile(const std::string& file);
    static void LoadConfigFile(const std::string& file,
                               const std::function<void(const std::vector<std::string>&)>& readLineCb);

    static void CheckDirWindowsPlayer(const std::filesystem::path& dir);
    static std::optional<std::string> LoadFileWindowsPlayer(const std::filesystem::path& path);

    // For developers: offers to wipe the player's data here and in the cloud.
    static void ClearServerDataAlert();

    // Scene objects

    static engine::NodeHandle CopyObject(engine::NodeHandle original, engine::NodeHandle parent);
    static engine::NodeHandle CreateObject(engine::NodeHandle parent, std::string name);

    // An instance of a built-in template at the parent's origin; null when there is no such template.
    static engine::NodeHandle LoadPrefabAtParent(const std::string& path, engine::NodeHandle parent);
    static engine::NodeHandle LoadPrefabUsePrefabPosition(const std::string& path, engine::NodeHandle parent);
    static engine::NodeHandle LoadPrefabAtParentEditPath(const std::string& path, engine::NodeHandle parent);
    static engine::NodeHandle LoadPrefabUsePrefabPositionEditPath(const std::string& path, engine::NodeHandle parent);

    // These three also enter objects that are switched off.
    template <class T>
    static engine::Handle<T> GetComponentInChildren(engine::NodeHandle node) {
        return node->GetInChildren<T>(engine::Inactive::Include);
    }

    // Children come before their parent.
    template <class T>
    static std::vector<engine::Handle<T>> GetComponentsInChildren(engine::NodeHandle node) {
        std::vector<engine::Handle<T>> found;
        CollectUpwards(*node, found);
        return found;
    }

    // The object's own component is listed twice.
    template <class T>
    static std::vector<engine::Handle<T>> GetComponentsInSelfAndChildren(engine::NodeHandle node) {
        std::vector<engine::Handle<T>> found = GetComponentsInChildren<T>(node);
        if (const engine::Handle<T> own = node->Get<T>())
            found.push_back(own);
        return found;
    }

    // Of the first clip whose name, in lower case, contains `stateName`; 0 when there is none.
    static float GetClipLength(const engine::Animator& animator, std::string_view stateName);

    // Sound, as far as the player has it switched on

    static void PlayMusic(const std::string& name);
    static void PlayDefaultMusic();
    static void PauseMusic();
    static void PlaySound(const std::string& name);
    // For one that will be played soon.
    static void PrepareSound(const std::string& name);

private:
    template <class T>
    static void CollectUpwards(const engine::Node& node, std::vector<engine::Handle<T>>& found) {
        for (const engine::Node* child : node.ChildSpan())
            CollectUpwards(*child, found);
        if (const engine::Handle<T> own = node.Get<T>())
            found.push_back(own);
    }
};

} // namespace core
