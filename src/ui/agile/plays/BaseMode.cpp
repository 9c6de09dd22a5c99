/*
 * Collects the settings of one play through chained calls, then transfers them to a UIAgileObject
 * and follows that player to its end. Begin wipes the settings, the chain fills them, and Play
 * either runs the subclass's PlayAgile or queues the play in AgileState when it has a delay.
 * PlayAgile is built around HandOver, which picks the player and passes the settings on, and
 * StartObject, which sets it going. The player then reports to Complete, which runs the
 * OnAllComplete callback and releases the play unless that callback hung it on. GoOn prepares
 * another agile for the same object.
 */
#include "ui/agile/plays/BaseMode.h"

#include "core/base/Debug.h"
#include "engine/platform/Time.h"
#include "engine/scene/Node.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"
#include "ui/agile/AgileManager.h"
#include "ui/agile/AgileState.h"
#include "ui/agile/tables/AgileDB.h"
#include "ui/effects/GameAudioManager.h"

namespace ui {

using namespace engine;

BaseMode& BaseMode::MoveFromTo(Vec3 from, Vec3 to) {
    if (std::exchange(m_fromToCallFlag, true))
        throw std::logic_error("FromTo只能调用一次！");
    m_from = from;
    m_to.push_back(to);
    return *this;
}

BaseMode& BaseMode::ThenMoveTo(Vec3 to) {
    if (!m_fromToCallFlag)
        throw std::logic_error("调用FromTo后才能调用ThenTo");
    m_to.push_back(to);
    return *this;
}

// Leaves m_from and the call flag alone. HandOverTargets pairs the first target with m_from, so
// MoveTo(3, 4) on its own is handed over as a move from (0, 0, 0) to (3, 4, 0), and ThenMoveTo
// still throws after it.
BaseMode& BaseMode::MoveTo(float x, float y) {
    m_to.emplace_back(x, y, 0);
    return *this;
}

BaseMode& BaseMode::ScaleTo(Vec3 to) {
    m_scaleTo = to;
    return *this;
}

BaseMode& BaseMode::ScaleFromTo(Vec3 from, Vec3 to) {
    m_scaleFrom = from;
    return ScaleTo(to);
}

BaseMode& BaseMode::RotateTo(Vec3 to) {
    m_rotateTo = to;
    return *this;
}

BaseMode& BaseMode::RotateFromTo(Vec3 from, Vec3 to) {
    m_rotateFrom = from;
    return RotateTo(to);
}

BaseMode& BaseMode::RotateToPosition(Vec3 point, Vec3 startOffset) {
    m_rotateToPos = point;
    m_rotateStartOffset = startOffset;
    return *this;
}

BaseMode& BaseMode::Delay(float seconds) {
    m_delay = seconds;
    return *this;
}

BaseMode& BaseMode::Sound(std::string name) {
    m_sound = std::move(name);
    return *this;
}

BaseMode& BaseMode::Depth(int order) {
    m_agileOrder = order;
    return *this;
}

BaseMode& BaseMode::SetTimeScale(float factor) {
    m_timeScale = factor;
    return *this;
}

// Stored inverted, as tracks to stop: (true, false, true, true, true) sets only stopScale. Without
// this call all five flags stay false.
BaseMode& BaseMode::ForceCloseType(bool usePosition, bool useScale, bool useAlpha, bool useRotation, bool useColor) {
    stopPos = !usePosition;
    stopScale = !useScale;
    stopAlpha = !useAlpha;
    stopRotation = !useRotation;
    stopColor = !useColor;
    return *this;
}

BaseMode& BaseMode::AutoOriginal() {
    m_resetOriginal = OriginalType::Open;
    return *this;
}

BaseMode& BaseMode::BanOriginal() {
    m_resetOriginal = OriginalType::Close;
    return *this;
}

// The time is checked only in ScheduleTimeActions, because a scale or delay set later in the chain
// still changes the duration.
BaseMode& BaseMode::TimeAction(float time, ObjectCallback action, std::function<bool()> condition) {
    m_modeTimeActions.push_back({time, std::move(action), std::move(condition)});
    return *this;
}

BaseMode& BaseMode::OpenStartTrigger() {
    OpenTriggers(&AgileSettings::m_StartTriggers,
                 "请检查逻辑代码,不要连续调用2次OpenStartTrigger,请至少调用一次SetTriggers后再调用OpenStartTrigger");
    return *this;
}

BaseMode& BaseMode::OpenEndTrigger() {
    OpenTriggers(&AgileSettings::m_EndTriggers,
                 "请检查逻辑代码,不要连续调用2次 OpenEndTrigger() ,请至少调用一次SetTriggers 后再调用OpenEndTrigger()");
    return *this;
}

BaseMode& BaseMode::SetTriggers(const std::string& agile, NodeHandle object, bool isMain) {
    if (!m_openTriggers)
        throw std::logic_error("调用SetTriggers前必须先调用OpenStartTrigger() 或 OpenEndTrigger()");
    (this->*m_openTriggers).back().push_back({agile, object, isMain});
    return *this;
}

BaseMode& BaseMode::OnStart(ObjectCallback callback) {
    m_onStart = std::move(callback);
    return *this;
}

BaseMode& BaseMode::OnAllComplete(Action callback) {
    m_onAll = std::move(callback);
    return *this;
}

BaseMode& BaseMode::OnSubItemComplete(UIAgileObject::StepCallback callback) {
    m_onSingle = std::move(callback);
    return *this;
}

BaseMode& BaseMode::OnSubItemComplete(std::function<void(int, NodeHandle)> callback) {
    m_onSingle1 = std::move(callback);
    return *this;
}

BaseMode& BaseMode::OnTweenComplete(UIAgileObject::TweenCallback callback) {
    m_onTween = std::move(callback);
    return *this;
}

BaseMode& BaseMode::OnTriggerComplete(UIAgileObject::TriggerCallback callback) {
    m_onTrigger = std::move(callback);
    return *this;
}

BaseMode& BaseMode::HangOn() {
    m_hangOn = true;
    return *this;
}

// Begin clears the settings of the finished agile, so targets, callbacks and scale have to be
// given again before Play. It clears m_hangOn too, hence the flag is raised anew: with the counter
// at 1 it makes ChooseObject keep m_agileObj instead of asking for another.
BaseMode& BaseMode::GoOn(const std::string& agile) {
    if (!m_hangOn)
        throw std::logic_error("调用过HangOn后才能调用GoOn!");
    Begin(agile);
    m_hangOn = true;
    m_goOnCounter = 1;
    return *this;
}

// Any delay other than zero queues the play, and the shared pointer in the list keeps it alive
// while it waits.
void BaseMode::Play() {
    if (m_delay == 0)
        PlayAgile();
    else
        AgileState::Get().m_list.push_back(shared_from_this());
}

// m_totalPlayTime caches the unscaled sum, with 0 for not yet summed, so a later SetTimeScale or
// Delay still counts. Steps of 1 s and 2 s with factor 0.5 and delay 1 give 3 * 0.5 + 1 = 2.5. An
// unknown agile yields the delay alone.
float BaseMode::GetDuration() {
    if (const Agile* agile = m_totalPlayTime == 0 ? AgileDB::GetAgile(m_agileName) : nullptr) {
        for (const AgileData& step : agile->datas)
            m_totalPlayTime += step.GetMaxTime(true);
    }
    return m_totalPlayTime * m_timeScale + m_delay;
}

void BaseMode::Begin(const std::string& agile) {
    Reset();
    m_isWorking = true;
    m_startTime = Time::Now();
    m_agileName = agile;
}

void BaseMode::Reset() {
    // Assigns just the AgileSettings part, so fields declared in BaseMode itself need their own
    // line here. m_agileObj is left as it is, which GoOn relies on.
    static_cast<AgileSettings&>(*this) = {};
    m_totalPlayTime = 0;
    m_hangOn = false;
    m_goOnCounter = 0;
    m_starting = false;
}

bool BaseMode::HandOver() {
    ChooseObject();
    if (!m_agileObj) {
        core::GameDebug::LogError("Agile", m_agileName + " UIAgileObject not found!");
        return false;
    }
    if (!IsBlank(m_sound))
        GameAudioManager::PlaySound(m_sound);
    // OnStart runs before targets, triggers and the other callbacks are handed over, so it can
    // still add to them.
    m_starting = true;
    InvokeOnce(m_onStart, m_agileObj->GetNode());
    m_starting = false;

    UIAgileObject& player = *m_agileObj;
    HandOverTargets(player);
    HandOverTriggers(player);
    HandOverCallbacks(player);
    player.ForceCloseType(stopPos, stopScale, stopAlpha, stopRotation, stopColor);
    player.SetTimeScale(m_timeScale).PlayingDepth(m_agileOrder);
    // None is left to the subclass; Mode1Agile resets on it as well.
    if (m_resetOriginal == OriginalType::Open)
        player.ResetOriginal();
    ScheduleTimeActions();
    return true;
}

void BaseMode::StartObject() {
    // Set before Play, which can complete inside its own call. The captured pointer keeps the play
    // alive for as long as the player holds the callback.
    m_agileObj->OnAllComplete([self = shared_from_this()] { self->Complete(); });
    m_agileObj->Owner().SetActive(true);
    // An endless agile completes inside this call, and the play may be handed out again at once.
    m_agileObj->Play(std::string(m_agileName));
}

void BaseMode::OpenTriggers(TriggerLists AgileSettings::*lists, const char* emptyListError) {
    // Once this kind has a list, an earlier call has set m_openTriggers, so the second test can
    // follow it. The first call of a play stops at the first test, while the pointer is still
    // null.
    if (!(this->*lists).empty() && (this->*m_openTriggers).back().empty())
        throw std::logic_error(emptyListError);
    m_openTriggers = lists;
    (this->*lists).emplace_back();
}

// The name is checked before GetAgile, so an unknown agile throws before a player is taken. A
// hung-on play keeps its object, and throws when played without GoOn.
void BaseMode::ChooseObject() {
    if (!AgileDB::Contains(m_agileName))
        throw std::invalid_argument("AgileObject " + m_agileName + " not found");
    if (!m_hangOn)
        m_agileObj = GetAgile();
    else if (m_goOnCounter == 0)
        throw std::logic_error("Agile:" + m_agileName + "已经被挂起!必须通过GoOn方法驱动调用!");
}

void BaseMode::HandOverTargets(UIAgileObject& player) const {
    for (size_t i = 0; i < m_to.size(); ++i) {
        if (i == 0)
            player.MoveFromTo(m_from, m_to[i]);
        else
            player.ThenMoveTo(m_to[i]);
    }

    // A start without a target is ignored, and a target equal to defaultPos counts as not given.
    if (IsSet(m_scaleTo) && IsSet(m_scaleFrom))
        player.ScaleFromTo(m_scaleFrom, m_scaleTo);
    else if (IsSet(m_scaleTo))
        player.ScaleTo(m_scaleTo);

    // RotateTo wins over RotateToPosition when both were called.
    if (IsSet(m_rotateTo) && IsSet(m_rotateFrom))
        player.RotateFromTo(m_rotateFrom, m_rotateTo);
    else if (IsSet(m_rotateTo))
        player.RotateTo(m_rotateTo);
    else if (IsSet(m_rotateToPos))
        player.RotateToPos(m_rotateToPos, m_rotateStartOffset);
}

void BaseMode::HandOverTriggers(UIAgileObject& player) {
    const auto handOver = [&player](TriggerLists& lists, UIAgileObject& (UIAgileObject::*open)()) {
        for (const auto& list : std::exchange(lists, {})) {
            (player.*open)();
            for (const UIAgileObject::TriggerItem& item : list)
                player.SetTrigger(item);
        }
    };
    handOver(m_StartTriggers, &UIAgileObject::OpenStartTrigger);
    handOver(m_EndTriggers, &UIAgileObject::OpenEndTrigger);
    // The lists are empty by now. SetTriggers tests only this pointer before it calls back() on
    // them, so it must be null for a late call to throw instead of reaching into an empty vector.
    m_openTriggers = nullptr;
}

void BaseMode::HandOverCallbacks(UIAgileObject& player) {
    // Triggered objects may outlast the play, which by then serves someone else.
    const auto onTrigger = std::make_shared<UIAgileObject::TriggerCallback>(std::exchange(m_onTrigger, nullptr));
    player.OnTriggerComplete([onTrigger](const std::string& agile) { InvokeOnce(*onTrigger, agile); });

    const std::shared_ptr<BaseMode> self = shared_from_this();
    // Reads the callbacks from the play when a step ends, whereas the trigger callback was moved
    // out of it above. Both forms of OnSubItemComplete may be set; the one without the object goes
    // first.
    player.OnSubItemComplete([self, object = player.GetNode()](int step) {
        InvokeOnce(self->m_onSingle, step);
        InvokeOnce(self->m_onSingle1, step, object);
    });
    player.OnTweenComplete(
        [self](int step, int completed, UITweenType type) { Invoke(self->m_onTween, step, completed, type); });
}

void BaseMode::ScheduleTimeActions() {
    for (AgileTimeAction& timed : std::exchange(m_modeTimeActions, {})) {
        if (timed.execTime > GetDuration()) {
            throw std::invalid_argument("TimeAction设置错误,总播放时长:" + ToText(GetDuration()) +
                                        "s, 设置时长:" + ToText(timed.execTime) + "s");
        }
        // Turns seconds after the start into a moment on the clock: 2 s with factor 0.5 and no
        // delay, scheduled at 10, becomes 11.
        timed.execTime = Time::Now() + m_timeScale * timed.execTime + m_delay;
        timed.obj = m_agileObj->GetNode();
        AgileManager::AddTimeAction(std::move(timed));
    }
}

// The flag is cleared first, since GoOn leaves it raised for the agile that has just ended; if it
// is up after the callback, the callback raised it. m_isWorking limits Release to once per Begin,
// even if Complete is reached again.
void BaseMode::Complete() {
    m_hangOn = false;
    InvokeOnce(m_onAll);
    if (!m_hangOn && std::exchange(m_isWorking, false))
        Release();
}

} // namespace ui
