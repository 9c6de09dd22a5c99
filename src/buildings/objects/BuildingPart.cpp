/*
 * Turns presses, long taps, unlocks and style changes on a building into animations. A part or
 * attachment first has its BuildingPartAnimRef load the clip it needs, then plays; where a press
 * or grow maker is looked up, it comes before the animator trigger. A press on a part also reaches
 * its building's attachments and its feedback component. Long taps take two steps that share the
 * map's indicator: the start shows it, and the end opens the style window only if it is still
 * showing.
 */
#include "buildings/objects/BuildingPart.h"

#include "buildings/StyleWindow.h"
#include "buildings/groups/BuildingManager.h"
#include "buildings/objects/Building.h"
#include "buildings/objects/BuildingPartAnimRef.h"
#include "buildings/objects/BuildingUpgrade.h"
#include "buildings/objects/GrowAnim.h"
#include "content/GameBundleManager.h"
#include "core/base/Debug.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Clip.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Strings.h"
#include "map/characters/FeedbackManager.h"
#include "map/clutter/JungleManager.h"
#include "map/routing/MapRoutingManager.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MapStaticTimeTest.h"

namespace buildings {

using namespace core;
using namespace engine;

namespace {

constexpr float AfterPress = 2;
constexpr const char* PartGraph = "Map/Anim/Building/Common/CommonBuildingPart";
constexpr const char* LockedPartGraph = "Map/Anim/Building/Common/CommonBuildingLockedPart";

Handle<BuildingUpgrade> Indicator() {
    map::MapGlobal* map = map::MapGlobal::Find();
    return map ? map->BuildingUpgrade : nullptr;
}

void FireOn(const Handle<Animator>& animator, const std::string& trigger) {
    if (animator)
        animator->SetTrigger(trigger);
}

} // namespace

REGISTER_COMPONENT(BuildingPart);
REGISTER_COMPONENT(BuildingPartEx);
REGISTER_COMPONENT(BuildingPartSubCollider);
REGISTER_COMPONENT(BuildingAttach);
REGISTER_COMPONENT(BuildingFeedback);
REGISTER_COMPONENT(BuildingPartAnimRef);

// Removes a placeholder once its disappearing has played: it sits on the last state of that animation.
class BuildingLockedStateMachineDestory : public StateBehaviour {
    // The animator sits on a child of the placeholder, so the parent is what has to go; an
    // animator without a parent removes nothing.
    void OnStateEnter(Animator& animator, const AnimatorState&, int) const override {
        if (const NodeHandle parent = animator.Owner().Parent())
            parent->Destroy();
    }
};

REGISTER_STATE_BEHAVIOUR(BuildingLockedStateMachineDestory);

void BuildingPart::Init() {
    m_feedback = Owner().Get<BuildingFeedback>();
    animRef = Owner().Get<BuildingPartAnimRef>();
    if (animRef)
        m_animator = animRef->Init();
}

// The clip goes into the graph before the base class handles the press, or the first press could
// meet the graph's empty clip.
void BuildingPart::PlayPressAnim() {
    if (animRef)
        animRef->CheckPressAnim();
    PressableObject::PlayPressAnim();
    if (buildingComponent)
        buildingComponent->PlayPressAttachAnim(*this);
    if (m_feedback)
        m_feedback->OnFeedback();
    map::MapStaticTimeTest::Instance().SetTimeToStatic(2);
    map::MapGlobal::ClickDynamicBuild(AfterPress);
}

void BuildingPart::OnLongTapStart(Vec2 position) {
    if (!active)
        return;
    if (const Handle<BuildingUpgrade> indicator = Indicator())
        indicator->StartPlay(position);
}

// The indicator doubles as the record that a long tap began: if it is not showing, the tap opens
// nothing. It is hidden before the window opens, so one hold opens it once. A part with no
// building asks for group 0.
void BuildingPart::OnLongTap() {
    const Handle<BuildingUpgrade> indicator = Indicator();
    if (!active || !indicator || !indicator->Owner().IsActiveSelf())
        return;
    indicator->Owner().SetActive(false);
    const int group = buildingComponent ? buildingComponent->GetBuildGroup() : 0;
    StyleWindow::Get().Pop(group);
}

void BuildingPart::PlayChangeBuildingAnim() {
    if (animRef)
        animRef->CheckChangeAnim();
    if (const Handle<PressAnimMaker> press = Owner().Get<PressAnimMaker>())
        press->PlayPressAgile(0);
    else
        FireOn(m_animator, "change");
    map::MapStaticTimeTest::Instance().SetTimeToStatic(2);
}

void BuildingPart::PlayUnlockAnim() {
    if (animRef)
        animRef->CheckUnlockAnim();
    if (const Handle<GrowAnimMaker> grow = Owner().Get<GrowAnimMaker>())
        grow->PlayGrowAgile(0, nullptr, nullptr, true);
    else
        FireOn(m_animator, "build");
}

void BuildingPart::PlayDisapearAnim() {
    if (animRef)
        animRef->CheckDisapearAnim();
    FireOn(m_animator, "disapear");
}

// Shows or hides the object only. The field named active, which decides whether long taps are
// answered, is left alone.
void BuildingPart::SetActive(bool shown) {
    Owner().SetActive(shown);
}

void BuildingPart::UnloadDynamicAnimation() {
    if (animRef)
        animRef->UnloadDynamicAnimation();
}

void BuildingPart::_AddPressAnim() {
    PressAnimMaker::AddTo(Owner());
}

void BuildingPartEx::Describe(Fields& fields) {
    BuildingPart::Describe(fields);
    fields("disablePos", disablePos);
    fields("disableJungle", disableJungle);
    fields("combinePartsPressAnimation", combinePartsPressAnimation);
}

// An absent list is not checked. Clutter comes first and one visible id is enough: with
// disableJungle {4, 9} and only 9 showing, the answer is true and the characters are not asked
// about.
bool BuildingPartEx::IsDisablePressAnim() const {
    if (disableJungle) {
        const map::JungleManager& clutter = map::JungleManager::Instance();
        if (std::ranges::any_of(*disableJungle, [&clutter](int id) { return clutter.IsShow(id); }))
            return true;
    }
    if (disablePos)
        return map::MapRoutingManager::Instance().CheckRolesInDisableList(*disablePos);
    return false;
}

void BuildingPartEx::PlayPressAnim() {
    if (IsDisablePressAnim())
        return;
    if (!combinePartsPressAnimation || !buildingComponent) {
        BuildingPart::PlayPressAnim();
        return;
    }
    // The qualified call skips virtual dispatch. Through the virtual method, a combining part in
    // the list would enter this loop again and never end. It also means that each part gets only
    // the base class's press, without attachments or feedback.
    for (const Handle<BuildingPart>& part : buildingComponent->buildingParts) {
        if (part)
            part->PressableObject::PlayPressAnim();
    }
}

void BuildingPartSubCollider::Describe(Fields& fields) {
    PressableObject::Describe(fields);
    fields("buildingPart", buildingPart);
}

// The name logged is that of the node up to two levels above: for House / Part / Collider it is
// House, with a single parent it is that parent, and for a root it is the collider itself.
bool BuildingPartSubCollider::Check() const {
    if (buildingPart)
        return true;
    const Node* named = &Owner();
    if (named->Parent())
        named = named->Parent().Get();
    if (named->Parent())
        named = named->Parent().Get();
    Debug::LogError("建筑碰撞器配置错误:" + named->Name());
    return false;
}

// The call is virtual, so a BuildingPartEx behind the collider can still refuse the press.
void BuildingPartSubCollider::PlayPressAnim() {
    if (Check())
        buildingPart->PlayPressAnim();
}

void BuildingPartSubCollider::OnLongTap() {
    if (Check())
        buildingPart->OnLongTap();
}

void BuildingPartSubCollider::OnLongTapStart(Vec2 position) {
    if (Check())
        buildingPart->OnLongTapStart(position);
}

void BuildingAttach::Describe(Fields& fields) {
    MapRenderUnitTransformRecover::Describe(fields);
    fields("pressLinkPart", pressLinkPart);
}

void BuildingAttach::Awake() {
    MapRenderUnitTransformRecover::Awake();
    m_animator = Owner().Get<Animator>();
    animRef = Owner().Get<BuildingPartAnimRef>();
    if (animRef)
        m_animator = animRef->Init();
}

void BuildingAttach::Fire(const std::string& trigger) const {
    FireOn(m_animator, trigger);
}

void BuildingAttach::PlayUnlockAnim() {
    if (animRef)
        animRef->CheckUnlockAnim();
    if (const Handle<GrowAnimMaker> grow = Owner().Get<GrowAnimMaker>())
        grow->PlayGrowAgile(0, nullptr, nullptr, true);
    else
        Fire("build");
}

void BuildingAttach::PlayPressAnim() {
    if (animRef)
        animRef->CheckPressAnim();
    if (const Handle<PressAnimMaker> press = Owner().Get<PressAnimMaker>())
        press->PlayPressAgile(0);
    else
        Fire("press");
}

// Presses and changes use the same maker and so share its cool-down: a change half a second after
// a press plays nothing.
void BuildingAttach::PlayChangeBuildingAnim() {
    if (animRef)
        animRef->CheckChangeAnim();
    if (const Handle<PressAnimMaker> press = Owner().Get<PressAnimMaker>())
        press->PlayPressAgile(0);
    else
        Fire("change");
}

void BuildingAttach::SetActive(bool shown) {
    Owner().SetActive(shown);
}

void BuildingAttach::UnloadDynamicAnimation() {
    if (animRef)
        animRef->UnloadDynamicAnimation();
}

void BuildingAttach::_AddPressAnim() {
    PressAnimMaker::AddTo(Owner());
}

void BuildingFeedback::Describe(Fields& fields) {
    fields("fsmName", fsmName);
    fields("role", role);
}

void BuildingFeedback::OnFeedback() {
    map::FeedbackManager::Instance().OnFeedback(fsmName, role);
}

void BuildingPartAnimRef::Describe(Fields& fields) {
    fields("isBuildingLocked", isBuildingLocked);
    fields("press", press);
    fields("change", change);
    fields("unlock", unlock);
    fields("disapear", disapear);
    fields("idle", idle);
}

// The graph has to be set before any clip is replaced, because ReplaceAnim looks for clip names in
// it. If the graph fails to load, the animator keeps its current one.
Handle<Animator> BuildingPartAnimRef::Init() {
    m_animator = Owner().GetOrAdd<Animator>();
    if (const std::shared_ptr<AnimatorGraph> graph =
            Resources::Load<AnimatorGraph>(isBuildingLocked ? LockedPartGraph : PartGraph))
        m_animator->SetGraph(graph);
    needLoadPressAnim = !press.empty();
    needLoadChangeAnim = !change.empty();
    needLoadUnlockAnim = !unlock.empty();
    needLoadDisapearAnim = !disapear.empty();
    // Idle has no Check method to load it later, so it is put in at once, while the other clips
    // wait for their first use.
    if (!idle.empty())
        ReplaceAnim(idle, isBuildingLocked ? "CommonBuildingLockedPartEmptyIdle" : "CommonBuildingPartEmptyIdle");
    return m_animator;
}

// The flag is cleared before the load, so a clip is tried once per Init even when ReplaceAnim
// finds nothing to replace.
void BuildingPartAnimRef::LoadIfDue(bool& needLoad, const std::string& path, const std::string& clipName) {
    if (!std::exchange(needLoad, false))
        return;
    ReplaceAnim(path, clipName);
}

void BuildingPartAnimRef::ReplaceAnim(const std::string& path, const std::string& clipName) {
    if (!m_animator || !m_animator->Graph())
        return;
    const std::vector<std::shared_ptr<Clip>> clips = m_animator->Graph()->Clips();
    const bool present = std::ranges::any_of(clips, [&clipName](const auto& clip) { return clip->Name() == clipName; });
    if (!present)
        return;
    // Only the last part of the path counts, in lower case: Building/House/Press_A and Press_A
    // both ask for press_a.anim.
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    m_animator->OverrideClip(clipName, content::GameBundleManager::GetAnimationClip(ToLower(name) + ".anim"));
}

// Takes out every override, idle included. The load flags stay as they are: a clip already played
// is not loaded again by its Check method, while one still due can be.
void BuildingPartAnimRef::UnloadDynamicAnimation() {
    if (!m_animator || !m_animator->Graph())
        return;
    for (const std::shared_ptr<Clip>& clip : m_animator->Graph()->Clips())
        m_animator->OverrideClip(clip->Name(), nullptr);
}

} // namespace buildings
