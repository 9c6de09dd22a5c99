/*
 * Plays a character's actions on an animator with a small fixed graph by exchanging the clips
 * inside its states. LoadFBXFinish has to run first: it collects the animator's parameter names,
 * sorts its clips into slots and others, and fetches the override sets for the loaded model.
 * ChangeAnim then tries three routes in order: an override set, a direct trigger, and the generic
 * custom states filled with bundle clips. Each route passes its clip changes through Apply, and
 * UnloadUnusedAssets undoes them the same way with null clips. The prop lists are separate state,
 * filled and drained by the CustomAnim... methods.
 */
#include "map/characters/Role3DRenderSpaceCustomAnim.h"

#include "content/GameBundleManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/util/Log.h"
#include "map/characters/RoleDataManager.h"

namespace map {

REGISTER_COMPONENT(Role3DRenderSpaceCustomAnim);
REGISTER_COMPONENT(Role3DRenderSpaceMainRole);
REGISTER_COMPONENT(Role3DRenderSpaceBrisko);

using namespace engine;

namespace {

using Slot = Role3DRenderSpaceCustomAnim::CustomAnim;

// Used as an index into SlotClipNames, so the enum and that array must keep the same order:
// CustomLoop is 0 and gives "custom_loop", CustomWalk is 6 and gives "custom_walk". Max is 7, one
// past the end, and at() throws on it.
size_t Index(Slot slot) {
    return static_cast<size_t>(slot);
}

} // namespace

// The order matters. The first child of the model's transform replaces the roleName set earlier,
// and the override map is looked up by that final name. Without a child, the earlier roleName
// stays in use.
void Role3DRenderSpaceCustomAnim::LoadFBXFinish() {
    Role3DRenderSpace::LoadFBXFinish();
    m_animNames.clear();
    if (m_animator) {
        for (const std::string& name : m_animator->ParameterNames())
            m_animNames.insert(name);
    }
    SetUpOverrides();
    if (m_roleTransform && m_roleTransform->ChildCount() > 0)
        roleName = m_roleTransform->Child(0)->Name();
    m_animOverrideData.clear();
    for (auto& entry : RoleDataManager::Instance().GetOverrideMap(roleName))
        m_animOverrideData.emplace(entry.first, std::move(entry.second));
}

// The animator's own clips: those of the slots, and every other one by its name, the first of a name winning.
void Role3DRenderSpaceCustomAnim::SetUpOverrides() {
    // Both tables are emptied before the check on the animator, so a model without a graph leaves
    // nothing from an earlier load behind.
    m_customClips = {};
    m_animClipToOverride.clear();
    // The animator swaps clips of its graph itself, so it is its own override layer.
    m_aoc = m_animator && m_animator->Graph() ? m_animator : nullptr;
    if (!m_aoc)
        return;
    for (const AnimatorLayer& layer : m_animator->Graph()->Layers()) {
        for (const AnimatorState& state : layer.states) {
            if (!state.clip || state.clip->Name().empty())
                continue;
            const auto slot = std::find(SlotClipNames.begin(), SlotClipNames.end(), state.clip->Name());
            // The distance from the start of SlotClipNames is the slot number, so "custom_to_idle"
            // lands in element 2. If several states carry the same slot clip, the last one visited
            // stays.
            if (slot != SlotClipNames.end())
                m_customClips.at(static_cast<size_t>(slot - SlotClipNames.begin())) = state.clip;
            else
                m_animClipToOverride.emplace(state.clip->Name(), state.clip);
        }
    }
}

void Role3DRenderSpaceCustomAnim::InitEditor() {
    if (!m_aoc)
        LoadFBXFinish();
}

// Does nothing while m_aoc is null, which lets callers build their list without checking for an
// animator first. A null clip in a swap gives the named clip back.
void Role3DRenderSpaceCustomAnim::Apply(const std::vector<Swap>& swaps) {
    if (!m_aoc)
        return;
    for (const Swap& swap : swaps)
        m_aoc->OverrideClip(swap.first, swap.second);
}

// The bundle key is the role's name followed directly by the suffix, so the suffix brings its own
// dot: "hero" with ".idle_to_sit" asks for "hero.idle_to_sit".
std::shared_ptr<Clip> Role3DRenderSpaceCustomAnim::BundleClip(const std::string& suffix) const {
    return content::GameBundleManager::GetAnimClip(roleName + suffix);
}

// An action whose clips replace some of the animator's own wholesale, once, until they are given back.
bool Role3DRenderSpaceCustomAnim::PlayOverrideSet(const std::string& animName) {
    // False means that no override set has this name, and ChangeAnim goes on to its other routes.
    // True means the trigger has been fired, even if no clip had to be swapped.
    const auto entry = m_animOverrideData.find(animName);
    if (entry == m_animOverrideData.end())
        return false;
    if (!m_animOverrided.contains(animName)) {
        std::vector<Swap> swaps;
        for (const std::string& clip : entry->second) {
            const std::string name = roleName + "." + clip;
            // Clips that the animator's graph does not hold are skipped, since there is nothing to
            // replace. Slot clips are not in this table either, so a set cannot touch them.
            if (!m_animClipToOverride.contains(name))
                continue;
            swaps.emplace_back(name, BundleClip("." + clip));
        }
        // Remembered by action name, so playing the action again only fires its trigger.
        // UnloadUnusedAssets empties this set together with the swaps, which makes the next play
        // swap the clips in again.
        m_animOverrided.insert(animName);
        Apply(swaps);
    }
    m_animator->SetTrigger(animName);
    return true;
}

void Role3DRenderSpaceCustomAnim::ChangeAnim(const std::string& animName) {
    if (!m_animator)
        return;
    curAnim = animName;
    if (PlayOverrideSet(animName))
        return;
    // The animator has a parameter of this name, so no clip is exchanged. The speed goes back to 1
    // because a custom action may have left its own data->speed on the animator.
    if (animName == "idle" || m_animNames.contains(animName)) {
        m_animator->SetSpeed(1);
        m_animator->SetTrigger(animName);
        return;
    }

    // Changes only for actions that reach the custom route, whereas curAnim follows every request.
    curCustomAnim = animName;
    const RoleAnimData* data = RoleDataManager::Instance().CheckAnimExist(roleName, animName)
                                   ? RoleDataManager::Instance().GetRoleAnimData(roleName, animName)
                                   : nullptr;
    if (!data) {
        // Nothing will play, so nothing would lower the flag that a once-only action's caller waits on.
        if (!RoleDataManager::Instance().roleDatas.contains(roleName))
            Log::Error("角色{}动画不存在:{}", roleName, animName);
        m_animator->SetBool(OnceSignal, false);
        return;
    }
    const std::shared_ptr<Clip> main = BundleClip("." + animName);
    const std::shared_ptr<Clip> into = BundleClip(".idle_to_" + animName);
    const std::shared_ptr<Clip> back = BundleClip("." + animName + "_to_idle");
    const std::shared_ptr<Clip> into2 = BundleClip(".idle_to_" + animName + "2");
    const std::shared_ptr<Clip> back2 = BundleClip("." + animName + "_to_idle2");
    m_animator->SetSpeed(data->speed);

    const auto slot = [](Slot which) { return std::string(SlotClipNames.at(Index(which))); };
    std::vector<Swap> swaps;
    std::string trigger;
    if (data->isOnce) {
        swaps.emplace_back(slot(Slot::CustomOnce), main);
        trigger = "custom_once";
        // The lead-in and lead-out count only as a pair. With just one of them present, the action
        // plays its main clip alone under "custom_once".
        if (into && back) {
            // A once-only action with a second pair of clips as well plays as one with a single pair, which has
            // a state of its own.
            swaps.emplace_back(slot(Slot::CustomToIdle), back);
            swaps.emplace_back(slot(Slot::CustomIdleTo), into);
            trigger = "custom_once3clip";
        }
    } else {
        swaps.emplace_back(slot(Slot::CustomLoop), main);
        trigger = "custom_loop";
        // The trigger grows with the clips found. A looping "dance" with only its main clip fires
        // "custom_loop"; with idle_to_dance and dance_to_idle it fires "custom_loop3clip"; with
        // the pair ending in 2 as well, "custom_loop5clip". The second pair is looked at only when
        // the first is complete, and a walk clip does not alter the trigger.
        if (into && back) {
            swaps.emplace_back(slot(Slot::CustomToIdle), back);
            swaps.emplace_back(slot(Slot::CustomIdleTo), into);
            if (const std::shared_ptr<Clip> walk = BundleClip("." + animName + "_walk"))
                swaps.emplace_back(slot(Slot::CustomWalk), walk);
            trigger = "custom_loop3clip";
            if (into2 && back2) {
                swaps.emplace_back(slot(Slot::CustomToIdle2), back2);
                swaps.emplace_back(slot(Slot::CustomIdleTo2), into2);
                trigger = "custom_loop5clip";
            }
        }
    }
    m_animator->SetTrigger(trigger);
    Apply(swaps);
}

void Role3DRenderSpaceCustomAnim::UnloadUnusedAssets() {
    std::vector<Swap> swaps;
    // Only slots that the graph really has are named, because m_customClips is empty where
    // SetUpOverrides found no clip.
    for (size_t i = 0; i < m_customClips.size(); ++i) {
        if (m_customClips[i])
            swaps.emplace_back(SlotClipNames.at(i), nullptr);
    }
    for (const auto& clip : m_animClipToOverride)
        swaps.emplace_back(clip.first, nullptr);
    m_animOverrided.clear();
    Apply(swaps);
}

void Role3DRenderSpaceCustomAnim::CustomAnimLoadItem(const std::string& item) {
    LoadItem(item);
    _customAnimLoadItems.push_back(item);
}

// Destroys the props in the order they were loaded, by the same names, then forgets them so that a
// second call does nothing.
void Role3DRenderSpaceCustomAnim::CustomAnimUnloadItem() {
    for (const std::string& item : _customAnimLoadItems)
        DestroyItem(item);
    _customAnimLoadItems.clear();
}

void Role3DRenderSpaceCustomAnim::AddCustomAnimNextChangePoint(const std::string& from, const std::string& to) {
    _customAnimChangePoint.emplace_back(from, to);
}

void Role3DRenderSpaceCustomAnim::CustomAnimNextChangePoint() {
    // The queue is taken out before any prop moves, so the loop does not depend on the member
    // staying unchanged. A moved-from vector has no guaranteed content, hence the explicit clear.
    const auto moves = std::move(_customAnimChangePoint);
    _customAnimChangePoint.clear();
    for (const auto& move : moves)
        ChangeItemParent(move.first, move.second);
}

NodeHandle Role3DRenderSpaceMainRole::LoadItem(actions::EMainRoleItem item, float showTime, Action finishCb) {
    const std::string name = EnumName(item);
    const std::shared_ptr<Template> prop = content::GameBundleManager::GetGameObject(name, false);
    // A missing prefab is logged and gives a null handle, so callers must check the result.
    // finishCb is not called on this path.
    if (!prop) {
        Log::Error("道具不存在{}", name);
        return nullptr;
    }
    return Role3DRenderSpace::LoadItem(*prop, showTime, std::move(finishCb));
}

NodeHandle Role3DRenderSpaceBrisko::DoLoadItem(const Template& item, const std::string& pointName, float showTime,
                                               Action finishCb) {
    const NodeHandle prop = Role3DRenderSpace::DoLoadItem(item, pointName, showTime, std::move(finishCb));
    if (!prop)
        return prop;
    // The point is looked up by the template's name, "Point_Pan" for a template named "Pan", and
    // gets zero offset, zero rotation and unit scale relative to its parent. Props without such a
    // point are returned as the base class made them.
    if (const NodeHandle point = prop->Find("Point_" + item.Name())) {
        point->SetLocalPosition(Vec3(0));
        point->SetLocalAngles(Vec3(0));
        point->SetLocalScale(Vec3(1));
    }
    return prop;
}

} // namespace map
