#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "ui/agile/AgileSurfaces.h"
#include "ui/agile/tables/Agile.h"

#include <deque>

namespace engine {
class ClipPlayer;
}

namespace ui {

class ParticleEffect;

// Plays one agile on its object: the steps one after another, the tracks of each step together. It starts agiles on
// other objects as the steps and its trigger lists say, and can put the object back as it was afterwards. Targets,
// triggers and callbacks are handed in before Play. Fields: fixOriginal, id.
class UIAgileObject : public engine::Component {
public:
    static constexpr std::string_view DebugTag = "UIAgileObject";

    // Looping is a step with nothing that ends.
    enum class AnimState { None, Played, Playing, Prepare, Looping };

    struct TriggerItem {
        std::string Agile;
        engine::NodeHandle TriggerTarget;
        // The target goes on with the lists that are left.
        bool IsMain = false;
    };

    using StepCallback = std::function<void(int step)>;
    using TweenCallback = std::function<void(int step, int completed, UITweenType)>;
    using TriggerCallback = std::function<void(const std::string& agile)>;

    void Describe(engine::Fields& fields) override;

    // These two run once.
    UIAgileObject& OnAllComplete(engine::Action callback);
    UIAgileObject& OnSubItemComplete(StepCallback callback);
    UIAgileObject& OnTweenComplete(TweenCallback callback);
    // When an object that this one triggered has finished.
    UIAgileObject& OnTriggerComplete(TriggerCallback callback);

    // Points are in the world of the sequence camera. The object goes to `from` at once.
    UIAgileObject& MoveFromTo(engine::Vec3 from, engine::Vec3 to);
    UIAgileObject& ThenMoveTo(engine::Vec3 to);
    UIAgileObject& ScaleFromTo(engine::Vec3 from, engine::Vec3 to);
    UIAgileObject& ScaleTo(engine::Vec3 to);
    UIAgileObject& RotateFromTo(engine::Vec3 from, engine::Vec3 to);
    UIAgileObject& RotateTo(engine::Vec3 to);
    UIAgileObject& RotateToPos(engine::Vec3 point, engine::Vec3 startOffset);

    // A factor on every duration.
    UIAgileObject& SetTimeScale(float factor);
    UIAgileObject& ResetOriginal();
    // The order in front of or behind which the tracks' effects are drawn.
    UIAgileObject& PlayingDepth(int order);
    // Switches tracks off for the first step of the next Play.
    void ForceCloseType(bool stopPos, bool stopScale, bool stopAlpha, bool stopRotation, bool stopColor);

    // Each opens a list for SetTrigger to fill. The first start list fires when the agile starts, and the first end
    // list when it ends.
    UIAgileObject& OpenStartTrigger();
    UIAgileObject& OpenEndTrigger();
    UIAgileObject& SetTrigger(TriggerItem item);
    UIAgileObject& SetTrigger(const std::string& agile, engine::NodeHandle target, bool isMain);
    // Readies another object to be triggered by this one. Null when it is not active.
    engine::Handle<UIAgileObject> InitTrigger(engine::NodeHandle target);

    // Ignored while a step is playing.
    void Play(const std::string& agileName);
    void Stop(bool execComplete = true);
    static void StopAll();
    static int GetPlayingAgileCount();

    void SaveOriginalValue();
    void ResetToOriginalValue();

    // The point at that offset, mirrored on each axis on which it would land at the edge of the screen.
    engine::Vec3 GetToLocalPos(engine::Vec3 from, engine::Vec3 offset) const;
    std::shared_ptr<ParticleEffect> PlayParticle(const TweenerEffectData& data);

    AnimState State() const { return m_state; }
    int PlayingAnimCount() const { return m_playingTweenCount; }
    int PlayedAnimCount() const { return m_playedTweenCount; }
    void Print() const;

    // Saves the object's state once, and restores it before every step.
    bool fixOriginal = false;
    // Its name in window schemas.
    std::string id;

protected:
    // When the agile has ended, before the finished callback.
    virtual void OnComplete() { m_agileName.clear(); }

private:
    using TriggerList = std::vector<TriggerItem>;
    using TriggerQueue = std::deque<std::shared_ptr<TriggerList>>;
    using SharedQueue = std::shared_ptr<TriggerQueue>;

