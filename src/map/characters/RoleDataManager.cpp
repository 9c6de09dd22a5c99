/*
 * Builds one RoleData for each listed character and answers lookups by character and action name.
 * LoadConfig reads the list of characters first, then each one's own animation and prop files, and
 * last the shared files, whose lines can only be attached to characters already in roleDatas. The
 * pointer lookups point into those tables, so a later LoadConfig, which clears them, leaves old
 * pointers dangling.
 */
#include "map/characters/RoleDataManager.h"

#include "core/base/Debug.h"
#include "core/config/Config.h"
#include "core/helpers/Util.h"
#include "engine/util/Strings.h"

namespace map {

using namespace core;

namespace {

// The data files lie in one folder of the configuration.
std::string FileOf(std::string_view name) {
    std::string path = "Role/";
    path.append(name);
    return path;
}

// For the role "cat" and the kind ".once" this gives "Role/Anim/cat.once".
std::string AnimFile(const std::string& role, const char* kind) {
    std::string name = "Anim/";
    name.append(role).append(kind);
    return FileOf(name);
}

// The fields of every line that is neither empty nor a comment.
void ForEachLine(const std::string& file, const Config::RecordHandler& onRecord) {
    // A file without content is read as empty text, so it yields no records and the tables simply
    // stay empty.
    Config::ForEachRecord(Config::ReadContent(file).value_or(""), [&onRecord](const Config::Fields& fields) {
        if (!fields.empty())
            onRecord(fields);
    });
}

void LoadAnimations(const std::string& role, bool isOnce, RoleDataManager::RoleData& data) {
    const char* kind = isOnce ? ".once" : ".loop";
    ForEachLine(AnimFile(role, kind), [&](const Config::Fields& fields) {
        // Field 1 is the action's name. Both kinds share animMap, so a name that stands in the
        // loop file and again in the once file keeps its loop entry, and the later line is logged.
        if (fields.size() < 2 || data.animMap.contains(fields[1])) {
            std::string line = "读取角色配置文件报错：" + role + (isOnce ? ".once," : ".loop,");
            for (const std::string& field : fields)
                line += field + ",";
            Debug::LogError(line);
            return;
        }
        // The third field, the speed, is optional: a line of two fields gets 1.0.
        RoleAnimData anim{isOnce, fields[1], fields.size() > 2 ? Util::StringToFloat(fields[2]) : 1.0f};
        (isOnce ? data.onceAnimations : data.loopAnimations).push_back(anim.animName);
        // The pair builds its key before its value, so the name is copied before the move takes
        // anim apart.
        data.animMap.emplace(anim.animName, std::move(anim));
    });
}

} // namespace

void RoleDataManager::LoadConfig() {
    roleDatas.clear();
    roles = Config::LoadLines("Role/Role");
    for (const std::string& role : roles) {
        RoleData data;
        LoadAnimations(role, false, data);
        LoadAnimations(role, true, data);
        data.items = Config::LoadLines(FileOf("Item/" + role));
        // A character listed twice is read twice and the second result replaces the first, while
        // roles keeps both names.
        roleDatas.insert_or_assign(role, std::move(data));
    }

    // The props start at field 2. A line of just two fields is accepted and stores an empty list,
    // which GetRoleAnimItem returns as a valid pointer, not as null.
    LoadSharedFile("Role/RoleAnimItem", &RoleData::animItemMap, 2,
                   [](const Config::Fields& fields) { return Names(fields.begin() + 2, fields.end()); });
    // The reader indexes up to fields[4], hence the minimum of five.
    LoadSharedFile("Role/RoleItemChangePoint", &RoleData::itemChangePoint, 5, [](const Config::Fields& fields) {
        return ChangePoints{fields[2], fields[3], fields[4]};
    });
    LoadSharedFile("Role/RoleAnimOverride", &RoleData::animOverride, 3,
                   [](const Config::Fields& fields) { return engine::Split(fields[2], ','); });
}

// A line for a character that is not listed, one that repeats an action, or one that is too short is an authoring
// mistake: it is logged and skipped.
template <class T, class Reader>
void RoleDataManager::LoadSharedFile(const std::string& file, ByName<T> RoleData::*table, size_t fieldCount,
                                     Reader read) {
    ForEachLine(file, [&](const Config::Fields& fields) {
        // The size is tested before fields[0] is read. A short line and an unknown character both
        // end up as end(), so the one test below covers them, and the reader runs only on lines
        // that are long enough.
        const auto role = fields.size() >= fieldCount ? roleDatas.find(fields[0]) : roleDatas.end();
        if (role == roleDatas.end() || (role->second.*table).contains(fields[1])) {
            Debug::LogError("读取角色配置文件报错：" + file + "," + engine::Join(fields, ","));
            return;
        }
        (role->second.*table).emplace(fields[1], read(fields));
    });
}

void RoleDataManager::EditorTestLoadConfig() {
    // The constructor's own load does not set the flag, so the first call here loads again. Later
    // calls return at once unless the list of characters is empty.
    if (m_isEditorLoaded && !roles.empty())
        return;
    LoadConfig();
    m_isEditorLoaded = true;
}

bool RoleDataManager::CheckAnimExist(const std::string& roleName, const std::string& animName) const {
    const auto role = roleDatas.find(roleName);
    // An unknown character gives false without a log entry; only a missing action of a known
    // character is logged.
    if (role == roleDatas.end())
        return false;
    if (role->second.animMap.contains(animName))
        return true;
    Debug::LogError("角色" + roleName + "动画不存在:" + animName);
    return false;
}

template <class T>
const T* RoleDataManager::Lookup(const std::string& roleName, ByName<T> RoleData::*table,
                                 const std::string& animName) const {
    // An unknown character and a missing entry give the same null. The result points at the stored
    // value, which stays in place when the map grows.
    const auto role = roleDatas.find(roleName);
    if (role == roleDatas.end())
        return nullptr;
    const auto entry = (role->second.*table).find(animName);
    return entry == (role->second.*table).end() ? nullptr : &entry->second;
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

// Returns a copy, so the caller may keep or change it across a reload. An unknown character gives
// an empty map.
RoleDataManager::ByName<RoleDataManager::Names> RoleDataManager::GetOverrideMap(const std::string& roleName) const {
    const auto role = roleDatas.find(roleName);
    return role == roleDatas.end() ? ByName<Names>{} : role->second.animOverride;
}

} // namespace map
