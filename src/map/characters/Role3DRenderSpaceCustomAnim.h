#pragma once

#include "engine/util/Enum.h"
#include "map/actions/RoleAnimationNames.h"
#include "map/characters/Role3DRenderSpace.h"

#include <array>
#include <set>
#include <unordered_map>
#include <vector>

namespace engine {
class Clip;
}

namespace map {

// The render space of every map character. Its animator knows only a few states, idle, walk, sit and the generic
// custom ones; a character's own action is played by swapping the character's clips into the custom states and firing
// the matching trigger. While a custom state plays, the animator's behaviours bring props in and out through the lists
// kept here.
class Role3DRenderSpaceCustomAnim : public Role3DRenderSpace {
public:
    // The clip slots of the generic custom states; the names are those of the animator's own clips.
    NAMED_MEMBER_ENUM(CustomAnim, CustomLoop, CustomOnce, CustomToIdle, CustomIdleTo, CustomToIdle2, CustomIdleTo2,
                      CustomWalk, Max);
    static constexpr std::array<const char*, 7> SlotClipNames{"custom_loop",    "custom_once",     "custom_to_idle",
                                                              "custom_idle_to", "custom_to_idle2", "custom_idle_to2",
                                                              "custom_walk"};

    void LoadFBXFinish() override;
    void ChangeAnim(const std::string& animName) override;
    // Gives back every clip that was swapped in.
    void UnloadUnusedAssets() override;
    void InitEditor() override;

    void CustomAnimLoadItem(const std::string& item);
    void CustomAnimUnloadItem();
    // Kept until the custom action ends.
    void AddCustomAnimNextChangePoint(const std::string& from, const std::string& to);
    void CustomAnimNextChangePoint();

    std::string curCustomAnim;

private:
    using Swap = std::pair<std::string, std::shared_ptr<engine::Clip>>;

    void SetUpOverrides();
    void Apply(const std::vector<Swap>& swaps);
    std::shared_ptr<engine::Clip> BundleClip(const std::string& suffix) const;
    bool PlayOverrideSet(const std::string& animName);

    // Filled or not, by slot.
    std::array<std::shared_ptr<engine::Clip>, SlotClipNames.size()> m_customClips;
    std::set<std::string> m_animNames;
    // Null while the model has no animator with a graph.
    engine::Handle<engine::Animator> m_aoc;
    std::vector<std::string> _customAnimLoadItems;
    std::vector<std::pair<std::string, std::string>> _customAnimChangePoint;
    std::unordered_map<std::string, std::vector<std::string>> m_animOverrideData;
    std::unordered_map<std::string, std::shared_ptr<engine::Clip>> m_animClipToOverride;
    std::set<std::string> m_animOverrided;
};

// The hero, whose props can be asked for by their place in its list.
class Role3DRenderSpaceMainRole : public Role3DRenderSpaceCustomAnim {
public:
    using Role3DRenderSpaceCustomAnim::LoadItem;
    // The prop whose name is the value's.
    engine::NodeHandle LoadItem(actions::EMainRoleItem item, float showTime, engine::Action finishCb);
};

// The chef, whose props carry a point of their own that is put back where it belongs.
class Role3DRenderSpaceBrisko : public Role3DRenderSpaceCustomAnim {
protected:
    engine::NodeHandle DoLoadItem(const engine::Template& item, const std::string& pointName, float showTime,
                                  engine::Action finishCb) override;
};

} // namespace map