    enum class TriggerMode { None, Start, End };

    struct Track {
        engine::Tween tween;
        std::shared_ptr<ParticleEffect> startEffect;
        bool stopped = false;
    };

    struct Original {
        engine::Vec3 originalLocalPos{0};
        engine::Vec3 originalScale{0};
        engine::Vec3 originalRotate{0};
    };

    void OnDisable() override;
    void OnDestroy() override;

    // UIAgileObject.cpp
    void OfferStep(const AgileData& step);
    void StartStep(const AgileData& step);
    void OnTrackComplete(UITweenType type);
    void EndStep(UITweenType lastTrack);
    void EndAgile();
    void CheckQueue(size_t expected) const;
    void RestoreIfAsked();
    void LeavePlayingSet();
    void LogError(std::string_view text) const;
    Track& TrackOf(UITweenType type) { return m_tracks.at(static_cast<size_t>(type)); }

    // UIAgileObjectTriggers.cpp
    void OpenTrigger(TriggerMode mode, TriggerQueue& queue);
    void FireNamedTriggers(const std::vector<std::string>& objects, const std::vector<std::string>& agiles, int count);
    void FireNextList(SharedQueue UIAgileObject::*queue);

    // UIAgileObjectTracks.cpp
    void ResetAnimation();
    engine::Tween BuildTrack(UITweenType type, float seconds);
    engine::Tween BuildPosition(const TweenerData_Pos& data, float seconds);
    engine::Tween BuildTargetMove(const TweenerData_Pos& data, float seconds);
    engine::Tween BuildMove(const TweenerData_Pos& data, engine::Vec3 start, engine::Vec3 end, float seconds);
    engine::Tween BuildCircle(const TweenerData_Pos& data, float seconds);
    engine::Tween BuildScale(const TweenerData_Scale& data, float seconds);
    engine::Tween BuildRotation(const TweenerData_Rotation& data, float seconds);
    engine::Tween BuildAlpha(const TweenerData_Alpha& data, float seconds);
    engine::Tween BuildColor(const TweenerData_Color& data, float seconds);
    engine::Vec3 OffsetPosition(const TweenerData_Pos& data, engine::Vec3 offset) const;
    float FacingAngle(const TweenerData_Rotation& data);
    bool HasMoveTarget() const;
    void StartTrack(UITweenType type);
    void PrepareClip();
    void OnTrackStart(UITweenType type, const TweenerData& data);

    std::array<Track, UITweenTypes.size()> m_tracks;
    AgileSurfaces m_surfaces;
    engine::Handle<engine::ClipPlayer> m_animation;
    // Of the current step's tweens that have an end.
    int m_playingTweenCount = 0;
    int m_playedTweenCount = 0;

    engine::Action m_finishedCallback;
    StepCallback m_animationCallback;
    TriggerCallback m_onTriggerCallback;
    TweenCallback m_tweenCallback;

    SharedQueue m_startTriggers = std::make_shared<TriggerQueue>();
    SharedQueue m_endTriggers = std::make_shared<TriggerQueue>();
    std::shared_ptr<TriggerList> m_currentTrigger = std::make_shared<TriggerList>();
    TriggerMode triggerMode = TriggerMode::None;

    std::vector<engine::Vec3> m_to;
    engine::Vec3 m_scaleFrom{0};
    engine::Vec3 m_scaleTo{0};
    engine::Vec3 m_rotateFrom{0};
    engine::Vec3 m_rotateTo{0};
    engine::Vec3 m_rotateToPos{0};
    engine::Vec3 m_rotateOffset{0};
    float m_timeScale = 1;
    int m_sortingOrder = 0;

    // These point into the tables.
    const Agile* m_currentAgile = nullptr;
    const AgileData* agileData = nullptr;
    std::deque<const AgileData*> m_playSequence;
    std::string m_agileName;
    // The number of the step, from 1.
    int m_agileSubCode = 0;
    // Tells Stop that a callback has started another agile.
    int m_playCount = 0;
    AnimState m_state = AnimState::None;

    Original m_original;
    bool m_hasfixOriginal = false;
    bool m_resetOriginal = false;
    bool m_colorChange = false;
};

} // namespace ui
