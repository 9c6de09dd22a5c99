#include "devtools/diagnostics/Diagnostics.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Singletons.h"
#include "map/characters/Role3DRenderSpace.h"
#include "map/characters/RoleDataManager.h"
#include "map/scene/MapGlobal.h"
#include "ui/windows/UIManager.h"

#include <stdexcept>

namespace devtools {

REGISTER_COMPONENT(FireBaseCrashTest);
REGISTER_COMPONENT(RoleAnimTest);
REGISTER_COMPONENT(BuildingAnimTest);
REGISTER_COMPONENT(LoadMapTest);
REGISTER_COMPONENT(Match3AutoPlay);

namespace {

// Null without the character data, or for a character that it does not list.
const map::RoleDataManager::RoleData* FindRole(const std::string& role) {
    const map::RoleDataManager* roles = map::RoleDataManager::Find();
    if (!roles)
        return nullptr;
    const auto data = roles->roleDatas.find(role);
    return data == roles->roleDatas.end() ? nullptr : &data->second;
}

// Null for an index out of range.
const std::string* Entry(const std::vector<std::string>& names, int index) {
    return index >= 0 && index < static_cast<int>(names.size()) ? &names[static_cast<size_t>(index)] : nullptr;
}

} // namespace

void FireBaseCrashTest::Update() {
    if (updatesBeforeException <= 0) {
        // Reset before the throw, since nothing after it runs; otherwise the count would stay at 0
        // and every update would throw. From 60, sixty updates count down to 0 and the next one
        // throws.
        updatesBeforeException = 60;
        throw std::runtime_error("test exception please ignore");
    }
    --updatesBeforeException;
}

void RoleAnimTest::Describe(engine::Fields& fields) {
    fields("role", role);
    fields("type", type);
    fields("animIndex", animIndex);
    fields("itemIndex", itemIndex);
}

void RoleAnimTest::Awake() {
    _animator = Owner().GetInChildren<engine::Animator>();
}

void RoleAnimTest::Play() {
    const map::RoleDataManager::RoleData* data = FindRole(role);
    if (!data)
        return;
    // `animIndex` counts within the list that `type` selects, so the same index names different
    // animations in each.
    if (const std::string* anim = Entry(type == 0 ? data->loopAnimations : data->onceAnimations, animIndex))
        Play(*anim);
}

void RoleAnimTest::Play(const std::string& anim) {
    if (const engine::Handle<map::Role3DRenderSpace> view = Owner().Get<map::Role3DRenderSpace>()) {
        view->InitEditor();
        view->ChangeAnim(anim);
    }
}

void RoleAnimTest::LoadItem() {
    const map::RoleDataManager::RoleData* data = FindRole(role);
    // Points into the shared role data rather than to a copy, so it is used at once and not kept.
    const std::string* item = data ? Entry(data->items, itemIndex) : nullptr;
    if (!item)
        return;
    if (const engine::Handle<map::Role3DRenderSpace> view = Owner().Get<map::Role3DRenderSpace>())
        view->LoadItem(*item, 1, nullptr);
}

UIADTest::UIADTest(engine::Action onSuccess)
    : UI("UIADTest", HudState::NotChange, ShowType::Normal), success(std::move(onSuccess)) {
    SetButttonEvent("OKButton", [this] {
        // Only this button runs the callback, and it does so before the window is removed;
        // CloseButton leaves without it.
        engine::Invoke(success);
        ui::UIManager::Instance().RemoveIfShowUI(this);
        Close();
    });
    SetButttonEvent("CloseButton", [this] {
        ui::UIManager::Instance().RemoveIfShowUI(this);
        Close();
    });
}

void BuildingAnimTest::Start() {
    if (map::MapGlobal* global = map::MapGlobal::Find())
        global->MapEnable = true;
}

namespace {

// Held as a singleton, so the setting belongs to no component and starts off.
struct AutoPlaySwitch {
    bool on = false;
};

} // namespace

bool Match3AutoPlay::autoPlay() {
    return engine::Singletons::Get<AutoPlaySwitch>().on;
}

void Match3AutoPlay::AutoPlay(bool value) {
    engine::Singletons::Get<AutoPlaySwitch>().on = value;
}

} // namespace devtools
