/*
 * Plays an agile on its object one step at a time. Play starts the first valid step and queues
 * later ones; each track that completes is counted, the last one ends the step, and that starts
 * the next or ends the agile. Callbacks run in the middle of this and may start another agile, so
 * state is settled before they are called and looked at again afterwards. Objects at play are
 * listed in one shared set, which StopAll and the count read.
 */
#include "ui/agile/UIAgileObject.h"

#include "core/base/Debug.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Singletons.h"
#include "engine/util/Strings.h"
#include "ui/agile/SafeCall.h"
#include "ui/agile/tables/AgileDB.h"
#include "ui/effects/ParticleEffect.h"

namespace ui {

using namespace engine;

REGISTER_COMPONENT(UIAgileObject);

namespace {

struct PlayingAgiles {
    static std::vector<Handle<UIAgileObject>>& All() { return Singletons::Get<PlayingAgiles>().m_playingAgiles; }

    std::vector<Handle<UIAgileObject>> m_playingAgiles;
};

} // namespace

void UIAgileObject::Describe(Fields& fields) {
    fields("fixOriginal", fixOriginal);
    fields("id", id);
}

UIAgileObject& UIAgileObject::OnAllComplete(Action callback) {
    m_finishedCallback = std::move(callback);
    return *this;
}

UIAgileObject& UIAgileObject::OnSubItemComplete(StepCallback callback) {
    m_animationCallback = std::move(callback);
    return *this;
}

UIAgileObject& UIAgileObject::OnTweenComplete(TweenCallback callback) {
    m_tweenCallback = std::move(callback);
    return *this;
}

UIAgileObject& UIAgileObject::OnTriggerComplete(TriggerCallback callback) {
    m_onTriggerCallback = std::move(callback);
    return *this;
}

// The object moves at once, not at Play, so an original saved by that Play has `from` as its
// position. Earlier targets are dropped; ThenMoveTo has to come after this.
UIAgileObject& UIAgileObject::MoveFromTo(Vec3 from, Vec3 to) {
    m_to = {to};
    Owner().SetPosition(from);
    return *this;
}

UIAgileObject& UIAgileObject::ThenMoveTo(Vec3 to) {
    m_to.push_back(to);
    return *this;
}

UIAgileObject& UIAgileObject::ScaleFromTo(Vec3 from, Vec3 to) {
    m_scaleFrom = from;
    return ScaleTo(to);
}

UIAgileObject& UIAgileObject::ScaleTo(Vec3 to) {
    m_scaleTo = to;
    return *this;
}

UIAgileObject& UIAgileObject::RotateFromTo(Vec3 from, Vec3 to) {
    m_rotateFrom = from;
    return RotateTo(to);
}

UIAgileObject& UIAgileObject::RotateTo(Vec3 to) {
    m_rotateTo = to;
    return *this;
}

UIAgileObject& UIAgileObject::RotateToPos(Vec3 point, Vec3 startOffset) {
    m_rotateToPos = point;
    m_rotateOffset = startOffset;
    return *this;
}

UIAgileObject& UIAgileObject::SetTimeScale(float factor) {
    m_timeScale = factor;
    return *this;
}

UIAgileObject& UIAgileObject::ResetOriginal() {
    m_resetOriginal = true;
    return *this;
}

UIAgileObject& UIAgileObject::PlayingDepth(int order) {
    m_sortingOrder = order;
    return *this;
}

// Sets all five tracks, so a second call replaces the first instead of adding to it.
void UIAgileObject::ForceCloseType(bool stopPos, bool stopScale, bool stopAlpha, bool stopRotation, bool stopColor) {
    TrackOf(UITweenType::Position).stopped = stopPos;
    TrackOf(UITweenType::Scale).stopped = stopScale;
    TrackOf(UITweenType::Alpha).stopped = stopAlpha;
    TrackOf(UITweenType::Rotation).stopped = stopRotation;
    TrackOf(UITweenType::Color).stopped = stopColor;
}

void UIAgileObject::Play(const std::string& agileName) {
    // Refused while a step is playing, but not while one loops.
    if (IsBlank(agileName) || m_state == AnimState::Playing)
        return;
    m_agileName = agileName;
    triggerMode = TriggerMode::None;
    m_animation = nullptr;
    const Agile* agile = AgileDB::GetAgile(agileName);
    if (!agile || agile->datas.empty()) {
        LogError(agile ? "has no datas!" : "is null!");
        return;
    }

    // Tells a running Stop that a new agile has begun.
    ++m_playCount;
    m_currentAgile = agile;
    m_playSequence.clear();
    m_agileSubCode = 0;
    if (!Contains(PlayingAgiles::All(), Handle(this)))
        PlayingAgiles::All().emplace_back(this);
    if (fixOriginal)
        m_resetOriginal = false;
    // With `fixOriginal` only the first play saves, so later ones keep that pose and the surfaces
    // gathered for that agile. Otherwise each play saves afresh. The current agile has to be set
    // by now, because its steps decide which surfaces are gathered.
    if (!fixOriginal || !std::exchange(m_hasfixOriginal, true))
        SaveOriginalValue();

    FireNextList(&UIAgileObject::m_startTriggers);
    // Of steps A, B and C, A starts and the others queue. An invalid step is passed over, and the
    // next one gets its chance to start.
    for (const AgileData& step : agile->datas)
        OfferStep(step);
    // The stops last for one Play: steps that leave the queue later start with none set.
    ForceCloseType(false, false, false, false, false);
}

void UIAgileObject::Stop(bool execComplete) {
    // Completing a step starts the next one, which has to be stopped in its turn.
    const int play = m_playCount;
    const auto isRunning = [](const Track& track) { return track.tween.IsActive(); };
    while (play == m_playCount) {
        const auto running = std::ranges::find_if(m_tracks, isRunning);
        if (running == m_tracks.end()) {
            m_state = AnimState::Played;
            return;
        }
        // Taken out of its track before the kill, because completing may put the next step's tween
        // in the same place. The search then begins again from the first track, until none is
        // active or a callback has started a new agile, which is left running.
        std::exchange(running->tween, {}).Kill(execComplete);
    }
}

void UIAgileObject::StopAll() {
    // Walks a copy, since an object that completes takes itself out of the set.
    for (const Handle<UIAgileObject>& object : std::vector(PlayingAgiles::All())) {
        if (object)
            object->Stop();
    }
    PlayingAgiles::All().clear();
}

int UIAgileObject::GetPlayingAgileCount() {
    // An object that never woke is not told of its destruction.
    std::erase(PlayingAgiles::All(), nullptr);
    return Count(PlayingAgiles::All());
}

void UIAgileObject::SaveOriginalValue() {
    m_surfaces = {};
    if (m_currentAgile)
        m_surfaces.Collect(Owner(), *m_currentAgile);
    m_original = {Owner().LocalPosition(), Owner().LocalScale(), Owner().LocalAngles()};
}

void UIAgileObject::ResetToOriginalValue() {
    Owner().SetLocalPosition(m_original.originalLocalPos);
    Owner().SetLocalScale(m_original.originalScale);
    Owner().SetLocalAngles(m_original.originalRotate);
    // Alphas are left alone unless a colour change was noted.
    if (m_colorChange)
        m_surfaces.RestoreAlphas();
}

void UIAgileObject::Print() const {
    core::GameDebug::Log(
        DebugTag, fmt::format("{} Playing = {} Played = {}", Owner().Name(), m_playingTweenCount, m_playedTweenCount));
}

void UIAgileObject::OnDisable() {
    RestoreIfAsked();
    LeavePlayingSet();
    // A step caught half-way is completed, with its callbacks: 1 of 3 tracks done completes the
    // other two. With 0 of 3 done the tweens are killed without completing.
    Stop(m_playedTweenCount > 0 && m_playedTweenCount < m_playingTweenCount);
}

void UIAgileObject::OnDestroy() {
    RestoreIfAsked();
    LeavePlayingSet();
    // Nothing is completed here, so no further step starts on an object that is going away.
    Stop(false);
}

void UIAgileObject::OfferStep(const AgileData& step) {
    if (m_state != AnimState::Playing)
        StartStep(step);
    else if (step.name != agileData->name)
        m_playSequence.push_back(&step);
}

void UIAgileObject::StartStep(const AgileData& step) {
    if (!step.Valid())
        return;
    agileData = &step;
    ResetAnimation();
    // Counts started steps from 1, without the invalid ones; the callbacks get this number.
    ++m_agileSubCode;
    for (const UITweenType type : UITweenTypes)
        StartTrack(type);

    if (m_playingTweenCount > 0) {
        m_state = AnimState::Playing;
    } else {
        // With no track to wait for, no completion will come, so the finished callback runs now,
        // still inside Play for a first step. It therefore has to be set before Play. The object
        // stays listed only if the callback has started another agile.
        m_state = AnimState::Looping;
        SafeCall::Call(m_finishedCallback);
        if (m_state != AnimState::Playing)
            LeavePlayingSet();
    }
    FireNamedTriggers(step.startTriggerObj, step.startTrigger, step.startTriggerCount);
}

void UIAgileObject::OnTrackComplete(UITweenType type) {
    // With three tracks the tween callback hears 1 and 2 from here and 3 from EndStep.
    if (++m_playedTweenCount >= m_playingTweenCount) {
        EndStep(type);
        return;
    }
    const size_t queued = m_playSequence.size();
    Invoke(m_tweenCallback, m_agileSubCode, m_playedTweenCount, type);
    CheckQueue(queued);
}

void UIAgileObject::EndStep(UITweenType lastTrack) {
    // Held here because a callback that starts another agile changes `agileData`, and the end
    // triggers belong to this step.
    const AgileData& step = *agileData;
    const size_t queued = m_playSequence.size();
    // Puts the surfaces exactly on the target value when a colour or alpha track is the one that
    // ends the step.
    if (lastTrack == UITweenType::Color)
        m_surfaces.SetColor(step.colorData->to, step.colorData->hdr);
    else if (lastTrack == UITweenType::Alpha)
        m_surfaces.SetAlpha(step.alphaData->to);

    Invoke(m_tweenCallback, m_agileSubCode, m_playedTweenCount, lastTrack);
    // Set after the tween callback and before the step callback, so Play is refused in the former
    // and accepted in the latter.
    m_state = AnimState::Played;
    CheckQueue(queued);
    // Runs once and is then gone: of several steps only the first is reported, unless the callback
    // sets itself again. The tween callback stays until the agile ends.
    SafeCall::Call(m_animationCallback, m_agileSubCode);
    CheckQueue(queued);
    FireNamedTriggers(step.endTriggerObj, step.endTrigger, step.endTriggerCount);

    // Goes by the count from before the callbacks: none queued then means that this was the last
    // step. The queue is looked at again below, as a callback may have emptied it.
    if (queued == 0) {
        EndAgile();
    } else if (!m_playSequence.empty()) {
        const AgileData& next = *m_playSequence.front();
        m_playSequence.pop_front();
        StartStep(next);
    }
}

void UIAgileObject::EndAgile() {
    FireNextList(&UIAgileObject::m_endTriggers);
    for (Track& track : m_tracks) {
        if (const auto effect = std::exchange(track.startEffect, nullptr))
            effect->Stop();
    }
    m_agileSubCode = 0;
    if (const Handle<ClipPlayer> player = std::exchange(m_animation, nullptr)) {
        player->Stop();
        player->SetEnabled(false);
    }

    OnComplete();
    m_tweenCallback = nullptr;
    // Comes before the finished callback, so that an agile started there saves the restored pose
    // and is not moved back afterwards.
    RestoreIfAsked();
    SafeCall::Call(m_finishedCallback);
    // The callback may have started the next agile.
    if (m_state != AnimState::Playing)
        LeavePlayingSet();
}

void UIAgileObject::CheckQueue(size_t expected) const {
    // Only growth is caught: a callback may empty the queue but not lengthen it.
    if (m_playSequence.size() > expected)
        throw std::logic_error("AgileObject Error! " + m_currentAgile->Id + " 不能在回调中改变动画播放序列!");
}

void UIAgileObject::RestoreIfAsked() {
    // The wish is used up by one call, so a later stop or end does not restore again. Without a
    // current agile nothing has been saved to go back to.
    if (std::exchange(m_resetOriginal, false) && m_currentAgile)
        ResetToOriginalValue();
}

void UIAgileObject::LeavePlayingSet() {
    // Play lists an object once at most, so removing the first match is enough.
    RemoveFirst(PlayingAgiles::All(), Handle(this));
}

void UIAgileObject::LogError(std::string_view text) const {
    core::GameDebug::LogError(DebugTag,
                              fmt::format("<color=green>{}</color> {} {}", Owner().Name(), m_agileName, text));
}

} // namespace ui
