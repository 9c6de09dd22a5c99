/*
 * Moves particle trails by stepping their speed and position: a trail is thrown first, then pulled
 * towards its target until it arrives. Add turns both ends into the trail's local space and queues
 * it. Update moves the queued trails, tests them for arrival and hands an arrived one to
 * AddWaitRemoveParticle, which pays its action and keeps the object until its particles have
 * faded. A trail thus passes from the flying list to the waiting one, and GetFlyingEffectCount
 * sees just the first.
 */
#include "level/flights/Match3AttractorEffect.h"

#include "content/GameBundleManager.h"
#include "core/AppPorts.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/helpers/Util.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/GameViewUtil.h"

namespace level {

REGISTER_COMPONENT(Match3FlyAttractorConfig);

using namespace engine;

namespace {

constexpr const char* Prefix = "Match3Effect_";
// Beyond this the pull no longer weakens with the distance.
constexpr float PullRange = 1500;
// Move caps the speed at this but advances the position by twice the speed, so a trail covers at
// most 1200 units a second.
constexpr float MaxSpeed = 600;
// An arrived trail is left for its particles to die out.
constexpr float DyingSeconds = 2;
// A trail that never crosses its target's x (one that starts right below it) lands when it gets this close, or at
// the latest this long after its pull began; the reward it carries must not be lost.
constexpr float ReachDistance = 8;
constexpr float LongestPull = 4;

void SetEmission(Node& part, bool emitting) {
    for (const Handle<ParticleSystem>& system : part.GetAll<ParticleSystem>())
        system->SetEmissionEnabled(emitting);
    for (Node* child : part.ChildSpan())
        SetEmission(*child, emitting);
}

} // namespace

// The two ends and startTime are not among the fields, because ToAttractor sets them anew for each
// flight.
void Match3FlyAttractorConfig::Describe(Fields& fields) {
    fields("attractorAcc", m_tuning.attractorAcc);
    fields("startAttractWaitTime", m_tuning.startAttractWaitTime);
    fields("resistance", m_tuning.resistance);
    fields("gravity", m_tuning.gravity);
    fields("startSpeed", m_tuning.startSpeed);
    fields("scale", m_tuning.scale);
}

FlyAttractor Match3FlyAttractorConfig::ToAttractor() const {
    FlyAttractor attractor = m_tuning;
    attractor.attractorPos = attractor.fromPos = Vec2(0);
    attractor.startTime = Time::Real();
    return attractor;
}

// Reads the tuning from a throwaway instance of the template. The attractor is a value, so it
// outlives the instance, which is destroyed before returning. A template without the component
// gives default tuning with the start time filled in.
FlyAttractor Match3FlyAttractorConfig::ToAttractor(const Template& holder) {
    const NodeHandle instance = holder.Instantiate(nullptr);
    const Handle<Match3FlyAttractorConfig> config = instance->Get<Match3FlyAttractorConfig>();
    FlyAttractor attractor = config ? config->ToAttractor() : FlyAttractor{.startTime = Time::Real()};
    instance->Destroy();
    return attractor;
}

void Match3AttractorEffect::GameAreaScreenPosToUIWoldPos(FlyAttractor attractor, const std::string& name,
                                                         Action action) {
    Add(attractor, StartSpace::Screen, name, std::move(action));
}

void Match3AttractorEffect::UIWoldPosToUIWorldPos(FlyAttractor attractor, const std::string& name, Action action) {
    Add(attractor, StartSpace::World, name, std::move(action));
}

NodeHandle Match3AttractorEffect::LoadEffect(const std::string& name) {
    const std::shared_ptr<Template> prefab = content::GameBundleManager::GetGameObject(Prefix + name, false);
    // Find is asked first, so Instance is not used while there is no manager. Without a parent the
    // effect counts as missing, and Add then pays the action at once.
    const NodeHandle parent = FlyEffectManager::Find() ? FlyEffectManager::Instance().GetParentGame() : nullptr;
    if (!prefab || !parent)
        return nullptr;
    const NodeHandle obj = prefab->Instantiate(parent);
    obj->SetLayerRecursively(parent->Layer());
    obj->SetActive(true);
    for (const Handle<ParticleSystem>& system : core::Util::GetComponentsInSelfAndChildren<ParticleSystem>(obj))
        GameViewUtil::ScaleParticleSystem(*system, core::Installation::Factor3D);
    return obj;
}

std::optional<Match3AttractorEffect::FlyEffectData> Match3AttractorEffect::GetEffectData(const std::string& name) {
    const NodeHandle obj = LoadEffect(name);
    if (!obj)
        return std::nullopt;
    FlyEffectData trail;
    trail.obj = obj;
    trail.partileName = name;
    trail.obj->SetLocalScale(Vec3(1));
    return trail;
}

void Match3AttractorEffect::Add(FlyAttractor attractor, StartSpace space, const std::string& name, Action action) {
    // Move divides by this wait during the throw, so a value near zero is logged as an error.
    if (attractor.startAttractWaitTime < 0.001f)
        core::Debug::LogError("startAttractWaitTime == 0");
    std::optional<FlyEffectData> made = GetEffectData(name);
    if (!made) {
        core::Debug::LogError("缺少效果:" + name);
        // The reward that the trail carries is still paid.
        Invoke(action);
        return;
    }
    FlyEffectData trail = std::move(*made);

    // Both ends in the trail's own space.
    Node& obj = *trail.obj;
    // The trail's own object serves as the converter: place it at a world point, then read the
    // local position back. The target goes first and the start second, so the object is left
    // standing at its start.
    obj.SetPosition({attractor.attractorPos, 0});
    attractor.attractorPos = obj.LocalPosition();
    if (space == StartSpace::Screen) {
        obj.SetLocalPosition(FlyEffectManager::ScreenToEffectPosition({attractor.fromPos, 0}));
    } else {
        obj.SetPosition({attractor.fromPos, 0});
    }
    attractor.fromPos = obj.LocalPosition();
    // The conversion can leave a local depth; writing back x and y alone puts the trail at depth
    // 0.
    obj.SetLocalPosition({attractor.fromPos, 0});

    trail.attractor = attractor;
    trail.action = std::move(action);
    trail.curSpeed = attractor.startSpeed;
    // Marks the current frame as already counted, so a Move later in this same frame adds no
    // flight time.
    trail.countedFrame = Time::FrameCount();
    m_effectList.push_back(std::move(trail));
}

// One integration step. The phase is chosen by realFlown, which grows with unscaled time, while
// the motion itself uses the dt passed in.
void Match3AttractorEffect::FlyEffectData::Move(float dt) {
    const FlyAttractor& a = attractor;
    const Vec3 local = obj->LocalPosition();
    const Vec2 p{local.x, local.y};
    Vec2 v = curSpeed;
    // Move can run more than once in a frame; the frame number makes sure that the frame's time is
    // added once.
    if (const int frame = Time::FrameCount(); frame != countedFrame) {
        realFlown += Time::UnscaledDelta();
        countedFrame = frame;
    }
    if (realFlown > a.startAttractWaitTime) {
        // Resistance takes a share of the speed each step: with 2 and a dt of 0.02 the trail keeps
        // 0.96 of it.
        v *= 1 - a.resistance * dt;
        const Vec2 towards = a.attractorPos - p;
        const float distance = glm::length(towards);
        // The pull grows as the target nears: at 300 units it is (1500 - 300) / 300 = 4, at 600 it
        // is 3. From PullRange on it is a flat 1.5.
        const float pull = distance < PullRange ? (PullRange - distance) / 300 : 1.5f;
        // On top of the target there is no direction to normalise, and dividing by the tiny
        // distance would spoil the position.
        const Vec2 direction = distance > 1e-5f ? towards / distance : Vec2(0);
        v += direction * pull * a.attractorAcc * dt * 2.0f;
    } else {
        // Falls from 1 to 0 over the throw, so gravity fades out as the pull is about to begin.
        // With a wait of 0.5 and 0.2 flown it is 0.6. The factor of -3 below also flips the sign
        // of the tuned gravity.
        const float waitLeft = (a.startAttractWaitTime - realFlown) / a.startAttractWaitTime;
        v += a.gravity * waitLeft * dt * -3.0f;
    }
    if (glm::length(v) > MaxSpeed)
        v = glm::normalize(v) * MaxSpeed;
    obj->SetLocalPosition({p + v * dt * 2.0f, local.z});
    curSpeed = v;
}

// Crossing the target's x counts as arrival whatever the height: thrown from 100 towards 40, a
// trail at 39 is there. The comparisons are strict, so a trail with equal start and target x
// depends on the distance and time tests that follow.
bool Match3AttractorEffect::FlyEffectData::HasArrived() const {
    const Vec3 local = obj->LocalPosition();
    const float x = local.x;
    const float target = attractor.attractorPos.x;
    const float from = attractor.fromPos.x;
    if ((x < target && target < from) || (x > target && target > from))
        return true;
    if (glm::distance(Vec2(local.x, local.y), attractor.attractorPos) <= ReachDistance)
        return true;
    return realFlown > attractor.startAttractWaitTime + LongestPull;
}

void Match3AttractorEffect::Update(float dt) {
    // Runs backwards because erasing shifts just the later entries, which have been visited
    // already.
    for (size_t i = m_effectList.size(); i-- > 0;) {
        FlyEffectData& trail = m_effectList[i];
        // An object destroyed from elsewhere takes its trail out of the list without running the
        // action.
        if (!trail.obj) {
            m_effectList.erase(m_effectList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        trail.Move(dt);
        if (!trail.HasArrived())
            continue;
        // Moved out and erased before the action runs. An action that adds a trail grows
        // m_effectList, which could leave the reference dangling; the added trail first moves in
        // the next Update.
        FlyEffectData arrived = std::move(trail);
        m_effectList.erase(m_effectList.begin() + static_cast<std::ptrdiff_t>(i));
        AddWaitRemoveParticle(std::move(arrived));
    }
    const float now = core::Timer::GetGameTimeSinceStartUp();
    for (size_t i = m_waitToRemove.size(); i-- > 0;) {
        FlyEffectData& trail = m_waitToRemove[i];
        if (trail.m_waitForEnd > 0 && trail.m_waitForEnd < now) {
            trail.m_waitForEnd = 0;
            if (trail.obj)
                trail.obj->Destroy();
            m_waitToRemove.erase(m_waitToRemove.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// The object must still exist. It is snapped onto the target, since a crossing or a timeout can
// end the flight some way off. The removal time is read from the same game clock that Update
// compares it with.
void Match3AttractorEffect::AddWaitRemoveParticle(FlyEffectData trail) {
    trail.obj->SetLocalPosition({trail.attractor.attractorPos, 0});
    trail.m_waitForEnd = core::Timer::GetGameTimeSinceStartUp() + DyingSeconds;
    SetEmission(*trail.obj, false);
    InvokeOnce(trail.action);
    m_waitToRemove.push_back(std::move(trail));
}

void Match3AttractorEffect::Clear() {
    for (auto* list : {&m_effectList, &m_waitToRemove}) {
        for (FlyEffectData& trail : *list) {
            if (trail.obj)
                trail.obj->Destroy();
        }
        list->clear();
    }
}

} // namespace level
