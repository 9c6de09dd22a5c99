/*
 * Builds the tweens for one step of an agile and starts them. ResetAnimation kills what the last
 * step left, restores the object if asked and builds a paused tween for each track that can play;
 * StartTrack then attaches the callbacks and lets one tween go, and OnTrackStart adds clip and
 * effect when it begins. Building can already change the object, because start values are applied
 * at once, so the order of these steps matters. An empty tween stands for a track with nothing to
 * play, and StartTrack passes over it.
 */
#include "content/GameBundleManager.h"
#include "core/base/Debug.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Node.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"
#include "ui/agile/AgileManager.h"
#include "ui/agile/BezierUtils.h"
#include "ui/agile/UIAgileObject.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/GameAudioManager.h"
#include "ui/effects/ParticleEffect.h"

namespace ui {

using namespace engine;

namespace {

constexpr int CurveSegments = 10;
constexpr float ScreenEdge = 5;

// Shared by all objects through Singletons, and raised before use, so the first tween built gets
// number 2.
struct TweenNumbers {
    int m_tweenId = 1;
};

// Here `from` is no start value: its x, cut to a whole number, and its y are settings of the
// shake, so an x of 10.9 counts as 10. Punch reads its data the same way.
Tween Shake(NodeHandle node, Placement placement, const VectorTweenerData& data, float seconds) {
    return Tweens::Shake(node, placement, data.to, seconds, TruncateToInt(data.from.x), data.from.y)
        .SetEase(data.curve);
}

Tween Punch(NodeHandle node, Placement placement, const VectorTweenerData& data, float seconds) {
    return Tweens::Punch(node, placement, data.to, seconds, TruncateToInt(data.from.x), data.from.y)
        .SetEase(data.curve);
}

// x and y side by side, each with its own curve.
template <class Data>
Tween ByAxis(NodeHandle node, Placement placement, const Data& data, Vec2 end, float seconds) {
    return Tweens::Join({Tweens::Axis(node, placement, 0, end.x, seconds).SetEase(data.curve),
                         Tweens::Axis(node, placement, 1, end.y, seconds).SetEase(data.curve1)});
}

// Also true beyond the screen: with an extent of 1080, the places 5, 1075 and -40 count, while 6
// and 1074 do not.
bool IsAtEdge(float place, float extent) {
    return place <= ScreenEdge || extent - place <= ScreenEdge;
}

void FollowCircle(Node& node, const TweenerData_Pos& data, Vec3 centre) {
    const Vec2 arm = node.LocalPosition() - centre;
    // At the centre there is no direction, and 0 / 0 below would give an angle that is not a
    // number.
    if (arm == Vec2(0))
        return;
    // atan only covers the half turn from -90 to 90, so an arm that points up or down to the left
    // needs 180 more. With from.y 0, the arm (-1, 1) gives -45 + 360 + 180 = 495, which is the
    // direction 135. The added 360s are whole turns and do not change where the object faces.
    float angle = std::atan(arm.y / arm.x) * RadiansToDegrees + data.from.y + 360;
    if (arm.x < 0 && arm.y != 0)
        angle += 180;
    else if (arm.x <= 0 || arm.y <= 0)
        angle += 360;
    if (data.from.z == -1)
        angle -= 180;
    node.SetLocalAngles({0, 0, angle});
}

} // namespace

Vec3 UIAgileObject::GetToLocalPos(Vec3 from, Vec3 offset) const {
    const Camera& camera = *AgileManager::AgileCamera();
    const NodeHandle parent = Owner().Parent();
    // Reads `offset` by reference, so a later call sees an axis that has been mirrored already.
    const auto isAtEdge = [&](int axis) {
        const Vec3 local = from + offset;
        return IsAtEdge(camera.WorldToScreen(parent ? parent->TransformPoint(local) : local)[axis],
                        Screen::Size()[axis]);
    };

    // Starts with an axis that is at the edge, if there is one. The other is tested only after the
    // first has been mirrored, since under a turned parent a change on one local axis moves the
    // point on both screen axes. An offset of 300 that lands at the edge becomes -300; the
    // mirrored point itself is not tested on that axis again.
    const int first = isAtEdge(0) ? 0 : 1;
    if (isAtEdge(first)) {
        offset[first] = -offset[first];
        if (isAtEdge(1 - first))
            offset[1 - first] = -offset[1 - first];
    }
    return from + offset;
}

std::shared_ptr<ParticleEffect> UIAgileObject::PlayParticle(const TweenerEffectData& data) {
    auto effect = EffectManager::Instance().CreateEffect<ParticleEffect>(data.effect);
    if (data.sort != TweenEffectSorting::None && effect->EffectObj()) {
        // One step from the order set for this object: with 10, Front is drawn at 11 and the other
        // choice at 9.
        const int order = m_sortingOrder + (data.sort == TweenEffectSorting::Front ? 1 : -1);
        effect->EffectObj()->GetOrAdd<SortingGroup>()->SetSortingOrder(order);
    }
    effect->SetOffset(data.offset).SetDelay(data.delay).SetTarget(GetNode(), data.asChild);
    effect->SetScale(data.scale).SetLayer(Owner().Layer()).Play();
    return effect;
}

void UIAgileObject::ResetAnimation() {
    m_colorChange = false;
    m_playingTweenCount = 0;
    m_playedTweenCount = 0;
    // Old tweens have to be gone before the object is restored and rebuilt, or they could go on
    // writing to it. A track that is skipped below keeps the empty tween put in here.
    for (Track& track : m_tracks)
        std::exchange(track.tween, {}).Kill();
    // Has to come before the building, which measures relative moves, scales and angles from the
    // object as it stands.
    if (fixOriginal)
        ResetToOriginalValue();

    const std::string owner = (Owner().Parent() ? Owner().Parent()->Name() : "") + Owner().Name();
    for (const UITweenType type : UITweenTypes) {
        // Building a track applies its start value, which one that never plays would leave behind.
        if (!agileData->CanPlay(type) || TrackOf(type).stopped)
            continue;
        const TweenerData& data = *agileData->UsedTrack(type);
        const int number = ++Singletons::Get<TweenNumbers>().m_tweenId;
        // The time scale stretches the duration but not the delay: a factor of 2 turns 0.5 seconds
        // into 1 and leaves a delay of 0.2 as it is. The tween stays paused until StartTrack has
        // attached its callbacks.
        TrackOf(type).tween = BuildTrack(type, data.duration * m_timeScale)
                                  .SetDelay(data.dely)
                                  .SetLoops(data.type == Style::Loop ? Tween::Endless : 1,
                                            data.type == Style::PingPong ? Repeating::BackAndForth : Repeating::Restart)
                                  .SetId(owner + ToText(number))
                                  .SetTarget(this)
                                  .Pause();
    }
    m_state = AnimState::None;
}

// Uses the data of the track without a check, so the caller has to ask CanPlay first.
Tween UIAgileObject::BuildTrack(UITweenType type, float seconds) {
    switch (type) {
    case UITweenType::Position:
        return BuildPosition(*agileData->posData, seconds);
    case UITweenType::Scale:
        return BuildScale(*agileData->scaleData, seconds);
    case UITweenType::Alpha:
        return BuildAlpha(*agileData->alphaData, seconds);
    case UITweenType::Rotation:
        return BuildRotation(*agileData->rotateData, seconds);
    case UITweenType::Color:
        return BuildColor(*agileData->colorData, seconds);
    }
    return {};
}

Tween UIAgileObject::BuildPosition(const TweenerData_Pos& data, float seconds) {
    switch (data.posType) {
    case MoveType::MoveToRelativePos:
        // Both ends are worked out before BuildMove puts the object at the start, so they share
        // one reference: at x 100, a `from` of -50 and a `to` of 0 run from 50 to 100 when nothing
        // is mirrored.
        return BuildMove(data, OffsetPosition(data, data.from), OffsetPosition(data, data.to), seconds);
    case MoveType::MoveToTarget:
    case MoveType::MoveToXYZTarget:
        return HasMoveTarget() ? BuildTargetMove(data, seconds) : Tween();
    case MoveType::MoveToShake:
        return Shake(GetNode(), Placement::Position, data, seconds);
    case MoveType::MoveToPunch:
        return Punch(GetNode(), Placement::Position, data, seconds);
    case MoveType::MoveToXYZ:
        return ByAxis(GetNode(), Placement::Position, data, data.to, seconds);
    case MoveType::MoveToCircle:
        return BuildCircle(data, seconds);
    }
    return {};
}

Tween UIAgileObject::BuildTargetMove(const TweenerData_Pos& data, float seconds) {
    const Camera& camera = *AgileManager::AgileCamera();
    const NodeHandle parent = Owner().Parent();
    // Rewrites the points in place, from world space to the parent's space, in which the tweens
    // work.
    for (Vec3& target : m_to) {
        const Vec3 world = camera.ScreenToWorld(camera.WorldToScreen(target));
        target = parent ? parent->InverseTransformPoint(world) : world;
    }
    if (data.posType == MoveType::MoveToXYZTarget)
        return ByAxis(GetNode(), Placement::Position, data, m_to.front(), seconds);

    // Uses the points up, so a later step that moves to a target needs new ones. Several points
    // make a straight-lined path; with a single point, or with useCurve, only the first counts.
    const std::vector<Vec3> targets = std::exchange(m_to, {});
    if (targets.size() > 1 && !data.useCurve)
        return Tweens::Path(GetNode(), targets, seconds, Tweens::PathShape::Straight).SetEase(data.curve);
    return BuildMove(data, Owner().LocalPosition(), targets.front(), seconds);
}

Tween UIAgileObject::BuildMove(const TweenerData_Pos& data, Vec3 start, Vec3 end, float seconds) {
    std::vector<Vec3> curve;
    // The curve has to be worked out before the object is moved to `start`, because OffsetPosition
    // measures the control point from the current position.
    if (data.useCurve)
        curve = BezierUtils::GetBeizerList(start, OffsetPosition(data, data.curveMoves), end, CurveSegments);
    Owner().SetLocalPosition(start);
    Tween move = data.useCurve ? Tweens::Path(GetNode(), curve, seconds, Tweens::PathShape::CatmullRom)
                               : Tweens::Move(GetNode(), end, seconds);
    return move.SetEase(data.curve);
}

Tween UIAgileObject::BuildCircle(const TweenerData_Pos& data, float seconds) {
    Vec3 centre;
    const std::vector<Vec3> points = BezierUtils::GetCirclePoint(Owner().LocalPosition(), data.from.y, data.from.z,
                                                                 data.from.x, TruncateToInt(data.to.x), centre);
    // The callback keeps a reference to `data`, which is in the tables and so outlives this call,
    // but copies `centre`, which is a local.
    return Tweens::Path(GetNode(), points, seconds, Tweens::PathShape::CatmullRom)
        .SetEase(data.curve)
        .OnUpdate([this, &data, centre] { FollowCircle(Owner(), data, centre); });
}

Tween UIAgileObject::BuildScale(const TweenerData_Scale& data, float seconds) {
    const auto between = [&](Vec3 from, Vec3 to) {
        Owner().SetLocalScale(from);
        return Tweens::Scale(GetNode(), to, seconds).SetEase(data.curve);
    };
    // With a `from` of zero the base is the saved original scale, otherwise the current one. For
    // an object now at 0.5 whose original is 1, from 0 to 1 therefore ends at 1 and not at 0.5.
    const Vec3 base = NearlyEqual(data.from, Vec3(0)) ? m_original.originalScale : Owner().LocalScale();
    switch (data.scaleType) {
    case ScaleType::ScaleToRelativeValue:
        return between(base * data.from, base * data.to);
    case ScaleType::ScaleToTarget:
        // The target is good for one use: without a new one, the next such step ends at scale 1.
        return between(m_scaleFrom, std::exchange(m_scaleTo, Vec3(1)));
    case ScaleType::ScaleToAbsoluteValue:
        return between(data.from, data.to);
    case ScaleType::ScaleToShake:
        return Shake(GetNode(), Placement::Scale, data, seconds);
    case ScaleType::ScaleToPunch:
        return Punch(GetNode(), Placement::Scale, data, seconds);
    case ScaleType::ScaleToXYZ:
        return ByAxis(GetNode(), Placement::Scale, data, m_original.originalScale * data.to, seconds);
    case ScaleType::ScaleToXYZTarget:
        return HasMoveTarget() ? ByAxis(GetNode(), Placement::Scale, data, m_to.front(), seconds) : Tween();
    case ScaleType::ScaleToEdge:
        break;
    }
    return {};
}

Tween UIAgileObject::BuildRotation(const TweenerData_Rotation& data, float seconds) {
    const auto between = [&](Vec3 from, Vec3 to, Tweens::Turn turn) {
        Owner().SetLocalAngles(from);
        return Tweens::Rotate(GetNode(), to, seconds, turn).SetEase(data.curve);
    };
    const Vec3 angles = Owner().LocalAngles();
    switch (data.rotateType) {
    case RotateType::RotateToRelativeValue:
        // At 30 degrees, from 0 to 360 runs from 30 to 390, one whole turn further on.
        return between(angles + data.from, angles + data.to, Tweens::Turn::Full);
    case RotateType::RotateToAbsoluteValue:
        return between(data.from, data.to, Tweens::Turn::Full);
    case RotateType::RotateToTarget:
        return between(m_rotateFrom, m_rotateTo, Tweens::Turn::Full);
    case RotateType::RotateToTargetNear:
        return between(m_rotateFrom, m_rotateTo, Tweens::Turn::Shortest);
    case RotateType::RotateToTargetPosition:
        return between(angles, {0, 0, FacingAngle(data)}, Tweens::Turn::Shortest);
    case RotateType::RotateToShake:
        return Shake(GetNode(), Placement::Angles, data, seconds);
    case RotateType::RotateToPunch:
        return Punch(GetNode(), Placement::Angles, data, seconds);
    }
    return {};
}

Tween UIAgileObject::BuildAlpha(const TweenerData_Alpha& data, float seconds) {
    if (!m_surfaces.CanFade())
        return {};
    // Applied now, so the object already shows its start value while the tween waits for its
    // delay.
    m_surfaces.SetAlpha(data.from);
    const auto set = [this](float alpha) {
        m_surfaces.SetAlpha(alpha);
        // Raised by the tween's own writes, not by the start value above; ResetAnimation clears it
        // for each step.
        m_colorChange = true;
    };
    return Tweens::Value(data.from, data.to, seconds, set).SetEase(data.curve);
}

Tween UIAgileObject::BuildColor(const TweenerData_Color& data, float seconds) {
    if (!m_surfaces.CanTint())
        return {};
    m_surfaces.SetColor(data.from, data.hdr);
    const auto set = [this, hdr = data.hdr](Color color) {
        m_surfaces.SetColor(color, hdr);
        m_colorChange = true;
    };
    return Tweens::Value(data.from, data.to, seconds, set).SetEase(data.curve);
}

Vec3 UIAgileObject::OffsetPosition(const TweenerData_Pos& data, Vec3 offset) const {
    const Vec3 position = Owner().LocalPosition();
    return data.mode == PosMode::AutoScreen ? GetToLocalPos(position, offset) : position + offset;
}

// The angle that turns the object towards a point as seen on the screen, measured from the
// screen's y axis. acos gives 0 to 180 without a side, so the sign comes from way.x: with base 0,
// a point straight to the right gives -90 and one to the left 90. The point is used up by the
// call.
float UIAgileObject::FacingAngle(const TweenerData_Rotation& data) {
    const Camera& camera = *AgileManager::AgileCamera();
    const Vec2 way =
        camera.WorldToScreen(std::exchange(m_rotateToPos, Vec3(0))) - camera.WorldToScreen(Owner().Position());
    const float base = NearlyEqual(data.from, Vec3(0)) ? m_rotateOffset.z : data.from.z;
    const float length = glm::length(way);
    // A point on the object itself gives no turn instead of a division by zero, and the clamp
    // keeps rounding from pushing the value out of the range of acos.
    const float turn = length < 1e-15f ? 0 : std::acos(Clamp(way.y / length, -1.0f, 1.0f)) * RadiansToDegrees;
    return way.x > 0 ? base - turn : base + turn;
}

// Logs the lack as well as reporting it. Callers take m_to.front() unchecked, so they have to ask
// here first.
bool UIAgileObject::HasMoveTarget() const {
    if (m_to.empty())
        core::GameDebug::LogError(DebugTag, m_agileName + ":" + agileData->name + " 没有设置 to 目标!");
    return !m_to.empty();
}

void UIAgileObject::StartTrack(UITweenType type) {
    Tween& tween = TrackOf(type).tween;
    if (!tween.IsActive())
        return;
    const TweenerData& data = *agileData->UsedTrack(type);
    // The sound plays at once, while the effect and the clip wait for the tween's start callback.
    if (!data.sound.empty())
        GameAudioManager::PlaySound(data.sound);
    // An endless tween never completes, so it is not counted; otherwise the step would wait for it
    // forever.
    if (tween.Loops() != Tween::Endless) {
        ++m_playingTweenCount;
        tween.OnComplete([this, type] { OnTrackComplete(type); });
    }
    if (!agileData->clipName.empty())
        PrepareClip();
    tween.OnStart([this, type, &data] { OnTrackStart(type, data); }).Play();
}

void UIAgileObject::PrepareClip() {
    if (!m_animation)
        m_animation = Owner().GetInChildren<ClipPlayer>();
    if (!m_animation)
        m_animation = Owner().Add<ClipPlayer>();

    const std::string& name = agileData->clipName;
    std::shared_ptr<Clip> clip = m_animation->FindClip(name);
    if (!clip)
        clip = content::GameBundleManager::GetAsset<Clip>(name);
    if (!clip)
        core::GameDebug::LogError(DebugTag, "找不 Animation 动画文件:" + name);
    m_animation->AddClip(name, clip);
    m_animation->SetDefaultClip(name);
    // Keeps the clip still until OnTrackStart enables the player.
    m_animation->SetEnabled(false);
}

void UIAgileObject::OnTrackStart(UITweenType type, const TweenerData& data) {
    if (m_animation) {
        const std::string clip = m_animation->DefaultClipName();
        m_animation->SetAutoPlay(false);
        m_animation->Restart(clip);
        // The inverse of the factor on durations, to keep the clip in step with the tweens: 2
        // makes them twice as long and plays the clip at 0.5. Zero or less falls back to normal
        // speed, which also avoids dividing by zero.
        m_animation->SetSpeed(clip, m_timeScale > 0 ? 1 / m_timeScale : 1);
        m_animation->Sample();
        m_animation->SetEnabled(true);
    }
    if (!IsBlank(data.effect.effect))
        TrackOf(type).startEffect = PlayParticle(data.effect);
}

} // namespace ui
