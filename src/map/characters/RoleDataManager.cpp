#include "map/characters/RoleDataManager.h"

#include "core/config/Config.h"
#include "core/helpers/Util.h"
#include "engine/util/Log.h"

namespace map {

using namespace engine;
using core::Config;

namespace {

std::string Joined(const Config::Fields& fields) {
    std::string text;
    for (const std::string& field : fields)
        text += field + ",";
    return text;
}

std::vector<std::string> SplitKeepingEmpty(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

void ReadAnimations(const std::string& role, const std::string& kind, bool isOnce, RoleDataManager::RoleData& data) {
    RoleDataManager::Names& names = isOnce ? data.onceAnimations : data.loopAnimations;
    Config::ForEachRecord(Config::ReadContent("Role/Anim/" + role + kind).value_or(""), [&](const Config::Fields& f) {
        if (f.size() < 2 || data.animMap.contains(f[1])) {
            Log::Error("读取角色配置文件报错：{}{},{}", role, kind, Joined(f));
            return;
        }
        const float speed = f.size() > 2 ? core::Util::StringToFloat(f[2]) : 1;
        data.animMap[f[1]] = RoleAnimData{isOnce, f[1], speed};
        names.push_back(f[1]);
    });
}

} // namespace

void RoleDataManager::LoadConfig() {
    roleDatas.clear();
    roles = Config::LoadLines("Role/Role");
    for (const std::string& role : roles) {
        RoleData data;
        ReadAnimations(role, ".loop", false, data);
        ReadAnimations(role, ".once", true, data);
        data.items = Config::LoadLines("Role/Item/" + role);
        roleDatas[role] = std::move(data);
    }
    LoadSharedFile("Role/RoleAnimItem", &RoleData::animItemMap, 2,
                   [](const Config::Fields& f) { return Names(f.begin() + 2, f.end()); });
    LoadSharedFile("Role/RoleItemChangePoint", &RoleData::itemChangePoint, 5,
                   [](const Config::Fields& f) { return ChangePoints{f[2], f[3], f[4]}; });
    LoadSharedFile("Role/RoleAnimOverride", &RoleData::animOverride, 3,
                   [](const Config::Fields& f) { return SplitKeepingEmpty(f[2], ','); });
}

template <class T, class Reader>
void RoleDataManager::LoadSharedFile(const std::string& file, ByName<T> RoleData::*table, size_t fieldCount,
                                     Reader read) {
    Config::ForEachRecord(Config::ReadContent(file).value_or(""), [&](const Config::Fields& f) {
        const auto role = f.size() >= fieldCount ? roleDatas.find(f[0]) : roleDatas.end();
        // Lines that name an unknown character, repeat an action or lack fields are authoring slips.
        if (role == roleDatas.end() || (role->second.*table).contains(f[1])) {
            Log::Warning("读取角色配置文件报错：{},{}", file, Joined(f));
            return;
        }
        (role->second.*table)[f[1]] = read(f);
    });
}

void RoleDataManager::EditorTestLoadConfig() {
    if (m_isEditorLoaded && !roles.empty())
        return;
    LoadConfig();
    m_isEditorLoaded = true;
}

bool RoleDataManager::CheckAnimExist(const std::string& roleName, const std::string& animName) const {
    const auto role = roleDatas.find(roleName);
    if (role == roleDatas.end())
        return false;
    if (role->second.animMap.contains(animName))
        return true;
    Log::Error("角色{}动画不存在:{}", roleName, animName);
    return false;
}

template <class T>
const T* RoleDataManager::Lookup(const std::string& roleName, ByName<T> RoleData::*table,
                                 const std::string& animName) const {
    const auto role = roleDatas.find(roleName);
    if (role == roleDatas.end())
        return nullptr;
    const ByName<T>& entries = role->second.*table;
    const auto found = entries.find(animName);
    return found == entries.end() ? nullptr : &found->second;
}

const RoleAnimData* RoleDataManager::GetRoleAnimData(const std::string& roleName, const std::string& animName) const {
    return Lookup(roleName, &RoleData::animMap, animName);
}

const RoleDataManager::Names* RoleDataManager::GetRoleAnimItem(const std::string& roleName,
                                                              const std::string& animName) const {
    return Lookup(roleName, &RoleData::animItemMap, animName);
}

const RoleDataManager::ChangePoints* RoleDataManager::GetItemChangePoint(const std::string& roleName,
                                                                        const std::string& animName) const {
    return Lookup(roleName, &RoleData::itemChangePoint, animName);
}

RoleDataManager::ByName<RoleDataManager::Names> RoleDataManager::GetOverrideMap(const std::string& roleName) const {
    const auto role = roleDatas.find(roleName);
    return role == roleDatas.end() ? ByName<Names>() : role->second.animOverride;
}

} // namespace map
