#pragma once

#include "core/base/SingletonClass.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace map {

struct RoleAnimData {
    bool isOnce = false;
    std::string animName;
    float speed = 1;
};

// What the configuration says of each character: its actions, its props, and what the actions do with the props.
class RoleDataManager : public core::Manager<RoleDataManager> {
public:
    using Names = std::vector<std::string>;
    template <class T>
    using ByName = std::unordered_map<std::string, T>;
    // The points that carry the props before, during and after an action.
    using ChangePoints = std::array<std::string, 3>;

    struct RoleData {
        Names loopAnimations;
        Names onceAnimations;
        Names items;
        // These are by action.
        ByName<RoleAnimData> animMap;
        ByName<Names> animItemMap;
        ByName<ChangePoints> itemChangePoint;
        ByName<Names> animOverride;
    };

    static constexpr const char* DuplicateError = "重复的单例:RoleDataManager";

    RoleDataManager() { LoadConfig(); }

    // Unusable lines are logged and skipped.
    void LoadConfig();
    void EditorTestLoadConfig();

    // Logs an action that a listed character lacks.
    bool CheckAnimExist(const std::string& roleName, const std::string& animName) const;
    // These three give null when there is none.
    const RoleAnimData* GetRoleAnimData(const std::string& roleName, const std::string& animName) const;
    const Names* GetRoleAnimItem(const std::string& roleName, const std::string& animName) const;
    const ChangePoints* GetItemChangePoint(const std::string& roleName, const std::string& animName) const;
    ByName<Names> GetOverrideMap(const std::string& roleName) const;

    Names roles;
    ByName<RoleData> roleDatas;

private:
    template <class T>
    const T* Lookup(const std::string& roleName, ByName<T> RoleData::*table, const std::string& animName) const;
    template <class T, class Reader>
    void LoadSharedFile(const std::string& file, ByName<T> RoleData::*table, size_t fieldCount, Reader read);

    bool m_isEditorLoaded = false;
};

} // namespace map
