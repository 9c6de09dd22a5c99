#pragma once

#include "ui/agile/UIAgileObject.h"

namespace ui {

using ObjectCallback = std::function<void(engine::NodeHandle)>;

struct AgileTimeAction {
    float execTime = 0;
    ObjectCallback action;
    // While it answers false the action waits.
    std::function<bool()> condition;
    engine::NodeHandle obj;
};

// All that the chain of a play sets. Resetting a play starts them afresh.
struct AgileSettings {
    enum class OriginalType { None, Open, Close };

    using TriggerLists = std::vector<std::vector<UIAgileObject::TriggerItem>>;

    // Stands for "not set" in every vector setting.
    static constexpr engine::Vec3 defaultPos{-999, -999, -999};

    OriginalType m_resetOriginal = OriginalType::None;
    float m_delay = 0;
    float m_timeScale = 1;
    int m_agileOrder = 1;
    std::string m_sound;
    engine::Vec3 m_from{0};
    std::vector<engine::Vec3> m_to;
    bool m_fromToCallFlag = false;
    engine::Vec3 m_scaleFrom = defaultPos;
    engine::Vec3 m_scaleTo = defaultPos;
    engine::Vec3 m_rotateFrom = defaultPos;
    engine::Vec3 m_rotateTo = defaultPos;
    engine::Vec3 m_rotateToPos = defaultPos;
    engine::Vec3 m_rotateStartOffset = defaultPos;
    bool stopPos = false;
    bool stopScale = false;
    bool stopAlpha = false;
    bool stopRotation = false;
    bool stopColor = false;
    std::vector<AgileTimeAction> m_modeTimeActions;

    TriggerLists m_StartTriggers;
    TriggerLists m_EndTriggers;
    // The one whose last list SetTriggers fills.
    TriggerLists AgileSettings::*m_openTriggers = nullptr;

    ObjectCallback m_onStart;
    engine::Action m_onAll;
    UIAgileObject::StepCallback m_onSingle;
    std::function<void(int, engine::NodeHandle)> m_onSingle1;
    UIAgileObject::TweenCallback m_onTween;
    UIAgileObject::TriggerCallback m_onTrigger;
};

// One play of an agile, from AgileManager. It gathers settings through a chain of calls, and hands them to the player
// of the object that its mode chooses. Misuse of the chain throws.
class BaseMode : public std::enable_shared_from_this<BaseMode>, protected AgileSettings {
public:
    using AgileSettings::defaultPos;

    static bool IsSet(engine::Vec3 setting) { return !engine::NearlyEqual(setting, defaultPos); }

    virtual ~BaseMode() = default;

    virtual BaseMode& MoveFromTo(engine::Vec3 from, engine::Vec3 to);
    virtual BaseMode& ThenMoveTo(engine::Vec3 to);
    virtual BaseMode& MoveTo(float x, float y);
    BaseMode& ScaleTo(engine::Vec3 to);
    BaseMode& ScaleFromTo(engine::Vec3 from, engine::Vec3 to);
    BaseMode& RotateTo(engine::Vec3 to);
    BaseMode& RotateFromTo(engine::Vec3 from, engine::Vec3 to);
    virtual BaseMode& RotateToPosition(engine::Vec3 point, engine::Vec3 startOffset);
    BaseMode& RotateToPosition(engine::Vec3 point) { return RotateToPosition(point, engine::Vec3(0)); }

    // Counts from when the play was made.
    virtual BaseMode& Delay(float seconds);
    BaseMode& Sound(std::string name);
    BaseMode& Depth(int order);
    // A factor on every duration.
    BaseMode& SetTimeScale(float factor);
    // Takes the tracks to use, unlike the player's call of the same name.
    BaseMode& ForceCloseType(bool usePosition, bool useScale, bool useAlpha, bool useRotation, bool useColor);
    // Whether the object is put back as it was afterwards.
    BaseMode& AutoOriginal();
    BaseMode& BanOriginal();
    // So many seconds after the start, which must not be beyond the end.
    BaseMode& TimeAction(float time, ObjectCallback action, std::function<bool()> condition = {});

    // As for UIAgileObject.
    BaseMode& OpenStartTrigger();
    BaseMode& OpenEndTrigger();
    BaseMode& SetTriggers(const std::string& agile, engine::NodeHandle object, bool isMain);

    BaseMode& OnStart(ObjectCallback callback);
    BaseMode& OnAllComplete(engine::Action callback);
    BaseMode& OnSubItemComplete(UIAgileObject::StepCallback callback);
    BaseMode& OnSubItemComplete(std::function<void(int, engine::NodeHandle)> callback);
    BaseMode& OnTweenComplete(UIAgileObject::TweenCallback callback);
    BaseMode& OnTriggerComplete(UIAgileObject::TriggerCallback callback);

    // Called from the OnAllComplete callback, it keeps the play and its object for GoOn.
    BaseMode& HangOn();
    BaseMode& GoOn(const std::string& agile);

    // Throws for an unknown agile, unless the play has to wait first.
    void Play();

    float GetStartTime() const { return m_startTime; }
    float GetDelay() const { return m_delay; }
    void ClearDelay() { m_delay = 0; }
    bool IsHangOn() const { return m_hangOn; }
    // With the delay. Endless tracks count only until they start.
    float GetDuration();

protected:
    // Resets the play and makes it a working one of that agile.
    void Begin(const std::string& agile);
    virtual void Reset();
    // The player to animate; null when there is none.
    virtual engine::Handle<UIAgileObject> GetAgile() = 0;
    virtual void PlayAgile() = 0;
    // Gives back what the play took, and the play itself.
    virtual void Release() = 0;

    // The first part of every PlayAgile. False when there is no object.
    bool HandOver();
    // The last part: starts the object, which reports back when it has finished.
    void StartObject();

    bool IsStarting() const { return m_starting; }

    std::string m_agileName;
    engine::Handle<UIAgileObject> m_agileObj;

private:
    void OpenTriggers(TriggerLists AgileSettings::*lists, const char* emptyListError);
    void ChooseObject();
    void HandOverTargets(UIAgileObject& player) const;
    void HandOverTriggers(UIAgileObject& player);
    void HandOverCallbacks(UIAgileObject& player);
    void ScheduleTimeActions();
    void Complete();

    float m_startTime = 0;
    float m_totalPlayTime = 0;
    bool m_isWorking = false;
    bool m_hangOn = false;
    // 1 once GoOn has prepared the next agile of a play that was hung on.
    int m_goOnCounter = 0;
    bool m_starting = false;
};

} // namespace ui
